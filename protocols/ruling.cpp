#include "ruling.h"

#include "host_codes.h"

namespace {

Ruling RulingOfVerdict(const Verdict& verdict) {
  if (verdict.accepted) return Ruling::Accepted;
  switch (verdict.rejection) {
    case Rejection::ExtraDataOnLine:
    case Rejection::ExtraDataAfterLastHour: return Ruling::PresentationError;
    case Rejection::WrongHourNumber:
      // No hour at all: the output ended before it.
      return verdict.contestantHour.Empty() ? Ruling::PresentationError : Ruling::WrongAnswer;
    case Rejection::WrongLoad: return Ruling::WrongAnswer;
  }
  return Ruling::JudgeFailure;
}

}  // namespace

Ruling RulingOf(const Outcome& outcome) {
  if (outcome.IsVerdict()) return RulingOfVerdict(outcome.GetVerdict());
  const Failure& failure = outcome.GetFailure();
  if (failure.file != FailedFile::Output) return Ruling::JudgeFailure;
  switch (failure.code) {
    case CodeInvalidNumber:
    case CodeNoSuchFile: return Ruling::PresentationError;
    case CodeFloatingOverflow:
    case CodeInvalidOperation: return Ruling::WrongAnswer;
    default: return Ruling::JudgeFailure;
  }
}
