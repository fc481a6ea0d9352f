#pragma once
// The checker's 80-bit extended real, held as the x87 double-extended format:
// a 16-bit field of sign bit and 15-bit exponent biased by 16383, and a 64-bit
// significand with an explicit integer bit. Verdicts depend on the last bit of
// these values, so a build where long double is anything else must fail.

#include <cstdint>
#include <cstring>
#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the checker needs the x87 80-bit format: a 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "the checker needs the x87 80-bit format: a 15-bit exponent");

inline constexpr std::uint16_t ExtendedExponentBias = 16383;

// The value of the given exponent field (sign bit included) and significand,
// for any pattern, denormals included.
inline Extended ExtendedFromBits(std::uint16_t exponentField, std::uint64_t significand) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &significand, sizeof significand);
  std::memcpy(bytes + sizeof significand, &exponentField, sizeof exponentField);
  Extended value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline std::uint16_t ExponentField(Extended value) {
  std::uint16_t field;
  std::memcpy(&field, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof field);
  return field;
}

inline std::uint64_t Significand(Extended value) {
  std::uint64_t significand;
  std::memcpy(&significand, &value, sizeof significand);
  return significand;
}

// The normal value of the given exponent field (sign bit included) and
// significand, as a constant expression, so that constant tables can be
// written in the bits that define them. Every step is exact: the significand
// fits the 64-bit significand, and the scale is a power of two built by
// squaring, which stops before it could leave the exponent range.
constexpr Extended NormalExtended(std::uint16_t exponentField, std::uint64_t significand) {
  const int biasedExponent = exponentField & 0x7FFF;
  if ((significand >> 63) == 0 || biasedExponent == 0 || biasedExponent == 0x7FFF) {
    throw "NormalExtended needs a normal value: integer bit set, exponent neither 0 nor 7FFFh";
  }
  // The significand's integer bit has weight 2^0 in the format and 2^63 as
  // an integer.
  const int power = biasedExponent - ExtendedExponentBias - 63;
  Extended base = power < 0 ? 0.5L : 2.0L;
  unsigned remaining = static_cast<unsigned>(power < 0 ? -power : power);
  Extended magnitude = static_cast<Extended>(significand);
  while (remaining != 0) {
    if ((remaining & 1) != 0) magnitude *= base;
    remaining >>= 1;
    if (remaining != 0) base *= base;
  }
  return (exponentField & 0x8000) != 0 ? -magnitude : magnitude;
}
