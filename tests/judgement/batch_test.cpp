// The judgement with batches of lines (a reader of large blocks) against the
// same judgement line by line (a reader of the legacy checker's 128-byte
// blocks), on the same files: every fault that a line of either file can
// have, at every hour of several batches, and the window's end at many
// places. Both must reach the same outcome in every field.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fake_host.h"
#include "io_error.h"
#include "judgement.h"

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::judgement;
using namespace kit::test_support;

std::string Hex(const kit::extended::Extended& value) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", value.exponentField,
                static_cast<unsigned long long>(value.significand));
  return text;
}

std::string Text(const TokenBytes& bytes) {
  std::string text(1, '\'');
  text += kit::ToString(bytes.View());
  text += '\'';
  return text;
}

// Every field of an outcome, as text.
std::string Describe(const Outcome& outcome) {
  if (const auto* accepted = kit::GetIf<Accepted>(&outcome)) return "accepted " + std::to_string(accepted->hourCount);
  if (const auto* r = kit::GetIf<Rejected>(&outcome)) {
    return "rejected " + std::to_string(static_cast<int>(r->check)) + " hour " + std::to_string(r->hour) + "/" +
           std::to_string(r->hourCount) + " line " + std::to_string(r->outputLine) + " " + Text(r->contestantHour) +
           " " + Text(r->contestantLoad) + " " + Text(r->juryLoad) + " " + Hex(r->contestantLoadValue) + " " +
           Hex(r->juryLoadValue) + " " + Hex(r->difference) + " " + Text(r->extraText) + " " +
           std::to_string(r->loadTooLong);
  }
  if (const auto* f = kit::GetIf<JuryFileFault>(&outcome)) {
    return "jury fault " + std::to_string(static_cast<int>(f->fault)) + " file " +
           std::to_string(static_cast<int>(f->file)) + " hour " + std::to_string(f->hour) + " line " +
           std::to_string(f->line) + " " + Text(f->token) + " " + std::to_string(f->numberLength);
  }
  const Failure& f = kit::Get<Failure>(outcome);
  return "failure " + std::to_string(f.code) + " file " + std::to_string(static_cast<int>(f.file)) + " hour " +
         std::to_string(f.hour) + " line " + std::to_string(f.line) + " " + Text(f.token);
}

constexpr int Hours = 45;

std::string LoadOf(int hour) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%06d", hour % 3, (hour * 618033) % 1000000);
  return text;
}

// The lines of hours 1 to Hours with `lineEnd`, the line of hour `at`
// replaced by `line` (empty: no line, and for "END" the file ends there).
std::string Lines(const std::string& lineEnd, int at = 0, const std::string& line = "") {
  std::string bytes;
  for (int hour = 1; hour <= Hours; ++hour) {
    if (hour == at) {
      if (line == "END") break;
      bytes += line;
      continue;
    }
    bytes += std::to_string(hour) + " " + LoadOf(hour) + lineEnd;
  }
  return bytes;
}

// What the line of `hour` is changed into, a fault or a line that only the
// general path takes.
std::vector<std::string> ChangedLines(int hour, const std::string& lineEnd) {
  const std::string h = std::to_string(hour);
  const std::string load = LoadOf(hour);
  const std::string otherEnd = lineEnd == "\n" ? "\r\n" : "\n";
  // The load moved by a thousandth and by a little more, both ways, in its
  // last digits; and written with five decimals or with seven.
  const auto moved = [&](int millionths) {
    const int value = (hour % 3) * 1000000 + (hour * 618033) % 1000000 + millionths;
    char text[16];
    std::snprintf(text, sizeof text, "%d.%06d", value / 1000000, value % 1000000);
    return std::string(text);
  };
  return {
      h + " " + moved(1000) + lineEnd,  h + " " + moved(-1000) + lineEnd, h + " " + moved(1001) + lineEnd,
      h + " " + moved(-1001) + lineEnd, h + " " + load.substr(0, 7) + lineEnd,
      h + " " + load + "0" + lineEnd,   std::to_string(hour + 1) + " " + load + lineEnd,
      h + " " + load + " 7" + lineEnd,  h + " " + load + otherEnd,
      h + "\t" + load + lineEnd,        h + " " + load + " " + lineEnd,
      h + "  " + load + lineEnd,        h + lineEnd + load + lineEnd,
      "0" + h + " " + load + lineEnd,   h + " " + load + "\x1a",
      h + " " + load,                   "END",
      "",
  };
}

Outcome Judge(FakeHost& host, const std::string& answer, const std::string& output, ReaderOptions options,
              std::size_t chunk, JuryFiles juryFiles) {
  host.Reset();
  host.files["in"] = "1 0 " + std::to_string(Hours) + "\r\n";
  host.files["ans"] = answer;
  host.files["out"] = output;
  host.readChunk = chunk;
  Outcome outcome = Judgement("in", "ans", "out", options, ExtraText::Kept, juryFiles).Run();
  IoErrorCode = 0;
  return outcome;
}

TEST(JudgementInBatches, EveryLineJudgesAsTheGeneralPathJudgesIt) {
  FakeHost host;
  for (const LineEndRule rule : {LineEndRule::CarriageReturnOrLineFeed, LineEndRule::CarriageReturn}) {
    for (const std::string lineEnd : {"\r\n", "\n"}) {
      const ReaderOptions lineByLine{rule, 128, ByteOrderMark::Data};
      const ReaderOptions inBatches{rule, 65536, ByteOrderMark::Data};
      const std::string lines = Lines(lineEnd);
      for (int hour = 1; hour <= Hours; ++hour) {
        for (const std::string& changed : ChangedLines(hour, lineEnd)) {
          const std::string faulty = Lines(lineEnd, hour, changed);
          SCOPED_TRACE("hour " + std::to_string(hour) + ": " + testing::PrintToString(changed));
          for (const JuryFiles juryFiles : {JuryFiles::Checked, JuryFiles::Unchecked}) {
            for (const bool inTheOutput : {true, false}) {
              const std::string& answer = inTheOutput ? lines : faulty;
              const std::string& output = inTheOutput ? faulty : lines;
              const std::string expected = Describe(Judge(host, answer, output, lineByLine, SIZE_MAX, juryFiles));
              // Reads of a few bytes end the window at many places of a batch.
              for (const std::size_t chunk : {SIZE_MAX, std::size_t{97}, std::size_t{211}}) {
                EXPECT_EQ(Describe(Judge(host, answer, output, inBatches, chunk, juryFiles)), expected)
                    << (inTheOutput ? "in the output" : "in the answer") << ", reads of " << chunk;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
