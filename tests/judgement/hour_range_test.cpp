// The hours a judgement walks, at the bounds of an hour count: the count
// must end after the last hour, 2147483647 included, not step past it.

#include "hour_range.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using namespace kit::judgement;

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();

// The hours of the range, or the first few of them when it would go on.
std::vector<std::int32_t> HoursOf(HourRange range) {
  std::vector<std::int32_t> hours;
  for (const std::int32_t hour : range) {
    hours.push_back(hour);
    if (hours.size() == 6) break;
  }
  return hours;
}

TEST(HourRange, HoldsFirstToLastAndEndsAtEveryBound) {
  const struct {
    std::int32_t first;
    std::int32_t last;
    std::vector<std::int32_t> hours;
  } cases[] = {
      {1, 3, {1, 2, 3}},
      {1, 1, {1}},
      {1, 0, {}},
      {1, -5, {}},
      {1, Smallest, {}},
      {Largest - 2, Largest, {Largest - 2, Largest - 1, Largest}},
      {Largest, Largest, {Largest}},
      {Smallest, Smallest + 1, {Smallest, Smallest + 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
    EXPECT_EQ(HoursOf(HourRange(c.first, c.last)), c.hours);
  }
}

// The judgement's range for the largest count starts at 1 and ends right
// after that count, whatever lies between.
TEST(HourRange, TheLargestCountEndsRightAfterItsLastHour) {
  const HourRange hours(1, Largest);
  EXPECT_EQ(*hours.begin(), 1);
  auto last = HourRange(Largest, Largest).begin();
  EXPECT_EQ(*last, Largest);
  ++last;
  EXPECT_FALSE(last != hours.end());
}

}  // namespace
