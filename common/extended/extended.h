#pragma once
// The checker's 80-bit extended real: the double-extended format held as its
// own fields, a 16-bit field of sign bit and 15-bit exponent biased by 16383,
// and a 64-bit significand whose top bit is the explicit integer bit. Plain
// integers, so a value is the same bits on every processor, compiler and
// byte order; the arithmetic on it lives in the extended_*.h operations,
// which alone know how the format rounds.

#include <cstdint>

namespace kit {
namespace extended {

struct Extended {
  std::uint16_t exponentField;  // sign bit 15, biased exponent bits 0-14
  std::uint64_t significand;    // bit 63 is the integer bit
};

constexpr std::int32_t ExtendedExponentBias = 16383;
// The biased exponent of infinities and NaNs.
constexpr std::int32_t ExtendedMaximumExponent = 0x7FFF;
constexpr std::uint16_t ExtendedSignBit = 0x8000;
constexpr std::uint64_t ExtendedIntegerBit = 0x8000000000000000;
// Of a NaN's significand, the bit below the integer bit: set for a quiet NaN,
// clear for a signalling one.
constexpr std::uint64_t ExtendedQuietBit = 0x4000000000000000;

// The value of the given sign, biased exponent (0 to ExtendedMaximumExponent)
// and significand: the one place that builds an exponent field, so that every
// operation packs its result alike.
constexpr Extended PackExtended(bool negative, std::int32_t biasedExponent, std::uint64_t significand) {
  return {static_cast<std::uint16_t>((negative ? ExtendedSignBit : 0) | biasedExponent), significand};
}

constexpr Extended ExtendedZero(bool negative) { return PackExtended(negative, 0, 0); }

constexpr Extended ExtendedInfinity(bool negative) {
  return PackExtended(negative, ExtendedMaximumExponent, ExtendedIntegerBit);
}

// The value of the given exponent field (sign bit included) and significand,
// for any pattern, denormals and the encodings no operation produces included.
constexpr Extended ExtendedFromBits(std::uint16_t exponentField, std::uint64_t significand) {
  return {exponentField, significand};
}

constexpr std::uint16_t ExponentField(Extended value) { return value.exponentField; }
constexpr std::uint64_t Significand(Extended value) { return value.significand; }

constexpr bool IsNegative(Extended value) { return (value.exponentField & ExtendedSignBit) != 0; }
constexpr std::int32_t BiasedExponent(Extended value) { return value.exponentField & ExtendedMaximumExponent; }

// True for both infinities and every NaN: the values with the top exponent.
constexpr bool IsInfiniteOrNaN(Extended value) { return BiasedExponent(value) == ExtendedMaximumExponent; }

// A finite value is exactly its significand times a power of two, and so
// it is all that code outside the arithmetic asks of the format: with these
// it needs no bias, field or bit position.

// The power of two that a finite value's significand is scaled by: the value
// is Significand(value) × 2^SignificandExponent(value). Denormals count at the
// exponent of the smallest normal values, whose spacing they share.
constexpr std::int32_t SignificandExponent(Extended value) {
  return (BiasedExponent(value) == 0 ? 1 : BiasedExponent(value)) - ExtendedExponentBias - 63;
}

// True for a finite value whose next value down is half as far away as its
// next value up: a power of two above the smallest normal one, where the
// spacing of the values halves.
constexpr bool SpacingHalvesBelow(Extended value) {
  return value.significand == ExtendedIntegerBit && BiasedExponent(value) > 1;
}

// The positive normal value significand × 2^exponent, exact: the significand
// has its top bit set, and the value lies in the normal range.
constexpr Extended PositiveNormal(std::uint64_t significand, std::int32_t exponent) {
  return PackExtended(false, exponent + ExtendedExponentBias + 63, significand);
}

// What a rounded operation gives: its value, and the exceptions that the
// checker's arithmetic must act on. The value is the IEEE result in every
// case, so a caller that only wants the value may ignore the flags.
struct ExtendedResult {
  Extended value;
  // The exact result was finite and beyond the largest finite value; the
  // value is the infinity of its sign.
  bool overflowed = false;
  // No result exists (infinity minus infinity, zero times infinity, zero by
  // zero, infinity by infinity, a signalling NaN or an encoding the format
  // does not support); the value is a NaN.
  bool invalid = false;
  // A finite nonzero dividend by zero; the value is the infinity of its sign.
  bool dividedByZero = false;
};

}  // namespace extended
}  // namespace kit
