#pragma once
// The x87 unit's own arithmetic, the reference that the software arithmetic
// is held against bit for bit. Only built for x86-64 targets, where the
// unit exists; every operation runs under the unit's default mode on that
// target (64-bit significand, rounding to nearest, exceptions masked) and
// reports the exception flags it raised.

#include <cstdint>

#include "extended.h"
#include "extended_compare.h"

namespace {

using namespace kit::extended;

}  // namespace

// The same bits as the unit's own 80-bit type, and back.
long double Native(Extended value);
Extended FromNative(long double native);

ExtendedResult X87Add(Extended a, Extended b);
ExtendedResult X87Subtract(Extended a, Extended b);
ExtendedResult X87Multiply(Extended a, Extended b);
ExtendedResult X87Divide(Extended dividend, Extended divisor);
ExtendedOrder X87Compare(Extended a, Extended b);
Extended X87FromUnsigned(std::uint64_t integer);
double X87ToDouble(Extended value);

// The C library's correctly rounded conversion of a decimal text.
Extended X87NearestValue(const char* decimal);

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
