#include "float_mode.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "extended_bits.h"
#include "fake_host.h"
#include "parse_real.h"

namespace {

Extended Read(const char* text) {
  const RealParse parsed = ParseReal(text);
  EXPECT_TRUE(parsed.valid) << text;
  return parsed.value;
}

// Every test starts from a mode other than the checker's, and the test
// program's own environment is put back afterwards.
class FloatModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fegetenv(&saved_);
    std::fesetround(FE_UPWARD);
    SetX87ControlWord(0x0E7F);  // 53-bit precision, toward zero
    std::feraiseexcept(FE_ALL_EXCEPT);
  }
  void TearDown() override { std::fesetenv(&saved_); }

 private:
  std::fenv_t saved_;
};

TEST_F(FloatModeTest, InitPutsTheCheckersModeIntoForceAndClearsTheFlags) {
  InitFloatingPoint();
  EXPECT_EQ(X87ControlWord(), 0x037F);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);

  // The mode shows in the arithmetic: the last significand bit survives (it
  // would not under 53-bit precision), and ties go to the even neighbour
  // (rounding upward or toward zero would each get one of the two wrong).
  volatile Extended one = 1;
  volatile Extended lastBit = std::ldexp(Extended{1}, -63);
  volatile Extended halfLastBit = std::ldexp(Extended{1}, -64);
  EXPECT_EQ(Bits(one + lastBit), Bits(0x3FFF, 0x8000000000000001));
  EXPECT_EQ(Bits(one + lastBit + halfLastBit), Bits(0x3FFF, 0x8000000000000002));
  EXPECT_EQ(Bits(one + halfLastBit), Bits(0x3FFF, 0x8000000000000000));
}

// The checker's load test at its boundary: both differences are exact, and
// the values read decide on which side of the tolerance each one falls.
TEST_F(FloatModeTest, LoadDifferencesAtTheToleranceBoundary) {
  InitFloatingPoint();
  const Extended tolerance = Read("0.00100001");
  ASSERT_EQ(Bits(tolerance), Bits(0x3FF5, 0x8312C47DC8D8A16C));

  const Extended above = std::fabs(Read("0.9") - Read("0.90100001"));
  EXPECT_EQ(Bits(above), Bits(0x3FF5, 0x8312C47DC8D8A200));
  EXPECT_GT(above, tolerance);

  const Extended below = std::fabs(Read("1") - Read("1.00100001"));
  EXPECT_EQ(Bits(below), Bits(0x3FF5, 0x8312C47DC8D8A000));
  EXPECT_LT(below, tolerance);

  EXPECT_EQ(std::fetestexcept(FE_INEXACT), 0);
}

struct FaultCase {
  const char* what;
  Extended minuend;
  Extended subtrahend;
  std::uint16_t code;
};

// The codes a trap would give for the result of one subtraction; the largest
// finite difference is none.
TEST_F(FloatModeTest, FaultOfASubtractionsResult) {
  InitFloatingPoint();
  const Extended infinity = std::numeric_limits<Extended>::infinity();
  const FaultCase cases[] = {
      {"1e4932 - (-1e4931)", Read("1e4932"), Read("-1e4931"), 0},
      {"largest - (-0)", std::numeric_limits<Extended>::max(), 0, 0},
      {"1e4932 - (-1e4932)", Read("1e4932"), Read("-1e4932"), 205},
      {"-1e4932 - 1e4932", Read("-1e4932"), Read("1e4932"), 205},
      // Not from values read, but the invalid operation has its own code.
      {"infinity - infinity", infinity, infinity, 207},
  };
  for (const FaultCase& c : cases) {
    volatile Extended minuend = c.minuend;
    EXPECT_EQ(FaultOfResult(minuend - c.subtrahend), c.code) << c.what;
  }
}

}  // namespace
