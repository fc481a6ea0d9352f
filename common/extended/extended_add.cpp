#include "extended_add.h"

#include <utility>

#include "extended_operands.h"
#include "extended_round_pack.h"
#include "extended_sign.h"

namespace kit {
namespace extended {

namespace {

// |a| + |b| with the given sign, both finite.
ExtendedResult AddMagnitudes(Extended a, Extended b, bool negative) {
  std::int32_t exponent = EffectiveExponent(a);
  std::int32_t otherExponent = EffectiveExponent(b);
  std::uint64_t significand = a.significand;
  std::uint64_t other = b.significand;
  if (exponent < otherExponent) {
    std::swap(exponent, otherExponent);
    std::swap(significand, other);
  }
  const JammedSignificand aligned = ShiftRightJam(other, 0, static_cast<std::uint32_t>(exponent - otherExponent));
  std::uint64_t sum = significand + aligned.significand;
  std::uint64_t extra = aligned.extra;
  if (sum < significand) {
    // A carry out of the top: the sum is one bit wider, and its lowest bit
    // moves into the extra word, which keeps its jammed bit.
    extra = (sum << 63) | (extra >> 1) | (extra & 1);
    sum = (sum >> 1) | ExtendedIntegerBit;
    ++exponent;
  }
  return NormalizeRoundAndPack({negative, exponent, sum, extra});
}

// |a| - |b| with the sign of a, negated when |b| is the larger, both finite.
ExtendedResult SubtractMagnitudes(Extended a, Extended b, bool negative) {
  std::int32_t exponent = EffectiveExponent(a);
  std::int32_t otherExponent = EffectiveExponent(b);
  std::uint64_t significand = a.significand;
  std::uint64_t other = b.significand;
  if (exponent < otherExponent || (exponent == otherExponent && significand < other)) {
    std::swap(exponent, otherExponent);
    std::swap(significand, other);
    negative = !negative;
  }
  if (exponent == otherExponent && significand == other) return {ExtendedZero(false)};  // exact cancellation

  // The smaller magnitude's shifted-out bits are jammed; where any are lost
  // the exponents differ by two or more, so the difference needs at most one
  // bit of normalization and the jammed bit stays far below the rounding bit.
  const JammedSignificand aligned = ShiftRightJam(other, 0, static_cast<std::uint32_t>(exponent - otherExponent));
  const std::uint64_t extra = 0 - aligned.extra;
  const std::uint64_t borrow = aligned.extra != 0 ? 1 : 0;
  const std::uint64_t difference = significand - aligned.significand - borrow;
  return NormalizeRoundAndPack({negative, exponent, difference, extra});
}

ExtendedResult AddFinite(Extended a, Extended b) {
  const bool negative = IsNegative(a);
  return negative == IsNegative(b) ? AddMagnitudes(a, b, negative) : SubtractMagnitudes(a, b, negative);
}

}  // namespace

ExtendedResult Add(Extended a, Extended b) {
  const OperandKind aKind = KindOf(a);
  const OperandKind bKind = KindOf(b);
  if (IsNaNOrUnsupported(aKind) || IsNaNOrUnsupported(bKind)) return PropagateNaN(a, aKind, b, bKind);
  if (aKind == OperandKind::Infinity || bKind == OperandKind::Infinity) {
    if (aKind == OperandKind::Infinity && bKind == OperandKind::Infinity && IsNegative(a) != IsNegative(b)) {
      return InvalidResult();
    }
    return {aKind == OperandKind::Infinity ? a : b};
  }
  return AddFinite(a, b);
}

ExtendedResult SubtractAnyOperands(Extended a, Extended b) {
  const OperandKind bKind = KindOf(b);
  if (IsNaNOrUnsupported(bKind)) return PropagateNaN(a, KindOf(a), b, bKind);
  return Add(a, Negate(b));
}

}  // namespace extended
}  // namespace kit
