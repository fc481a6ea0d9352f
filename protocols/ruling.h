#pragma once
// Who is at fault for an outcome, in the terms the test systems share. What
// the contestant's output causes is a rejection: a token there that is no
// number, extra data on a line or after the last hour, and an output that
// ends early or does not exist are presentation errors; a wrong hour number,
// a wrong load and loads so far apart that their difference overflows are
// wrong answers. Anything that keeps the input or the answer from being read
// is the jury's, and so is an output that exists but cannot be read.

#include <optional>

#include "outcome.h"

enum class Ruling { Accepted, WrongAnswer, PresentationError, JudgeFailure };

Ruling RulingOf(const Outcome& outcome);

// The failures that are the contestant's, by what the output did.
enum class OutputFault {
  NoNumber,  // a token of the output is no valid number
  Overflow,  // its load is so far from the jury's that their difference overflows
  Missing,   // the output file does not exist
};

// The output's fault behind `failure`; none when the failure is the jury's.
std::optional<OutputFault> OutputFaultOf(const Failure& failure);
