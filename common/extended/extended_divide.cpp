/*
 * Two normal operands go straight to the division. The others are sorted by kind, NaNs and
 * unsupported patterns first, then infinities and zeros; what is left has a zero exponent field on
 * at least one side and is normalized before taking the same path through the shared template.
 */
#include "extended_divide.h"

#include "wide_integer.h"

namespace kit {
namespace extended {

using extended_divide_detail::DivideNormalized;
using extended_divide_detail::Normalized;

namespace {

// A finite nonzero operand with its significand shifted up to the integer
// bit, denormals included.
Normalized NormalizedOperand(Extended value) {
  const int shift = CountLeadingZeros(value.significand);
  // Significand 1 at exponent field 0 gives shift 63 and exponent 1 - 63 = -62. Zero must not come
  // here: its count of 64 is no valid shift.
  return {EffectiveExponent(value) - shift, value.significand << shift};
}

ExtendedResult DivideNormalized(bool negative, Normalized a, Normalized b) {
  return DivideNormalized(negative, a, b, [&b](std::uint64_t high, std::uint64_t low) {
    // WideDivide needs high below the divisor: the template passes a smaller significand whole and
    // halves any other, which puts it below 2^63.
    return WideDivide({high, low}, b.significand);
  });
}

}  // namespace

ExtendedResult Divide(Extended dividend, Extended divisor) {
  const bool negative = IsNegative(dividend) != IsNegative(divisor);
  if (IsNormal(dividend) && IsNormal(divisor)) {
    return DivideNormalized(negative, {BiasedExponent(dividend), dividend.significand},
                            {BiasedExponent(divisor), divisor.significand});
  }
  const OperandKind aKind = KindOf(dividend);
  const OperandKind bKind = KindOf(divisor);
  if (IsNaNOrUnsupported(aKind) || IsNaNOrUnsupported(bKind)) return PropagateNaN(dividend, aKind, divisor, bKind);
  if (aKind == OperandKind::Infinity) {
    if (bKind == OperandKind::Infinity) return InvalidResult();
    return {ExtendedInfinity(negative)};
  }
  if (bKind == OperandKind::Infinity) return {ExtendedZero(negative)};
  if (bKind == OperandKind::Zero) {
    if (aKind == OperandKind::Zero) return InvalidResult();
    ExtendedResult result{ExtendedInfinity(negative)};
    result.dividedByZero = true;
    return result;
  }
  if (aKind == OperandKind::Zero) return {ExtendedZero(negative)};

  return DivideNormalized(negative, NormalizedOperand(dividend), NormalizedOperand(divisor));
}

}  // namespace extended
}  // namespace kit
