// The variant holds exactly one value at a time: each copy, move and
// assignment constructs the new value once and destroys the old one once,
// whichever of its types either side holds.

#include "variant.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::Get;
using kit::GetIf;
using kit::HoldsAlternative;
using kit::Variant;

// Counts the values alive, so that a leak or a double destruction shows.
struct Counted {
  static int alive;
  std::string text;
  explicit Counted(std::string t) : text(std::move(t)) { ++alive; }
  Counted(const Counted& other) : text(other.text) { ++alive; }
  Counted(Counted&& other) noexcept : text(std::move(other.text)) { ++alive; }
  Counted& operator=(const Counted&) = delete;
  ~Counted() { --alive; }
};
int Counted::alive = 0;

struct Small {
  int value = 0;
};

using Either = Variant<Small, Counted>;

TEST(Variant, HoldsTheTypeItWasMadeFromAndNoOther) {
  const Either small = Small{7};
  EXPECT_TRUE(HoldsAlternative<Small>(small));
  EXPECT_FALSE(HoldsAlternative<Counted>(small));
  EXPECT_EQ(small.index(), 0u);
  EXPECT_EQ(GetIf<Counted>(&small), nullptr);
  ASSERT_NE(GetIf<Small>(&small), nullptr);
  EXPECT_EQ(Get<Small>(small).value, 7);
}

TEST(Variant, EveryValueIsDestroyedOnceAcrossCopiesMovesAndAssignments) {
  {
    Either a = Counted("long enough to live outside any small-string buffer");
    EXPECT_EQ(Counted::alive, 1);
    Either b = a;  // copy
    EXPECT_EQ(Counted::alive, 2);
    Either c = std::move(a);  // move: the moved-from value still lives until replaced
    EXPECT_EQ(Counted::alive, 3);
    EXPECT_EQ(Get<Counted>(c).text, "long enough to live outside any small-string buffer");
    b = Small{1};  // another type replaces it
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_TRUE(HoldsAlternative<Small>(b));
    b = c;  // and back
    EXPECT_EQ(Counted::alive, 3);
    EXPECT_EQ(Get<Counted>(b).text, Get<Counted>(c).text);
    b = c;  // a value over a value of the same type
    EXPECT_EQ(Counted::alive, 3);
    const Either& same = c;
    c = same;  // onto itself: nothing changes
    EXPECT_EQ(Counted::alive, 3);
    EXPECT_EQ(Get<Counted>(c).text, "long enough to live outside any small-string buffer");
    a = std::move(c);
    EXPECT_EQ(Counted::alive, 3);
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(Variant, AValueHeldCanBeChangedInPlace) {
  Either either = Small{1};
  GetIf<Small>(&either)->value = 5;
  EXPECT_EQ(Get<Small>(either).value, 5);
}

}  // namespace
