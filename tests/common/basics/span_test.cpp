// A span is a window on values held elsewhere: it sees their changes, and its
// parts are windows on the same values.

#include "span.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using kit::Span;

TEST(Span, SeesTheValuesItWasMadeOver) {
  int values[] = {1, 2, 3, 4};
  const Span<int> all = values;
  EXPECT_EQ(all.size(), 4u);
  all[1] = 20;
  EXPECT_EQ(values[1], 20);
  std::vector<int> vector{5, 6};
  const Span<const int> read = vector;
  vector[0] = 50;
  EXPECT_EQ(read.front(), 50);
  const std::array<int, 3> array{{7, 8, 9}};
  const Span<const int> fixed = array;
  EXPECT_EQ(fixed.back(), 9);
  EXPECT_TRUE(Span<const int>().empty());
}

TEST(Span, PartsAreWindowsOnTheSameValues) {
  int values[] = {1, 2, 3, 4, 5};
  const Span<int> all = values;
  const Span<int> middle = all.subspan(1, 3);
  ASSERT_EQ(middle.size(), 3u);
  EXPECT_EQ(middle.data(), values + 1);
  EXPECT_EQ(all.subspan(2).size(), 3u);
  EXPECT_EQ(all.subspan(5).size(), 0u);
  EXPECT_EQ(all.subspan(4, 10).size(), 1u);
  EXPECT_EQ(all.first(2).back(), 2);
  int sum = 0;
  for (const int value : middle) sum += value;
  EXPECT_EQ(sum, 9);
}

}  // namespace
