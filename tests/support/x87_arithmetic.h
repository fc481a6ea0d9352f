#pragma once
// The x87 unit's own arithmetic, the reference that the software arithmetic
// is held against bit for bit. Only built for x86-64 targets, where the
// unit exists; every operation runs under the unit's default mode on that
// target (64-bit significand, rounding to nearest, exceptions masked) and
// reports the exception flags it raised.

#include <cstdint>

#include "extended.h"
#include "extended_compare.h"

namespace kit {
namespace test_support {

// The same bits as the unit's own 80-bit type, and back.
long double Native(extended::Extended value);
extended::Extended FromNative(long double native);

extended::ExtendedResult X87Add(extended::Extended a, extended::Extended b);
extended::ExtendedResult X87Subtract(extended::Extended a, extended::Extended b);
extended::ExtendedResult X87Multiply(extended::Extended a, extended::Extended b);
extended::ExtendedResult X87Divide(extended::Extended dividend, extended::Extended divisor);
extended::ExtendedOrder X87Compare(extended::Extended a, extended::Extended b);
extended::Extended X87FromUnsigned(std::uint64_t integer);
double X87ToDouble(extended::Extended value);

// The C library's correctly rounded conversion of a decimal text.
extended::Extended X87NearestValue(const char* decimal);

// A mode of both floating-point units other than their default: 53-bit
// precision and upward rounding, with the inexact and division-by-zero flags
// raised; and whether it is still in force, unchanged, flags included.
struct X87Mode {
  std::uint16_t controlWord;
  std::uint16_t statusFlags;
  int sseRounding;
  int raisedFlags;
};
X87Mode EnterOddX87Mode();
bool StillInOddX87Mode(const X87Mode& mode);
// Back to the default mode, every flag clear.
void LeaveOddX87Mode(const X87Mode& mode);

}  // namespace test_support
}  // namespace kit
