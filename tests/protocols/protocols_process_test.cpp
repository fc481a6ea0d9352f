// The protocol programs driven as their test systems drive them: the
// argument order, the output on standard input for checker-clics and in
// fixed files for checker-syzoj, the report, feedback, score and message
// files, the exit statuses and the standard streams, each read as its
// system reads it; and the judgement table through every protocol, each
// acceptance held against the legacy checker's on the same bytes with every
// lone LF made CR LF.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bytes_in_hex.h"
#include "host.h"
#include "lone_line_feeds.h"
#include "programs.h"
#include "run_process.h"

namespace {

using namespace kit::host;

// Starts the protocol programs and the legacy checker as child processes in a temporary directory
// and compares what they leave behind with fixed expectations. A test writes its files there,
// RunProgram runs one program on them and returns a Ran, and the test checks that along with the
// files the program wrote. The table test writes each Case twice, first with CR LF for the legacy
// checker and then as given, and the status functions turn one Expect into each protocol's own
// number. Runs within a test share one directory, so a file left by an earlier run has to be
// removed or replaced before a check may rely on it.
enum class Expect { Accepted, WrongAnswer, PresentationError, JudgeFailure };

// One row of the judgement table. A file that is nullopt does not exist at all, while an empty
// string is a file of zero bytes; the rows "output missing" and "empty output" try the two
// separately.
struct Case {
  const char* name;
  std::optional<std::string> input;
  std::optional<std::string> answer;
  std::optional<std::string> output;  // nullopt: missing
  Expect expect;
};

// The three files of `c` in `dir`, a missing one left out.
void Place(const TemporaryDirectory& dir, const Case& c, bool legacyLineEnds) {
  // The old file is removed even when a new one follows, because a row with nullopt would
  // otherwise find the file of the row before it. Removing a name that does not exist is no error
  // for std::filesystem::remove.
  const auto put = [&](const char* name, const std::optional<std::string>& bytes) {
    std::filesystem::remove(dir / name);
    if (bytes) WriteFile(dir / name, legacyLineEnds ? WithCarriageReturns(*bytes) : *bytes);
  };
  put("in.txt", c.input);
  put("ans.txt", c.answer);
  put("out.txt", c.output);
}

// Leaves the three files in their CR LF form, so a caller that wants the bytes as the table has
// them must call Place again afterwards.
bool LegacyAccepts(const TemporaryDirectory& dir, const Case& c) {
  Place(dir, c, true);
  // The verdict file of the previous row has to go first; if the checker then wrote none, an old
  // acceptance would be taken for this row's.
  std::filesystem::remove(dir / "$RESULT$.TXT");
  const Ran run = RunProgram(dir, "checker", {"in.txt", "ans.txt", "out.txt", "1"});
  // Acceptance needs both signs, the exit status 0 and exactly these bytes in the result file. Any
  // other ending counts as not accepted, whatever its cause, so a row expecting a wrong answer and
  // one expecting a judge failure look alike here.
  return run.status == 0 && ReadFile(dir / "$RESULT$.TXT") == "1\r\n\r\n";
}

// What each program gives for each expectation, as its system reads it:
// the exit statuses, checker-cms's standard output, and the verdicts of the
// four systems that tell fewer of them ("AC", "WA" or "SE", a system error)
// with whether HUSTOJ's message names the jury first.
struct Seen {
  int testlib;
  int ejudge;
  int cms;
  const char* cmsOutput;
  int clics;
  const char* sio2;
  const char* hustoj;
  bool hustojNamesTheJury;
  const char* lemon;
  const char* syzoj;
  const char* dmoj;
  const char* uoj;  // UOJ's score: "AC" for 100, "WA" for less
  bool uojNamesTheJury;
  const char* boca;  // "PE" a presentation error
  const char* judgels;
  const char* hoj;
};
constexpr Seen SeenFor[] = {
    // Expect::Accepted
    {.testlib = 0, .ejudge = 0, .cms = 0, .cmsOutput = "1.0\n", .clics = 42, .sio2 = "AC", .hustoj = "AC",
     .hustojNamesTheJury = false, .lemon = "AC", .syzoj = "AC", .dmoj = "AC", .uoj = "AC", .uojNamesTheJury = false,
     .boca = "AC", .judgels = "AC", .hoj = "AC"},
    // Expect::WrongAnswer
    {.testlib = 1, .ejudge = 5, .cms = 0, .cmsOutput = "0.0\n", .clics = 43, .sio2 = "WA", .hustoj = "WA",
     .hustojNamesTheJury = false, .lemon = "WA", .syzoj = "WA", .dmoj = "WA", .uoj = "WA", .uojNamesTheJury = false,
     .boca = "WA", .judgels = "WA", .hoj = "WA"},
    // Expect::PresentationError
    {.testlib = 2, .ejudge = 4, .cms = 0, .cmsOutput = "0.0\n", .clics = 43, .sio2 = "WA", .hustoj = "WA",
     .hustojNamesTheJury = false, .lemon = "WA", .syzoj = "WA", .dmoj = "WA", .uoj = "WA", .uojNamesTheJury = false,
     .boca = "PE", .judgels = "WA", .hoj = "PE"},
    // Expect::JudgeFailure: a system error where the system has one; HUSTOJ
    // and UOJ, which have none, show a wrong answer with the jury named
    // first.
    {.testlib = 3, .ejudge = 6, .cms = 1, .cmsOutput = "", .clics = 1, .sio2 = "SE", .hustoj = "WA",
     .hustojNamesTheJury = true, .lemon = "SE", .syzoj = "SE", .dmoj = "SE", .uoj = "WA", .uojNamesTheJury = true,
     .boca = "SE", .judgels = "SE", .hoj = "SE"},
};

// What a system makes of a run, in its own terms: "AC", "WA" or "SE" (a
// system error of the judging), and what it shows as the message.
struct Reading {
  std::string verdict;
  std::string message;
};

// The lines of `text`, the last one's line end optional.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The integer a system reads from `text`, a line of decimal digits; -1 for
// anything else.
int IntegerIn(const std::string& text) {
  const std::string digits = !text.empty() && text.back() == '\n' ? text.substr(0, text.size() - 1) : text;
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoi(digits);
}

// SIO2: a status of 2 or more is a checker error; otherwise line 1 OK is
// accepted, line 2 the comment, cut at 1024 bytes, and line 3 the score in
// percent (or a fraction), empty meaning 100.
Reading AsSio2ReadsIt(const Ran& run) {
  if (run.status >= 2) return {"SE", run.standardError};
  const std::vector<std::string> lines = Lines(run.standardOutput);
  const std::string comment = lines.size() > 1 ? lines[1].substr(0, 1024) : std::string();
  if (lines.empty() || lines[0] != "OK") return {"WA", comment};
  const std::string score = lines.size() > 2 ? lines[2] : std::string();
  return {score.empty() || score == "100" ? "AC" : "WA", comment};
}

// HUSTOJ: status 0 is accepted, anything else a wrong answer; standard error
// goes to the diff file, standard output is Hydro's message.
Reading AsHustojReadsIt(const Ran& run) {
  EXPECT_EQ(run.standardOutput, run.standardError) << "the message goes to both streams";
  return {run.status == 0 ? "AC" : "WA", run.standardOutput};
}

// Lemon, as Hydro runs it: a non-zero status is a system error; the score
// file's integer, equal to the full score, is accepted.
Reading AsLemonReadsIt(const Ran& run, const TemporaryDirectory& dir, int fullScore) {
  if (run.status != 0) return {"SE", ReadFile(dir / "message.txt")};
  return {IntegerIn(ReadFile(dir / "score.txt")) == fullScore ? "AC" : "WA", ReadFile(dir / "message.txt")};
}

// SYZOJ, as Hydro runs it: a non-zero status is a system error; standard
// output is the score, 100 accepted; standard error the message.
Reading AsSyzojReadsIt(const Ran& run) {
  if (run.status != 0) return {"SE", run.standardError};
  return {IntegerIn(run.standardOutput) == 100 ? "AC" : "WA", run.standardError};
}

// DMOJ, a bridged checker of the default type: 0 accepted, 1 a wrong
// answer, anything else an internal error; the feedback is standard output,
// of which the site keeps 50 characters (here bytes, which the program
// never goes beyond).
Reading AsDmojReadsIt(const Ran& run) {
  const std::string feedback = run.standardOutput.substr(0, 50);
  if (run.status == 0) return {"AC", feedback};
  return {run.status == 1 ? "WA" : "SE", feedback};
}

// UOJ: the exit status is not read; standard error's first word is ok for
// 100, points d for round(100 d), anything else 0, and its first 100
// characters are shown.
Reading AsUojReadsIt(const Ran& run) {
  const std::string& error = run.standardError;
  int score = 0;
  if (error.rfind("ok", 0) == 0 && (error.size() == 2 || error[2] == ' ' || error[2] == '\n')) {
    score = 100;
  } else if (error.rfind("points ", 0) == 0) {
    score = static_cast<int>(std::lround(100 * std::strtod(error.c_str() + 7, nullptr)));
  }
  return {score == 100 ? "AC" : "WA", error.substr(0, 100)};
}

// BOCA: both streams in one file, whose last line, cut at 200 characters,
// is the answer's text; exit 4 accepted, 5 a presentation error, 6 a wrong
// answer, anything else "contact staff". The program writes standard error
// alone, so that the order in which the two streams meet in the file cannot
// change the last line.
Reading AsBocaReadsIt(const Ran& run) {
  EXPECT_EQ(run.standardOutput, "") << "one stream alone";
  const std::vector<std::string> lines = Lines(run.standardError);
  const std::string last = lines.empty() ? std::string() : lines.back().substr(0, 200);
  switch (run.status) {
    case 4: return {"AC", last};
    case 5: return {"PE", last};
    case 6: return {"WA", last};
    default: return {"SE", last};
  }
}

// Judgels' custom scorer: a non-zero exit is an error; standard output's
// line 1 AC or WA, line 2 the feedback.
Reading AsJudgelsReadsIt(const Ran& run) {
  const std::vector<std::string> lines = Lines(run.standardOutput);
  const std::string feedback = lines.size() > 1 ? lines[1] : std::string();
  if (run.status != 0 || lines.empty()) return {"SE", run.standardError};
  if (lines[0] == "AC") return {"AC", feedback};
  return {lines[0] == "WA" ? "WA" : "SE", feedback};
}

// HOJ: 0 or 100 accepted, 101 a presentation error, 102 a wrong answer, 103
// an error of the judging; the message is standard error.
Reading AsHojReadsIt(const Ran& run) {
  switch (run.status) {
    case 0:
    case 100: return {"AC", run.standardError};
    case 101: return {"PE", run.standardError};
    case 102: return {"WA", run.standardError};
    case 103: return {"SE", run.standardError};
    default: ADD_FAILURE() << "HOJ would read standard error as testlib's, status " << run.status;
  }
  return {"SE", run.standardError};
}

// checker-syzoj's files, as the system leaves them in the working folder.
void PlaceForSyzoj(const TemporaryDirectory& dir) {
  const auto copy = [&](const char* from, const char* to) {
    std::filesystem::remove(dir / to);
    if (FileExists(dir / from)) WriteFile(dir / to, ReadFile(dir / from));
  };
  copy("in.txt", "input");
  copy("ans.txt", "answer");
  copy("out.txt", "user_out");
  WriteFile(dir / "code", "int main() {}\n");
}

// The third number is the count of hours, which is why the matching answer has three lines, each
// an hour number and its load.
const std::string Three = "1 0 3\n";
const std::string Answer = "1 0.9\n2 0.5\n3 1\n";

TEST(ProtocolsProcess, JudgeTheTableAsTheLegacyCheckerDoes) {
  const Case cases[] = {
      {"identical, CR LF", "1 0 3\r\n", "1 0.9\r\n2 0.5\r\n3 1\r\n", "1 0.9\r\n2 0.5\r\n3 1\r\n", Expect::Accepted},
      {"identical, LF", Three, Answer, Answer, Expect::Accepted},
      {"LF answer, CR LF output", Three, Answer, "1 0.9\r\n2 0.5\r\n3 1\r\n", Expect::Accepted},
      {"CR alone, trailing blanks, blank lines", Three, Answer, "1 0.9 \t\r2 0.5\n\n3 1\r\n \n\n", Expect::Accepted},
      {"load on the line after its hour", Three, Answer, "1\n0.9\n2 0.5\n3 1\n", Expect::Accepted},
      {"1Ah, then anything", Three, Answer, Answer + "\x1a" "junk\n", Expect::Accepted},
      {"no hours, blank output", "1 0 0\n", "", " \n\n", Expect::Accepted},
      {"0.001 away is within", Three, Answer, "1 0.901\n2 0.5\n3 1\n", Expect::Accepted},
      {"1 against 1.00100001", Three, Answer, "1 0.9\n2 0.5\n3 1.00100001\n", Expect::Accepted},
      {"0.9 against 0.90100001", Three, Answer, "1 0.90100001\n2 0.5\n3 1\n", Expect::WrongAnswer},
      {"wrong load", Three, Answer, "1 0.9\n2 0.5015\n3 1\n", Expect::WrongAnswer},
      {"wrong hour number", Three, Answer, "1 0.9\n3 0.5\n3 1\n", Expect::WrongAnswer},
      {"loads that overflow", "1 0 1\n", "1 1e4932\n", "1 -1e4932\n", Expect::WrongAnswer},
      {"extra value on a line", Three, Answer, "1 0.9\n2 0.5 0\n3 1\n", Expect::PresentationError},
      {"70-character load", "1 0 1\n", "1 0.9\n", "1 0.9" + std::string(66, '0') + "\n", Expect::PresentationError},
      {"extra line after the last hour", Three, Answer, Answer + "4 0.5\n", Expect::PresentationError},
      {"output ends early", Three, Answer, "1 0.9\n2 0.5\n", Expect::PresentationError},
      {"empty output", Three, Answer, "", Expect::PresentationError},
      {"word for a load", Three, Answer, "1 0.9\n2 half\n3 1\n", Expect::PresentationError},
      {"output missing", Three, Answer, std::nullopt, Expect::PresentationError},
      {"word in the answer", Three, "1 0.9\n2 x\n3 1\n", Answer, Expect::JudgeFailure},
      {"word in the input", "1 x 3\n", Answer, Answer, Expect::JudgeFailure},
      {"input missing", std::nullopt, Answer, Answer, Expect::JudgeFailure},
      {"answer missing", Three, std::nullopt, Answer, Expect::JudgeFailure},
  };
  TemporaryDirectory dir;
  std::filesystem::create_directory(dir / "feedback");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool legacyAccepts = LegacyAccepts(dir, c);
    EXPECT_EQ(legacyAccepts, c.expect == Expect::Accepted) << "the table disagrees with the legacy checker";

    const Seen& seen = SeenFor[static_cast<int>(c.expect)];
    Place(dir, c, false);
    EXPECT_EQ(RunProgram(dir, "checker-testlib", {"in.txt", "out.txt", "ans.txt"}).status, seen.testlib);
    EXPECT_EQ(RunProgram(dir, "checker-ejudge", {"in.txt", "out.txt", "ans.txt"}).status, seen.ejudge);
    const Ran cms = RunProgram(dir, "checker-cms", {"in.txt", "ans.txt", "out.txt"});
    EXPECT_EQ(cms.status, seen.cms);
    EXPECT_EQ(cms.standardOutput, seen.cmsOutput);
    // The clics protocol has no output file to miss.
    if (c.output) {
      const Ran clics = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", "feedback"}, *c.output);
      EXPECT_EQ(clics.status, seen.clics);
      EXPECT_EQ(clics.standardOutput, "");
    }
    EXPECT_EQ(AsSio2ReadsIt(RunProgram(dir, "checker-sio2", {"in.txt", "out.txt", "ans.txt"})).verdict, seen.sio2);
    const Reading hustoj = AsHustojReadsIt(RunProgram(dir, "checker-hustoj", {"in.txt", "ans.txt", "out.txt"}));
    EXPECT_EQ(hustoj.verdict, seen.hustoj);
    EXPECT_EQ(hustoj.message.rfind("jury error, not the submission's", 0) == 0, seen.hustojNamesTheJury)
        << hustoj.message;
    const Ran lemon = RunProgram(dir, "checker-lemon", {"in.txt", "out.txt", "ans.txt", "7", "score.txt", "message.txt"});
    EXPECT_EQ(AsLemonReadsIt(lemon, dir, 7).verdict, seen.lemon);
    PlaceForSyzoj(dir);
    EXPECT_EQ(AsSyzojReadsIt(RunProgram(dir, "checker-syzoj", {})).verdict, seen.syzoj);
    EXPECT_EQ(AsDmojReadsIt(RunProgram(dir, "checker-dmoj", {"in.txt", "out.txt", "ans.txt"})).verdict, seen.dmoj);
    const Reading uoj = AsUojReadsIt(RunProgram(dir, "checker-uoj", {"in.txt", "out.txt", "ans.txt"}));
    EXPECT_EQ(uoj.verdict, seen.uoj);
    EXPECT_EQ(uoj.message.rfind("points 0 jury error, not the submission's", 0) == 0, seen.uojNamesTheJury)
        << uoj.message;
    EXPECT_EQ(AsBocaReadsIt(RunProgram(dir, "checker-boca", {"out.txt", "ans.txt", "in.txt"})).verdict, seen.boca);
    EXPECT_EQ(AsJudgelsReadsIt(RunProgram(dir, "checker-judgels", {"in.txt", "ans.txt", "out.txt"})).verdict,
              seen.judgels);
    EXPECT_EQ(AsHojReadsIt(RunProgram(dir, "checker-hoj", {"in.txt", "out.txt", "ans.txt"})).verdict, seen.hoj);
  }
}

