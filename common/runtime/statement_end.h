#pragma once
// The end of a checked statement: the one test of the pending code after
// each statement, which turns a code into that statement's failure.
//
// A failure is a value. Nothing below a program's main ends the process: the
// failure travels back as the callers' result, and main turns it into the
// run-time error line of its code at its place.

#include <cstdint>

#include "error_place.h"
#include "io_error.h"
#include "optional.h"

namespace kit {
namespace runtime {

struct StatementFailure {
  std::uint16_t code = 0;  // the run-time error code: 2, 101, 106, 205 and the like
  ErrorPlace place = {};   // the statement that failed
};

// None when no code is pending; otherwise the failure of the statement at
// `place`, which has just ended, with the pending code taken into it.
inline Optional<StatementFailure> EndStatement(ErrorPlace place) {
  if (IoErrorCode == 0)
    return NoValue;
  return StatementFailure{TakeIoErrorCode(), place};
}

}  // namespace runtime
}  // namespace kit
