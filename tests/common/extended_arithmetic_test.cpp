// The software 80-bit operations on their boundary cases, on every target.

#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cstdio>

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

namespace {

using namespace extended_cases;

ExtendedResult Apply(Operation operation, Extended a, Extended b) {
  switch (operation) {
    case Operation::Add: return ::Add(a, b);
    case Operation::Subtract: return Subtract(a, b);
    case Operation::Multiply: return Multiply(a, b);
    case Operation::Divide: return Divide(a, b);
  }
  return {};
}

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

}  // namespace