// The contestant's output is second for testlib and ejudge, third for cms:
// swapped, the same files judge otherwise, because the answer is never
// examined for extra data.
TEST(ProtocolsProcess, ArgumentOrderOfEachProtocol) {
  TemporaryDirectory dir;
  // One hour is announced, so the second line of long.txt is extra data. As the output it is a
  // presentation error (2, 4, or the score 0.0); as the answer it is never looked at and short.txt
  // is accepted.
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "short.txt", "1 0.5\n");
  WriteFile(dir / "long.txt", "1 0.5\n2 0.5\n");
  EXPECT_EQ(RunProgram(dir, "checker-testlib", {"in.txt", "long.txt", "short.txt"}).status, 2);
  EXPECT_EQ(RunProgram(dir, "checker-testlib", {"in.txt", "short.txt", "long.txt"}).status, 0);
  EXPECT_EQ(RunProgram(dir, "checker-ejudge", {"in.txt", "long.txt", "short.txt"}).status, 4);
  EXPECT_EQ(RunProgram(dir, "checker-cms", {"in.txt", "short.txt", "long.txt"}).standardOutput, "0.0\n");
  EXPECT_EQ(RunProgram(dir, "checker-cms", {"in.txt", "long.txt", "short.txt"}).standardOutput, "1.0\n");
}

