#pragma once
// Division of 80-bit values, rounded once (to nearest, ties to even, to the
// full 64-bit significand), with gradual underflow. The sign is the
// exclusive or of the operands' signs. Zero by zero and infinity by infinity
// are invalid; a finite nonzero value by zero is the infinity of its sign
// with `dividedByZero`; a finite quotient beyond the largest finite value is
// the infinity of its sign with `overflowed`.

#include <cstdint>

#include "extended.h"
#include "extended_operands.h"
#include "extended_round_pack.h"
#include "wide_integer.h"

namespace kit {
namespace extended {

ExtendedResult Divide(Extended dividend, Extended divisor);

// A normal divisor made ready for many divisions: with its reciprocal, the
// 128-by-64-bit division of each quotient becomes two multiplications and a
// correction, and no hardware divide.
struct PreparedDivisor {
  Extended value;
  // floor((2^128 - 1) / significand) - 2^64: below 2^64 because the
  // significand's top bit is set.
  std::uint64_t reciprocal;
};

// `divisor` must be normal: a nonzero exponent below the top one and its
// integer bit set.
constexpr PreparedDivisor PrepareDivisor(Extended divisor) {
  // 2^128 - 1 less 2^64 times the significand, which is below it.
  const std::uint64_t significand = divisor.significand;
  return {divisor, WideDivide({~significand, ~std::uint64_t{0}}, significand).quotient};
}

namespace extended_divide_detail {

// A finite nonzero significand and its exponent, shifted so that the top
// bit is set.
struct Normalized {
  std::int32_t exponent;
  std::uint64_t significand;
};

// (high * 2^64 + low) / divisor with high < divisor and the divisor's top
// bit set, by its reciprocal (as PreparedDivisor defines it). The estimate
// that the reciprocal's product gives is the quotient, one above it, or
// (rarely) one below; the remainder of the estimate, taken modulo 2^64,
// tells which, so the two corrections make it exact.
inline WideQuotient DivideWordsByReciprocal(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                            std::uint64_t reciprocal) {
  const WideInteger estimate = WideProductSum(reciprocal, high, {high, low});
  std::uint64_t quotient = estimate.high + 1;
  const std::uint64_t fraction = estimate.low;
  std::uint64_t remainder = low - quotient * divisor;
  // Taken about half the time, so made without a branch.
  const std::uint64_t oneAbove = 0 - static_cast<std::uint64_t>(remainder > fraction);
  quotient += oneAbove;
  remainder += divisor & oneAbove;
  if (remainder >= divisor) {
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
// `divideWords(high, low)` gives (high * 2^64 + low) / b.significand.
template <typename WordDivision>
ExtendedResult DivideNormalized(bool negative, Normalized a, Normalized b, WordDivision divideWords) {
  const bool dividendSmaller = a.significand < b.significand;
  const WideQuotient division = dividendSmaller ? divideWords(a.significand, 0)
                                                : divideWords(a.significand >> 1, a.significand << 63);
  // Without a branch, since the remainder's side of half is as good as random.
  const std::uint64_t rest = b.significand - division.remainder;  // remainder > rest: above half
  const std::uint64_t extra = static_cast<std::uint64_t>(division.remainder >= rest) << 63 |
                              static_cast<std::uint64_t>(division.remainder != rest && division.remainder != 0);
  const std::int32_t exponent = a.exponent - b.exponent + ExtendedExponentBias - (dividendSmaller ? 1 : 0);
  return RoundAndPack({negative, exponent, division.quotient, extra});
}

}  // namespace extended_divide_detail

// Exactly the bits and flags of Divide(dividend, divisor.value), for every
// dividend. Inline, since a conversion of a decimal ends in one.
inline ExtendedResult DivideByPrepared(Extended dividend, const PreparedDivisor& divisor) {
  if (!IsNormal(dividend))
    return Divide(dividend, divisor.value);
  const std::uint64_t significand = divisor.value.significand;
  const std::uint64_t reciprocal = divisor.reciprocal;
  return extended_divide_detail::DivideNormalized(
      IsNegative(dividend) != IsNegative(divisor.value), {BiasedExponent(dividend), dividend.significand},
      {BiasedExponent(divisor.value), significand}, [significand, reciprocal](std::uint64_t high, std::uint64_t low) {
        return extended_divide_detail::DivideWordsByReciprocal(high, low, significand, reciprocal);
      });
}

}  // namespace extended
}  // namespace kit
