// The kit's real conversion as a whole against the same steps taken on the
// x87 unit, and against the C library's correctly rounded conversion where
// every step but the last is exact. Built for x86-64 targets only.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "extended_bits.h"
#include "parse_real.h"
#include "powers_of_ten.h"
#include "x87_reference.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;
using namespace kit::text;

void ExpectSameConversion(const std::string& text) {
  const RealParse soft = ParseReal(text);
  const RealParse hardware = X87ParseReal(text);
  EXPECT_EQ(soft.valid, hardware.valid) << '"' << text << '"';
  if (soft.valid && hardware.valid) {
    EXPECT_EQ(Bits(soft.value), Bits(hardware.value)) << '"' << text << '"';
  }
}

// The seeds of the conversion's fuzzer: the examples and the edge cases of
// the real syntax, each a token behind a mode byte.
TEST(ExtendedReferenceTest, ConversionAgreesOnTheCorpus) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KIT_PARSE_REAL_CORPUS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 2) continue;
    ExpectSameConversion(bytes.substr(1, 64));
    ++files;
  }
  EXPECT_GT(files, 10);
  for (const char* text : {"0.00100001", "0.9", "0.901", "0.90100001", "1.00100001", "1e-30", "1e4932", "1.2e4932",
                           "1e-4940", "1e-4998", "-1e-4998", "0.9000000000000000000000000000",
                           "18446744073709551617", "3.64519953188247460253e-4951", "1.18973149535723176502e4932"}) {
    ExpectSameConversion(text);
  }
}

// Random texts of the real form: up to 64 characters, many digits beyond
// the significand, a point anywhere, exponents over the whole range.
TEST(ExtendedReferenceTest, ConversionAgreesOnRandomTexts) {
  std::mt19937_64 random(0x7E575);
  // Every bound is small, so the draw fits a size on every host.
  auto below = [&random](std::uint64_t bound) { return static_cast<std::size_t>(random() % bound); };
  for (int round = 0; round < 100000; ++round) {
    std::string text = std::array{"", "-", "+"}[below(3)];
    const std::size_t digits = 1 + below(below(2) == 0 ? 8 : 40);
    const std::size_t pointAt = below(digits + 2);
    for (std::size_t i = 0; i < digits; ++i) {
      if (i == pointAt) text += '.';
      text += static_cast<char>('0' + (i == 0 && below(2) == 0 ? 1 + below(9) : below(10)));
    }
    if (below(4) != 0) {
      const auto exponent = static_cast<std::int64_t>(below(2) == 0 ? below(60) : below(9997)) - (below(2) == 0 ? 4998 : 0);
      text += 'e' + std::to_string(below(2) == 0 ? exponent : -exponent);
    }
    if (text.size() > 64) text.resize(64);
    ExpectSameConversion(text);
    if (HasFailure()) break;
  }
}

// The common shape of the task's tokens, which the conversion decides
// without its steps: up to past 19 digits, a point anywhere or none, a sign.
TEST(ExtendedReferenceTest, ConversionAgreesOnTheCommonShape) {
  std::mt19937_64 random(0xC0105E);
  // Every bound is small, so the draw fits a size on every host.
  auto below = [&random](std::uint64_t bound) { return static_cast<std::size_t>(random() % bound); };
  for (int round = 0; round < 200000; ++round) {
    std::string text = std::array{"", "", "-", "+"}[below(4)];
    const std::size_t digits = 1 + below(21);
    const std::size_t pointAt = below(digits + 2);
    for (std::size_t i = 0; i <= digits; ++i) {
      if (i == pointAt) text += '.';
      if (i < digits) text += static_cast<char>('0' + (below(4) == 0 ? 9 : below(10)));
    }
    ExpectSameConversion(text);
    if (HasFailure()) break;
  }
}

// Where the mantissa's digits form an integer below 2^64 and the power of ten
// lies within 27, every step but the last is exact, so the result is the
// nearest value: the C library's correctly rounded conversion must agree on
// every bit. The tokens vary in every feature of the form: sign, leading
// zeros, position of the point, exponent letter, sign and radix.
TEST(ExtendedReferenceTest, ConversionIsTheNearestValueInTheExactRegion) {
  std::mt19937_64 random(20240601);
  // Every bound is small, so the draw fits a size on every host.
  auto below = [&random](std::uint64_t bound) { return static_cast<std::size_t>(random() % bound); };
  for (int round = 0; round < 100000; ++round) {
    const std::uint64_t integer = random() >> below(64);
    std::string digits = std::string(below(4), '0') + std::to_string(integer);
    const int power = static_cast<int>(below(55)) - 27;

    const char* sign = std::array{"", "+", "-"}[below(3)];
    const std::string reference = (sign[0] == '-' ? "-" : "") + digits + "e" + std::to_string(power);

    std::string token = sign;
    int fractionDigits = 0;
    if (below(4) == 0) {
      token += digits;
    } else {
      const auto pointAt = static_cast<std::size_t>(below(digits.size() + 1));
      fractionDigits = static_cast<int>(digits.size() - pointAt);
      token.append(digits, 0, pointAt);
      token += '.';
      token.append(digits, pointAt);
    }
    const int exponent = power + fractionDigits;
    if (exponent != 0 || below(2) != 0) {
      token += below(2) != 0 ? 'e' : 'E';
      if (exponent < 0) {
        token += '-';
      } else if (below(2) != 0) {
        token += '+';
      }
      const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
      char text[16];
      std::snprintf(text, sizeof text, std::array{"%u", "$%X", "$%x"}[below(3)], magnitude);
      token += text;
    }

    const RealParse parsed = ParseReal(token);
    const Extended expected = X87NearestValue(reference.c_str());
    ASSERT_TRUE(parsed.valid) << token;
    ASSERT_EQ(Bits(parsed.value), Bits(expected)) << token << " against " << reference;
  }
}

// The table claims each large power is the nearest 80-bit value; the C
// library's conversion is correctly rounded and confirms that independently.
TEST(ExtendedReferenceTest, LargePowersAreTheNearestValues) {
  for (int k = 0; k < 10; ++k) {
    const std::string text = "1e" + std::to_string(8 << k);
    EXPECT_EQ(Bits(LargePowersOfTen[k]), Bits(X87NearestValue(text.c_str()))) << text;
  }
}

// The software arithmetic has no mode: whatever precision, rounding and
// flags the processor's units are left in, the conversion gives the same
// bits, and it leaves the units as it found them.
TEST(ExtendedReferenceTest, ConversionIgnoresTheProcessorsFloatingPointMode) {
  const struct {
    const char* text;
    std::uint16_t exponentField;
    std::uint64_t significand;
  } rows[] = {
      {"0.9", 0x3FFE, 0xE666666666666666},
      {"1e-30", 0x3F9B, 0xA2425FF75E14FC31},
      {"1e-4940", 0x0000, 0x0000000663278E62},
      {"0.90100001", 0x3FFE, 0xE6A7EFC8A54AD2B7},
  };
  const X87Mode odd = EnterOddX87Mode();
  for (const auto& row : rows) {
    const RealParse parsed = ParseReal(row.text);
    EXPECT_TRUE(parsed.valid) << row.text;
    EXPECT_EQ(Bits(parsed.value), Bits(row.exponentField, row.significand)) << row.text;
  }
  EXPECT_FALSE(ParseReal("1e4998").valid);
  const bool untouched = StillInOddX87Mode(odd);
  LeaveOddX87Mode(odd);
  EXPECT_TRUE(untouched);
}

}  // namespace