// testlib's form: standard error and a plain report start with its verdict
// word; the XML report names the outcome, escapes only & < > " and ends
// with a line end.
TEST(ProtocolsProcess, TestlibVerdictWordsAndReportFile) {
  TemporaryDirectory dir;
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "ans.txt", "1 0.5\n");
  const struct {
    const char* output;
    const char* answer;
    int status;
    const char* message;  // on standard error and in the plain report
    const char* xml;      // between the declaration and the end
  } cases[] = {
      {"1 0.5\n", "1 0.5\n", 0, "ok the 1 hour, its load within 0.00100001 of the jury's",
       "<result outcome = \"accepted\">the 1 hour, its load within 0.00100001 of the jury's</result>"},
      {"1 0.502\n", "1 0.5\n", 1,
       "wrong answer hour 1 on line 1: load `0.502` against the jury's `0.5`, difference 0.002 over the tolerance "
       "0.00100001",
       "<result outcome = \"wrong-answer\">hour 1 on line 1: load `0.502` against the jury's `0.5`, difference 0.002 "
       "over the tolerance 0.00100001</result>"},
      {"1 0.5 <a&\"b'>\n", "1 0.5\n", 2, "wrong output format hour 1 on line 1: extra text `<a&\"b'>` after the load",
       "<result outcome = \"presentation-error\">hour 1 on line 1: extra text `&lt;a&amp;&quot;b'&gt;` after the "
       "load</result>"},
      {"1 0.5\n", "1 half\n", 3, "FAIL the answer file `ans.txt` on line 1 (hour 1): `half` is no valid number",
       "<result outcome = \"fail\">the answer file `ans.txt` on line 1 (hour 1): `half` is no valid number</result>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    WriteFile(dir / "out.txt", c.output);
    WriteFile(dir / "ans.txt", c.answer);
    Ran run = RunProgram(dir, "checker-testlib", {"in.txt", "out.txt", "ans.txt"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.standardError, std::string(c.message) + "\n");
    EXPECT_EQ(run.standardOutput, "");
    run = RunProgram(dir, "checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(ReadFile(dir / "report.txt"), std::string(c.message) + "\n");
    run = RunProgram(dir, "checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.xml", "-appes"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.standardError, std::string(c.message) + "\n");
    EXPECT_EQ(ReadFile(dir / "report.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>" + std::string(c.xml) + "\n");
  }

  // A report file that cannot be written is the judge's failure, and
  // standard error says so first, once, with the judgement behind it.
  WriteFile(dir / "ans.txt", "1 0.5\n");
  const Ran run = RunProgram(dir, "checker-testlib", {"in.txt", "out.txt", "ans.txt", "no/such/dir/report.txt"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.standardError,
            "FAIL cannot write the report file `no/such/dir/report.txt` (code 3), after the judgement: ok the 1 hour, "
            "its load within 0.00100001 of the jury's\n");
}

// The jury reads judgemessage.txt, the team teammessage.txt, which holds
// none of the jury's data.
TEST(ProtocolsProcess, ClicsReadsStandardInputAndWritesOnlyItsFeedbackDirectory) {
  TemporaryDirectory dir;
  const std::string feedback = dir / "feedback dir";
  std::filesystem::create_directory(feedback);
  WriteFile(dir / "in.txt", "1 0 2\n");
  WriteFile(dir / "ans.txt", "1 0.5\n2 0.25\n");
  Ran run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", feedback, "ignored", "words"},
                       "1 0.5\n2 0.2512\n");
  EXPECT_EQ(run.status, 43);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"),
            "wrong answer: hour 2 on line 2: load `0.2512` against the jury's `0.25`, difference 0.0012 over the "
            "tolerance 0.00100001\n");
  EXPECT_EQ(ReadFile(feedback + "/teammessage.txt"),
            "wrong answer: hour 2 on line 2: load `0.2512` is more than 0.00100001 from the jury's\n");

  run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", feedback}, "1 0.5\n2 0.25 x\n");
  EXPECT_EQ(run.status, 43);
  EXPECT_EQ(ReadFile(feedback + "/teammessage.txt"), "presentation error: hour 2 on line 2: extra text `x` after the load\n");

  run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", feedback + "/"}, "1 0.5\n2 0.25\n");
  EXPECT_EQ(run.status, 42);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), "accepted: all 2 hours, every load within 0.00100001 of the jury's\n");
  EXPECT_EQ(ReadFile(feedback + "/teammessage.txt"), "accepted: every load within 0.00100001 of the jury's\n");

  // A judge failure: status 1, the message in the feedback file and on
  // standard error; nothing for the team, and no older run's message either.
  WriteFile(dir / "ans.txt", "1 0.5\n2 zero\n");
  run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", feedback}, "1 0.5\n2 0.25\n");
  EXPECT_EQ(run.status, 1);
  const std::string message = "judge failure: the answer file `ans.txt` on line 2 (hour 2): `zero` is no valid number\n";
  EXPECT_EQ(run.standardError, message);
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), message);
  EXPECT_FALSE(FileExists(feedback + "/teammessage.txt"));

  // No feedback directory: nowhere to put the message, which standard error
  // then holds, once, behind the failure. The program joins the folder with
  // its system's separator, which is the test's own.
  WriteFile(dir / "ans.txt", "1 0.5\n2 0.25\n");
  run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", "missing"}, "1 0.5\n2 0.25\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardError, std::string("judge failure: cannot write `missing") + SystemHost().FolderSeparator() +
                                   "judgemessage.txt` (code 3), after the judgement: accepted: all 2 hours, "
                                   "every load within 0.00100001 of the jury's\n");
  EXPECT_FALSE(FileExists(dir / "missing"));

  // A team message that cannot be written: a judge failure, and the judge's
  // file, written before it, says so rather than the verdict.
  std::filesystem::create_directory(feedback + "/teammessage.txt");
  run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", feedback}, "1 0.5\n2 0.25\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardError.rfind("judge failure: cannot write `" + feedback, 0), 0u) << run.standardError;
  EXPECT_EQ(ReadFile(feedback + "/judgemessage.txt"), run.standardError);
}

