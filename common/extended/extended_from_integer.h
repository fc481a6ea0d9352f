#pragma once
// Unsigned 64-bit integers as 80-bit values. The significand holds 64 bits,
// so every such integer is exact: no rounding, no flag.

#include <cstdint>

#include "extended.h"
#include "wide_integer.h"

namespace kit {
namespace extended {

constexpr Extended ExtendedFromUnsigned(std::uint64_t integer) {
  if (integer == 0) return ExtendedZero(false);
  const int shift = CountLeadingZeros(integer);
  return PackExtended(false, ExtendedExponentBias + 63 - shift, integer << shift);
}

}  // namespace extended
}  // namespace kit
