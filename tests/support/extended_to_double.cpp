#include "extended_to_double.h"

#include <bit>
#include <cstdint>

#include "extended_operands.h"

namespace kit {
namespace test_support {

namespace {

using namespace kit::extended;

constexpr std::int32_t DoubleExponentBias = 1023;
constexpr std::uint64_t DoubleSignBit = 0x8000000000000000;
constexpr std::uint64_t DoubleInfinity = 0x7FF0000000000000;
constexpr std::uint64_t DoubleQuietBit = 0x0008000000000000;
// The 64-bit significand has 11 bits more than the double's 53.
constexpr int DroppedBits = 11;

// The magnitude's bits, given the biased double exponent that a normalized
// significand would have. Below the normal range the significand loses more
// bits and keeps its place at the smallest exponent; in both ranges the sum
// of the exponent's place and the rounded 53-bit significand carries over
// into the next exponent, up to infinity.
std::uint64_t RoundedMagnitude(std::int32_t doubleExponent, std::uint64_t significand) {
  if (doubleExponent >= 0x7FF) return DoubleInfinity;
  const int dropped = doubleExponent >= 1 ? DroppedBits : DroppedBits + 1 - doubleExponent;
  if (dropped > 64) return 0;  // below half the smallest denormal
  // Up to all 64 bits go, so each shift stays below the word's width.
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  const std::uint64_t kept = (significand >> (dropped - 1)) >> 1;
  const std::uint64_t lost = significand & ((half << 1) - 1);
  const bool roundsUp = lost > half || (lost == half && (kept & 1) != 0);
  const std::uint64_t place = doubleExponent >= 1 ? static_cast<std::uint64_t>(doubleExponent - 1) << 52 : 0;
  // At most the largest exponent's place plus a 53-bit significand rounded
  // up to 2^53: infinity's bits exactly.
  return place + kept + (roundsUp ? 1 : 0);
}

}  // namespace

double ExtendedToDouble(Extended value) {
  const std::uint64_t sign = IsNegative(value) ? DoubleSignBit : 0;
  switch (KindOf(value)) {
    case OperandKind::Zero:
      return std::bit_cast<double>(sign);
    case OperandKind::Infinity:
      return std::bit_cast<double>(sign | DoubleInfinity);
    case OperandKind::QuietNaN:
    case OperandKind::SignalingNaN:
      return std::bit_cast<double>(sign | DoubleInfinity | DoubleQuietBit |
                                   ((value.significand & ~ExtendedIntegerBit) >> DroppedBits));
    case OperandKind::Unsupported:
      return std::bit_cast<double>(DoubleSignBit | DoubleInfinity | DoubleQuietBit);
    case OperandKind::Finite:
      break;
  }
  const int shift = std::countl_zero(value.significand);
  const std::int32_t doubleExponent = EffectiveExponent(value) - shift - ExtendedExponentBias + DoubleExponentBias;
  return std::bit_cast<double>(sign | RoundedMagnitude(doubleExponent, value.significand << shift));
}

}  // namespace test_support
}  // namespace kit