// PC² calls the validator as Kattis does, but takes the verdict from
// judgement.txt, matched without case against the contest's judgement names
// (accepted is Yes), and the details from judgementdetails.txt. The name of
// a rejection is PC²'s default unless the command line names another; a
// judge failure leaves neither file, so that no older run's verdict stands.
TEST(ProtocolsProcess, ClicsAsPc2CallsItWritesTheJudgementAndItsDetails) {
  TemporaryDirectory dir;
  const std::string feedback = dir / "feedback";
  std::filesystem::create_directory(feedback);
  WriteFile(dir / "in.txt", "1 0 2\n");
  WriteFile(dir / "ans.txt", "1 0.5\n2 0.25\n");
  WriteFile(dir / "bad.txt", "1 0.5\n2 zero\n");
  const std::string wrong = "wrong answer: hour 2 on line 2: load `0.2512` is more than 0.00100001 from the jury's\n";
  const struct {
    const char* what;
    const char* answer;
    std::string output;
    std::vector<std::string> flags;
    int status;
    std::optional<std::string> judgement;  // nullopt: none
    std::optional<std::string> details;
  } cases[] = {
      {"accepted", "ans.txt", "1 0.5\n2 0.25\n", {}, 42, "accepted",
       "accepted: every load within 0.00100001 of the jury's\n"},
      {"wrong answer", "ans.txt", "1 0.5\n2 0.2512\n", {}, 43, "Wrong Answer", wrong},
      {"presentation error", "ans.txt", "1 0.5\n2 0.25 x\n", {}, 43, "Wrong Answer",
       "presentation error: hour 2 on line 2: extra text `x` after the load\n"},
      {"the contest's own name", "ans.txt", "1 0.5\n2 0.2512\n", {"--pc2-judgement", "Incorrect Output"}, 43,
       "Incorrect Output", wrong},
      {"the contest's name and an acceptance", "ans.txt", "1 0.5\n2 0.25\n", {"--pc2-judgement", "No - Wrong"}, 42,
       "accepted", "accepted: every load within 0.00100001 of the jury's\n"},
      {"judge failure", "bad.txt", "1 0.5\n2 0.25\n", {}, 1, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(feedback + "/judgement.txt", "accepted");
    WriteFile(feedback + "/judgementdetails.txt", "ok stale\n");
    std::vector<std::string> arguments{"in.txt", c.answer, feedback};
    arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
    const Ran run = RunProgram(dir, "checker-clics", arguments, c.output);
    EXPECT_EQ(run.status, c.status);
    const auto read = [](const std::string& name) {
      return FileExists(name) ? std::optional<std::string>(ReadFile(name)) : std::nullopt;
    };
    EXPECT_EQ(read(feedback + "/judgement.txt"), c.judgement);
    EXPECT_EQ(read(feedback + "/judgementdetails.txt"), c.details);
  }
  // The option without its name: the usage, and no judgement.
  const Ran run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", feedback, "--pc2-judgement"}, "1 0.5\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardError.rfind("usage: checker-clics ", 0), 0u) << run.standardError;
}

// Hydro's kattis mode shows teammessage.txt, else judgemessage.txt, and takes
// a judge failure's text from judgeerror.txt, which a verdict then leaves
// no more.
TEST(ProtocolsProcess, ClicsAsHydroCallsItGivesAJudgeFailuresTextInJudgeError) {
  TemporaryDirectory dir;
  const std::string feedback = dir / "feedback_dir";
  std::filesystem::create_directory(feedback);
  WriteFile(dir / "input", "1 0 1\n");
  WriteFile(dir / "answer_file", "2 0.5\n");
  Ran run = RunProgram(dir, "checker-clics", {"input", "answer_file", feedback}, "1 0.5\n");
  EXPECT_EQ(run.status, 1);
  const std::string message = "judge failure: the answer file `answer_file` on line 1: the line of hour 1 of 1 is "
                              "numbered `2`\n";
  EXPECT_EQ(ReadFile(feedback + "/judgeerror.txt"), message);
  EXPECT_EQ(run.standardError, message);
  EXPECT_FALSE(FileExists(feedback + "/teammessage.txt"));

  WriteFile(dir / "answer_file", "1 0.5\n");
  run = RunProgram(dir, "checker-clics", {"input", "answer_file", feedback}, "1 0.5\n");
  EXPECT_EQ(run.status, 42);
  EXPECT_FALSE(FileExists(feedback + "/judgeerror.txt"));
  EXPECT_EQ(ReadFile(feedback + "/teammessage.txt"), "accepted: every load within 0.00100001 of the jury's\n");
}

#ifdef _WIN32
// Standard input set not to wait (PIPE_NOWAIT), and empty until a second
// after the start: the program waits for the output, as every host's reads
// wait, instead of failing with the system's "no data" (232). The POSIX
// programs meet the same under the sandbox's tests.
TEST(ProtocolsProcess, ClicsWaitsOnAStandardInputSetNotToWait) {
  TemporaryDirectory dir;
  std::filesystem::create_directory(dir / "feedback");
  WriteFile(dir / "in.txt", "1 0 2\n");
  WriteFile(dir / "ans.txt", "1 0.9\n2 0.5\n");
  ProcessOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = "1 0.9\n2 0.5\n";
  options.standardErrorPath = dir / "stderr.txt";
  options.nonBlockingInput = true;
  const ProcessResult run = RunProcess(ProgramCommand("checker-clics", {"in.txt", "ans.txt", "feedback"}), options);
  EXPECT_EQ(run.exitStatus, 42) << ReadFile(dir / "stderr.txt");
  EXPECT_EQ(ReadFile(dir / "feedback/judgemessage.txt"),
            "accepted: all 2 hours, every load within 0.00100001 of the jury's\n");
}
#endif

