// How the command line is split into words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arguments.h"

namespace {

using namespace kit::runtime;

std::vector<std::string> Words(const std::vector<const char*>& argv, int upTo) {
  std::vector<const char*> full{"program"};
  full.insert(full.end(), argv.begin(), argv.end());
  SetCommandLine(static_cast<int>(full.size()), full.data());
  std::vector<std::string> words;
  for (int n = 1; n <= upTo; ++n) words.push_back(kit::ToString(Argument(n)));
  return words;
}

using W = std::vector<std::string>;

TEST(Argument, SplitsTheJoinedCommandLineAtBytesUpTo20h) {
  const struct {
    std::vector<const char*> argv;
    W words;
  } cases[] = {
      {{"in.txt", "ans.txt", "out.txt", "10"}, {"in.txt", "ans.txt", "out.txt", "10", ""}},
      {{}, {"", ""}},
      // Blanks and TABs inside one process argument split it; several of
      // them, or some in front, change nothing.
      {{"  in.txt\t\tans.txt ", "out.txt"}, {"in.txt", "ans.txt", "out.txt", ""}},
      // No quoting: the quote characters stay with their words.
      {{"\"a b\"", "c"}, {"\"a", "b\"", "c"}},
      {{"back\\slash", "\x01" "ctl\x1f" "x"}, {"back\\slash", "ctl", "x"}},
      // Bytes 7Fh and above are word bytes.
      {{"\x7f\x80\xff"}, {"\x7f\x80\xff", ""}},
      // An empty process argument leaves no word of its own.
      {{"", "a"}, {"a", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Words(c.argv, static_cast<int>(c.words.size())), c.words);
  }
}

TEST(Argument, KeepsLongNamesWhole) {
  const std::string longName = "/tmp/" + std::string(300, 'n') + "/output.txt";
  const W words = Words({longName.c_str(), "10"}, 2);
  EXPECT_EQ(words[0], longName);
  EXPECT_EQ(words[1], "10");
}

// Hosts that hand over the whole command line: the program's name is cut
// off, and the rest is split under the same rule as a joined one.
TEST(Argument, TakesTheTextAfterTheProgramNameOfAWholeCommandLine) {
  const struct {
    const char* whole;
    const char* after;
    W words;
  } cases[] = {
      {"checker.exe in.txt ans.txt", " in.txt ans.txt", {"in.txt", "ans.txt", ""}},
      {"checker.exe", "", {""}},
      {"checker.exe\tin.txt", "\tin.txt", {"in.txt", ""}},
      // A quoted name may hold blanks; quotes after the name are word bytes.
      {"\"C:\\Test System\\checker.exe\" in.txt \"a b\"", " in.txt \"a b\"", {"in.txt", "\"a", "b\"", ""}},
      // The name runs on behind its closing quote up to a blank.
      {"\"check er\"x.exe 10", " 10", {"10", ""}},
      {"\"check.exe\"10", "", {""}},
      // Only blanks behind the name: no words.
      {"c  ", "  ", {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.whole);
    EXPECT_EQ(TextAfterProgramName(c.whole), c.after);
    SetCommandLine(std::string_view(c.whole));
    std::vector<std::string> words;
    for (int n = 1; n <= static_cast<int>(c.words.size()); ++n) words.push_back(kit::ToString(Argument(n)));
    EXPECT_EQ(words, c.words);
  }
}

}  // namespace
