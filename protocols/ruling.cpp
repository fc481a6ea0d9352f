#include "ruling.h"

#include "host_codes.h"

namespace {

Ruling RulingOfRejection(const Rejected& rejected) {
  switch (rejected.check) {
    case Check::LineEnds:
    case Check::OutputEnds: return Ruling::PresentationError;
    case Check::HourNumber:
      // No hour at all: the output ended before it.
      return rejected.contestantHour.View().empty() ? Ruling::PresentationError : Ruling::WrongAnswer;
    case Check::Load: return Ruling::WrongAnswer;
  }
  return Ruling::JudgeFailure;
}

}  // namespace

Ruling RulingOf(const Outcome& outcome) {
  if (std::holds_alternative<Accepted>(outcome)) return Ruling::Accepted;
  if (const auto* rejected = std::get_if<Rejected>(&outcome)) return RulingOfRejection(*rejected);
  const Failure& failure = std::get<Failure>(outcome);
  if (failure.file != FailedFile::Output) return Ruling::JudgeFailure;
  switch (failure.code) {
    case CodeInvalidNumber:
    case CodeNoSuchFile: return Ruling::PresentationError;
    case CodeFloatingOverflow:
    case CodeInvalidOperation: return Ruling::WrongAnswer;
    default: return Ruling::JudgeFailure;
  }
}