// The contestant sees the translate: key alone, on the first line of
// standard error; the admins the ADMIN_MESSAGE: line after it.
TEST(ProtocolsProcess, CmsGivesTheContestantItsKeyAndTheAdminsTheMessage) {
  TemporaryDirectory dir;
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "ans.txt", "1 0.5\n");
  WriteFile(dir / "out.txt", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-cms", {"in.txt", "ans.txt", "out.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "1.0\n");
  EXPECT_EQ(run.standardError,
            "translate:success\nADMIN_MESSAGE: accepted: the 1 hour, its load within 0.00100001 of the jury's\n");
  WriteFile(dir / "out.txt", "1 0.7\n");
  run = RunProgram(dir, "checker-cms", {"in.txt", "ans.txt", "out.txt", "batch"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "0.0\n");
  EXPECT_EQ(run.standardError,
            "translate:wrong\nADMIN_MESSAGE: wrong answer: hour 1 on line 1: load `0.7` against the jury's `0.5`, "
            "difference 0.2 over the tolerance 0.00100001\n");
  run = RunProgram(dir, "checker-cms", {"in.txt", "missing.txt", "out.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "judge failure: the answer file `missing.txt`: no such file (code 2)\n");
}

// The four systems' own reading of a right output, a wrong one and a
// missing answer, with every byte of what each is given. The contestants'
// message holds no load of the jury's.
const std::string TeamAccepted = "accepted: every load within 0.00100001 of the jury's\n";
const std::string TeamWrong = "wrong answer: hour 1 on line 1: load `0.7` is more than 0.00100001 from the jury's\n";
const std::string JudgeAccepted = "accepted: the 1 hour, its load within 0.00100001 of the jury's\n";
const std::string JudgeWrong =
    "wrong answer: hour 1 on line 1: load `0.7` against the jury's `0.5`, difference 0.2 over the tolerance 0.00100001\n";

TEST(ProtocolsProcess, Sio2ReadsItsThreeLinesOfStandardOutput) {
  TemporaryDirectory dir;
  WriteFile(dir / "in", "1 0 1\n");
  WriteFile(dir / "hint", "1 0.5\n");
  WriteFile(dir / "out", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-sio2", {"in", "out", "hint"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "OK\n" + TeamAccepted + "100\n");
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(AsSio2ReadsIt(run).verdict, "AC");
  WriteFile(dir / "out", "1 0.7\n");
  run = RunProgram(dir, "checker-sio2", {"in", "out", "hint"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "WRONG\n" + TeamWrong + "0\n");
  EXPECT_EQ(AsSio2ReadsIt(run).verdict, "WA");
  EXPECT_EQ(AsSio2ReadsIt(run).message + "\n", TeamWrong);
  run = RunProgram(dir, "checker-sio2", {"in", "out", "missing"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "judge failure: the answer file `missing`: no such file (code 2)\n");
}

// HUSTOJ has no judge failure: the jury's fault exits as a wrong answer
// does, and its first words say whose it is.
TEST(ProtocolsProcess, HustojTellsTheJurysFaultInItsFirstWords) {
  TemporaryDirectory dir;
  WriteFile(dir / "test.in", "1 0 1\n");
  WriteFile(dir / "test.out", "1 0.5\n");
  WriteFile(dir / "user.out", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-hustoj", {"test.in", "test.out", "user.out"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, TeamAccepted);
  EXPECT_EQ(run.standardError, TeamAccepted);
  WriteFile(dir / "user.out", "1 0.7\n");
  run = RunProgram(dir, "checker-hustoj", {"test.in", "test.out", "user.out"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardOutput, TeamWrong);
  EXPECT_EQ(run.standardError, TeamWrong);
  WriteFile(dir / "test.out", "1 half\n");
  run = RunProgram(dir, "checker-hustoj", {"test.in", "test.out", "user.out"});
  const std::string jury =
      "jury error, not the submission's (HUSTOJ shows it as a wrong answer, having no status for it): the answer "
      "file `test.out` on line 1 (hour 1): `half` is no valid number\n";
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardOutput, jury);
  EXPECT_EQ(run.standardError, jury);
}

TEST(ProtocolsProcess, LemonWritesItsScoreAndMessageFiles) {
  TemporaryDirectory dir;
  WriteFile(dir / "input", "1 0 1\n");
  WriteFile(dir / "answer", "1 0.5\n");
  WriteFile(dir / "usrout", "1 0.5\n");
  const std::vector<std::string> words{"input", "usrout", "answer", "25", "score", "message"};
  Ran run = RunProgram(dir, "checker-lemon", words);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadFile(dir / "score"), "25\n");
  EXPECT_EQ(ReadFile(dir / "message"), TeamAccepted);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, JudgeAccepted);
  WriteFile(dir / "usrout", "1 0.7\n");
  run = RunProgram(dir, "checker-lemon", words);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ReadFile(dir / "score"), "0\n");
  EXPECT_EQ(ReadFile(dir / "message"), TeamWrong);
  EXPECT_EQ(run.standardError, JudgeWrong);
  // A judge failure leaves neither file with the last run's text.
  WriteFile(dir / "answer", "2 0.5\n");
  run = RunProgram(dir, "checker-lemon", words);
  const std::string failure = "judge failure: the answer file `answer` on line 1: the line of hour 1 of 1 is numbered `2`\n";
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadFile(dir / "score"), "0\n");
  EXPECT_EQ(ReadFile(dir / "message"), failure);
  EXPECT_EQ(run.standardError, failure);
  // A file that cannot be written: standard error starts with the failure.
  WriteFile(dir / "answer", "1 0.5\n");
  WriteFile(dir / "usrout", "1 0.5\n");
  // The score, written after the message, keeps no full score either.
  WriteFile(dir / "score", "25\n");
  run = RunProgram(dir, "checker-lemon", {"input", "usrout", "answer", "25", "score", "no/message"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardError,
            "judge failure: cannot write the message file `no/message` (code 3), after the judgement: " + JudgeAccepted);
  EXPECT_EQ(ReadFile(dir / "score"), "0\n");
  // A full score of 0 would score every output alike.
  run = RunProgram(dir, "checker-lemon", {"input", "usrout", "answer", "0", "score", "message"});
  const std::string zero = "judge failure: the full score must be at least 1, and the command line gives `0`\n";
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardError, zero);
  EXPECT_EQ(ReadFile(dir / "score"), "0\n");
  EXPECT_EQ(ReadFile(dir / "message"), zero);
}

TEST(ProtocolsProcess, SyzojReadsItsFixedFilesAndWritesTheScore) {
  TemporaryDirectory dir;
  WriteFile(dir / "input", "1 0 1\n");
  WriteFile(dir / "answer", "1 0.5\n");
  WriteFile(dir / "user_out", "1 0.5\n");
  WriteFile(dir / "code", "int main() {}\n");
  Ran run = RunProgram(dir, "checker-syzoj", {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "100\n");
  EXPECT_EQ(run.standardError, TeamAccepted);
  WriteFile(dir / "user_out", "1 0.7\n");
  run = RunProgram(dir, "checker-syzoj", {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "0\n");
  EXPECT_EQ(run.standardError, TeamWrong);
  std::filesystem::remove(dir / "user_out");
  run = RunProgram(dir, "checker-syzoj", {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "0\n");
  EXPECT_EQ(run.standardError, "presentation error: the output file does not exist\n");
  std::filesystem::remove(dir / "answer");
  run = RunProgram(dir, "checker-syzoj", {});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "judge failure: the answer file `answer`: no such file (code 2)\n");
}

// A load token of `count` Cyrillic letters (two bytes each): the output of
// one hour that is no number, whose message a cut of bytes may split.
std::string CyrillicLoad(std::size_t count) {
  std::string load;
  for (std::size_t i = 0; i < count; ++i) load += "\xD0\xB6";
  return load;
}

// DMOJ shows standard output, 50 characters of it: the team's message with
// its verdict and place first, cut there; the judge's message, whole, is on
// standard error.
TEST(ProtocolsProcess, DmojShowsFiftyBytesOfTheTeamsMessage) {
  TemporaryDirectory dir;
  WriteFile(dir / "1.in", "1 0 1\n");
  WriteFile(dir / "1.out", "1 0.5\n");
  WriteFile(dir / "user.out", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-dmoj", {"1.in", "user.out", "1.out"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "accepted: every load within 0.00100001 of the jury\n");
  EXPECT_EQ(run.standardError, JudgeAccepted);
  WriteFile(dir / "user.out", "1 0.7\n");
  run = RunProgram(dir, "checker-dmoj", {"1.in", "user.out", "1.out"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardOutput, "wrong answer: hour 1 on line 1: load `0.7` is more\n");
  EXPECT_EQ(run.standardError, JudgeWrong);
  EXPECT_EQ(AsDmojReadsIt(run).verdict, "WA");
  // The sixth letter would end one byte past the 50th: the cut leaves it out
  // whole, and what is left is valid UTF-8.
  WriteFile(dir / "user.out", "1 " + CyrillicLoad(8) + "\n");
  run = RunProgram(dir, "checker-dmoj", {"1.in", "user.out", "1.out"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardOutput, "presentation error: hour 1 on line 1: `" + CyrillicLoad(5) + "\n");
  EXPECT_EQ(run.standardError, "presentation error: hour 1 on line 1: `" + CyrillicLoad(8) + "` is no valid number\n");
  run = RunProgram(dir, "checker-dmoj", {"1.in", "user.out", "missing"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "judge failure: the answer file `missing`: no such file (code 2)\n");
}

// UOJ reads the first word of standard error and shows 100 characters; it
// has no judge failure, which scores 0 with the jury named first.
TEST(ProtocolsProcess, UojReadsTheFirstWordOfStandardError) {
  TemporaryDirectory dir;
  WriteFile(dir / "input1.txt", "1 0 1\n");
  WriteFile(dir / "output1.txt", "1 0.5\n");
  WriteFile(dir / "user.txt", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-uoj", {"input1.txt", "user.txt", "output1.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "ok " + TeamAccepted);
  EXPECT_EQ(AsUojReadsIt(run).verdict, "AC");
  WriteFile(dir / "user.txt", "1 0.7\n");
  run = RunProgram(dir, "checker-uoj", {"input1.txt", "user.txt", "output1.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardError, "points 0 " + TeamWrong);
  EXPECT_EQ(AsUojReadsIt(run).verdict, "WA");
  // 49 bytes before the letters, so the 100th byte is the first of one.
  WriteFile(dir / "user.txt", "1 a" + CyrillicLoad(30) + "\n");
  run = RunProgram(dir, "checker-uoj", {"input1.txt", "user.txt", "output1.txt"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.standardError, "points 0 presentation error: hour 1 on line 1: `a" + CyrillicLoad(25) + "\n");
  WriteFile(dir / "output1.txt", "1 half\n");
  run = RunProgram(dir, "checker-uoj", {"input1.txt", "user.txt", "output1.txt"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.standardError,
            "points 0 jury error, not the submission's: the answer file `output1.txt` on line 1 (hour 1): `half` \n");
  EXPECT_EQ(AsUojReadsIt(run).verdict, "WA");
}

// BOCA: the status, and the last line of both streams as the judges' text,
// at most 200 characters, the place first.
TEST(ProtocolsProcess, BocaGivesFourFiveOrSixAndOneLastLine) {
  TemporaryDirectory dir;
  WriteFile(dir / "test.in", "1 0 1\n");
  WriteFile(dir / "jury.out", "1 0.5\n");
  WriteFile(dir / "team.out", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-boca", {"team.out", "jury.out", "test.in"});
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.standardError, JudgeAccepted);
  EXPECT_EQ(AsBocaReadsIt(run).message + "\n", JudgeAccepted);
  WriteFile(dir / "team.out", "1 0.7\n");
  run = RunProgram(dir, "checker-boca", {"team.out", "jury.out", "test.in"});
  EXPECT_EQ(run.status, 6);
  EXPECT_EQ(run.standardError, JudgeWrong);
  WriteFile(dir / "team.out", "1 0.5 0\n");
  run = RunProgram(dir, "checker-boca", {"team.out", "jury.out", "test.in"});
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.standardError, "presentation error: hour 1 on line 1: extra text `0` after the load\n");
  // A long name in the message: 37 bytes before it, so the 200th byte is
  // the second of a letter, which goes with the cut.
  const std::string name = CyrillicLoad(100);
  run = RunProgram(dir, "checker-boca", {name, "jury.out", "test.in"});
  EXPECT_EQ(run.status, 5);
  EXPECT_EQ(run.standardError, "presentation error: the output file `" + CyrillicLoad(81) + "\n");
  run = RunProgram(dir, "checker-boca", {"team.out", "missing", "test.in"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardError, "judge failure: the answer file `missing`: no such file (code 2)\n");
  EXPECT_EQ(AsBocaReadsIt(run).verdict, "SE");
}

// Judgels: AC or WA and the feedback on standard output; the judge's
// message on standard error; a judge failure a non-zero exit.
TEST(ProtocolsProcess, JudgelsWritesItsVerdictAndFeedbackLines) {
  TemporaryDirectory dir;
  WriteFile(dir / "1.in", "1 0 1\n");
  WriteFile(dir / "1.out", "1 0.5\n");
  WriteFile(dir / "contestant.out", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-judgels", {"1.in", "1.out", "contestant.out"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "AC\n" + TeamAccepted);
  EXPECT_EQ(run.standardError, JudgeAccepted);
  WriteFile(dir / "contestant.out", "1 0.7\n");
  run = RunProgram(dir, "checker-judgels", {"1.in", "1.out", "contestant.out"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.standardOutput, "WA\n" + TeamWrong);
  EXPECT_EQ(run.standardError, JudgeWrong);
  EXPECT_EQ(AsJudgelsReadsIt(run).message + "\n", TeamWrong);
  run = RunProgram(dir, "checker-judgels", {"1.in", "missing", "contestant.out"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, "judge failure: the answer file `missing`: no such file (code 2)\n");
}

// HOJ: 100 to 103, the team's message on standard error for a verdict, the
// judge's for a judge failure.
TEST(ProtocolsProcess, HojExitsOneHundredToOneHundredAndThree) {
  TemporaryDirectory dir;
  WriteFile(dir / "1.in", "1 0 1\n");
  WriteFile(dir / "1.out", "1 0.5\n");
  WriteFile(dir / "user.out", "1 0.5\n");
  Ran run = RunProgram(dir, "checker-hoj", {"1.in", "user.out", "1.out"});
  EXPECT_EQ(run.status, 100);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError, TeamAccepted);
  WriteFile(dir / "user.out", "1 0.7\n");
  run = RunProgram(dir, "checker-hoj", {"1.in", "user.out", "1.out"});
  EXPECT_EQ(run.status, 102);
  EXPECT_EQ(run.standardError, TeamWrong);
  std::filesystem::remove(dir / "user.out");
  run = RunProgram(dir, "checker-hoj", {"1.in", "user.out", "1.out"});
  EXPECT_EQ(run.status, 101);
  EXPECT_EQ(run.standardError, "presentation error: the output file does not exist\n");
  WriteFile(dir / "user.out", "1 0.5\n");
  WriteFile(dir / "1.out", "2 0.5\n");
  run = RunProgram(dir, "checker-hoj", {"1.in", "user.out", "1.out"});
  EXPECT_EQ(run.status, 103);
  EXPECT_EQ(run.standardError, "judge failure: the answer file `1.out` on line 1: the line of hour 1 of 1 is numbered `2`\n");
}

// Test systems pass long absolute paths, and paths with blanks.
TEST(ProtocolsProcess, PathsAreUsedAsGiven) {
  TemporaryDirectory dir;
  // The directory name has 132 characters and two blanks, and each file name adds a third. If a
  // path were split at its blanks, the program would get twelve words instead of three and end
  // with its usage error, 6, not with 0.
  const std::string deep = dir / (std::string(120, 'd') + " with blanks");
  std::filesystem::create_directory(deep);
  WriteFile(deep + "/in put.txt", "1 0 1\n");
  WriteFile(deep + "/an swer.txt", "1 0.5\n");
  WriteFile(deep + "/out put.txt", "1 0.5\n");
  EXPECT_EQ(RunProgram(dir, "checker-ejudge", {deep + "/in put.txt", deep + "/out put.txt", deep + "/an swer.txt"}).status,
            0);
}

TEST(ProtocolsProcess, HelpVersionAndAWrongCommandLine) {
  TemporaryDirectory dir;
  const struct {
    const char* program;
    int judgeFailure;
  } programs[] = {{"checker-testlib", 3}, {"checker-ejudge", 6}, {"checker-clics", 1}, {"checker-cms", 1},
                  {"checker-sio2", 2},    {"checker-hustoj", 1}, {"checker-lemon", 1}, {"checker-syzoj", 1},
                  {"checker-dmoj", 2},    {"checker-uoj", 3},    {"checker-boca", 1},  {"checker-judgels", 1},
                  {"checker-hoj", 103}};
  for (const auto& p : programs) {
    SCOPED_TRACE(p.program);
    Ran run = RunProgram(dir, p.program, {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.standardOutput.rfind(std::string("usage: ") + p.program + " ", 0), 0u) << run.standardOutput;
    EXPECT_EQ(run.standardError, "");
    run = RunProgram(dir, p.program, {"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.standardOutput, std::string(p.program) + " 1.0.0\n");
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{}, {"in.txt"}, {"--help", "x"}, {"in.txt", "", "ans.txt"}}) {
      // Two words are ejudge's command line without the answer; none is
      // syzoj's only command line.
      if (wrong.size() == 2 && std::string_view(p.program) == "checker-ejudge") continue;
      if (wrong.empty() && std::string_view(p.program) == "checker-syzoj") continue;
      run = RunProgram(dir, p.program, wrong);
      EXPECT_EQ(run.status, p.judgeFailure);
      EXPECT_EQ(run.standardOutput, "");
      EXPECT_EQ(run.standardError.rfind(std::string("usage: ") + p.program + " ", 0), 0u);
    }
  }
}

// Each program called with every command line its system passes, the words
// it adds included: the files land in their slots (a wrong output gets the
// protocol's wrong answer), and the added words change nothing. Anything
// else is the protocol's usage error.
TEST(ProtocolsProcess, EachProgramTakesTheCommandLinesOfItsSystem) {
  TemporaryDirectory dir;
  std::filesystem::create_directory(dir / "feedback");
  WriteFile(dir / "in.txt", "1 0 2\n");
  WriteFile(dir / "ans.txt", "1 0.5\n2 0.25\n");
  const std::string right = "1 0.5\n2 0.25\n";
  const std::string wrong = "1 0.5\n2 0.2515\n";
  const struct {
    const char* program;
    std::vector<std::string> words;
    int accepted;  // the status for the right output
    int rejected;  // for the wrong one
  } lines[] = {
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt"}, 0, 1},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt"}, 0, 1},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt", "-appes"}, 0, 1},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt", "-APPES"}, 0, 1},
      {"checker-testlib", {"--testset", "tests", "in.txt", "out.txt", "ans.txt"}, 0, 1},
      {"checker-testlib", {"in.txt", "--group", "g1", "out.txt", "ans.txt", "report.txt", "-appes"}, 0, 1},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt", "-APPES", "--testset", "x", "--group", "y"}, 0, 1},
      {"checker-testlib", {"--group", "--testset", "in.txt", "out.txt", "ans.txt"}, 0, 1},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "--testset"}, 3, 3},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt", "-xml"}, 3, 3},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt", "-appes", "x"}, 3, 3},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "--set", "x"}, 3, 3},
      {"checker-ejudge", {"in.txt", "out.txt", "ans.txt"}, 0, 5},
      {"checker-ejudge", {"in.txt", "out.txt", "ans.txt", "info.txt"}, 0, 5},
      {"checker-ejudge", {"in.txt", "out.txt", "ans.txt", "info.txt", "tgz", "work"}, 0, 5},
      {"checker-ejudge", {"in.txt", "out.txt", "ans.txt", "tgz", "work"}, 0, 5},
      {"checker-ejudge", {"in.txt", "out.txt", "ans.txt", "info.txt", "tgz", "work", "x"}, 6, 6},
      {"checker-clics", {"in.txt", "ans.txt", "feedback"}, 42, 43},
      {"checker-clics", {"in.txt", "ans.txt", "feedback", "float_tolerance", "1e-6"}, 42, 43},
      {"checker-clics", {"in.txt", "ans.txt", "feedback", "anything", "else"}, 42, 43},
      {"checker-cms", {"in.txt", "ans.txt", "out.txt"}, 0, 0},
      {"checker-cms", {"in.txt", "ans.txt", "out.txt", "batch"}, 0, 0},
      {"checker-cms", {"in.txt", "ans.txt", "out.txt", "outputonly"}, 0, 0},
      {"checker-cms", {"in.txt", "ans.txt", "out.txt", "batch", "x"}, 1, 1},
      {"checker-sio2", {"in.txt", "out.txt", "ans.txt"}, 0, 0},
      {"checker-sio2", {"in.txt", "out.txt", "ans.txt", "x"}, 2, 2},
      {"checker-hustoj", {"in.txt", "ans.txt", "out.txt"}, 0, 1},
      {"checker-hustoj", {"in.txt", "ans.txt", "out.txt", "x"}, 1, 1},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "10", "score.txt", "message.txt"}, 0, 0},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "0012", "score.txt", "message.txt"}, 0, 0},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "10", "score.txt"}, 1, 1},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "1.5", "score.txt", "message.txt"}, 1, 1},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "-1", "score.txt", "message.txt"}, 1, 1},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "1234567890", "score.txt", "message.txt"}, 1, 1},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "10", "score.txt", "message.txt", "x"}, 1, 1},
      {"checker-syzoj", {}, 0, 0},
      {"checker-syzoj", {"input", "user_out", "answer"}, 1, 1},
      {"checker-dmoj", {"in.txt", "out.txt", "ans.txt"}, 0, 1},
      {"checker-dmoj", {"in.txt", "out.txt", "ans.txt", "x"}, 2, 2},
      {"checker-uoj", {"in.txt", "out.txt", "ans.txt"}, 0, 1},
      {"checker-uoj", {"in.txt", "out.txt", "ans.txt", "x"}, 3, 3},
      {"checker-boca", {"out.txt", "ans.txt", "in.txt"}, 4, 6},
      {"checker-boca", {"out.txt", "ans.txt", "in.txt", "x"}, 1, 1},
      {"checker-judgels", {"in.txt", "ans.txt", "out.txt"}, 0, 0},
      {"checker-judgels", {"in.txt", "ans.txt", "out.txt", "x"}, 1, 1},
      {"checker-hoj", {"in.txt", "out.txt", "ans.txt"}, 100, 102},
      {"checker-hoj", {"in.txt", "out.txt", "ans.txt", "x"}, 103, 103},
  };
  // The status of a command line that fits no rule.
  const auto usageStatus = [](std::string_view program) {
    return program == "checker-testlib" || program == "checker-uoj" ? 3
           : program == "checker-ejudge"                            ? 6
           : program == "checker-sio2" || program == "checker-dmoj" ? 2
           : program == "checker-hoj"                               ? 103
                                                                    : 1;
  };
  for (const auto& line : lines) {
    std::string words;
    for (const std::string& word : line.words) words += " " + word;
    SCOPED_TRACE(line.program + words);
    const std::string_view program = line.program;
    const bool clics = program == "checker-clics";
    const bool cms = program == "checker-cms";
    const bool refused = line.accepted == line.rejected && line.accepted == usageStatus(program);
    for (const bool rightOutput : {true, false}) {
      const std::string& output = rightOutput ? right : wrong;
      WriteFile(dir / "out.txt", output);
      PlaceForSyzoj(dir);
      const Ran run = RunProgram(dir, line.program, line.words, clics ? output : std::string());
      EXPECT_EQ(run.status, rightOutput ? line.accepted : line.rejected);
      if (cms && run.status == 0) {
        EXPECT_EQ(run.standardOutput, rightOutput ? "1.0\n" : "0.0\n");
      }
      // The verdict where the system reads it.
      const std::string verdict = refused ? "SE" : rightOutput ? "AC" : "WA";
      if (program == "checker-sio2") {
        EXPECT_EQ(AsSio2ReadsIt(run).verdict, verdict);
      }
      if (program == "checker-syzoj") {
        EXPECT_EQ(AsSyzojReadsIt(run).verdict, verdict);
      }
      if (program == "checker-judgels") {
        EXPECT_EQ(AsJudgelsReadsIt(run).verdict, verdict);
      }
      // UOJ has no system error: a command line it cannot take scores 0.
      if (program == "checker-uoj") {
        EXPECT_EQ(AsUojReadsIt(run).verdict, refused ? "WA" : verdict);
      }
      if (program == "checker-lemon") {
        const std::string_view score = line.words[3];
        EXPECT_EQ(AsLemonReadsIt(run, dir, refused ? 0 : std::stoi(std::string(score))).verdict, verdict);
        if (!refused) {
          EXPECT_EQ(ReadFile(dir / "score.txt"), rightOutput ? std::string(score) + "\n" : "0\n");
        }
        std::filesystem::remove(dir / "score.txt");
        std::filesystem::remove(dir / "message.txt");
      }
      // The files the system reads: testlib's report, plain or XML as the
      // switch says, and the feedback with the flags' line where it has one.
      const auto has = [&line](std::string_view word) {
        return std::find(line.words.begin(), line.words.end(), word) != line.words.end();
      };
      if (has("report.txt") && run.status != 3) {
        const bool xml = has("-appes") || has("-APPES");
        EXPECT_EQ(ReadFile(dir / "report.txt").rfind("<?xml ", 0) == 0, xml);
        std::filesystem::remove(dir / "report.txt");
      }
      if (clics) {
        const std::string message = ReadFile(dir / "feedback/judgemessage.txt");
        EXPECT_EQ(message.find("\nthe validator flags ") != std::string::npos, has("float_tolerance")) << message;
        EXPECT_TRUE(FileExists(dir / "feedback/teammessage.txt"));
        std::filesystem::remove(dir / "feedback/judgemessage.txt");
        std::filesystem::remove(dir / "feedback/teammessage.txt");
      }
      if (refused) {
        EXPECT_EQ(run.standardError.rfind(std::string("usage: ") + line.program + " ", 0), 0u) << run.standardError;
      }
    }
  }
}

