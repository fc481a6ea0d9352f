// The software 80-bit operations on their boundary cases, on every target.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "arithmetic_fault.h"
#include "extended_add.h"
#include "extended_bits.h"
#include "extended_cases.h"
#include "extended_compare.h"
#include "extended_divide.h"
#include "extended_from_integer.h"
#include "extended_multiply.h"
#include "extended_sign.h"
#include "extended_to_double.h"
#include "parse_real.h"
#include "powers_of_ten.h"

namespace {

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

TEST(ExtendedArithmeticTest, NearestDouble) {
  for (const ToDoubleCase& c : ToDoubleCases) {
    const auto bits = std::bit_cast<std::uint64_t>(ExtendedToDouble(c.value));
    EXPECT_EQ(bits, c.doubleBits) << Bits(c.value) << std::hex << ": got " << bits;
  }
}

Extended Read(const char* text) {
  const RealParse parsed = ParseReal(text);
  EXPECT_TRUE(parsed.valid) << text;
  return parsed.value;
}

// The checker's load test at its boundary: both differences are exact, and
// the values read decide on which side of the tolerance each one falls.
TEST(ExtendedArithmeticTest, LoadDifferencesAtTheToleranceBoundary) {
  const Extended tolerance = Read("0.00100001");
  ASSERT_EQ(Bits(tolerance), Bits(0x3FF5, 0x8312C47DC8D8A16C));

  const Extended above = AbsoluteValue(Subtract(Read("0.9"), Read("0.90100001")).value);
  EXPECT_EQ(Bits(above), Bits(0x3FF5, 0x8312C47DC8D8A200));
  EXPECT_FALSE(IsLessOrEqual(above, tolerance));

  const Extended below = AbsoluteValue(Subtract(Read("1"), Read("1.00100001")).value);
  EXPECT_EQ(Bits(below), Bits(0x3FF5, 0x8312C47DC8D8A000));
  EXPECT_TRUE(IsLessOrEqual(below, tolerance));
}

// The checker's faults of one subtraction, as the codes its mode stops with:
// the largest finite difference is none, an overflow is 205, and an invalid
// operation, which values read never make, 207.
TEST(ExtendedArithmeticTest, FaultsOfASubtractionAreTheModesCodes) {
  const struct {
    const char* what;
    Extended minuend;
    Extended subtrahend;
    std::uint16_t code;
  } cases[] = {
      {"1e4932 - (-1e4931)", Read("1e4932"), Read("-1e4931"), 0},
      {"1e4932 - (-1e4932)", Read("1e4932"), Read("-1e4932"), 205},
      {"-1e4932 - 1e4932", Read("-1e4932"), Read("1e4932"), 205},
      {"infinity - infinity", Infinity, Infinity, 207},
  };
  for (const auto& c : cases) {
    const ExtendedResult difference = Subtract(c.minuend, c.subtrahend);
    EXPECT_EQ(ArithmeticFault(difference), c.code) << c.what;
    EXPECT_EQ(IsInfiniteOrNaN(difference.value), c.code != 0) << c.what;
  }
}

// Several faults of one operation: the first of invalid operation, division
// by zero and overflow gives the code.
TEST(ExtendedArithmeticTest, FirstFaultGivesTheCode) {
  ExtendedResult result{};
  EXPECT_EQ(ArithmeticFault(result), 0);
  result.overflowed = true;
  EXPECT_EQ(ArithmeticFault(result), 205);
  result.dividedByZero = true;
  EXPECT_EQ(ArithmeticFault(result), 200);
  result.invalid = true;
  EXPECT_EQ(ArithmeticFault(result), 207);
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
  for (std::uint32_t power = 0; power <= LargestExactPowerOfTen; ++power) {
    divisors.push_back(ExactPowersOfTen[power].value);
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
          const unsigned __int128 product = static_cast<unsigned __int128>(quotient) * Significand(divisor);
          const auto top = static_cast<std::uint64_t>(product >> 64);
          const int shift = std::countl_zero(top);
          const auto bits = static_cast<std::uint64_t>((product << shift) >> 64) + below(3) - 1;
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
