#include "extended_multiply.h"

#include "extended_operands.h"
#include "extended_round_pack.h"
#include "wide_integer.h"

namespace kit {
namespace extended {

ExtendedResult Multiply(Extended a, Extended b) {
  const OperandKind aKind = KindOf(a);
  const OperandKind bKind = KindOf(b);
  if (IsNaNOrUnsupported(aKind) || IsNaNOrUnsupported(bKind)) return PropagateNaN(a, aKind, b, bKind);
  const bool negative = IsNegative(a) != IsNegative(b);
  if (aKind == OperandKind::Infinity || bKind == OperandKind::Infinity) {
    if (aKind == OperandKind::Zero || bKind == OperandKind::Zero) return InvalidResult();
    return {ExtendedInfinity(negative)};
  }
  if (aKind == OperandKind::Zero || bKind == OperandKind::Zero) return {ExtendedZero(negative)};

  // The 128-bit product's top word is the significand at exponent
  // ea + eb - bias + 1 (the product of two integer bits weighs 2^126, one
  // below the top word's top bit); denormal operands simply leave it with
  // leading zeros, which the normalization takes up.
  const WideInteger product = WideProduct(a.significand, b.significand);
  const std::int32_t exponent = EffectiveExponent(a) + EffectiveExponent(b) - ExtendedExponentBias + 1;
  return NormalizeRoundAndPack({negative, exponent, product.high, product.low});
}

}  // namespace extended
}  // namespace kit
