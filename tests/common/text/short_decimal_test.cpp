#include "short_decimal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "extended_bits.h"
#include "parse_real.h"

using namespace kit::test_support;

namespace {

using namespace kit::text;

// The word that a reader loads for `token`, with `after` in the bytes beyond
// it: the decision must not depend on them.
std::uint64_t WordOf(const std::string& token, std::uint8_t after) {
  std::uint8_t bytes[8];
  std::memset(bytes, after, sizeof bytes);
  std::memcpy(bytes, token.data(), token.size());
  return LoadLowFirst(bytes);
}

// The shape by its definition, one byte at a time: digits and at most one
// point, at least one digit, nothing else.
std::optional<DecimalDigits> ByDefinition(const std::string& token) {
  DecimalDigits digits;
  bool pointSeen = false;
  unsigned digitCount = 0;
  for (const char byte : token) {
    if (byte >= '0' && byte <= '9') {
      digits.integer = digits.integer * 10 + static_cast<unsigned>(byte - '0');
      ++digitCount;
      if (pointSeen) ++digits.fractionDigits;
    } else if (byte == '.' && !pointSeen) {
      pointSeen = true;
    } else {
      return std::nullopt;
    }
  }
  if (digitCount == 0) return std::nullopt;
  return digits;
}

// The word decides exactly the tokens that the definition admits, with the
// same digits, whose value has the conversion's bits.
void ExpectAgreement(const std::string& token, std::uint8_t after) {
  const kit::Optional<DecimalDigits> decided = ShortDecimalOfWord(WordOf(token, after), token.size());
  const std::optional<DecimalDigits> defined = ByDefinition(token);
  ASSERT_EQ(decided.has_value(), defined.has_value()) << '"' << token << '"';
  if (!decided) return;
  ASSERT_EQ(decided->integer, defined->integer) << '"' << token << '"';
  ASSERT_EQ(decided->fractionDigits, defined->fractionDigits) << '"' << token << '"';
  ASSERT_LT(decided->integer, ShortDigitsLimit) << '"' << token << '"';
  ASSERT_LE(decided->fractionDigits, MostShortFractionDigits) << '"' << token << '"';
  const RealParse parsed = ParseReal(token);
  ASSERT_TRUE(parsed.valid) << '"' << token << '"';
  ASSERT_EQ(Bits(ShortDecimalValue(*decided)), Bits(parsed.value)) << '"' << token << '"';
}

// The one-test shape of a unit and six decimals, on a whole word: it holds
// exactly for the tokens of that form, and gives the digits of the full
// decision.
void ExpectUnitAndSixDecimalsAgreement(const std::string& token) {
  ASSERT_EQ(token.size(), 8u);
  const auto isDigit = [](char byte) { return byte >= '0' && byte <= '9'; };
  bool defined = isDigit(token[0]) && token[1] == '.';
  for (std::size_t i = 2; i < 8; ++i) defined = defined && isDigit(token[i]);
  const std::uint64_t word = WordOf(token, 0);
  ASSERT_EQ(IsUnitAndSixDecimals(word), defined) << '"' << token << '"';
  if (!defined) return;
  const kit::Optional<DecimalDigits> decided = ShortDecimalOfWord(word, 8);
  ASSERT_TRUE(decided.has_value()) << '"' << token << '"';
  const DecimalDigits digits = DigitsOfLanes(UnitAndSixDecimalsLanes(word));
  ASSERT_EQ(digits.integer, decided->integer) << '"' << token << '"';
  ASSERT_EQ(digits.fractionDigits, decided->fractionDigits) << '"' << token << '"';
}

// The bytes around the shape's edges: the digits' neighbours '/' and ':', a
// second point, a sign, an exponent letter, and bytes whose high bit is set
// (which a word test must not take for small ones).
constexpr char Alphabet[] = {'0', '1', '5', '9', '.', '/', ':', '-', 'e', '\x80', '\xFF', '\x7F'};

TEST(ShortDecimalTest, TheWordDecidesEveryShortTokenAsTheDefinitionDoes) {
  // Every token of up to five bytes from the alphabet, with two kinds of
  // bytes behind it.
  std::string token;
  const auto visit = [&](auto&& self, std::size_t length) -> void {
    if (!token.empty()) {
      ExpectAgreement(token, 0x00);
      ExpectAgreement(token, '.');
    }
    if (length == 5) return;
    for (const char byte : Alphabet) {
      token.push_back(byte);
      self(self, length + 1);
      token.pop_back();
      if (HasFatalFailure()) return;
    }
  };
  visit(visit, 0);
}

TEST(ShortDecimalTest, TheWordDecidesRandomTokensOfSixToEightBytesAsTheDefinitionDoes) {
  std::mt19937_64 random(20261222);
  for (int round = 0; round < 200000; ++round) {
    const auto length = static_cast<std::size_t>(6 + random() % 3);
    std::string token;
    for (std::size_t i = 0; i < length; ++i) {
      // Mostly digits, so that the shape comes up often; a point now and then.
      const std::uint64_t pick = random() % 16;
      token.push_back(pick < 10 ? static_cast<char>('0' + pick) : pick < 13 ? '.' : Alphabet[random() % sizeof Alphabet]);
    }
    ExpectAgreement(token, static_cast<std::uint8_t>(random()));
    if (HasFatalFailure()) return;
  }
}

TEST(ShortDecimalTest, AUnitAndSixDecimalsIsToldByOneTestOfItsWord) {
  // Every byte in every place of two such tokens, and the extremes.
  for (const std::string base : {"5.123456", "0.000000", "9.999999"}) {
    for (std::size_t place = 0; place < 8; ++place) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string token = base;
        token[place] = static_cast<char>(byte);
        ExpectUnitAndSixDecimalsAgreement(token);
        if (HasFatalFailure()) return;
      }
    }
  }
  std::mt19937_64 random(20270102);
  for (int round = 0; round < 100000; ++round) {
    std::string token;
    for (int i = 0; i < 8; ++i) {
      const std::uint64_t pick = random() % 16;
      token.push_back(pick < 12 ? static_cast<char>('0' + pick % 10) : pick < 15 ? '.' : Alphabet[random() % sizeof Alphabet]);
    }
    ExpectUnitAndSixDecimalsAgreement(token);
    if (HasFatalFailure()) return;
  }
}

