// The hour's text as the hours go up, against the decimal text of each hour:
// its word for a reader, its length and its view, through every carry and
// every change of length up to and beyond the eight digits of a word.

#include "hour_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "byte_words.h"

namespace {

using namespace kit::judgement;
using kit::text::ExpectedToken;
using kit::text::LoadLowFirst;

void ExpectTextOf(HourText& text, std::int64_t hour) {
  const std::string decimal = std::to_string(hour);
  ASSERT_EQ(text.View(), decimal);
  const ExpectedToken& expected = text.Expected();
  if (decimal.size() > 8) {
    // Expected by no token: no word has bits beyond an empty mask.
    ASSERT_EQ(expected.mask, 0u) << hour;
    ASSERT_NE(expected.word, 0u) << hour;
    return;
  }
  std::uint8_t bytes[8] = {};
  std::memcpy(bytes, decimal.data(), decimal.size());
  ASSERT_EQ(expected.length, decimal.size()) << hour;
  ASSERT_EQ(expected.word, LoadLowFirst(bytes)) << hour;
  ASSERT_EQ(expected.mask, kit::text::LowBytes(decimal.size())) << hour;
}

TEST(HourTextTest, FollowsTheHoursThroughEveryCarry) {
  HourText text;
  for (std::int64_t hour = 1; hour <= 100000; ++hour) {
    ExpectTextOf(text, hour);
    if (HasFatalFailure()) return;
    text.Next();
  }
}

TEST(HourTextTest, FollowsTheHoursPastTheEightDigitsOfAWord) {
  for (const std::int32_t first : {9999990, 99999990, 999999990, 2147483600}) {
    HourText text(first);
    for (std::int64_t hour = first; hour < std::int64_t{first} + 40; ++hour) {
      ExpectTextOf(text, hour);
      if (HasFatalFailure()) return;
      text.Next();
    }
  }
}

}  // namespace
