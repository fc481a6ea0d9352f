/*
 * Turns the outcome of a judgement into one of four rulings by testing its alternatives in turn; a
 * rejection is sorted by the check that failed, a failure by its file and code, and what matches
 * no contestant's fault falls to the jury.
 */
#include "ruling.h"

#include "arithmetic_fault.h"
#include "host_codes.h"

namespace kit {
namespace protocols {

using kit::runtime::CodeFloatingOverflow;
using kit::host::CodeInvalidNumber;
using kit::host::CodeNoSuchFile;
using kit::judgement::Accepted;
using kit::judgement::Check;
using kit::judgement::Failure;
using kit::judgement::Outcome;
using kit::judgement::FailedFile;
using kit::judgement::JuryFileFault;
using kit::judgement::Rejected;

namespace {

Ruling RulingOfRejection(const Rejected& rejected) {
  switch (rejected.check) {
    case Check::LineEnds:
    case Check::OutputEnds: return Ruling::PresentationError;
    case Check::OutputEndsEarly: return Ruling::PresentationError;
    case Check::HourNumber:
    case Check::Load: return Ruling::WrongAnswer;
  }
  // Reached only by a check value without a case above; it then counts against the jury, not the
  // contestant.
  return Ruling::JudgeFailure;
}

}  // namespace

Optional<OutputFault> OutputFaultOf(const Failure& failure) {
  // The code alone cannot place the blame: CodeNoSuchFile for the answer file stops here and ends
  // as JudgeFailure, while for the output it becomes Missing and a PresentationError.
  if (failure.file != FailedFile::Output) return NoValue;
  switch (failure.code) {
    case CodeInvalidNumber: return OutputFault::NoNumber;
    // Subtracting two finite loads can overflow, but is never an invalid
    // operation: overflow is the one arithmetic fault a judgement meets.
    case CodeFloatingOverflow: return OutputFault::Overflow;
    case CodeNoSuchFile: return OutputFault::Missing;
    default: return NoValue;
  }
}

Ruling RulingOf(const Outcome& outcome) {
  if (HoldsAlternative<Accepted>(outcome)) return Ruling::Accepted;
  if (const auto* rejected = GetIf<Rejected>(&outcome)) return RulingOfRejection(*rejected);
  if (HoldsAlternative<JuryFileFault>(outcome)) return Ruling::JudgeFailure;
  // Failure is what remains once the tests above have returned, so a new alternative in Outcome
  // needs its own test before this line.
  const Optional<OutputFault> fault = OutputFaultOf(Get<Failure>(outcome));
  if (!fault) return Ruling::JudgeFailure;
  return *fault == OutputFault::Overflow ? Ruling::WrongAnswer : Ruling::PresentationError;
}

}  // namespace protocols
}  // namespace kit
