#include "extended_divide.h"

#include <bit>

using extended_divide_detail::DivideNormalized;
using extended_divide_detail::Normalized;
using extended_divide_detail::WordQuotient;

namespace {

// A finite nonzero operand with its significand shifted up to the integer
// bit, denormals included.
Normalized NormalizedOperand(Extended value) {
  const int shift = std::countl_zero(value.significand);
  return {EffectiveExponent(value) - shift, value.significand << shift};
}

// (high * 2^64 + low) / divisor with high < divisor, so that the quotient
// fits 64 bits.
WordQuotient DivideWords(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const unsigned __int128 numerator = (static_cast<unsigned __int128>(high) << 64) | low;
  const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
  return {quotient, static_cast<std::uint64_t>(numerator - static_cast<unsigned __int128>(quotient) * divisor)};
}

ExtendedResult DivideNormalized(bool negative, Normalized a, Normalized b) {
  return DivideNormalized(negative, a, b, [&b](std::uint64_t high, std::uint64_t low) {
    return DivideWords(high, low, b.significand);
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
  const std::uint16_t sign = negative ? ExtendedSignBit : std::uint16_t{0};
  const Extended infinity{static_cast<std::uint16_t>(sign | ExtendedMaximumExponent), ExtendedIntegerBit};
  if (aKind == OperandKind::Infinity) {
    if (bKind == OperandKind::Infinity) return InvalidResult();
    return {infinity};
  }
  if (bKind == OperandKind::Infinity) return {{sign, 0}};
  if (bKind == OperandKind::Zero) {
    if (aKind == OperandKind::Zero) return InvalidResult();
    ExtendedResult result{infinity};
    result.dividedByZero = true;
    return result;
  }
  if (aKind == OperandKind::Zero) return {{sign, 0}};

  return DivideNormalized(negative, NormalizedOperand(dividend), NormalizedOperand(divisor));
}

