#pragma once
// Decimal digits eight at a time, from a word of their bytes as LoadLowFirst
// gives it: the bytes become their digit values by one exclusive or with
// ZeroDigits, one test flags those that are no digit, and one short sum
// gives the value of eight.

#include <cstdint>

#include "byte_words.h"

namespace kit {
namespace text {

constexpr std::uint64_t ZeroDigits = EveryByte * '0';

// The bytes of `values` (bytes XOR '0') that are no digit value, flagged: a
// byte below 80h by the carry into its top bit, a higher one by its own. A
// byte of 8Ah or more also carries into the byte above and may flag it too,
// but it is flagged itself; where every byte lies below it, every flag is
// exact. So the result is 0 exactly where all eight are digits.
constexpr std::uint64_t NonDigitValues(std::uint64_t values) {
  return ((values + EveryByte * (0x7F - 9)) | values) & HighBits;
}

// The value of eight digit values (0 to 9, one a byte), the most significant
// in the lowest byte: neighbours are paired, then the pairs, then the
// halves, and no step carries out of its lane.
constexpr std::uint64_t EightDigitsValue(std::uint64_t values) {
  const std::uint64_t pairs = (values * 10 + (values >> 8)) & 0x00FF00FF00FF00FF;
  const std::uint64_t quads = (pairs * 100 + (pairs >> 16)) & 0x0000FFFF0000FFFF;
  return (quads & 0xFFFFFFFF) * 10000 + (quads >> 32);
}

}  // namespace text
}  // namespace kit
