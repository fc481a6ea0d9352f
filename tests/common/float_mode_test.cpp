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

  const Extended above = std::fabs(SubtractOrStop(Read("0.9"), Read("0.90100001")));
  EXPECT_EQ(Bits(above), Bits(0x3FF5, 0x8312C47DC8D8A200));
  EXPECT_GT(above, tolerance);

  const Extended below = std::fabs(SubtractOrStop(Read("1"), Read("1.00100001")));
  EXPECT_EQ(Bits(below), Bits(0x3FF5, 0x8312C47DC8D8A000));
  EXPECT_LT(below, tolerance);

  EXPECT_EQ(std::fetestexcept(FE_INEXACT), 0);
}

TEST_F(FloatModeTest, DifferenceNearTheTopIsNoOverflow) {
  InitFloatingPoint();
  FakeHost fake;
  const Extended difference = SubtractOrStop(Read("1e4932"), Read("-1e4931"));
  EXPECT_TRUE(std::isfinite(difference));
  EXPECT_EQ(fake.standardOutput, "");
}

struct StopCase {
  const char* what;
  Extended minuend;
  Extended subtrahend;
  int status;
};

// The stop comes with the run-time error line of the caller's own statement:
// the line number in its place is the line of the call.
TEST_F(FloatModeTest, OverflowingDifferenceEndsTheProgram) {
  InitFloatingPoint();
  const Extended infinity = std::numeric_limits<Extended>::infinity();
  const StopCase cases[] = {
      {"1e4932 - (-1e4932)", Read("1e4932"), Read("-1e4932"), 205},
      {"-1e4932 - 1e4932", Read("-1e4932"), Read("1e4932"), 205},
      // Not from values read, but the invalid operation has its own code.
      {"infinity - infinity", infinity, infinity, 207},
  };
  for (const StopCase& c : cases) {
    FakeHost fake;
    int status = -1;
    unsigned callLine = 0;
    try {
      callLine = __LINE__ + 1;
      (void)SubtractOrStop(c.minuend, c.subtrahend);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    EXPECT_EQ(status, c.status) << c.what;
    char expected[64];
    std::snprintf(expected, sizeof expected, "Runtime error %03d at 0000:%04X.\r\n", c.status, callLine);
    EXPECT_EQ(fake.standardOutput, expected) << c.what;
  }
}

}  // namespace
