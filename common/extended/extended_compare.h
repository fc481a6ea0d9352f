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

// The order of two ordered values that are not both zeros, from their signs
// and the order of their magnitudes: once two zeros are equal, the signs
// order everything else, and two negative values order as their magnitudes
// reversed.
constexpr ExtendedOrder SignedOrder(bool aNegative, bool bNegative, ExtendedOrder magnitudes) {
  if (aNegative != bNegative) return aNegative ? ExtendedOrder::Less : ExtendedOrder::Greater;
  if (!aNegative || magnitudes == ExtendedOrder::Equal) return magnitudes;
  return magnitudes == ExtendedOrder::Less ? ExtendedOrder::Greater : ExtendedOrder::Less;
}

inline ExtendedOrder Compare(Extended a, Extended b) {
  // Between normal values and true zeros, the magnitudes order as the pair
  // (exponent, significand), zero lowest.
  const bool aOrdinary = IsNormal(a) || (BiasedExponent(a) == 0 && a.significand == 0);
  const bool bOrdinary = IsNormal(b) || (BiasedExponent(b) == 0 && b.significand == 0);
  if (aOrdinary && bOrdinary) {
    if (a.significand == 0 && b.significand == 0) return ExtendedOrder::Equal;
    const std::int32_t aExponent = BiasedExponent(a);
    const std::int32_t bExponent = BiasedExponent(b);
    ExtendedOrder magnitudes = ExtendedOrder::Equal;
    if (aExponent != bExponent || a.significand != b.significand) {
      const bool aSmaller = aExponent != bExponent ? aExponent < bExponent : a.significand < b.significand;
      magnitudes = aSmaller ? ExtendedOrder::Less : ExtendedOrder::Greater;
    }
    return SignedOrder(IsNegative(a), IsNegative(b), magnitudes);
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
