#pragma once
// 80-bit values written as their exponent field and significand, the form
// in which the tests state expected values and print failures.

#include <cinttypes>
#include <cstdio>
#include <string>

#include "extended.h"

namespace kit {
namespace test_support {

inline std::string Bits(std::uint16_t exponentField, std::uint64_t significand) {
  char text[32];
  std::snprintf(text, sizeof text, "%04Xh %016" PRIX64 "h", exponentField, significand);
  return text;
}

inline std::string Bits(extended::Extended value) { return Bits(ExponentField(value), Significand(value)); }

}  // namespace test_support
}  // namespace kit
