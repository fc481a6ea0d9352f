// The built checker as a real process: one table of judgements, each run in
// a fresh directory over a stale result file, checking the exit status, the
// result file byte for byte (or its absence) and standard output.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "messages.h"
#include "programs.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

using namespace kit::judgement;
using namespace kit::checker;

// A file in one of the three roles: its bytes, or nothing at all, or a
// directory of that name.
struct Fixture {
  enum class Kind { File, Missing, Directory } kind = Kind::File;
  std::string bytes;
};
Fixture Bytes(std::string bytes) { return {Fixture::Kind::File, std::move(bytes)}; }
const Fixture Missing{Fixture::Kind::Missing, {}};
const Fixture Directory{Fixture::Kind::Directory, {}};

struct Expected {
  int exitStatus;
  std::optional<std::string> resultFile;  // nullopt: no result file
  std::string standardOutput;             // the run-time error line, all 33 bytes
};

std::string Verdict(kit::TextView score, kit::TextView message) {
  return kit::ToString(score) + "\r\n" + kit::ToString(message) + "\r\n";
}
Expected Accepted(kit::TextView score = "10") { return {0, Verdict(score, ""), ""}; }
Expected Rejected(kit::TextView message) { return {0, Verdict("0", message), ""}; }
// The place names the failing statement; test systems and their logs have
// seen these lines for years, so each is pinned whole.
Expected Failed(int code, const char* place) {
  char line[40];
  std::snprintf(line, sizeof line, "Runtime error %03d at %s.\r\n", code, place);
  return {code, std::nullopt, line};
}

struct Case {
  const char* name;
  Fixture input;
  Fixture answer;
  Fixture output;
  Expected expected;
  std::vector<std::string> score = {"10"};  // the fourth argument, or none
};

const std::string ThreeHours = "1 0 3\r\n";
const std::string Answer3 = "1 0.9\r\n2 0.5\r\n3 1\r\n";

std::string RunCase(const Case& c, int& exitStatus, std::optional<std::string>& resultFile) {
  TemporaryDirectory dir;
  auto place = [&](const std::string& name, const Fixture& fixture) {
    if (fixture.kind == Fixture::Kind::File) WriteFile(dir / name, fixture.bytes);
    if (fixture.kind == Fixture::Kind::Directory) std::filesystem::create_directory(dir / name);
    return dir / name;
  };
  std::vector<std::string> command = ProgramCommand(
      "checker", {place("input.txt", c.input), place("answer.txt", c.answer), place("output.txt", c.output)});
  command.insert(command.end(), c.score.begin(), c.score.end());
  WriteFile(dir / "$RESULT$.TXT", "stale verdict\r\n");
  ProcessOptions options;
  options.workingDirectory = dir.path();
  const ProcessResult run = RunProcess(command, options);
  exitStatus = run.exitStatus;
  resultFile.reset();
  if (FileExists(dir / "$RESULT$.TXT")) resultFile = ReadFile(dir / "$RESULT$.TXT");
  return run.output;
}

