#pragma once
// Who is at fault for an outcome, in the terms the test systems share. What
// the contestant's output causes is a rejection: a token there that is no
// number, extra data on a line or after the last hour, and an output that
// ends early or does not exist are presentation errors; a wrong hour number,
// a wrong load and loads so far apart that their difference overflows are
// wrong answers. Anything that keeps the input or the answer from being read
// is the jury's, and so is an output that exists but cannot be read.

#include "outcome.h"

enum class Ruling { Accepted, WrongAnswer, PresentationError, JudgeFailure };

Ruling RulingOf(const Outcome& outcome);
