// The batch test of lines that the build chose for this processor against
// its portable twin, on a batch of well-formed lines with the fuzzer's
// changes: both must count the same lines and give the same loads for them.
// The input's first bytes are the layout (the first hour, the lines, the
// line end), every pair behind them a change: a place in the batch and the
// byte put there. So every fault of a line's layout reaches every place of
// a batch from a short input.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "byte_words.h"
#include "fuzz_bytes.h"
#include "fuzz_failure.h"
#include "line_batch.h"

namespace {

using namespace kit::text;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  // An hour of 1 to 8 digits, the batch from it to its decade's end or
  // shorter.
  const std::uint64_t hour = 1 + bytes.Unsigned(4) % 99999999;
  const std::string text = std::to_string(hour);
  BatchLayout layout;
  std::uint8_t word[8] = {};
  for (std::size_t i = 0; i < text.size(); ++i) word[i] = static_cast<std::uint8_t>(text[i]);
  layout.firstHour = LoadLowFirst(word);
  layout.hourLength = text.size();
  layout.lastDigitUnit = std::uint64_t{1} << (8 * (text.size() - 1));
  const std::size_t decade = MostBatchLines - hour % 10;
  layout.lines = 1 + bytes.Byte() % decade;
  layout.lineEndLength = 1 + bytes.Byte() % 2;

  std::string lines;
  std::uint64_t load = bytes.Unsigned(4);
  for (std::size_t i = 0; i < layout.lines; ++i) {
    char line[32];
    load = load * 6364136223846793005u + 1442695040888963407u;
    const auto millionths = static_cast<unsigned>(load >> 40) % 10000000;
    std::snprintf(line, sizeof line, "%llu %u.%06u%s", static_cast<unsigned long long>(hour + i), millionths / 1000000,
                  millionths % 1000000, layout.lineEndLength == 2 ? "\r\n" : "\n");
    lines += line;
  }
  // The changes, each at a place of the batch or of the 16 bytes behind it.
  const std::string_view changes = bytes.Rest();
  std::vector<std::uint8_t> padded(lines.begin(), lines.end());
  padded.resize(lines.size() + 16, 0);
  for (std::size_t i = 0; i + 1 < changes.size(); i += 2) {
    padded[static_cast<std::uint8_t>(changes[i]) % padded.size()] = static_cast<std::uint8_t>(changes[i + 1]);
  }

  std::uint64_t chosen[MostBatchLines] = {};
  std::uint64_t portable[MostBatchLines] = {};
  const std::size_t chosenLines = MatchBatchLines(padded.data(), layout, chosen);
  const std::size_t portableLines = PortableMatchBatchLines(padded.data(), layout, portable);
  const std::string shown(padded.begin(), padded.end());
  Require(chosenLines == portableLines, "the chosen unit counts %zu lines, the portable twin %zu, in \"%s\"",
          chosenLines, portableLines, Printable(shown).c_str());
  Require(chosenLines <= layout.lines, "%zu lines counted of a batch of %zu", chosenLines, layout.lines);
  for (std::size_t i = 0; i < chosenLines; ++i) {
    Require(chosen[i] == portable[i], "line %zu: the chosen unit gives the load %016llx, the portable twin %016llx", i,
            static_cast<unsigned long long>(chosen[i]), static_cast<unsigned long long>(portable[i]));
  }
  return 0;
}
