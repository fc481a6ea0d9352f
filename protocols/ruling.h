#pragma once
// Who is at fault for an outcome, in the terms the test systems share. What
// the contestant's output causes is a rejection: a token there that is no
// number, extra data on a line or after the last hour, and an output that
// ends early or does not exist are presentation errors; a wrong hour number,
// a wrong load and loads so far apart that their difference overflows are
// wrong answers. Anything that keeps the input or the answer from being read
// is the jury's, and so is an output that exists but cannot be read.

#include "optional.h"
#include "outcome.h"
#include "text_view.h"
#include "with_field.h"

namespace kit {
namespace protocols {

enum class Ruling { Accepted, WrongAnswer, PresentationError, JudgeFailure };

Ruling RulingOf(const kit::judgement::Outcome& outcome);

// One thing for each ruling: a protocol's exit status, its word. A row sets
// each by name: PerRuling<int>().Accepted(0).WrongAnswer(1)...
template <typename T>
struct PerRuling {
  T accepted{};
  T wrongAnswer{};
  T presentationError{};
  T judgeFailure{};

  constexpr PerRuling Accepted(T value) const { return WithField(*this, &PerRuling::accepted, value); }
  constexpr PerRuling WrongAnswer(T value) const { return WithField(*this, &PerRuling::wrongAnswer, value); }
  constexpr PerRuling PresentationError(T value) const {
    return WithField(*this, &PerRuling::presentationError, value);
  }
  constexpr PerRuling JudgeFailure(T value) const { return WithField(*this, &PerRuling::judgeFailure, value); }

  const T& Of(Ruling ruling) const {
    switch (ruling) {
      case Ruling::Accepted: return accepted;
      case Ruling::WrongAnswer: return wrongAnswer;
      case Ruling::PresentationError: return presentationError;
      case Ruling::JudgeFailure: break;
    }
    return judgeFailure;
  }
};

// A protocol's word for each ruling, at the start of its messages.
using VerdictWords = PerRuling<TextView>;

// The failures that are the contestant's, by what the output did.
enum class OutputFault {
  NoNumber,  // a token of the output is no valid number
  Overflow,  // its load is so far from the jury's that their difference overflows
  Missing,   // the output file does not exist
};

// The output's fault behind `failure`; none when the failure is the jury's.
Optional<OutputFault> OutputFaultOf(const kit::judgement::Failure& failure);

}  // namespace protocols
}  // namespace kit
