// The software 80-bit operations on their boundary cases, on every target,
// twice: over the arithmetic as the programs have it, and over the same
// arithmetic on the wide-integer primitives' standard C++ path.

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "extended_add.h"
#include "extended_bits.h"
#include "extended_cases.h"
#include "extended_compare.h"
#include "extended_divide.h"
#include "extended_from_integer.h"
#include "extended_multiply.h"
#include "extended_sign.h"
#include "extended_to_double.h"
#include "wide_integer.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;

using namespace extended_cases;

TEST(ExtendedArithmeticTest, BoundaryCases) {
  for (const ArithmeticCase& c : ArithmeticCases) {
    const ExtendedResult result = Apply(c.operation, c.a, c.b);
    EXPECT_EQ(Bits(result.value), Bits(c.result)) << c.why;
    EXPECT_EQ(result.overflowed, c.flags.overflowed) << c.why;
    EXPECT_EQ(result.invalid, c.flags.invalid) << c.why;
    EXPECT_EQ(result.dividedByZero, c.flags.dividedByZero) << c.why;
  }
}

// Addition and multiplication do not depend on the operands' order; a slip
// in the swap of the larger operand shows here.
TEST(ExtendedArithmeticTest, AddAndMultiplyCommute) {
  for (const ArithmeticCase& c : ArithmeticCases) {
    if (c.operation != Operation::Add && c.operation != Operation::Multiply) continue;
    EXPECT_EQ(Bits(Apply(c.operation, c.b, c.a).value), Bits(c.result)) << c.why << ", operands swapped";
  }
}

ExtendedOrder Reversed(ExtendedOrder order) {
  if (order == ExtendedOrder::Less) return ExtendedOrder::Greater;
  if (order == ExtendedOrder::Greater) return ExtendedOrder::Less;
  return order;
}

TEST(ExtendedArithmeticTest, ComparisonOrdersAsIeeeDoes) {
  for (const CompareCase& c : CompareCases) {
    EXPECT_EQ(Compare(c.a, c.b), c.order) << Bits(c.a) << " against " << Bits(c.b);
    EXPECT_EQ(Compare(c.b, c.a), Reversed(c.order)) << Bits(c.b) << " against " << Bits(c.a);
    EXPECT_EQ(IsEqual(c.a, c.b), c.order == ExtendedOrder::Equal) << Bits(c.a) << " against " << Bits(c.b);
    EXPECT_EQ(IsLessOrEqual(c.a, c.b), c.order == ExtendedOrder::Less || c.order == ExtendedOrder::Equal)
        << Bits(c.a) << " against " << Bits(c.b);
  }
}

TEST(ExtendedArithmeticTest, SignOperationsChangeTheSignBitAlone) {
  for (const Extended value : {One, MinusZero, SmallestDenormal, MinusInfinity, QuietNaN, Indefinite}) {
    EXPECT_EQ(Bits(Negate(value)), Bits(static_cast<std::uint16_t>(ExponentField(value) ^ 0x8000), Significand(value)));
    EXPECT_EQ(Bits(AbsoluteValue(value)),
              Bits(static_cast<std::uint16_t>(ExponentField(value) & 0x7FFF), Significand(value)));
  }
}

TEST(ExtendedArithmeticTest, UnsignedIntegersAreExact) {
  const struct {
    std::uint64_t integer;
    Extended value;
  } rows[] = {
      {0, Zero},
      {1, One},
      {10, X(0x4002, 0xA000000000000000)},
      {0x8000000000000000, X(0x403E, 0x8000000000000000)},
      {0xFFFFFFFFFFFFFFFF, X(0x403E, 0xFFFFFFFFFFFFFFFF)},
      {999, X(0x4008, 0xF9C0000000000000)},
  };
  for (const auto& row : rows) EXPECT_EQ(Bits(ExtendedFromUnsigned(row.integer)), Bits(row.value)) << row.integer;
}