// The characters that a message shows in hex though they are valid UTF-8,
// one of each class: a space that is not the blank, a format character, a
// character that a display ignores, a noncharacter, private use, an
// unassigned code point, and a combining mark with nothing to be drawn on
// (the backtick in front of it).
const std::pair<const char*, std::string> HexClasses[] = {
    {"no-break space", "\xC2\xA0"},
    {"Arabic letter mark", "\xD8\x9C"},
    {"zero-width joiner", "\xE2\x80\x8D"},
    {"variation selector 16", "\xEF\xB8\x8F"},
    {"tag letters", "\xF3\xA0\x81\x81\xF3\xA0\x81\x82"},
    {"Hangul filler", "\xE3\x85\xA4"},
    {"noncharacter U+FFFE", "\xEF\xBF\xBE"},
    {"noncharacter U+FFFF", "\xEF\xBF\xBF"},
    {"private use", "\xEE\x80\x80"},
    {"unassigned", "\xCD\xB8"},
    {"combining acute", "\xCC\x81"},
};

// Every stream and file that a run of each program leaves, by name: its
// standard output and error, and each file it wrote in `dir`.
std::vector<std::pair<std::string, std::string>> Channels(const TemporaryDirectory& dir, const Ran& run) {
  std::vector<std::pair<std::string, std::string>> channels{{"standard output", run.standardOutput},
                                                            {"standard error", run.standardError}};
  const std::vector<std::string> placed{"in.txt", "ans.txt", "out.txt", "input", "answer", "user_out", "code",
                                        "stderr.txt"};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    const std::string name = std::filesystem::relative(entry.path(), dir.path()).generic_string();
    if (!entry.is_regular_file() || std::find(placed.begin(), placed.end(), name) != placed.end()) continue;
    channels.emplace_back(name, ReadFile(entry.path().string()));
  }
  return channels;
}

