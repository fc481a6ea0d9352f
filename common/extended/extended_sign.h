#pragma once
// The sign operations on 80-bit values: exact, never rounded, and defined on
// every pattern (NaNs included) as the change of the sign bit alone.

#include "extended.h"

namespace kit {
namespace extended {

constexpr Extended AbsoluteValue(Extended value) {
  return {static_cast<std::uint16_t>(value.exponentField & ~ExtendedSignBit), value.significand};
}

constexpr Extended Negate(Extended value) {
  return {static_cast<std::uint16_t>(value.exponentField ^ ExtendedSignBit), value.significand};
}

}  // namespace extended
}  // namespace kit
