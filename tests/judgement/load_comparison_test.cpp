// The load test decided from the digits: wherever it decides, the test on the
// values gives the same outcome, and it decides the common cases.

#include "load_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "deferred_real.h"
#include "extended_bits.h"
#include "extended_sign.h"
#include "short_decimal.h"

namespace {

constexpr std::uint64_t PowerOfTen(std::uint32_t exponent) {
  std::uint64_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// The outcome of the test on the values, and the digits' decision beside it:
// they may differ only where the digits decide nothing.
void ExpectSameOutcome(DecimalDigits jury, DecimalDigits contestant) {
  const LoadComparison byValues = CompareLoadValues(ShortDecimalValue(jury), ShortDecimalValue(contestant));
  const LoadComparison asRead =
      CompareLoads(DeferredReal::OfShortDecimal(jury), DeferredReal::OfShortDecimal(contestant));
  const auto where = [&] {
    return ::testing::Message() << jury.integer << "e-" << jury.fractionDigits << " against " << contestant.integer
                                << "e-" << contestant.fractionDigits;
  };
  ASSERT_EQ(byValues.fault, 0) << where();
  ASSERT_EQ(asRead.fault, 0) << where();
  ASSERT_EQ(asRead.withinTolerance, byValues.withinTolerance) << where();
  if (!byValues.withinTolerance) {
    ASSERT_EQ(Bits(asRead.difference), Bits(byValues.difference)) << where();
  }
  if (DigitsSurelyWithinTolerance(jury, contestant)) {
    ASSERT_TRUE(byValues.withinTolerance) << where();
  }
}

TEST(LoadComparisonTest, TheDigitsDecideExactlyWhereTheDecimalsLieAThousandthApartAtMost) {
  struct Row {
    DecimalDigits jury;
    DecimalDigits contestant;
    bool decided;
  };
  const Row rows[] = {
      {{618033, 6}, {618033, 6}, true},         // the same text
      {{618033, 6}, {6180330, 7}, true},        // the same value in other digits
      {{5, 1}, {5004, 4}, true},                // 0.5 and 0.5004
      {{1000, 6}, {0, 0}, true},                // 0.001 from zero
      {{1001, 6}, {0, 0}, false},               // one millionth beyond
      {{10001, 7}, {0, 0}, false},              // one ten-millionth beyond
      {{12345678, 3}, {12345677, 3}, true},     // 12345.678 and 12345.677
      {{12345678, 3}, {12345676, 3}, false},    // two thousandths
      {{99999999, 0}, {99999999, 0}, true},     // the largest short integers
      {{99999999, 0}, {99999998, 0}, false},    // a whole unit apart
      {{9999999, 7}, {9990000, 7}, true},       // .9999999 and .999
      {{9999999, 7}, {9989998, 7}, false},      // .9999999 and .9989998
      {{1, 0}, {999, 3}, true},                 // 1 and 0.999
      {{1, 0}, {9989999, 7}, false},            // 1 and 0.9989999
      {{1u << 27, 0}, {1u << 27, 0}, false},    // beyond the digits of a short decimal
      {{(1u << 27) - 1, 0}, {(1u << 27) - 1, 0}, true},
      {{100001, 8}, {100001, 8}, false},        // more fraction digits than a short decimal has
      {{100001, 8}, {1, 3}, false},             // the same beside one that has them
  };
  for (const Row& row : rows) {
    EXPECT_EQ(DigitsSurelyWithinTolerance(row.jury, row.contestant), row.decided)
        << row.jury.integer << "e-" << row.jury.fractionDigits << " against " << row.contestant.integer << "e-"
        << row.contestant.fractionDigits;
    EXPECT_EQ(DigitsSurelyWithinTolerance(row.contestant, row.jury), row.decided);
    ExpectSameOutcome(row.jury, row.contestant);
  }
}

TEST(LoadComparisonTest, TheDigitsNeverDecideOtherwiseThanTheValues) {
  // Pairs drawn at distances around 0.001 and around the tolerance, in every
  // pair of last places and at every magnitude of a short decimal, where a
  // decision that the values do not bear out would show.
  std::mt19937_64 random(20261223);
  int decided = 0;
  for (int round = 0; round < 400000; ++round) {
    const auto juryDigits = static_cast<std::uint32_t>(random() % 8);
    const auto contestantDigits = static_cast<std::uint32_t>(random() % 8);
    const std::uint32_t scale = std::max({juryDigits, contestantDigits, 8u});
    const std::uint64_t magnitude = PowerOfTen(static_cast<std::uint32_t>(random() % 9));
    const std::uint64_t jury = random() % magnitude;
    // In units of 10^-scale: 0.001, 0.00100001 or a random distance below
    // 0.002, moved by a few units either way.
    const std::uint64_t thousandth = PowerOfTen(scale - 3);
    const std::uint64_t choices[] = {thousandth, thousandth + thousandth / 100000, random() % (2 * thousandth)};
    const auto nudge = static_cast<std::int64_t>(random() % 7) - 3;
    const std::int64_t distance = static_cast<std::int64_t>(choices[random() % 3]) + nudge;
    const auto juryUnits = static_cast<std::int64_t>(jury * PowerOfTen(scale - juryDigits));
    const std::int64_t contestantUnits = random() % 2 == 0 ? juryUnits + distance : juryUnits - distance;
    if (contestantUnits < 0) continue;
    const auto contestant = static_cast<std::uint64_t>(contestantUnits) / PowerOfTen(scale - contestantDigits);
    if (contestant >= ShortDigitsLimit) continue;
    const DecimalDigits juryLoad{jury, juryDigits};
    const DecimalDigits contestantLoad{contestant, contestantDigits};
    if (DigitsSurelyWithinTolerance(juryLoad, contestantLoad)) ++decided;
    ExpectSameOutcome(juryLoad, contestantLoad);
    if (HasFatalFailure()) return;
  }
  // The shortcut is no shortcut unless it decides a good share of the pairs
  // near the boundary too.
  EXPECT_GT(decided, 100000);
}

TEST(LoadComparisonTest, OnlyShortDecimalsAreDecidedFromTheirDigits) {
  // A load read as a value (a long or signed text) takes the test on the
  // values, whatever the other one is.
  const DeferredReal shortLoad = DeferredReal::OfShortDecimal({5, 1});
  const DeferredReal readAsValue = DeferredReal::OfValue(Negate(ShortDecimalValue({5, 1})));
  const LoadComparison comparison = CompareLoads(shortLoad, readAsValue);
  EXPECT_FALSE(comparison.withinTolerance);
  EXPECT_EQ(Bits(comparison.difference), Bits(ShortDecimalValue({1, 0})));
  EXPECT_TRUE(CompareLoads(readAsValue, readAsValue).withinTolerance);
}

TEST(DeferredRealTest, EqualsAnIntegerAsItsValueDoes) {
  struct Row {
    DecimalDigits digits;
    std::uint64_t integer;
    bool equal;
  };
  const Row rows[] = {
      {{5, 0}, 5, true},  {{5, 0}, 6, false},      {{50, 1}, 5, true},     {{51, 1}, 5, false},
      {{0, 0}, 0, true},  {{0, 7}, 0, true},       {{5, 0}, 0, false},     {{99999999, 0}, 99999999, true},
      {{50000000, 7}, 5, true}, {{49999999, 7}, 5, false},
  };
  for (const Row& row : rows) {
    const DeferredReal real = DeferredReal::OfShortDecimal(row.digits);
    EXPECT_EQ(real.Equals(row.integer), row.equal) << row.digits.integer << "e-" << row.digits.fractionDigits;
    EXPECT_EQ(DeferredReal::OfValue(real.Value()).Equals(row.integer), row.equal);
  }
}

}  // namespace
