#pragma once
// The one place where an 80-bit result is rounded: every operation works out
// its exact result, or the result with the bits beyond a second 64-bit word
// jammed into that word's lowest bit, and hands it here. Rounding is to
// nearest with ties to the even significand, to the full 64-bit significand;
// results below the normal range become denormals or zero (gradual
// underflow, never flushed), results beyond the finite range the infinity of
// their sign with the overflow told.

#include <cstdint>

#include "extended.h"

namespace kit {
namespace extended {

// sign × (significand + extra × 2^-64) × 2^(exponent - 16383 - 63). The
// exponent is the biased exponent that the value would have with the
// significand's top bit set; it may lie far outside the format's range.
// `extra` holds the bits below the significand: its top bit weighs half a
// unit in the last place, and a set lowest bit may stand for any nonzero
// amount below it (a jammed bit).
struct Unrounded {
  bool negative;
  std::int32_t exponent;
  std::uint64_t significand;
  std::uint64_t extra;
};

// The significand and extra word shifted right by `distance` bits as one
// 128-bit number, with every bit shifted out of the bottom jammed into the
// new extra word's lowest bit, so that rounding still sees that the value
// lies above the truncated one. Any distance, 0 included.
struct JammedSignificand {
  std::uint64_t significand;
  std::uint64_t extra;
};
JammedSignificand ShiftRightJam(std::uint64_t significand, std::uint64_t extra, std::uint32_t distance);

// To nearest, ties to even: whether the significand goes up by one unit.
constexpr bool RoundsUp(std::uint64_t significand, std::uint64_t extra) {
  constexpr std::uint64_t Half = 0x8000000000000000;
  // Bitwise, so that compilers make no branch of what the data decide.
  return (extra > Half) | ((extra == Half) & ((significand & 1) != 0));
}

// The significand rounded at its last place, to nearest, ties to even, and
// the exponent it then stands at: a carry out of the top gives 2^64, which
// is 2^63 one exponent up. For a significand that is not zero.
inline void RoundAtLastPlace(std::uint64_t& significand, std::int32_t& exponent, std::uint64_t extra) {
  significand += static_cast<std::uint64_t>(RoundsUp(significand, extra));
  if (significand == 0) {
    significand = ExtendedIntegerBit;
    ++exponent;
  }
}

// RoundAndPack for the values that may underflow or overflow, and zero.
ExtendedResult RoundAndPackAtTheEdges(const Unrounded& value);

// Rounds and packs a value whose significand has its top bit set (or is zero
// together with extra, which gives the zero of its sign).
inline ExtendedResult RoundAndPack(const Unrounded& value) {
  // Well inside the range, where a carry out of the significand still
  // leaves the value finite, nearly every result lies: rounding is then all
  // there is to do, here where the caller can have it without a call.
  if (value.significand != 0 && value.exponent > 0 && value.exponent < ExtendedMaximumExponent - 1) {
    std::int32_t exponent = value.exponent;
    std::uint64_t significand = value.significand;
    RoundAtLastPlace(significand, exponent, value.extra);
    return {PackExtended(value.negative, exponent, significand)};
  }
  return RoundAndPackAtTheEdges(value);
}

// The same for any significand: shifts it left until its top bit is set,
// taking bits from the extra word, then rounds and packs. A jammed bit must
// not be moved up to the extra word's top bit: callers that jam shift their
// result left by at most one bit here.
ExtendedResult NormalizeRoundAndPack(Unrounded value);

}  // namespace extended
}  // namespace kit
