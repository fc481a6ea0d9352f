// An optional value: a missing one constructs nothing, a present one lives
// exactly as long as the optional that holds it, and the optional of a plain
// record stays as plain as the record.

#include "optional.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using kit::NoValue;
using kit::Optional;

// Exercises the optional with two kinds of content: a type that counts its constructions and
// living objects in static counters, and a plain record. The counters are shared by the tests, so
// each test that reads one zeroes it first. After every step the living count must equal the
// number of optionals holding a value.
struct Counted {
  static int made;
  static int alive;
  std::string text;
  Counted() : Counted("") {}
  explicit Counted(std::string t) : text(std::move(t)) { ++made, ++alive; }
  Counted(const Counted& other) : text(other.text) { ++made, ++alive; }
  Counted(Counted&& other) noexcept : text(std::move(other.text)) { ++made, ++alive; }
  // Assignment replaces the text of an existing object, so neither counter moves.
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
};
int Counted::made = 0;
int Counted::alive = 0;

struct Plain {
  long a = 0;
  int b = 0;
};

static_assert(std::is_trivially_copyable<Optional<Plain>>::value, "an optional record copies as the record does");
static_assert(std::is_trivially_destructible<Optional<Plain>>::value, "and needs no destruction");

TEST(Optional, AMissingValueConstructsNothing) {
  Counted::made = 0;
  const Optional<Counted> missing;
  const Optional<Counted> none = NoValue;
  EXPECT_FALSE(missing.has_value());
  EXPECT_FALSE(none);
  EXPECT_EQ(Counted::made, 0);
}

TEST(Optional, APresentValueLivesAsLongAsItsOptional) {
  Counted::alive = 0;
  {
    // The temporary on the right is gone by the end of the statement, leaving one living value.
    Optional<Counted> a = Counted("a text long enough to need its own storage, not the string's buffer");
    EXPECT_EQ(Counted::alive, 1);
    ASSERT_TRUE(a);
    Optional<Counted> b = a;
    EXPECT_EQ(Counted::alive, 2);
    Optional<Counted> c;
    // Moving takes the text but does not empty b: its moved-from value still counts, hence three.
    c = std::move(b);
    EXPECT_EQ(Counted::alive, 3);
    EXPECT_EQ(c->text, a->text);
    c = Optional<Counted>();  // emptied: its value is gone
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_FALSE(c);
    // Self-assignment must neither drop the value nor lose its text.
    const Optional<Counted>& same = a;
    a = same;
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ((*a).text, "a text long enough to need its own storage, not the string's buffer");
  }
  EXPECT_EQ(Counted::alive, 0);
}

TEST(Optional, ARecordIsReadAndChangedThroughIt) {
  Optional<Plain> plain = Plain{3, 4};
  plain->b = 9;
  EXPECT_EQ(plain.value().a, 3);
  EXPECT_EQ((*plain).b, 9);
  const Optional<Plain> copy = plain;
  EXPECT_EQ(copy->b, 9);
}

}  // namespace
