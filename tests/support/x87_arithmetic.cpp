/*
 * Performs arithmetic, comparison and conversion in the processor's own long double, giving
 * results that software versions can be compared with. Values cross over as raw bytes through
 * Native and FromNative, and volatile variables make the work happen at run time. The four
 * arithmetic functions share Run, which also turns the exception flags into an ExtendedResult. The
 * odd-mode functions go together: enter, run the code in question, check against the returned
 * snapshot, then leave.
 */
#include "x87_arithmetic.h"

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kit {
namespace test_support {

namespace {

using namespace kit::extended;

// Native and FromNative rely on a 64-bit significand, so a target whose long double is a plain
// double (53 digits) stops here at compile time.
static_assert(std::numeric_limits<long double>::digits == 64, "the reference needs the x87 80-bit format");

}  // namespace

// The x87 format in memory: the significand, then the exponent field, in
// the little-endian order of the targets this file is built for.
long double Native(Extended value) {
  // The object is larger than the ten bytes of the value; the zeros keep its padding defined.
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = Significand(value);
  const std::uint16_t exponentField = ExponentField(value);
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &exponentField, sizeof exponentField);
  long double native;
  std::memcpy(&native, bytes, sizeof native);
  return native;
}

Extended FromNative(long double native) {
  std::uint64_t significand;
  std::uint16_t exponentField;
  std::memcpy(&significand, &native, sizeof significand);
  // Sign and exponent follow the eight significand bytes; 1.0 reads as 0x3FFF and
  // 0x8000000000000000.
  std::memcpy(&exponentField, reinterpret_cast<const unsigned char*>(&native) + 8, sizeof exponentField);
  return ExtendedFromBits(exponentField, significand);
}

namespace {

enum class Operation { Add, Subtract, Multiply, Divide };

// The volatile operands and result keep the operation between the clearing
// and the reading of the flags, and keep the compiler from folding it.
ExtendedResult Run(Operation operation, Extended a, Extended b) {
  volatile long double x = Native(a);
  volatile long double y = Native(b);
  volatile long double result;
  std::feclearexcept(FE_ALL_EXCEPT);
  switch (operation) {
    case Operation::Add: result = x + y; break;
    case Operation::Subtract: result = x - y; break;
    case Operation::Multiply: result = x * y; break;
    case Operation::Divide: result = x / y; break;
  }
  const int flags = std::fetestexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
  ExtendedResult outcome{FromNative(result)};
  outcome.overflowed = (flags & FE_OVERFLOW) != 0;
  outcome.invalid = (flags & FE_INVALID) != 0;
  outcome.dividedByZero = (flags & FE_DIVBYZERO) != 0;
  std::feclearexcept(FE_ALL_EXCEPT);
  return outcome;
}

}  // namespace

ExtendedResult X87Add(Extended a, Extended b) { return Run(Operation::Add, a, b); }
ExtendedResult X87Subtract(Extended a, Extended b) { return Run(Operation::Subtract, a, b); }
ExtendedResult X87Multiply(Extended a, Extended b) { return Run(Operation::Multiply, a, b); }
ExtendedResult X87Divide(Extended dividend, Extended divisor) { return Run(Operation::Divide, dividend, divisor); }

ExtendedOrder X87Compare(Extended a, Extended b) {
  volatile long double x = Native(a);
  volatile long double y = Native(b);
  const long double left = x;
  const long double right = y;
  // A NaN operand fails all three tests below and leaves this value. The ordered tests raise the
  // invalid flag for it, hence the clearing afterwards.
  ExtendedOrder order = ExtendedOrder::Unordered;
  if (left < right) {
    order = ExtendedOrder::Less;
  } else if (left == right) {
    order = ExtendedOrder::Equal;
  } else if (left > right) {
    order = ExtendedOrder::Greater;
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  return order;
}

Extended X87FromUnsigned(std::uint64_t integer) {
  volatile std::uint64_t source = integer;
  volatile long double result = static_cast<long double>(source);
  return FromNative(result);
}

double X87ToDouble(Extended value) {
  volatile long double source = Native(value);
  // Rounds to 53 bits here: 9007199254740993 lies halfway and goes to the even 9007199254740992.
  volatile double result = static_cast<double>(source);
  std::feclearexcept(FE_ALL_EXCEPT);
  return result;
}

Extended X87NearestValue(const char* decimal) { return FromNative(std::strtold(decimal, nullptr)); }

namespace {

std::uint16_t ControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}

std::uint16_t StatusFlags() {
  std::uint16_t word;
  asm volatile("fnstsw %0" : "=m"(word) : : "memory");
  // Keeps the six exception flags; the condition codes and stack top in the other bits change with
  // ordinary x87 code.
  return word & 0x3F;
}

void SetControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

}  // namespace

X87Mode EnterOddX87Mode() {
  std::fesetround(FE_UPWARD);
  // Replaces the whole x87 control word, so the value has to contain the upward rounding again.
  SetControlWord(0x0A7F);  // 53-bit precision, upward, every exception masked
  std::feclearexcept(FE_ALL_EXCEPT);
  std::feraiseexcept(FE_INEXACT | FE_DIVBYZERO);
  return {ControlWord(), StatusFlags(), std::fegetround(), std::fetestexcept(FE_ALL_EXCEPT)};
}

bool StillInOddX87Mode(const X87Mode& mode) {
  // An inexact result in the checked code passes unnoticed, since that flag is already up; a newly
  // raised or a cleared flag fails.
  return ControlWord() == mode.controlWord && StatusFlags() == mode.statusFlags &&
         std::fegetround() == mode.sseRounding && std::fetestexcept(FE_ALL_EXCEPT) == mode.raisedFlags;
}

void LeaveOddX87Mode(const X87Mode&) {
  // 64-bit precision, nearest, every exception masked: fixed defaults, not the state found before
  // EnterOddX87Mode.
  SetControlWord(0x037F);
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace test_support
}  // namespace kit
