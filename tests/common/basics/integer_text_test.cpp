// An integer's text as the C library prints it, at the ends of every range.

#include "integer_text.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// Checks the kit's integer formatting against snprintf, value by value. Two helpers turn a filled
// buffer and the returned length into a string, which the first test compares in decimal and, for
// unsigned values, hexadecimal; the second compares single hex digits in both cases.
std::string Unsigned(std::uint64_t value, unsigned base) {
  // The largest value, 18446744073709551615, fills all 20 characters; the returned length bounds
  // the string, so no terminator is needed.
  char text[20];
  return std::string(text, kit::WriteUnsignedText(text, value, base));
}

std::string Signed(std::int64_t value) {
  // The smallest value takes a sign and 19 digits, again exactly 20.
  char text[20];
  return std::string(text, kit::WriteSignedText(text, value));
}

TEST(IntegerText, ReadsAsTheCLibraryPrintsIt) {
  const std::uint64_t unsignedValues[] = {0, 1, 9, 10, 15, 16, 255, 999, 1000, 2147483647, 4294967295u,
                                          std::numeric_limits<std::uint64_t>::max()};
  for (const std::uint64_t value : unsignedValues) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%" PRIu64, value);
    EXPECT_EQ(Unsigned(value, 10), expected);
    std::snprintf(expected, sizeof expected, "%" PRIx64, value);
    EXPECT_EQ(Unsigned(value, 16), expected);
  }
  // Written as a subtraction because 2147483648 does not fit a 32-bit int.
  const std::int64_t signedValues[] = {0, -1, 7, -10, 2147483647, -2147483647 - 1,
                                       std::numeric_limits<std::int64_t>::max(),
                                       std::numeric_limits<std::int64_t>::min()};
  for (const std::int64_t value : signedValues) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%" PRId64, value);
    EXPECT_EQ(Signed(value), expected);
  }
}

TEST(IntegerText, HexDigitsAsTheCLibraryPrintsThem) {
  for (unsigned value = 0; value < 16; ++value) {
    // Room for one digit and the NUL that snprintf adds.
    char upper[2];
    char lower[2];
    std::snprintf(upper, sizeof upper, "%X", value);
    std::snprintf(lower, sizeof lower, "%x", value);
    EXPECT_EQ(kit::HexDigit(value), upper[0]) << value;
    EXPECT_EQ(kit::LowercaseHexDigit(value), lower[0]) << value;
  }
}

}  // namespace
