#include "extended_round_pack.h"

#include "wide_integer.h"

namespace kit {
namespace extended {

JammedSignificand ShiftRightJam(std::uint64_t significand, std::uint64_t extra, std::uint32_t distance) {
  if (distance == 0) return {significand, extra};
  if (distance < 64) {
    const bool lost = (extra << (64 - distance)) != 0;
    return {significand >> distance,
            (significand << (64 - distance)) | (extra >> distance) | static_cast<std::uint64_t>(lost)};
  }
  if (distance == 64) return {0, significand | static_cast<std::uint64_t>(extra != 0)};
  if (distance < 128) {
    const bool lost = extra != 0 || (significand << (128 - distance)) != 0;
    return {0, (significand >> (distance - 64)) | static_cast<std::uint64_t>(lost)};
  }
  return {0, static_cast<std::uint64_t>(significand != 0 || extra != 0)};
}

ExtendedResult RoundAndPackAtTheEdges(const Unrounded& value) {
  if (value.significand == 0) return {ExtendedZero(value.negative)};

  if (value.exponent <= 0) {
    // Below the normal range the significand keeps its place at exponent 1
    // and loses bits at the bottom instead: a denormal, rounded once at its
    // own last place. Rounding up may carry into the integer bit, and the
    // value is then the smallest normal one.
    const JammedSignificand shifted =
        ShiftRightJam(value.significand, value.extra, static_cast<std::uint32_t>(1 - value.exponent));
    const std::uint64_t significand = shifted.significand + (RoundsUp(shifted.significand, shifted.extra) ? 1 : 0);
    return {PackExtended(value.negative, (significand & ExtendedIntegerBit) != 0 ? 1 : 0, significand)};
  }

  std::int32_t exponent = value.exponent;
  std::uint64_t significand = value.significand;
  RoundAtLastPlace(significand, exponent, value.extra);
  if (exponent >= ExtendedMaximumExponent) {
    ExtendedResult infinity{ExtendedInfinity(value.negative)};
    infinity.overflowed = true;
    return infinity;
  }
  return {PackExtended(value.negative, exponent, significand)};
}

ExtendedResult NormalizeRoundAndPack(Unrounded value) {
  if (value.significand == 0) {
    if (value.extra == 0) return {ExtendedZero(value.negative)};
    value.significand = value.extra;
    value.extra = 0;
    value.exponent -= 64;
  }
  const int shift = CountLeadingZeros(value.significand);
  if (shift != 0) {
    value.significand = (value.significand << shift) | (value.extra >> (64 - shift));
    value.extra <<= shift;
    value.exponent -= shift;
  }
  return RoundAndPack(value);
}

}  // namespace extended
}  // namespace kit
