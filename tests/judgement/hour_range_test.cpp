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
      // The judgement's walk for the largest count starts at hour 1.
      {1, Largest, {1, 2, 3, 4, 5, 6}},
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

// A long walk up to the largest count an input can give: every hour once,
// each one more than the one before, the last of them that count, and none
// after it.
TEST(HourRange, ALongWalkToTheLargestCountTakesEachHourOnceAndEndsThere) {
  constexpr std::int64_t Hours = 1000000;
  constexpr std::int32_t First = Largest - (Hours - 1);
  std::int64_t walked = 0;
  bool eachOneMore = true;
  std::int32_t last = First - 1;
  for (const std::int32_t hour : HourRange(First, Largest)) {
    eachOneMore = eachOneMore && std::int64_t{hour} == std::int64_t{last} + 1;
    last = hour;
    // A walk that steps past the largest count would go on for ever.
    if (++walked > Hours) break;
  }
  EXPECT_TRUE(eachOneMore);
  EXPECT_EQ(walked, Hours);
  EXPECT_EQ(last, Largest);
}

}  // namespace
