#pragma once
// Comparison of 80-bit values as IEEE orders them: +0 and -0 are equal, a
// denormal is ordered by its value, and a NaN (or an encoding the format
// does not support) is unordered with everything, itself included.

#include "extended.h"

enum class ExtendedOrder { Less, Equal, Greater, Unordered };

ExtendedOrder Compare(Extended a, Extended b);

inline bool IsEqual(Extended a, Extended b) { return Compare(a, b) == ExtendedOrder::Equal; }

// a <= b; false when unordered.
inline bool IsLessOrEqual(Extended a, Extended b) {
  const ExtendedOrder order = Compare(a, b);
  return order == ExtendedOrder::Less || order == ExtendedOrder::Equal;
}
