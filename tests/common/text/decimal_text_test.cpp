// Decimal texts of 80-bit values: the rounding to a number of digits, the
// shortest text and the texts set apart. The expected digits of the 80-bit cases
// were worked out in exact rational arithmetic, apart from this code; those
// of doubles come from the standard library's correctly rounded conversion.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "extended_add.h"
#include "extended_bits.h"
#include "decimal_rounding.h"
#include "decimal_text.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;
using namespace kit::text;

// The 80-bit value of a normal double, which it holds exactly.
Extended ExtendedOfNormalDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto exponentField = static_cast<std::uint16_t>(((bits >> 52) & 0x7FF) - 1023 + 16383 + ((bits >> 63) << 15));
  const std::uint64_t significand = (std::uint64_t{1} << 63) | ((bits & 0xFFFFFFFFFFFFF) << 11);
  return ExtendedFromBits(exponentField, significand);
}

struct RoundedCase {
  std::uint16_t exponentField;
  std::uint64_t significand;
  int digits;
  const char* text;
};

TEST(DecimalText, RoundsTheExactValueOnceToTheDigitsAsked) {
  const RoundedCase cases[] = {
      // The largest finite value and the smallest denormal, far beyond a double's range.
      {0x7FFE, 0xFFFFFFFFFFFFFFFF, 21, "1.18973149535723176502e4932"},
      {0x7FFE, 0xFFFFFFFFFFFFFFFF, 2, "1.2e4932"},
      {0x0000, 0x0000000000000001, 21, "3.64519953188247460253e-4951"},
      {0x0000, 0x0000000000000001, 2, "3.6e-4951"},
      // The smallest normal value and the denormal pattern with its integer bit set are one value.
      {0x0001, 0x8000000000000000, 3, "3.36e-4932"},
      {0x0000, 0x8000000000000000, 3, "3.36e-4932"},
      // 0.1 and the checker's tolerance, which lies just below 0.00100001.
      {0x3FFB, 0xCCCCCCCCCCCCCCCD, 21, "0.100000000000000000001"},
      {0x3FF5, 0x8312C47DC8D8A16C, 21, "0.00100000999999999999997"},
      {0x3FFF, 0x8000000000000001, 21, "1.00000000000000000011"},
      // Rounding up carries into a new leading digit; trailing zeros go.
      {0xBFFE, 0xFFFFFFFFFFFFFFFF, 5, "-1"},
      {0x4000, 0xA000000000000000, 1, "2"},  // 2.5 to one digit: the tie goes to even
      {0x4001, 0xF000000000000000, 1, "8"},  // 7.5: to even, upwards
      {0x4002, 0xA000000000000000, 3, "10"},
      // Zeros keep their sign.
      {0x0000, 0, 5, "0"},
      {0x8000, 0, 5, "-0"},
  };
  for (const RoundedCase& c : cases) {
    SCOPED_TRACE(Bits(c.exponentField, c.significand));
    EXPECT_EQ(WrittenDecimal(RoundedDecimal(ExtendedFromBits(c.exponentField, c.significand), c.digits)), c.text);
  }
}

TEST(DecimalText, WritesAnExponentOnlyFarFromOne) {
  // 10^-6 and 10^15 are the last written without one.
  const struct {
    const char* expected;
    double value;
  } cases[] = {
      {"0.000001", 1e-6}, {"1e-7", 1e-7}, {"1.5e-7", 1.5e-7}, {"123.25", 123.25},
      {"1000000000000000", 1e15}, {"1e16", 1e16}, {"-2.5e16", -2.5e16},
  };
  for (const auto& c : cases) EXPECT_EQ(WrittenDecimal(RoundedDecimal(ExtendedOfNormalDouble(c.value), 15)), c.expected);
}

// The digits of std::to_chars in scientific form with `digits` significant
// digits, trailing zeros dropped, and the decimal exponent.
std::pair<std::string, int> ScientificDigits(double value, int digits) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, digits - 1).ptr;
  std::string mantissa(text, std::find(text, end, 'e'));
  const int exponent = std::stoi(std::string(std::find(text, end, 'e') + 1, end));
  std::string significant;
  for (const char c : mantissa) {
    if (c >= '0' && c <= '9') significant += c;
  }
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
  return {significant, exponent};
}

// The same of one of this unit's texts.
std::pair<std::string, int> DigitsOfText(const std::string& text) {
  const std::size_t e = text.find('e');
  const std::string mantissa = text.substr(0, e);
  int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  std::string all;
  int pointAt = -1;
  for (const char c : mantissa) {
    if (c == '.') pointAt = static_cast<int>(all.size());
    if (c >= '0' && c <= '9') all += c;
  }
  if (pointAt < 0) pointAt = static_cast<int>(all.size());
  const std::size_t first = all.find_first_not_of('0');
  exponent += pointAt - 1 - static_cast<int>(first);
  std::string significant = all.substr(first);
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
  return {significant, exponent};
}

