#include "extended_multiply.h"

#include "extended_operands.h"
#include "extended_round_pack.h"

ExtendedResult Multiply(Extended a, Extended b) {
  const OperandKind aKind = KindOf(a);
  const OperandKind bKind = KindOf(b);
  if (IsNaNOrUnsupported(aKind) || IsNaNOrUnsupported(bKind)) return PropagateNaN(a, aKind, b, bKind);
  const bool negative = IsNegative(a) != IsNegative(b);
  const std::uint16_t sign = negative ? ExtendedSignBit : std::uint16_t{0};
  if (aKind == OperandKind::Infinity || bKind == OperandKind::Infinity) {
    if (aKind == OperandKind::Zero || bKind == OperandKind::Zero) return InvalidResult();
    return {{static_cast<std::uint16_t>(sign | ExtendedMaximumExponent), ExtendedIntegerBit}};
  }
  if (aKind == OperandKind::Zero || bKind == OperandKind::Zero) return {{sign, 0}};

  // The 128-bit product's top word is the significand at exponent
  // ea + eb - bias + 1 (the product of two integer bits weighs 2^126, one
  // below the top word's top bit); denormal operands simply leave it with
  // leading zeros, which the normalization takes up.
  const unsigned __int128 product = static_cast<unsigned __int128>(a.significand) * b.significand;
  const std::int32_t exponent = EffectiveExponent(a) + EffectiveExponent(b) - ExtendedExponentBias + 1;
  return NormalizeRoundAndPack(
      {negative, exponent, static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)});
}
