#include "float_mode.h"

#include <cfenv>
#include <cmath>

#include "host_codes.h"
#include "program_end.h"

// The "memory" clobbers keep the compiler from moving loads, stores and calls
// across a change of mode.
std::uint16_t X87ControlWord() {
  std::uint16_t controlWord;
  asm volatile("fnstcw %0" : "=m"(controlWord) : : "memory");
  return controlWord;
}

void SetX87ControlWord(std::uint16_t controlWord) {
  asm volatile("fldcw %0" : : "m"(controlWord) : "memory");
}

void InitFloatingPoint() {
  // Also the SSE unit's rounding, for any double arithmetic of the runtime.
  std::fesetround(FE_TONEAREST);
  SetX87ControlWord(FullPrecisionToNearestControlWord);
  std::feclearexcept(FE_ALL_EXCEPT);
}

Extended SubtractOrStop(Extended minuend, Extended subtrahend, unsigned line, const char* file) {
  const Extended difference = minuend - subtrahend;
  if (std::isnan(difference)) RunTimeError(CodeInvalidOperation, PlaceInSource(file, line));
  if (std::isinf(difference)) RunTimeError(CodeFloatingOverflow, PlaceInSource(file, line));
  return difference;
}