// What code outside the arithmetic reads of a finite value: its significand
// and the power of two that scales it, where a denormal counts at the
// smallest normal's exponent, and whether the spacing halves below it.
TEST(ExtendedArithmeticTest, FiniteValuesAsSignificandAndPowerOfTwo) {
  const struct {
    const char* why;
    Extended value;
    std::int32_t exponent;
    bool spacingHalvesBelow;
  } rows[] = {
      {"1", One, -63, true},
      {"-1: the sign plays no part", MinusOne, -63, true},
      {"3", Three, -62, false},
      {"the smallest normal, above denormals as widely spaced", SmallestNormal, -16445, false},
      {"twice the smallest normal", X(0x0002, 0x8000000000000000), -16444, true},
      {"the smallest denormal, 2^-16445", SmallestDenormal, -16445, false},
      {"the largest denormal", LargestDenormal, -16445, false},
      {"zero", Zero, -16445, false},
      {"the largest value", Largest, 16320, false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(SignificandExponent(row.value), row.exponent) << row.why;
    EXPECT_EQ(SpacingHalvesBelow(row.value), row.spacingHalvesBelow) << row.why;
  }
  // A positive normal value is made back from the two.
  for (const Extended value : {One, Three, SmallestNormal, Largest, X(0x4019, 0xBEBC200000000000)}) {
    EXPECT_EQ(Bits(PositiveNormal(Significand(value), SignificandExponent(value))), Bits(value));
  }
  EXPECT_EQ(Bits(PositiveNormal(0xBEBC200000000000, -37)), Bits(ExtendedFromUnsigned(100000000)));
}

TEST(ExtendedArithmeticTest, NearestDouble) {
  for (const ToDoubleCase& c : ToDoubleCases) {
    const auto bits = std::bit_cast<std::uint64_t>(ExtendedToDouble(c.value));
    EXPECT_EQ(bits, c.doubleBits) << Bits(c.value) << std::hex << ": got " << bits;
  }
}

std::string Shown(const ExtendedResult& result) {
  return Bits(result.value) + (result.overflowed ? " overflow" : "") + (result.invalid ? " invalid" : "") +
         (result.dividedByZero ? " by-zero" : "");
}

// A division by a prepared divisor finds its quotient and remainder by the
// reciprocal instead of a hardware divide; it must give Divide's bits and
// flags for every dividend. The divisors are the exact powers of ten that
// the conversion divides by and random normal values, with significands
// near both ends (where the reciprocal is largest and smallest); the
// dividends are of every kind, with significands that put the quotient's
// remainder at and beside half the divisor.
TEST(ExtendedArithmeticTest, DivisionByAPreparedDivisorIsDivision) {
  std::mt19937_64 random(0xD1715);
  auto below = [&random](std::uint64_t bound) { return random() % bound; };
  auto significand = [&]() -> std::uint64_t {
    switch (below(4)) {
      case 0: return 0x8000000000000000 | below(1u << 20);
      case 1: return 0xFFFFFFFFFFFFFFFF - below(1u << 20);
      default: return 0x8000000000000000 | random();
    }
  };
  std::vector<Extended> divisors;
  std::uint64_t fivePower = 1;
  for (std::uint16_t power = 0; power <= 27; ++power) {  // 10^power = 5^power * 2^power, exact up to 10^27
    const Extended odd = ExtendedFromUnsigned(fivePower);
    divisors.push_back(X(static_cast<std::uint16_t>(ExponentField(odd) + power), Significand(odd)));
    fivePower *= 5;
  }
  for (int i = 0; i < 64; ++i) {
    divisors.push_back(X(static_cast<std::uint16_t>((below(2) << 15) | (1 + below(0x7FFD))), significand()));
  }
  divisors.push_back(X(0x3FFF, 0x8000000000000000));
  divisors.push_back(X(0x3FFF, 0xFFFFFFFFFFFFFFFF));
  int failures = 0;
  for (const Extended divisor : divisors) {
    const PreparedDivisor prepared = PrepareDivisor(divisor);
    for (int i = 0; i < 4000 && failures < 20; ++i) {
      Extended dividend;
      switch (below(8)) {
        case 0: dividend = X(static_cast<std::uint16_t>(below(0x10000)), random() >> below(64)); break;  // any pattern
        case 1: dividend = ExtendedFromUnsigned(random() >> below(64)); break;  // a mantissa's integer
        case 2: {
          // A multiple of the divisor's significand, give or take a little:
          // exact quotients and remainders near zero and near the divisor.
          const std::uint64_t quotient = (random() >> 33) | 1;
          const WideInteger product = WideProduct(quotient, Significand(divisor));
          const int shift = std::countl_zero(product.high);  // 64 when the quotient is 1
          const std::uint64_t top = shift == 0    ? product.high
                                    : shift == 64 ? product.low
                                                  : (product.high << shift) | (product.low >> (64 - shift));
          const std::uint64_t bits = top + below(3) - 1;
          dividend = X(static_cast<std::uint16_t>(0x3FFF + below(64)), bits | 0x8000000000000000);
          break;
        }
        default: dividend = X(static_cast<std::uint16_t>((below(2) << 15) | (1 + below(0x7FFD))), significand());
      }
      const std::string expected = Shown(Divide(dividend, divisor));
      const std::string actual = Shown(DivideByPrepared(dividend, prepared));
      if (expected != actual) {
        ADD_FAILURE() << Bits(dividend) << " / " << Bits(divisor) << ": " << actual << ", Divide gives " << expected;
        ++failures;
      }
    }
  }
}

}  // namespace
