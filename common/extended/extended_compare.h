#pragma once
// Comparison of 80-bit values as IEEE orders them: +0 and -0 are equal, a
// denormal is ordered by its value, and a NaN (or an encoding the format
// does not support) is unordered with everything, itself included.

#include "extended.h"
#include "extended_operands.h"

namespace kit {
namespace extended {

enum class ExtendedOrder { Less, Equal, Greater, Unordered };

// Compare for every pair of operands.
ExtendedOrder CompareAnyOperands(Extended a, Extended b);

inline ExtendedOrder Compare(Extended a, Extended b) {
  // Between normal values and true zeros, the magnitudes order as the pair
  // (exponent, significand), zero lowest; once two zeros are equal, the
  // signs order everything else.
  const bool aOrdinary = IsNormal(a) || (BiasedExponent(a) == 0 && a.significand == 0);
  const bool bOrdinary = IsNormal(b) || (BiasedExponent(b) == 0 && b.significand == 0);
  if (aOrdinary && bOrdinary) {
    if (a.significand == 0 && b.significand == 0) return ExtendedOrder::Equal;
    const bool aNegative = IsNegative(a);
    if (aNegative != IsNegative(b)) return aNegative ? ExtendedOrder::Less : ExtendedOrder::Greater;
    const std::int32_t aExponent = BiasedExponent(a);
    const std::int32_t bExponent = BiasedExponent(b);
    if (aExponent == bExponent && a.significand == b.significand) return ExtendedOrder::Equal;
    const bool aSmaller = aExponent != bExponent ? aExponent < bExponent : a.significand < b.significand;
    return aSmaller != aNegative ? ExtendedOrder::Less : ExtendedOrder::Greater;
  }
  return CompareAnyOperands(a, b);
}

inline bool IsEqual(Extended a, Extended b) { return Compare(a, b) == ExtendedOrder::Equal; }

// a <= b; false when unordered.
inline bool IsLessOrEqual(Extended a, Extended b) {
  const ExtendedOrder order = Compare(a, b);
  return order == ExtendedOrder::Less || order == ExtendedOrder::Equal;
}

}  // namespace extended
}  // namespace kit
