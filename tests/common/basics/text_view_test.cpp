// The text view against the standard's string, built in C++14 like the
// programs: for each text and each question the same answer as the
// string's, whose members the view's mirror.

#include "text_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::TextView;

// Texts with the cases that matter: empty, one byte, a NUL inside, bytes
// above 7Fh (which order as unsigned), a part that repeats.
const std::string Texts[] = {"", "a", "ab", std::string("a\0b", 3), "\xE2\x80\x8B" "x", "abab", "ba", "\x7F", "\x80"};

TEST(TextView, AnswersAsTheStandardViewDoes) {
  for (const std::string& text : Texts) {
    const TextView view = text;
    const std::string& reference = text;
    SCOPED_TRACE("text of " + std::to_string(text.size()) + " bytes");
    EXPECT_EQ(view.size(), reference.size());
    EXPECT_EQ(view.empty(), reference.empty());
    for (std::size_t at = 0; at <= text.size() + 1; ++at) {
      for (std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, TextView::npos}) {
        const TextView part = view.substr(at, count);
        const std::string expected = at <= reference.size() ? reference.substr(at, count) : std::string();
        EXPECT_EQ(kit::ToString(part), expected);
      }
      EXPECT_EQ(view.find('b', at), reference.find('b', at));
      EXPECT_EQ(view.find("ab", at), reference.find("ab", at));
      EXPECT_EQ(view.find("", at), reference.find("", at));
    }
    for (const std::string& other : Texts) {
      EXPECT_EQ(view == TextView(other), reference == other);
      EXPECT_EQ(view != TextView(other), reference != other);
      EXPECT_EQ(view < TextView(other), reference < other);
      EXPECT_EQ(view.starts_with(other), reference.substr(0, other.size()) == other);
      EXPECT_EQ(view.ends_with(other),
                other.size() <= reference.size() && reference.substr(reference.size() - other.size()) == other);
    }
  }
}

TEST(TextView, ALiteralEndsAtItsFirstNulAndAPairKeepsEveryByte) {
  constexpr TextView literal = "ab";
  static_assert(literal.size() == 2 && literal == "ab" && literal[1] == 'b', "a literal is read while compiling");
  EXPECT_EQ(TextView("a\0b").size(), 1u);
  EXPECT_EQ(TextView("a\0b", 3).size(), 3u);
  EXPECT_NE(TextView("a\0b", 3), TextView("a\0c", 3));
}

TEST(TextView, PrefixAndSuffixAreDroppedInPlace) {
  TextView view = "--flag=";
  view.remove_prefix(2);
  view.remove_suffix(1);
  EXPECT_EQ(view, "flag");
  EXPECT_EQ(kit::ToString(view), "flag");
  std::string joined = "a ";
  kit::Append(joined, view);
  EXPECT_EQ(joined, "a flag");
}

}  // namespace
