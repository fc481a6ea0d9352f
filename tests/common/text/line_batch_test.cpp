// The batch test of lines, the unit chosen for this processor and its
// portable twin, against a plain reading of the same bytes a byte at a time:
// every fault of a line's layout at every place of a batch, and every length
// of hour and line end.

#include "line_batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "byte_words.h"
#include "short_decimal.h"

namespace {

using namespace kit::text;

// What the test should find, byte by byte: the lines from the first that
// are the hour's text, one space, d.dddddd and the line end, and their
// loads as lanes.
std::size_t ReferenceLines(const std::string& bytes, const std::vector<std::string>& hours, const std::string& lineEnd,
                           std::vector<std::uint64_t>& loads) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < hours.size(); ++i) {
    const std::string& hour = hours[i];
    if (bytes.compare(at, hour.size(), hour) != 0 || bytes[at + hour.size()] != ' ') return i;
    const std::string load = bytes.substr(at + hour.size() + 1, 8);
    for (std::size_t place = 0; place < 8; ++place) {
      const char c = load[place];
      if (place == 1 ? c != '.' : (c < '0' || c > '9')) return i;
    }
    if (bytes.compare(at + hour.size() + 9, lineEnd.size(), lineEnd) != 0) return i;
    // Lanes: a leading zero, the unit, the six decimals, one a byte from the lowest.
    std::uint64_t lanes = static_cast<std::uint64_t>(load[0] - '0') << 8;
    for (std::size_t place = 2; place < 8; ++place) {
      lanes |= static_cast<std::uint64_t>(load[place] - '0') << (8 * place);
    }
    loads.push_back(lanes);
    at += hour.size() + 9 + lineEnd.size();
  }
  return hours.size();
}

struct Layout {
  BatchLayout layout;
  std::vector<std::string> hours;
};

// The batch from `first` to the end of its decade, at most `lines` lines.
Layout LayoutOf(std::uint64_t first, std::size_t lines, std::size_t lineEndLength) {
  Layout made;
  const std::string text = std::to_string(first);
  std::uint8_t word[8] = {};
  for (std::size_t i = 0; i < text.size(); ++i) word[i] = static_cast<std::uint8_t>(text[i]);
  made.layout.firstHour = LoadLowFirst(word);
  made.layout.hourLength = text.size();
  made.layout.lastDigitUnit = std::uint64_t{1} << (8 * (text.size() - 1));
  made.layout.lines = std::min<std::size_t>(lines, static_cast<std::size_t>(10 - first % 10));
  made.layout.lineEndLength = lineEndLength;
  for (std::size_t i = 0; i < made.layout.lines; ++i) made.hours.push_back(std::to_string(first + i));
  return made;
}

// Both units and the reference on `bytes`: the same count, and the same
// loads of the lines counted.
void ExpectAllAgree(const std::string& bytes, const Layout& made, const std::string& lineEnd) {
  std::vector<std::uint64_t> expected;
  const std::size_t expectedLines = ReferenceLines(bytes, made.hours, lineEnd, expected);
  // The units may look up to 16 bytes beyond the batch.
  std::vector<std::uint8_t> padded(bytes.begin(), bytes.end());
  padded.resize(bytes.size() + 16, 0);
  std::uint64_t chosen[MostBatchLines] = {};
  std::uint64_t portable[MostBatchLines] = {};
  ASSERT_EQ(MatchBatchLines(padded.data(), made.layout, chosen), expectedLines);
  ASSERT_EQ(PortableMatchBatchLines(padded.data(), made.layout, portable), expectedLines);
  for (std::size_t i = 0; i < expectedLines; ++i) {
    EXPECT_EQ(chosen[i], expected[i]) << "line " << i;
    EXPECT_EQ(portable[i], expected[i]) << "line " << i;
  }
}

std::string LinesOf(const Layout& made, const std::string& lineEnd) {
  std::string bytes;
  for (std::size_t i = 0; i < made.hours.size(); ++i) {
    const std::uint64_t load = 1234567 + 7654321 * i;
    const std::string digits = std::to_string(1000000 + load % 9000000);
    bytes += made.hours[i] + " " + digits.substr(0, 1) + "." + digits.substr(1) + lineEnd;
  }
  return bytes;
}

// Each byte of a line changed into a byte that breaks the layout there:
// a digit of the hour, the space, the load's unit, point or a decimal, the
// line end; a batch whose lines all fit is counted whole.
TEST(LineBatch, EveryFaultAtEveryPlaceEndsTheBatchInFrontOfItsLine) {
  const char replacements[] = {'x', ' ', '\t', '\r', '\n', '.', '0', '9', '\x1a', '/', ':', '\0', '\xb0'};
  for (const std::string lineEnd : {"\r\n", "\n"}) {
    for (const std::uint64_t first : {std::uint64_t{1}, std::uint64_t{20}, std::uint64_t{995}, std::uint64_t{123450},
                                      std::uint64_t{9999990}, std::uint64_t{12345670}}) {
      const Layout made = LayoutOf(first, MostBatchLines, lineEnd.size());
      const std::string lines = LinesOf(made, lineEnd);
      SCOPED_TRACE("hours from " + std::to_string(first) + (lineEnd.size() == 2 ? ", CR LF" : ", LF"));
      ExpectAllAgree(lines, made, lineEnd);
      for (std::size_t place = 0; place < lines.size(); ++place) {
        for (const char replacement : replacements) {
          std::string changed = lines;
          changed[place] = replacement;
          SCOPED_TRACE(testing::PrintToString(changed));
          ExpectAllAgree(changed, made, lineEnd);
        }
      }
    }
  }
}

// A batch looks at the lines of its layout and no more: the lines behind
// it, and a layout that is shorter than the decade, count none of theirs.
TEST(LineBatch, ABatchCountsOnlyTheLinesOfItsLayout) {
  for (std::size_t lines = 1; lines <= MostBatchLines; ++lines) {
    const Layout whole = LayoutOf(10, MostBatchLines, 2);
    const Layout made = LayoutOf(10, lines, 2);
    ExpectAllAgree(LinesOf(whole, "\r\n"), made, "\r\n");
  }
  // Another line end than the layout's is a fault of the line.
  const Layout made = LayoutOf(30, MostBatchLines, 1);
  std::uint64_t loads[MostBatchLines];
  const std::string crlf = LinesOf(made, "\r\n");
  std::vector<std::uint8_t> padded(crlf.begin(), crlf.end());
  padded.resize(crlf.size() + 16, 0);
  EXPECT_EQ(MatchBatchLines(padded.data(), made.layout, loads), 0u);
}

}  // namespace