// A character of every class that shows in hex reaches no channel of any
// program as it is, neither in the output's text (a load that is no
// number, extra text after the load) nor in a file's name: every channel
// that quotes the text quotes it in hex, testlib's XML report too, which a
// parser then reads.
TEST(ProtocolsProcess, EveryChannelShowsHiddenCharactersInHex) {
  const struct {
    const char* program;
    std::vector<std::string> words;  // "IN" stands for the input's name
  } lines[] = {
      {"checker-testlib", {"IN", "out.txt", "ans.txt", "report.txt"}},
      {"checker-testlib", {"IN", "out.txt", "ans.txt", "report.xml", "-appes"}},
      {"checker-ejudge", {"IN", "out.txt", "ans.txt"}},
      {"checker-clics", {"IN", "ans.txt", "feedback"}},
      {"checker-cms", {"IN", "ans.txt", "out.txt"}},
      {"checker-sio2", {"IN", "out.txt", "ans.txt"}},
      {"checker-hustoj", {"IN", "ans.txt", "out.txt"}},
      {"checker-lemon", {"IN", "out.txt", "ans.txt", "10", "score.txt", "message.txt"}},
      {"checker-syzoj", {}},
  };
  for (const auto& [what, bytes] : HexClasses) {
    // The text as an output holds it, and whether the text goes in the
    // input file's name, which is then missing.
    const struct {
      std::string output;
      bool inName;
    } forms[] = {{"1 0.5" + bytes + "\n", false}, {"1 0.5 " + bytes + "\n", false}, {"1 0.5\n", true}};
    for (const auto& form : forms) {
      // A mark shows behind a letter or digit, which the extra text alone
      // puts it behind none of.
      const bool mark = std::string_view(what) == "combining acute";
      if (mark && form.output != "1 0.5 " + bytes + "\n") continue;
      for (const auto& line : lines) {
        const std::string_view program = line.program;
        if (form.inName && program == "checker-syzoj") continue;  // its names are fixed
        SCOPED_TRACE(std::string(what) + ", " + line.program + (form.inName ? ", in the name" : ", in the output"));
        TemporaryDirectory dir;
        std::filesystem::create_directory(dir / "feedback");
        WriteFile(dir / "in.txt", "1 0 1\n");
        WriteFile(dir / "ans.txt", "1 0.5\n");
        WriteFile(dir / "out.txt", form.output);
        PlaceForSyzoj(dir);
        std::vector<std::string> words = line.words;
        for (std::string& word : words) {
          if (word == "IN") word = form.inName ? "in" + bytes + ".txt" : "in.txt";
        }
        const Ran run = RunProgram(dir, line.program, words, program == "checker-clics" ? form.output : "");
        bool quoted = false;
        for (const auto& [channel, text] : Channels(dir, run)) {
          EXPECT_EQ(text.find(bytes), std::string::npos) << channel << ": " << text;
          if (text.find('`') == std::string::npos) continue;
          quoted = true;
          EXPECT_NE(text.find(BytesInHex(bytes) + (form.inName ? ".txt`" : "`")), std::string::npos)
              << channel << ": " << text;
        }
        EXPECT_TRUE(quoted) << "no channel quotes the text";
      }
    }
  }
}

