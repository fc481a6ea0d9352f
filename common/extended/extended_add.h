#pragma once
// Addition and subtraction of 80-bit values, each rounded once (to nearest,
// ties to even, to the full 64-bit significand), with gradual underflow.
//
// An exact zero sum of two nonzero values, or of two zeros of opposite sign,
// is +0; the sum of two zeros of one sign keeps that sign. Infinities add as
// IEEE says; the sum of opposite infinities is invalid. A finite sum beyond
// the largest finite value is the infinity of its sign with `overflowed`.

#include "extended.h"
#include "extended_operands.h"
#include "wide_integer.h"

namespace kit {
namespace extended {

ExtendedResult Add(Extended a, Extended b);

// Subtract for every pair of operands.
ExtendedResult SubtractAnyOperands(Extended a, Extended b);

// a - b: the sum of a and the negated b, except that a NaN b is passed on
// with its own sign, as the x87 unit does.
inline ExtendedResult Subtract(Extended a, Extended b) {
  // Two normal values of one sign and one exponent, as two close loads are:
  // their difference is exact, the difference of the significands (below
  // 2^63) moved up to the integer bit, and needs no rounding while it stays
  // normal. Equal values give +0.
  if (a.exponentField == b.exponentField && IsNormal(a) && IsNormal(b)) {
    if (a.significand == b.significand) return {ExtendedZero(false)};
    const bool bLarger = b.significand > a.significand;
    const std::uint64_t difference = bLarger ? b.significand - a.significand : a.significand - b.significand;
    const int shift = CountLeadingZeros(difference);
    const std::int32_t exponent = BiasedExponent(a) - shift;
    if (exponent > 0) {
      return {PackExtended(IsNegative(a) != bLarger, exponent, difference << shift)};
    }
  }
  return SubtractAnyOperands(a, b);
}

}  // namespace extended
}  // namespace kit