TEST(DecimalText, AgreesWithTheCorrectlyRoundedConversionOfDoubles) {
  std::mt19937_64 random(20261224);
  for (int i = 0; i < 20000; ++i) {
    // Normal doubles of every exponent, either sign.
    std::uint64_t bits = random();
    const std::uint64_t exponent = 1 + bits % 2046;
    bits = (bits & 0x800FFFFFFFFFFFFF) | (exponent << 52);
    const double value = std::bit_cast<double>(bits);
    const int digits = 1 + static_cast<int>(random() % 20);
    const Extended extended = ExtendedOfNormalDouble(value);
    const std::string text = WrittenDecimal(RoundedDecimal(extended, digits));
    ASSERT_EQ(DigitsOfText(text), ScientificDigits(value, digits)) << text << " for " << Bits(extended) << " to " << digits;
    ASSERT_EQ(text[0] == '-', value < 0) << text;
  }
}

TEST(DecimalText, ShortestTextReadsBackAsTheValueAlone) {
  const struct {
    std::uint16_t exponentField;
    std::uint64_t significand;
    const char* text;
  } cases[] = {
      {0x7FFE, 0xFFFFFFFFFFFFFFFF, "1.189731495357231765e4932"},
      {0x0000, 0x0000000000000001, "4e-4951"},
      {0x3FFB, 0xCCCCCCCCCCCCCCCD, "0.1"},
      {0x3FF5, 0x8312C47DC8D8A16C, "0.00100001"},
      {0x3FFF, 0x8000000000000001, "1.0000000000000000001"},
      // Below a power of two the neighbour is half as far.
      {0x3FFF, 0x8000000000000000, "1"},
      {0x3FFE, 0xFFFFFFFFFFFFFFFF, "0.99999999999999999995"},
      // An odd significand whose upper midpoint is itself a short decimal,
      // 1.20892583e24: that text would read back as the even neighbour.
      {0x404F, 0x8000001272B84973, "1.2089258299999999999e24"},
      // Signed zeros, infinities, NaNs and an unsupported encoding.
      {0x0000, 0, "0"},
      {0x8000, 0, "-0"},
      {0x7FFF, 0x8000000000000000, "inf"},
      {0xFFFF, 0x8000000000000000, "-inf"},
      {0x7FFF, 0xC000000000000000, "nan"},
      {0x3FFF, 0x0000000000000001, "nan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Bits(c.exponentField, c.significand));
    EXPECT_EQ(ShortestDecimalText(ExtendedFromBits(c.exponentField, c.significand)), c.text);
  }
}

TEST(DecimalText, TextsApartShowTheSideOfTheBound) {
  const Extended tolerance = ExtendedFromBits(0x3FF5, 0x8312C47DC8D8A16C);
  const Extended one = ExtendedFromBits(0x3FFF, 0x8000000000000000);
  // 1.0011 - 1, as the subtraction of the two loads gives it: 0.00109999...
  const Extended loads = Subtract(ExtendedFromBits(0x3FFF, 0x80240B780346DC5D), one).value;
  DecimalTexts texts = DecimalTextsApart(loads, tolerance);
  EXPECT_EQ(texts.value, "0.0011");
  EXPECT_EQ(texts.bound, "0.00100001");
  // The tolerance lies below 0.00100001, and one step above it lies above.
  texts = DecimalTextsApart(ExtendedFromBits(0x3FF5, 0x8312C47DC8D8A16D), tolerance);
  EXPECT_EQ(texts.value, "0.0010000100000000000001");
  EXPECT_EQ(texts.bound, "0.00100001");
  // One step below a bound whose shortest text lies below it.
  texts = DecimalTextsApart(tolerance, ExtendedFromBits(0x3FF5, 0x8312C47DC8D8A16B));
  EXPECT_EQ(texts.value, "0.00100001");
  EXPECT_EQ(texts.bound, "0.0010000099999999999999");
  // Equal values show their shortest texts.
  texts = DecimalTextsApart(tolerance, tolerance);
  EXPECT_EQ(texts.value, "0.00100001");
  // Two digits at the least: 0.2515 - 0.25 lies just above 0.0015, and one
  // digit, 0.002, would be on the right side but read as another difference.
  const Extended quarter = ExtendedFromBits(0x3FFD, 0x8000000000000000);
  texts = DecimalTextsApart(Subtract(ExtendedFromBits(0x3FFD, 0x80C49BA5E353F7CF), quarter).value, tolerance);
  EXPECT_EQ(texts.value, "0.0015");
  // Far beyond the double range, a value keeps its own digits.
  texts = DecimalTextsApart(ExtendedFromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF), tolerance);
  EXPECT_EQ(texts.value, "1.2e4932");
}

}  // namespace
