#pragma once
// The checker's floating-point faults as run-time error codes. Its mode stops
// the program on an invalid operation, a division by zero and an overflow,
// in that order of precedence when one operation raises several; the
// judgement reports the code as a value at the statement that made the
// operation, and the legacy checker ends with it there.

#include <cstdint>

#include "extended.h"

namespace kit {
namespace runtime {

constexpr std::uint16_t CodeDivisionByZero = 200;
constexpr std::uint16_t CodeFloatingOverflow = 205;
constexpr std::uint16_t CodeInvalidOperation = 207;

// 207, 200 or 205 for the first fault of `result`, or 0 when it has none.
constexpr std::uint16_t ArithmeticFault(const extended::ExtendedResult& result) {
  if (result.invalid) return CodeInvalidOperation;
  if (result.dividedByZero) return CodeDivisionByZero;
  if (result.overflowed) return CodeFloatingOverflow;
  return 0;
}

}  // namespace runtime
}  // namespace kit
