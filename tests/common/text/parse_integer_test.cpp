#include "parse_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kit::text;

struct IntegerCase {
  const char* text;
  bool valid;
  std::int32_t value;  // checked only when valid
};

void ExpectInteger(const IntegerCase& row) {
  const IntegerParse parsed = ParseInteger(row.text);
  EXPECT_EQ(parsed.valid, row.valid) << '"' << row.text << '"';
  if (row.valid && parsed.valid) {
    EXPECT_EQ(parsed.value, row.value) << '"' << row.text << '"';
  }
}

TEST(ParseIntegerTest, DecimalForm) {
  const IntegerCase rows[] = {
      {"12", true, 12},
      {"+12", true, 12},
      {"-0", true, 0},
      {"0", true, 0},
      {"007", true, 7},
      // Leading zeros do not count towards any limit.
      {"00000000000000000000000000000012", true, 12},
      {"00000000000000000000000002147483647", true, 2147483647},
  };
  for (const IntegerCase& row : rows) ExpectInteger(row);
}

// The range is that of the signed value, so "-" admits one more magnitude.
TEST(ParseIntegerTest, DecimalRange) {
  const IntegerCase rows[] = {
      {"2147483647", true, 2147483647},
      {"+2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483648", true, INT32_MIN},
      {"-2147483649", false, 0},
      // Magnitudes that would wrap a 32-bit accumulator must not come back
      // into range: 2^32 + 5 and 2^32 * 10 + 5.
      {"4294967301", false, 0},
      {"42949672965", false, 0},
      {"4294967295", false, 0},
      {"99999999999999999999999999999999", false, 0},
      // Just below and at the point where digits are refused early.
      {"268435455", true, 268435455},
      {"268435456", true, 268435456},
      {"2684354559", false, 0},
  };
  for (const IntegerCase& row : rows) ExpectInteger(row);
}

// Hexadecimal texts are 32-bit patterns: no range test beyond the 32 bits,
// and "-" negates modulo 2^32.
TEST(ParseIntegerTest, HexadecimalForm) {
  const IntegerCase rows[] = {
      {"$1F", true, 31},
      {"-$1F", true, -31},
      {"+$1f", true, 31},
      {"$ff", true, 255},
      {"$aBcD", true, 0xABCD},
      {"$7FFFFFFF", true, 2147483647},
      {"$FFFFFFFF", true, -1},
      {"$80000000", true, INT32_MIN},
      {"-$80000000", true, INT32_MIN},
      {"-$FFFFFFFF", true, 1},
      {"-$0", true, 0},
      {"$000000000000000000000000000001", true, 1},
      {"$100000000", false, 0},
      {"$0100000000", false, 0},
      {"$10000000F", false, 0},
  };
  for (const IntegerCase& row : rows) ExpectInteger(row);
}

TEST(ParseIntegerTest, TextsNotOfTheForm) {
  const IntegerCase rows[] = {
      {"", false, 0},       {"+", false, 0},     {"-", false, 0},    {"$", false, 0},
      {"-$", false, 0},     {"$G", false, 0},    {"$1G", false, 0},  {"1.5", false, 0},
      {".5", false, 0},     {"5.", false, 0},    {"1e3", false, 0},  {"1,5", false, 0},
      {"0x10", false, 0},   {"12abc", false, 0}, {"--1", false, 0},  {"+-1", false, 0},
      {"1-", false, 0},     {"1 ", false, 0},    {" 1", false, 0},   {"$$1", false, 0},
      {"$-1", false, 0},    {"1$", false, 0},    {"1_000", false, 0},
  };
  for (const IntegerCase& row : rows) ExpectInteger(row);
}

// Bytes of 80h and above are never digits, whatever a signed char makes of
// them.
TEST(ParseIntegerTest, HighBytesAreNeverDigits) {
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string text = std::string("1") + static_cast<char>(byte);
    EXPECT_FALSE(ParseInteger(text).valid) << "byte " << byte;
    EXPECT_FALSE(ParseInteger("$" + text).valid) << "byte " << byte;
  }
}

// A NUL inside the text is a character like any other, not its end.
TEST(ParseIntegerTest, EmbeddedNulIsNotAnEnd) {
  EXPECT_FALSE(ParseInteger(std::string_view("12\0", 3)).valid);
}

}  // namespace
