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

struct WordQuotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// (high * 2^64 + low) / divisor with high < divisor, so that the quotient
// fits 64 bits.
WordQuotient DivideWords(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const unsigned __int128 numerator = (static_cast<unsigned __int128>(high) << 64) | low;
  const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
  return {quotient, static_cast<std::uint64_t>(numerator - static_cast<unsigned __int128>(quotient) * divisor)};
}

// The same for a divisor with its top bit set, by its reciprocal (as
// PreparedDivisor defines it). The estimate that the reciprocal's product
// gives is the quotient, one above it, or (rarely) one below; the remainder
// of the estimate, taken modulo 2^64, tells which, so the two corrections
// make it exact.
WordQuotient DivideWordsByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                     std::uint64_t reciprocal) {
  unsigned __int128 estimate = static_cast<unsigned __int128>(reciprocal) * high;
  estimate += (static_cast<unsigned __int128>(high) << 64) | low;
  std::uint64_t quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
  const auto fraction = static_cast<std::uint64_t>(estimate);
  std::uint64_t remainder = low - quotient * divisor;
  if (remainder > fraction) {
    --quotient;
    remainder += divisor;
  }
  if (remainder >= divisor) [[unlikely]] {
    ++quotient;
    remainder -= divisor;
  }
  return {quotient, remainder};
}

// With both significands normalized the quotient of the dividend's, shifted
// up by 64 bits (63 when it is the larger, so that the quotient keeps to 64
// bits), has exactly 64 significant bits. The remainder decides the rounding
// alone: it is compared with half the divisor, and the extra word says
// above, at or below half, with a set lowest bit for any nonzero rest.
// `divideWords` is DivideWords or an equal of it.
template <typename WordDivision>
ExtendedResult DivideNormalized(bool negative, Normalized a, Normalized b, WordDivision divideWords) {
  const bool dividendSmaller = a.significand < b.significand;
  const WordQuotient division = dividendSmaller ? divideWords(a.significand, 0)
                                                : divideWords(a.significand >> 1, a.significand << 63);
  constexpr std::uint64_t Half = 0x8000000000000000;
  std::uint64_t extra = 0;
  if (division.remainder != 0) {
    const std::uint64_t rest = b.significand - division.remainder;  // remainder > rest: above half
    extra = division.remainder > rest ? Half | 1 : division.remainder == rest ? Half : 1;
  }
  const std::int32_t exponent = a.exponent - b.exponent + ExtendedExponentBias - (dividendSmaller ? 1 : 0);
  return RoundAndPack({negative, exponent, division.quotient, extra});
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

ExtendedResult DivideByPrepared(Extended dividend, const PreparedDivisor& divisor) {
  if (!IsNormal(dividend)) [[unlikely]]
    return Divide(dividend, divisor.value);
  const std::uint64_t significand = divisor.value.significand;
  const std::uint64_t reciprocal = divisor.reciprocal;
  return DivideNormalized(IsNegative(dividend) != IsNegative(divisor.value),
                          {BiasedExponent(dividend), dividend.significand},
                          {BiasedExponent(divisor.value), significand},
                          [significand, reciprocal](std::uint64_t high, std::uint64_t low) {
                            return DivideWordsByReciprocal(high, low, significand, reciprocal);
                          });
}
