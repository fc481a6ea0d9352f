// The count of line ends in a run of bytes, against the rule counted byte by
// byte with the byte in front of each.

#include "line_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kit::text;

// The old programs' block, which the count takes as one piece.
constexpr std::size_t Block = 128;

// The rule's definition: every CR; under the LF rule also every LF that no
// CR stands in front of.
std::int64_t CountedByDefinition(const std::vector<std::uint8_t>& withFront, LineEndRule rule) {
  std::int64_t ends = 0;
  for (std::size_t i = 1; i < withFront.size(); ++i) {
    const bool loneLineFeed = withFront[i] == '\n' && withFront[i - 1] != '\r';
    ends += withFront[i] == '\r' || (rule == LineEndRule::CarriageReturnOrLineFeed && loneLineFeed);
  }
  return ends;
}

TEST(LineCountTest, CountsAsTheRuleDefinesOverWholeBlocksShorterAndLongerRuns) {
  std::mt19937 random(20261224);
  for (int round = 0; round < 2000; ++round) {
    // The whole block, runs around it and runs of several pieces, with a CR
    // LF across a piece's end now and then; the byte in front is part of the
    // input, a CR there makes a leading LF no line end.
    const std::size_t count = round % 3 == 0 ? Block : random() % (round % 3 == 1 ? Block + 8 + 1 : 4 * Block + 1);
    std::vector<std::uint8_t> withFront(count + 1);
    for (std::uint8_t& byte : withFront) byte = static_cast<std::uint8_t>("\r\n a\x1a"[random() % 5]);
    for (const LineEndRule rule : {LineEndRule::CarriageReturn, LineEndRule::CarriageReturnOrLineFeed}) {
      EXPECT_EQ(LineEndsIn(withFront.data() + 1, count, rule), CountedByDefinition(withFront, rule))
          << "round " << round << ", " << count << " bytes";
    }
  }
}

TEST(LineCountTest, TheByteInFrontDecidesALeadingLineFeed) {
  const std::uint8_t afterCarriageReturn[] = {'\r', '\n', 'a'};
  const std::uint8_t afterToken[] = {'a', '\n', 'a'};
  EXPECT_EQ(LineEndsIn(afterCarriageReturn + 1, 2, LineEndRule::CarriageReturnOrLineFeed), 0);
  EXPECT_EQ(LineEndsIn(afterToken + 1, 2, LineEndRule::CarriageReturnOrLineFeed), 1);
  EXPECT_EQ(LineEndsIn(afterToken + 1, 2, LineEndRule::CarriageReturn), 0);
}

}  // namespace
