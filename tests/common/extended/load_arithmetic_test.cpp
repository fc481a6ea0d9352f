// The arithmetic on values read, as the checker's load test uses it: the
// differences at the tolerance boundary, and the faults of a subtraction as
// the run-time error codes.

#include <gtest/gtest.h>

#include <cstdint>

#include "arithmetic_fault.h"
#include "extended_add.h"
#include "extended_bits.h"
#include "extended_cases.h"
#include "extended_compare.h"
#include "extended_sign.h"
#include "parse_real.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;
using namespace kit::runtime;
using namespace kit::text;

using namespace extended_cases;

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
