#include "float_mode.h"

#include <cfenv>
#include <cmath>

#include "host_codes.h"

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

namespace {

// The status word's low byte: the six exception flags, the stack fault and
// the error summary that follows the flags.
constexpr std::uint16_t ExceptionBits = 0x00FF;
// Busy mirrors the error summary.
constexpr std::uint16_t BusyBit = 0x8000;

std::uint16_t X87StatusWord() {
  std::uint16_t statusWord;
  asm volatile("fnstsw %0" : "=m"(statusWord) : : "memory");
  return statusWord;
}

// The x87 environment as fnstenv stores it in 32-bit protected mode.
struct X87Environment {
  std::uint16_t controlWord;
  std::uint16_t unused1;
  std::uint16_t statusWord;
  std::uint16_t unused2;
  std::uint32_t rest[5];
};
static_assert(sizeof(X87Environment) == 28);

// Only the exception bits are put back; the stack top and condition codes
// stay as they are.
void SetX87ExceptionBits(std::uint16_t statusWord) {
  X87Environment environment;
  asm volatile("fnstenv %0" : "=m"(environment) : : "memory");
  const auto keep = static_cast<std::uint16_t>(environment.statusWord & ~(ExceptionBits | BusyBit));
  environment.statusWord = static_cast<std::uint16_t>(keep | (statusWord & (ExceptionBits | BusyBit)));
  asm volatile("fldenv %0" : : "m"(environment) : "memory");
}

}  // namespace

ConversionMode::ConversionMode()
    : callersControlWord_(X87ControlWord()), callersStatusWord_(X87StatusWord()) {
  if (callersControlWord_ != FullPrecisionToNearestControlWord) {
    SetX87ControlWord(FullPrecisionToNearestControlWord);
  }
}

// Flags are sticky, so when none came up that the caller had not raised
// already, nothing needs to be put back; that, or no flag at all before, is
// the common case and avoids the slow store and load of the environment.
ConversionMode::~ConversionMode() {
  const std::uint16_t callersBits = callersStatusWord_ & ExceptionBits;
  if ((X87StatusWord() & ExceptionBits) != callersBits) {
    if (callersBits == 0) {
      asm volatile("fnclex" : : : "memory");
    } else {
      SetX87ExceptionBits(callersStatusWord_);
    }
  }
  if (callersControlWord_ != FullPrecisionToNearestControlWord) SetX87ControlWord(callersControlWord_);
}

void InitFloatingPoint() {
  // Also the SSE unit's rounding, for any double arithmetic of the runtime.
  std::fesetround(FE_TONEAREST);
  SetX87ControlWord(FullPrecisionToNearestControlWord);
  std::feclearexcept(FE_ALL_EXCEPT);
}
