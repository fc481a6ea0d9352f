#include "parse_real.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "extended_bits.h"

using namespace kit::test_support;

namespace {

using namespace kit::text;

struct RealCase {
  const char* text;
  bool valid;
  std::uint16_t exponentField;  // the bits are checked only when valid
  std::uint64_t significand;
};

constexpr bool Valid = true;
constexpr bool Invalid = false;

void ExpectReal(const RealCase& row) {
  const RealParse parsed = ParseReal(row.text);
  EXPECT_EQ(parsed.valid, row.valid) << '"' << row.text << '"';
  if (row.valid && parsed.valid) {
    EXPECT_EQ(Bits(parsed.value), Bits(row.exponentField, row.significand)) << '"' << row.text << '"';
  }
}

// Texts that differ only in their form, each giving a small exact value.
TEST(ParseRealTest, FormsOfTheMantissaAndExponent) {
  const RealCase rows[] = {
      {"12", Valid, 0x4002, 0xC000000000000000},
      {"+12", Valid, 0x4002, 0xC000000000000000},
      {"00000000000000000000000000000012", Valid, 0x4002, 0xC000000000000000},
      {"1.5", Valid, 0x3FFF, 0xC000000000000000},
      {".5", Valid, 0x3FFE, 0x8000000000000000},
      {"-.5", Valid, 0xBFFE, 0x8000000000000000},
      {"5.", Valid, 0x4001, 0xA000000000000000},
      {"1e3", Valid, 0x4008, 0xFA00000000000000},
      {"1E+03", Valid, 0x4008, 0xFA00000000000000},
      {"5.e3", Valid, 0x400B, 0x9C40000000000000},
      {"1e$10", Valid, 0x4034, 0x8E1BC9BF04000000},  // 10^16
      {"1e-$1", Valid, 0x3FFB, 0xCCCCCCCCCCCCCCCD},  // 0.1
      {"1e$FFFFFFFF", Valid, 0x3FFB, 0xCCCCCCCCCCCCCCCD},  // the exponent is -1
      {"1e0000000000000000000000000000003", Valid, 0x4008, 0xFA00000000000000},
      {"2147483647", Valid, 0x401D, 0xFFFFFFFE00000000},
      {"2147483648", Valid, 0x401E, 0x8000000000000000},
      {"-2147483648", Valid, 0xC01E, 0x8000000000000000},
      {"-2147483649", Valid, 0xC01E, 0x8000000100000000},
  };
  for (const RealCase& row : rows) ExpectReal(row);
}

// The sign is applied last, so every way of writing zero keeps its sign.
TEST(ParseRealTest, ZerosKeepTheirSign) {
  const RealCase rows[] = {
      {"0", Valid, 0x0000, 0},       {"-0", Valid, 0x8000, 0},     {"-0.0", Valid, 0x8000, 0},
      {".", Valid, 0x0000, 0},       {"-.", Valid, 0x8000, 0},     {"+.", Valid, 0x0000, 0},
      {".e5", Valid, 0x0000, 0},     {"-.e5", Valid, 0x8000, 0},   {"0e4998", Valid, 0x0000, 0},
      {"-0e-4998", Valid, 0x8000, 0},
  };
  for (const RealCase& row : rows) ExpectReal(row);
}

// The values the checker's verdicts hinge on. Where the mantissa's integer
// stays below 2^64 and the power of ten within 27 they are the nearest
// values; elsewhere they are the values of the rounded steps, which may lie
// a unit of the last place away.
TEST(ParseRealTest, ValuesToTheLastBit) {
  const RealCase rows[] = {
      {"0.00100001", Valid, 0x3FF5, 0x8312C47DC8D8A16C},
      {"0.9", Valid, 0x3FFE, 0xE666666666666666},
      {"0.901", Valid, 0x3FFE, 0xE6A7EF9DB22D0E56},
      {"0.90100001", Valid, 0x3FFE, 0xE6A7EFC8A54AD2B7},
      {"1.00100001", Valid, 0x3FFF, 0x8020C4B11F723628},
      // 10^30 is itself rounded before the division: one unit below the
      // nearest value A2425FF75E14FC32h.
      {"1e-30", Valid, 0x3F9B, 0xA2425FF75E14FC31},
      // 28 fraction digits: 10^28 is no longer exact.
      {"0.9000000000000000000000000000", Valid, 0x3FFE, 0xE666666666666667},
      {"18446744073709551615", Valid, 0x403E, 0xFFFFFFFFFFFFFFFF},
      // 2^64 + 1 is a tie between 2^64 and 2^64 + 2; the even one wins.
      {"18446744073709551617", Valid, 0x403F, 0x8000000000000000},
      // Digits beyond the significand are rounded away as they come.
      {"5.00000000000000000001", Valid, 0x4001, 0xA000000000000000},
      {"1.00000000000000000000001", Valid, 0x3FFF, 0x8000000000000000},
      // 64 characters, most of them beyond the significand (bits from a
      // separate model of the steps in exact arithmetic).
      {"0.1234567890123456789012345678901234567890123456789012345678901", Valid, 0x3FFB,
       0xFCD6E9BA37B2F8E4},
  };
  for (const RealCase& row : rows) ExpectReal(row);
}

// A view ends where its text does, whatever digits lie behind it in
// memory: every prefix reads as the same bytes on their own, where nothing
// follows them.
TEST(ParseRealTest, DigitsBehindAShortViewAreNoneOfIts) {
  for (const std::string text : {"0000001500000000", "1.000000150000000", "-.0000001500000000"}) {
    for (std::size_t length = 0; length <= text.size(); ++length) {
      SCOPED_TRACE(text.substr(0, length));
      const RealParse inView = ParseReal(kit::TextView(text.data(), length));
      const std::string alone = text.substr(0, length);
      const RealParse onItsOwn = ParseReal(kit::TextView(alone.data(), alone.size()));
      EXPECT_EQ(inView.valid, onItsOwn.valid);
      if (inView.valid && onItsOwn.valid) {
        EXPECT_EQ(Bits(inView.value), Bits(onItsOwn.value));
      }
    }
  }
  // The seven zeros and one of "0000001" are 1.
  ExpectReal({"0000001", Valid, 0x3FFF, 0x8000000000000000});
  const RealParse seven = ParseReal(kit::TextView("0000001500000000", 7));
  ASSERT_TRUE(seven.valid);
  EXPECT_EQ(Bits(seven.value), Bits(0x3FFF, 0x8000000000000000));
}

TEST(ParseRealTest, EveryWayOfWritingOneIsExactlyOne) {
  for (const char* text : {"1", "1.0", "1e0", "10e-1", "0.1e1", "100e-2", "1.00000000000000000000001"}) {
    ExpectReal({text, Valid, 0x3FFF, 0x8000000000000000});
  }
}

// Near the ends of the range. Bits of the last four rows come from the same
// separate model of the steps.
TEST(ParseRealTest, EdgesOfTheRange) {
  const RealCase rows[] = {
      {"1e4932", Valid, 0x7FFE, 0xD72CB2A95C7EF6CD},
      {"1.2e4932", Invalid, 0, 0},  // overflow
      {"-1.2e4932", Invalid, 0, 0},
      {"1e4998", Invalid, 0, 0},  // overflow
      {"1e4999", Invalid, 0, 0},  // exponent out of range
      {"1e-4999", Invalid, 0, 0},
      {"0e5000", Invalid, 0, 0},
      {"1e-4998", Valid, 0x0000, 0},
      {"-1e-4998", Valid, 0x8000, 0},
      {"1e-4940", Valid, 0x0000, 0x0000000663278E62},  // denormal
      // Written as the largest finite value, but the rounded steps overflow:
      // a correctly rounded conversion would give the largest value.
      {"1.18973149535723176502e4932", Invalid, 0, 0},
      {"3.3621031431120935063e-4932", Valid, 0x0001, 0x8000000000000000},  // smallest normal
      {"3.64519953188247460253e-4951", Valid, 0x0000, 0x0000000000000001},  // smallest denormal
      {"1.8e-4951", Valid, 0x0000, 0},  // below half the smallest denormal
      {"1.9e-4951", Valid, 0x0000, 0x0000000000000001},
  };
  for (const RealCase& row : rows) ExpectReal(row);
}

TEST(ParseRealTest, TextsNotOfTheForm) {
  for (const char* text :
       {"", "+", "-", "e5", "+e5", "1.5e", "1e+", "1e-", "1e$", "1,5", "0x10", "12abc", "1.2.3", "..", "1e3.5",
        "--1", "+-1", "$1F", "-$1F", "$ff", "$FFFFFFFF", "$100000000", "$", "1e$100000000", "1e5e5", "1 ",
        " 1", "1e 5", "1d5", "inf", "nan", "1e3x", "1ee3"}) {
    ExpectReal({text, Invalid, 0, 0});
  }
}

TEST(ParseRealTest, HighBytesAreNeverDigitsOrPoints) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const char c = static_cast<char>(byte);
    EXPECT_FALSE(ParseReal(std::string("1") + c).valid) << "byte " << byte;
    EXPECT_FALSE(ParseReal(std::string(1, c) + "1").valid) << "byte " << byte;
    EXPECT_FALSE(ParseReal(std::string("1e") + c).valid) << "byte " << byte;
  }
}