// The values at the shape's extremes, each with its bits worked out.
TEST(ShortDecimalTest, ExtremesOfTheShortShape) {
  struct Row {
    const char* token;
    std::uint16_t exponentField;
    std::uint64_t significand;
  };
  // The bits are the exact decimals rounded once to 64 bits.
  const Row rows[] = {
      {"0", 0x0000, 0x0000000000000000},        {".0000000", 0x0000, 0x0000000000000000},
      {"99999999", 0x4019, 0xBEBC1FE000000000}, {"9999999.", 0x4016, 0x98967F0000000000},
      {".9999999", 0x3FFE, 0xFFFFFE5280D65435}, {"0.618033", 0x3FFE, 0x9E376922D948DC12},
      {"1", 0x3FFF, 0x8000000000000000},        {".5", 0x3FFE, 0x8000000000000000},
      {"12345678", 0x4016, 0xBC614E0000000000}, {"0.000001", 0x3FEB, 0x8637BD05AF6C69B6},
  };
  for (const Row& row : rows) {
    const kit::Optional<DecimalDigits> decided = ShortDecimalOfWord(WordOf(row.token, ' '), std::strlen(row.token));
    ASSERT_TRUE(decided.has_value()) << row.token;
    EXPECT_EQ(Bits(ShortDecimalValue(*decided)), Bits(row.exponentField, row.significand)) << row.token;
    ExpectAgreement(row.token, ' ');
  }
}

}  // namespace
