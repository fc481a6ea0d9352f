#pragma once
// The checker's floating-point mode: every 80-bit operation rounded to the
// full 64-bit significand, to nearest with ties to even.
//
// Exceptions stay masked. The one operation of the checker's own that can
// overflow, the subtraction of two loads, has its result tested by
// FaultOfResult, which gives the code a trap would, so the judgement can
// report it as a value at its own statement. A masked mode also lets the real
// conversion run under the very mode it returns to.

#include <cmath>
#include <cstdint>

#include "extended.h"
#include "host_codes.h"

// x87 control word: all six exceptions masked (bits 0-5 and the reserved bit
// 6 set), precision control 11b (64-bit significand), rounding control 00b
// (to nearest).
inline constexpr std::uint16_t FullPrecisionToNearestControlWord = 0x037F;

std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t controlWord);

// For its lifetime, the full-precision, round-to-nearest mode with every
// exception masked, whatever mode it finds; at its end the x87 control word
// and exception flags are exactly as it found them, so nothing raised meanwhile
// can be seen or trap later. The SSE unit is left alone: 80-bit arithmetic
// never touches its mode or flags.
class ConversionMode {
 public:
  ConversionMode();
  ~ConversionMode();
  ConversionMode(const ConversionMode&) = delete;
  ConversionMode& operator=(const ConversionMode&) = delete;

 private:
  std::uint16_t callersControlWord_;
  std::uint16_t callersStatusWord_;
};

// Puts the checker's mode into force and clears every exception flag; the
// checker calls it once, before it reads anything.
void InitFloatingPoint();

// The run-time error code that a trap would give for `result`, the result of
// one operation on finite operands (every value ParseReal gives is finite):
// 207 for a NaN (an invalid operation), 205 for an infinity (an overflow),
// and 0 for a finite value. The checker's one operation that can fail, the
// subtraction of two loads, is tested with it, and the caller reports the
// failure at its own statement.
// Inline: it runs once an hour, in the judgement's loop.
inline std::uint16_t FaultOfResult(Extended result) {
  if (std::isnan(result)) return CodeInvalidOperation;
  if (std::isinf(result)) return CodeFloatingOverflow;
  return 0;
}