// The conversion decides the common shape (digits and at most one point, at
// most 19 digits, an optional sign) without its steps; the same text with an
// exponent of 0 behind it takes the steps, and both must give the same bits.
TEST(ExtendedArithmeticTest, TheCommonShapeConvertsAsTheSteps) {
  std::mt19937_64 random(0x5407);
  auto below = [&random](std::uint64_t bound) { return static_cast<std::size_t>(random() % bound); };
  int failures = 0;
  for (int round = 0; round < 200000 && failures < 20; ++round) {
    std::string text = std::array{"", "", "", "-", "+"}[below(5)];
    const std::size_t digits = below(22);  // up to past 19, where the shape ends
    const std::size_t pointAt = below(digits + 2);
    for (std::size_t i = 0; i <= digits; ++i) {
      if (i == pointAt) text += '.';
      if (i < digits) text += static_cast<char>('0' + (below(4) == 0 ? 9 : below(10)));
    }
    if (below(50) == 0) text.insert(below(text.size() + 1), 1, std::array{'.', 'x', '-', '/', ':'}[below(5)]);
    const RealParse direct = ParseReal(text);
    const RealParse stepwise = ParseReal(text + "e0");
    const bool same = direct.valid == stepwise.valid && (!direct.valid || Bits(direct.value) == Bits(stepwise.value));
    if (!same) {
      ADD_FAILURE() << '"' << text << "\": " << (direct.valid ? Bits(direct.value) : "invalid") << ", with e0 "
                    << (stepwise.valid ? Bits(stepwise.value) : "invalid");
      ++failures;
    }
  }
}

}  // namespace
