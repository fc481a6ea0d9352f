#include "extended_divide.h"

#include <bit>

#include "extended_operands.h"
#include "extended_round_pack.h"

namespace {

struct Normalized {
  std::int32_t exponent;
  std::uint64_t significand;  // top bit set
};

// A finite nonzero operand with its significand shifted up to the integer
// bit, denormals included.
Normalized NormalizedOperand(Extended value) {
  const int shift = std::countl_zero(value.significand);
  return {EffectiveExponent(value) - shift, value.significand << shift};
}

// With both significands normalized the quotient of the dividend's, shifted
// up by 64 bits (63 when it is the larger, so that the quotient keeps to 64
// bits), has exactly 64 significant bits. The remainder decides the rounding
// alone: it is compared with half the divisor, and the extra word says
// above, at or below half, with a set lowest bit for any nonzero rest.
ExtendedResult DivideNormalized(bool negative, Normalized a, Normalized b) {
  const bool dividendSmaller = a.significand < b.significand;
  const unsigned __int128 numerator = static_cast<unsigned __int128>(a.significand) << (dividendSmaller ? 64 : 63);
  const auto quotient = static_cast<std::uint64_t>(numerator / b.significand);
  const auto remainder = static_cast<std::uint64_t>(numerator - static_cast<unsigned __int128>(quotient) * b.significand);
  constexpr std::uint64_t Half = 0x8000000000000000;
  std::uint64_t extra = 0;
  if (remainder != 0) {
    const std::uint64_t rest = b.significand - remainder;  // remainder > rest: above half
    extra = remainder > rest ? Half | 1 : remainder == rest ? Half : 1;
  }
  const std::int32_t exponent = a.exponent - b.exponent + ExtendedExponentBias - (dividendSmaller ? 1 : 0);
  return RoundAndPack({negative, exponent, quotient, extra});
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
