// The load test decided from the digits: wherever it decides, the test on the
// values gives the same outcome, and it decides the common cases.

#include "load_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "deferred_real.h"
#include "extended_bits.h"
#include "fake_host.h"
#include "short_decimal.h"
#include "text_reader.h"

using namespace kit::test_support;

namespace {

using namespace kit::text;
using namespace kit::judgement;

constexpr std::uint64_t PowerOfTen(std::uint32_t exponent) {
  std::uint64_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

// The digits' decision against the test on the values: wherever the digits
// decide, the values pass too, so that CompareLoads, which takes their
// decision and otherwise tests the values, gives the same outcome.
void ExpectSameOutcome(DecimalDigits jury, DecimalDigits contestant) {
  const LoadComparison byValues = CompareLoadValues(ShortDecimalValue(jury), ShortDecimalValue(contestant));
  ASSERT_EQ(byValues.fault, 0);
  if (DigitsSurelyWithinTolerance(jury, contestant)) {
    ASSERT_TRUE(byValues.withinTolerance) << jury.integer << "e-" << jury.fractionDigits << " against "
                                          << contestant.integer << "e-" << contestant.fractionDigits;
  }
}

// The reals of `text` as the reader reads them, one a token, on the
// in-memory host. The reader's first read, which fills its window, and a
// read at the end of its data take a token as a value, whatever its shape:
// the reals stand behind one token and in front of a line.
std::vector<DeferredReal> ReadReals(const std::string& text, int count) {
  FakeHost host;
  host.files["reals"] = "0 " + text + "\r\n" + std::string(16, ' ');
  TextReader reader("reals", ReaderOptions{});
  reader.Open();
  (void)reader.ReadDeferredReal();
  std::vector<DeferredReal> reals;
  for (int i = 0; i < count; ++i) reals.push_back(reader.ReadDeferredReal());
  reader.Close();
  return reals;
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

// The rule on unvalued digits is the rule on their values: for every pair of
// counts of places, and digits of every size, those that differ most in
// every lane (nines against zeros) among them, where a borrow between lanes
// would show.
TEST(LoadComparisonTest, TheLanesDecideAsTheirDigitsDo) {
  std::mt19937_64 random(20270102);
  const auto lanesOf = [](std::uint64_t integer) {
    std::uint64_t lanes = 0;
    for (int lane = 7; lane >= 0; --lane, integer /= 10) lanes |= (integer % 10) << (8 * lane);
    return lanes;
  };
  for (int round = 0; round < 200000; ++round) {
    const auto juryPlaces = static_cast<std::uint32_t>(random() % 8);
    const auto contestantPlaces = round % 2 == 0 ? juryPlaces : static_cast<std::uint32_t>(random() % 8);
    const std::uint64_t jury = random() % ShortDigitsLimit;
    const std::uint64_t near[] = {jury, jury + 1000, jury - 1000, jury + 1001, jury - 1001, jury + 9, jury ^ 0x5A5A,
                                  99999999 - jury % 100, jury % 100};
    std::uint64_t contestant = near[random() % std::size(near)];
    if (contestant >= ShortDigitsLimit) contestant = random() % ShortDigitsLimit;
    const DecimalLanes juryLanes{lanesOf(jury), juryPlaces};
    const DecimalLanes contestantLanes{lanesOf(contestant), contestantPlaces};
    ASSERT_EQ(DigitsOfLanes(juryLanes).integer, jury);
    ASSERT_EQ(LanesSurelyWithinTolerance(juryLanes, contestantLanes),
              DigitsSurelyWithinTolerance({jury, juryPlaces}, {contestant, contestantPlaces}))
        << jury << "e-" << juryPlaces << " against " << contestant << "e-" << contestantPlaces;
  }
  for (const std::uint64_t jury : {std::uint64_t{0}, std::uint64_t{99999999}, std::uint64_t{1000}, std::uint64_t{90909090}}) {
    for (const std::uint64_t contestant : {std::uint64_t{0}, std::uint64_t{99999999}, std::uint64_t{1001}, std::uint64_t{9090909}}) {
      for (std::uint32_t places = 0; places <= MostShortFractionDigits; ++places) {
        EXPECT_EQ(LanesSurelyWithinTolerance({lanesOf(jury), places}, {lanesOf(contestant), places}),
                  DigitsSurelyWithinTolerance({jury, places}, {contestant, places}))
            << jury << " against " << contestant << " in " << places << " places";
      }
    }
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
  const std::vector<DeferredReal> reals = ReadReals("0.5 -0.5", 2);
  const DeferredReal& shortLoad = reals[0];
  const DeferredReal& readAsValue = reals[1];
  ASSERT_NE(shortLoad.ShortDigits(), nullptr);
  ASSERT_EQ(readAsValue.ShortDigits(), nullptr);
  const LoadComparison comparison = CompareLoads(shortLoad, readAsValue);
  EXPECT_FALSE(comparison.withinTolerance);
  EXPECT_EQ(Bits(comparison.difference), Bits(ShortDecimalValue({1, 0})));
  EXPECT_TRUE(CompareLoads(readAsValue, readAsValue).withinTolerance);
}

TEST(DeferredRealTest, EqualsAnIntegerAsItsValueDoes) {
  // Each text once of the short shape, decided by its digits, and once with
  // an exponent, which is read as its value.
  struct Row {
    const char* text;
    std::uint64_t integer;
    bool equal;
  };
  const Row rows[] = {
      {"5", 5, true},   {"5", 6, false},   {"5.0", 5, true},        {"5.1", 5, false},
      {"0", 0, true},   {"0.000000", 0, true}, {"5", 0, false}, {"99999999", 99999999, true},
      {"5.000000", 5, true}, {"4.999999", 5, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const std::vector<DeferredReal> reals = ReadReals(std::string(row.text) + " " + row.text + "e0", 2);
    ASSERT_NE(reals[0].ShortDigits(), nullptr);
    ASSERT_EQ(reals[1].ShortDigits(), nullptr);
    EXPECT_EQ(reals[0].Equals(row.integer), row.equal);
    EXPECT_EQ(reals[1].Equals(row.integer), row.equal);
  }
}

}  // namespace