TEST(CheckerProcess, JudgesEachCase) {
  const std::string tolerance09 = "1 0 1\r\n";
  const Case cases[] = {
      {"identical output", Bytes(ThreeHours), Bytes(Answer3), Bytes(Answer3), Accepted()},
      {"score copied, never parsed", Bytes(ThreeHours), Bytes(Answer3), Bytes(Answer3), Accepted("abc"), {"abc"}},
      {"score missing", Bytes(ThreeHours), Bytes(Answer3), Bytes(Answer3), Accepted(""), {}},
      // No quoting: the quote is a byte of the score, and the blank splits.
      {"quoted score", Bytes(ThreeHours), Bytes(Answer3), Bytes(Answer3), Accepted("\"10"), {"\"10", "x\""}},
      {"rejection scores 0 whatever the score", Bytes(ThreeHours), Bytes(Answer3),
       Bytes("1 0.9\r\n2 0.6\r\n3 1\r\n"), Rejected(WrongLoad), {"abc"}},
      {"third value on a line", Bytes(ThreeHours), Bytes(Answer3), Bytes("1 0.9 0\r\n2 0.5\r\n3 1\r\n"),
       Rejected(ExtraInformationInLine)},
      {"letter after the load, before the hour is looked at", Bytes(ThreeHours), Bytes(Answer3),
       Bytes("7 0.9 x\r\n"), Rejected(ExtraInformationInLine)},
      {"hours numbered from 0", Bytes(ThreeHours), Bytes(Answer3), Bytes("0 0.9\r\n1 0.5\r\n2 1\r\n"),
       Rejected(HourNumberingError)},
      // The hour must be the integer itself: 1 + 2^-62 and 1 - 2^-63 are the
      // nearest 80-bit values of these texts, and neither is 1.
      {"hour a bit above 1", Bytes("1 0 1\r\n"), Bytes("1 0.9\r\n"), Bytes("1.0000000000000000002 0.9\r\n"),
       Rejected(HourNumberingError)},
      {"hour a bit below 1", Bytes("1 0 1\r\n"), Bytes("1 0.9\r\n"), Bytes("0.9999999999999999999 0.9\r\n"),
       Rejected(HourNumberingError)},
      {"load too far", Bytes(tolerance09), Bytes("1 0.9\r\n"), Bytes("1 0.9011\r\n"), Rejected(WrongLoad)},
      {"load at 0.001 is within", Bytes(tolerance09), Bytes("1 0.9\r\n"), Bytes("1 0.901\r\n"), Accepted()},
      // The bits decide at the boundary: 0.90100001 - 0.9 is slightly above
      // the tolerance, 1.00100001 - 1 slightly below.
      {"0.9 against 0.90100001", Bytes(tolerance09), Bytes("1 0.9\r\n"), Bytes("1 0.90100001\r\n"),
       Rejected(WrongLoad)},
      {"1 against 1.00100001", Bytes(tolerance09), Bytes("1 1\r\n"), Bytes("1 1.00100001\r\n"), Accepted()},
      // Against 0 the difference is the load read, so 0.00100001 differs by
      // exactly the tolerance, which is within, on either side; the next
      // 80-bit value up (2^-73 more) is not.
      {"difference exactly the tolerance", Bytes(tolerance09), Bytes("1 0\r\n"), Bytes("1 0.00100001\r\n"),
       Accepted()},
      {"difference exactly the tolerance, the other way", Bytes(tolerance09), Bytes("1 0.00100001\r\n"),
       Bytes("1 0\r\n"), Accepted()},
      {"difference one bit above the tolerance", Bytes(tolerance09), Bytes("1 0\r\n"),
       Bytes("1 0.0010000100000000000001\r\n"), Rejected(WrongLoad)},
      {"extra line after the last hour", Bytes(ThreeHours), Bytes(Answer3), Bytes(Answer3 + "4 0.5\r\n"),
       Rejected(ExtraInformationInOutput)},
      {"extra data after blank lines after the last hour", Bytes(ThreeHours), Bytes(Answer3),
       Bytes(Answer3 + "\r\n \t\r\n\r\n4 0.5\r\n"), Rejected(ExtraInformationInOutput)},
      {"missing line", Bytes(ThreeHours), Bytes(Answer3), Bytes("1 0.9\r\n2 0.5\r\n"), Rejected(HourNumberingError)},
      {"hour written 1.0 and 1e0", Bytes("1 0 2\r\n"), Bytes("1 0.9\r\n2 0.5\r\n"), Bytes("1.0 0.9\r\n2e0 0.5\r\n"),
       Accepted()},
      {"load on the line after its hour", Bytes("1 0 2\r\n"), Bytes("1 0.9\r\n2 0.5\r\n"),
       Bytes("1\r\n0.9\r\n2 0.5\r\n"), Accepted()},
      {"trailing blanks and blank lines", Bytes(ThreeHours), Bytes(Answer3),
       Bytes("1 0.9  \t\r\n2 0.5 \r\n3 1\t\r\n\r\n  \r\n"), Accepted()},
      {"LF-only output with a second line", Bytes(ThreeHours), Bytes(Answer3), Bytes("1 0.9\n2 0.5\n3 1\n"),
       Rejected(ExtraInformationInLine)},
      {"LF-only output of one line", Bytes("1 0 1\r\n"), Bytes("1 0.9\r\n"), Bytes("1 0.9\n"), Accepted()},
      // EndReadLine on the LF-only answer discards the rest of it, so the jury
      // loads from hour 2 on read as 0.
      {"LF-only answer", Bytes(ThreeHours), Bytes("1 0.9\n2 0.5\n3 1\n"),
       Bytes("1 0.9\r\n2 0\r\n3 0.001\r\n"), Accepted()},
      {"1Ah followed by junk", Bytes(ThreeHours), Bytes(Answer3), Bytes(Answer3 + "\x1a" "junk 1 2 3\r\n"),
       Accepted()},
      {"70-character load", Bytes("1 0 1\r\n"), Bytes("1 0.9\r\n"), Bytes("1 0.9" + std::string(66, '0') + "\r\n"),
       Rejected(ExtraInformationInLine)},
      {"70-character load whose first 64 are no number", Bytes("1 0 1\r\n"), Bytes("1 0.9\r\n"),
       Bytes("1 0.9" + std::string(60, '0') + "e00000\r\n"), Failed(106, "0012:002F")},
      {"hour count 0, blank output", Bytes("1 0 0\r\n"), Bytes(""), Bytes(" \r\n\r\n\t"), Accepted()},
      {"hour count 0, any output", Bytes("1 0 0\r\n"), Bytes(""), Bytes("1 0.9\r\n"), Rejected(ExtraInformationInOutput)},
      {"negative hour count", Bytes("1 0 -5\r\n"), Bytes(Answer3), Bytes("\r\n"), Accepted()},
      // The jury's files are taken as they are: a value read at the end of a
      // file is 0, and the jury's hour numbers are never looked at.
      {"empty input file: no hours", Bytes(""), Bytes(Answer3), Bytes("1 0.9\r\n"), Rejected(ExtraInformationInOutput)},
      {"input of two numbers: no hours", Bytes("1 0\r\n"), Bytes(Answer3), Bytes(" \r\n"), Accepted()},
      {"short answer: its missing loads are 0", Bytes(ThreeHours), Bytes("1 0.9\r\n"),
       Bytes("1 0.9\r\n2 0\r\n3 0.0005\r\n"), Accepted()},
      {"answer numbered wrong", Bytes(ThreeHours), Bytes("1 0.9\r\n7 0.5\r\n3 1\r\n"), Bytes(Answer3), Accepted()},
      {"word where a number belongs", Bytes(ThreeHours), Bytes(Answer3), Bytes("1 0.9\r\n2 half\r\n3 1\r\n"),
       Failed(106, "0012:002F")},
      {"word in the answer", Bytes(ThreeHours), Bytes("1 0.9\r\n2 x\r\n"), Bytes(Answer3), Failed(106, "0012:002A")},
      {"word in the input file", Bytes("1 x 3\r\n"), Bytes(Answer3), Bytes(Answer3), Failed(106, "0012:0019")},
      {"loads 1e4932 against -1e4932 overflow", Bytes("1 0 1\r\n"), Bytes("1 1e4932\r\n"), Bytes("1 -1e4932\r\n"),
       Failed(205, "0012:003A")},
      {"load too large to read", Bytes("1 0 1\r\n"), Bytes("1 0.9\r\n"), Bytes("1 1e4998\r\n"), Failed(106, "0012:002F")},
      {"input missing decides first", Missing, Missing, Missing, Failed(2, "0012:0014")},
      {"answer missing", Bytes(ThreeHours), Missing, Missing, Failed(2, "0012:0021")},
      {"output missing", Bytes(ThreeHours), Bytes(Answer3), Missing, Failed(2, "0012:0024")},
      {"input is a directory", Directory, Bytes(Answer3), Bytes(Answer3), Failed(5, "0012:0014")},
      {"answer is a directory", Bytes(ThreeHours), Directory, Bytes(Answer3), Failed(5, "0012:0021")},
      {"output is a directory", Bytes(ThreeHours), Bytes(Answer3), Directory, Failed(5, "0012:0024")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int exitStatus = -1;
    std::optional<std::string> resultFile;
    const std::string output = RunCase(c, exitStatus, resultFile);
    EXPECT_EQ(exitStatus, c.expected.exitStatus);
    EXPECT_EQ(resultFile, c.expected.resultFile);
    EXPECT_EQ(output, c.expected.standardOutput);
  }
}

// The generated test, with a 999-line answer written here, judged in full.
TEST(CheckerProcess, JudgesTheGeneratedTestAtItsRealSize) {
  TemporaryDirectory dir;
  ASSERT_EQ(RunProcess(ProgramCommand("generator"), OutputTo(dir / "input.txt")).exitStatus, 0);
  std::string answer;
  std::string output;
  for (int hour = 1; hour <= 999; ++hour) {
    const std::string load = "0." + std::to_string(100000 + hour * 7);
    answer += std::to_string(hour) + " " + load + "\r\n";
    output += std::to_string(hour) + " " + load + (hour % 2 == 0 ? "1" : "") + "\r\n";
  }
  WriteFile(dir / "answer.txt", answer);
  WriteFile(dir / "output.txt", output);
  std::string wrongLast = output.substr(0, output.rfind("999 ")) + "999 0.5\r\n";
  WriteFile(dir / "wrong.txt", wrongLast);
  ProcessOptions options;
  options.workingDirectory = dir.path();

  EXPECT_EQ(RunProcess(ProgramCommand("checker", {"input.txt", "answer.txt", "output.txt", "100"}), options).exitStatus, 0);
  EXPECT_EQ(ReadFile(dir / "$RESULT$.TXT"), Verdict("100", ""));
  EXPECT_EQ(RunProcess(ProgramCommand("checker", {"input.txt", "answer.txt", "wrong.txt", "100"}), options).exitStatus, 0);
  EXPECT_EQ(ReadFile(dir / "$RESULT$.TXT"), Verdict("0", WrongLoad));
}

}  // namespace
