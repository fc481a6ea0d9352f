#pragma once
// The input validator's work, in the protocol that Kattis problem packages
// give their input validators: the test's input file on standard input, the
// verdict as the exit status, the reason on standard error. An input is
// valid exactly when the protocol programs take it as the input file of a
// judgement (ReadInputFile in judge_files.h): three integers, the third the
// hour count, which is not negative; what follows them is never read. It
// answers a lone --help and --version, ignores every other argument (the
// flags a problem passes its input validators), and never ends the process.

#include "span.h"
#include "text_view.h"

namespace kit {
namespace input_validator {

constexpr int ValidInput = 42;
constexpr int InvalidInput = 43;
// No verdict: standard input could not be read, or memory ran out.
constexpr int ValidatorFailure = 1;

// `arguments` are those after the program's name. Gives the exit status.
int ValidateInput(Span<const TextView> arguments);

// For a validator that ran out of memory: a short line on standard error,
// which takes none, and ValidatorFailure.
int ValidationRanOutOfMemory();

}  // namespace input_validator
}  // namespace kit