// Without use_corr = 1 ejudge passes no answer, and every test would end in
// "Check failed": the message says what to set.
TEST(ProtocolsProcess, EjudgeWithoutTheAnswerSaysWhatToSet) {
  TemporaryDirectory dir;
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "out.txt", "1 0.5\n");
  // Two words get this message of their own instead of the usage text, though the status is the
  // same judge failure.
  const Ran run = RunProgram(dir, "checker-ejudge", {"in.txt", "out.txt"});
  EXPECT_EQ(run.status, 6);
  EXPECT_EQ(run.standardOutput, "");
  EXPECT_EQ(run.standardError,
            "judge failure: ejudge passed no answer file: set use_corr = 1 in the problem's section of serve.cfg, "
            "with corr_dir and corr_sfx naming the answer files\n");
}

// The default validator's flags set its rule; this task has its own, and
// the judge is told so, on a line of its own after the message.
TEST(ProtocolsProcess, ClicsSaysTheDefaultValidatorsFlagsAreIgnored) {
  TemporaryDirectory dir;
  std::filesystem::create_directory(dir / "feedback");
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "ans.txt", "1 0.5\n");
  const std::string accepted = "accepted: the 1 hour, its load within 0.00100001 of the jury's\n";
  Ran run = RunProgram(dir, "checker-clics",
                       {"in.txt", "ans.txt", "feedback", "float_relative_tolerance", "1e-6", "case_sensitive"},
                       "1 0.5\n");
  EXPECT_EQ(run.status, 42);
  EXPECT_EQ(ReadFile(dir / "feedback/judgemessage.txt"),
            accepted +
                "the validator flags `float_relative_tolerance 1e-6 case_sensitive` are ignored: the task's own rule "
                "applies, each load within 0.00100001 of the jury's\n");
  run = RunProgram(dir, "checker-clics", {"in.txt", "ans.txt", "feedback", "other", "words"}, "1 0.5\n");
  EXPECT_EQ(run.status, 42);
  EXPECT_EQ(ReadFile(dir / "feedback/judgemessage.txt"), accepted);
}

}  // namespace
