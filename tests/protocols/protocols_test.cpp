// Who is at fault and what the message says, for each kind of outcome, on
// the in-memory host, with every file closed again afterwards.

#include <gtest/gtest.h>

#include "describe.h"
#include "fake_host.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "protocols.h"
#include "run_protocol.h"

namespace {

struct Case {
  const char* what;
  const char* input;
  const char* answer;
  const char* output;  // nullptr: missing
  Ruling ruling;
  const char* judge;  // the judge's message, after the verdict word
  const char* team;   // the team's, where it differs
};

const FileNames Names{"in", "ans", "out"};

// The ruling's word, the message and a line end.
std::string Line(Ruling ruling, std::string_view message) {
  return std::string(protocol_rows::PlainWords.Of(ruling)) + std::string(message) + "\n";
}

// The place (the hour and the line) comes first in every message about the
// output, and the team's names nothing of the jury's files.
TEST(Protocols, RulingAndMessagesOfEachOutcome) {
  const Case cases[] = {
      {"accepted", "1 0 2", "1 0.5\n2 0.5\n", "1 0.5\n2 0.5\n", Ruling::Accepted,
       "all 2 hours, every load within 0.00100001 of the jury's", "every load within 0.00100001 of the jury's"},
      {"no hours", "1 0 0", "", "\n", Ruling::Accepted, "no hours to judge, and nothing but blanks in the output",
       "every load within 0.00100001 of the jury's"},
      {"empty output", "1 0 2", "1 0.5\n2 0.5\n", "", Ruling::PresentationError, "the output is empty", nullptr},
      {"blank output", "1 0 2", "1 0.5\n2 0.5\n", " \n\n", Ruling::PresentationError,
       "the output holds only blank lines", nullptr},
      {"load", "1 0 2", "1 0.5\n2 0.5105\n", "1 0.5\n2 0.512\n", Ruling::WrongAnswer,
       "hour 2 on line 2: load `0.512` against the jury's `0.5105`, difference 0.0015 over the tolerance 0.00100001",
       "hour 2 on line 2: load `0.512` is more than 0.00100001 from the jury's"},
      // The difference with the fewest digits that still show it over the
      // tolerance, never the double's 0.0010999999999999998.
      {"load just over", "1 0 1", "1 1", "1 1.0011", Ruling::WrongAnswer,
       "hour 1 on line 1: load `1.0011` against the jury's `1`, difference 0.0011 over the tolerance 0.00100001",
       "hour 1 on line 1: load `1.0011` is more than 0.00100001 from the jury's"},
      {"load barely over", "1 0 1", "1 0", "1 0.0010000101", Ruling::WrongAnswer,
       "hour 1 on line 1: load `0.0010000101` against the jury's `0`, difference 0.0010000101 over the tolerance "
       "0.00100001",
       "hour 1 on line 1: load `0.0010000101` is more than 0.00100001 from the jury's"},
      // Beyond the double's range the difference is its own decimal.
      {"loads beyond a double", "1 0 1", "1 1.1e4932", "1 1e4932", Ruling::WrongAnswer,
       "hour 1 on line 1: load `1e4932` against the jury's `1.1e4932`, difference 1e4931 over the tolerance "
       "0.00100001",
       "hour 1 on line 1: load `1e4932` is more than 0.00100001 from the jury's"},
      {"hour", "1 0 2", "1 0.5\n2 0.5\n", "1 0.5\n\n3 0.5\n", Ruling::WrongAnswer, "hour 2 on line 3 is numbered `3`",
       nullptr},
      {"ends early", "1 0 999", "1 0.5\n2 0.5\n", "1 0.5\n", Ruling::PresentationError,
       "hour 2 on line 2: the output ends, after hour 1 of 999", "hour 2 on line 2: the output ends, after hour 1"},
      {"extra on the load's line", "1 0 1", "1 0", "1\n0 abc\n", Ruling::PresentationError,
       "hour 1 on line 2: extra text `abc` after the load", nullptr},
      {"extra after the last hour", "1 0 1", "1 0.5", "1 0.5\n\n\x7f\xff", Ruling::PresentationError,
       "line 3, after the last hour (1): extra text `\\x7F\\xFF`", "line 3, after the last hour: extra text `\\x7F\\xFF`"},
      {"no number in the output", "1 0 1", "1 0.5", "1 0,5\n", Ruling::PresentationError,
       "hour 1 on line 1: `0,5` is no valid number", nullptr},
      {"overflow", "1 0 1", "1 -1e4932", "1 1e4932", Ruling::WrongAnswer,
       "hour 1 on line 1: the loads are so far apart that their difference overflows", nullptr},
      {"output missing", "1 0 1", "1 1", nullptr, Ruling::PresentationError, "the output file `out` does not exist",
       "the output file does not exist"},
      {"no number in the answer", "1 0 2", "1 0.5\n\n2 a`b\n", "1 0.5\n2 0.5\n", Ruling::JudgeFailure,
       "the answer file `ans` on line 3 (hour 2): `a\\x60b` is no valid number", "the jury's files cannot be judged"},
      {"no number in the input", "1 0 x", "", "", Ruling::JudgeFailure,
       "the input file `in` on line 1: `x` is no valid number", "the jury's files cannot be judged"},
      // The jury's files as the judgement reaches them.
      {"input ends", "1 0\n", "", "", Ruling::JudgeFailure,
       "the input file `in` on line 2: the file ends before its third number, the hour count",
       "the jury's files cannot be judged"},
      {"negative hour count", "1 0\n-3", "", "", Ruling::JudgeFailure,
       "the input file `in` on line 2: the hour count `-3` is negative", "the jury's files cannot be judged"},
      {"answer too short", "1 0 3", "1 0.5\n2", "1 0.5\n2 0\n3 0\n", Ruling::JudgeFailure,
       "the answer file `ans` on line 2: the file ends before hour 2 of 3 has both its values",
       "the jury's files cannot be judged"},
      {"answer numbered wrong", "1 0 3", "1 0.5\n\n3 0.5\n", "1 0.5\n2 0\n3 0\n", Ruling::JudgeFailure,
       "the answer file `ans` on line 3: the line of hour 2 of 3 is numbered `3`", "the jury's files cannot be judged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHost host;
    host.files["in"] = c.input;
    host.files["ans"] = c.answer;
    if (c.output != nullptr) host.files["out"] = c.output;
    const Judged judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
    EXPECT_EQ(judged.ruling, c.ruling);
    EXPECT_EQ(judged.forJudge, Line(c.ruling, c.judge));
    EXPECT_EQ(judged.JudgeMessage(), c.judge);
    EXPECT_EQ(judged.forTeam, Line(c.ruling, c.team != nullptr ? c.team : c.judge));
    EXPECT_EQ(host.OpenHandleCount(), 0u) << "every file closed again";
  }
}

TEST(Protocols, FailuresOfTheJudgesFilesNameTheFileAndTheCode) {
  FakeHost host;
  host.files["in"] = "1 0 1";
  host.directories.insert("ans");
  host.files["out"] = "1 1";
  Judged judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(judged.ruling, Ruling::JudgeFailure);
  EXPECT_EQ(judged.forJudge, "judge failure: the answer file `ans`: access denied (code 5)\n");

  // An output that exists and cannot be read is no fault of the contestant.
  host.files["ans"] = "1 1";
  host.directories.clear();
  host.inject = [&host](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Read && host.NameOf(call.handle) == "out") return HostOutcome{0, 162};
    return std::nullopt;
  };
  judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(judged.ruling, Ruling::JudgeFailure);
  EXPECT_EQ(judged.forJudge, "judge failure: the output file `out` on line 1: device error (code 162)\n");
}

// ejudge keeps 60 bytes of a comment outside UTF-8 contests: the verdict,
// the hour and the line fit there even at 10^6 hours, whatever the texts.
TEST(Protocols, EjudgesSixtyBytesHoldTheVerdictTheHourAndTheLine) {
  const std::string count = "1000000";
  std::string answer;
  for (int hour = 1; hour <= 1000000; ++hour) answer += std::to_string(hour) + " 0.5\n";
  const std::string longLoad = "0." + std::string(60, '5');
  std::string output = answer.substr(0, answer.size() - 4) + longLoad + "\n";
  FakeHost host;
  host.files["in"] = "1 0 " + count;
  host.files["ans"] = answer;
  host.files["out"] = output;
  Judged judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(judged.forJudge.substr(0, 60), "wrong answer: hour 1000000 on line 1000000: load `0.55555555");
  host.files["out"] = answer.substr(0, answer.size() - 4) + "0.5 " + longLoad + "\n";
  judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(judged.forJudge.substr(0, 60), "presentation error: hour 1000000 on line 1000000: extra text");
}

// A byte-order mark at the very start of any of the three files changes
// nothing, however the reads split it: not the ruling, not a line in the
// message.
TEST(Protocols, AByteOrderMarkAtTheStartOfEachFileIsSkipped) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string input = "1 0 2\n";
  const std::string answer = "1 0.5\n2 0.5\n";
  for (const std::string output : {"1 0.5\n2 0.5\n", "1 0.5\n2 0.7\n"}) {
    for (const std::size_t chunk : {std::size_t{1}, SIZE_MAX}) {
      FakeHost host;
      host.readChunk = chunk;
      const FileNames names{"in", "ans", "out"};
      const auto judge = [&](unsigned marked) {
        host.files["in"] = ((marked & 1) != 0 ? mark : "") + input;
        host.files["ans"] = ((marked & 2) != 0 ? mark : "") + answer;
        host.files["out"] = ((marked & 4) != 0 ? mark : "") + output;
        return JudgeFiles(names, names, protocol_rows::PlainWords);
      };
      const Judged plain = judge(0);
      for (const unsigned marked : {1u, 2u, 4u, 7u}) {
        SCOPED_TRACE("files marked " + std::to_string(marked) + ", reads of " + std::to_string(chunk));
        const Judged judged = judge(marked);
        EXPECT_EQ(judged.ruling, plain.ruling);
        EXPECT_EQ(judged.forJudge, plain.forJudge);
        EXPECT_EQ(judged.forTeam, plain.forTeam);
      }
    }
  }
}

// A name or text shows as its reader wrote it, a Windows path and a name in
// any script included; only what could not be seen or would be misread is
// in hex, byte by byte.
TEST(Protocols, QuotedShowsTextAsItIsAndInHexOnlyWhatCannotBeSeen) {
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"a b", "`a b`"},
      {"C:\\tests\\01.a", "`C:\\tests\\01.a`"},
      {"\\\\server\\share\\", "`\\\\server\\share\\`"},
      {"вход.txt", "`вход.txt`"},
      {"入力.txt", "`入力.txt`"},
      {"entrée 😀", "`entrée 😀`"},
      // Control bytes, and the backtick that quotes.
      {std::string("\x00\x1f\x7f`", 4), "`\\x00\\x1F\\x7F\\x60`"},
      // Code page bytes, a lone continuation, a cut sequence and a lead
      // byte that UTF-8 never uses.
      {"\xEE\xF2.txt", "`\\xEE\\xF2.txt`"},
      {"\x80" "a", "`\\x80a`"},
      {"\xD0", "`\\xD0`"},
      {"\xE5\x85x", "`\\xE5\\x85x`"},
      {"\xFF", "`\\xFF`"},
      // Forms that UTF-8 forbids: an overlong slash, a surrogate, beyond U+10FFFF.
      {"\xC0\xAF", "`\\xC0\\xAF`"},
      {"\xE0\x80\xAF", "`\\xE0\\x80\\xAF`"},
      {"\xED\xA0\x80", "`\\xED\\xA0\\x80`"},
      {"\xF4\x90\x80\x80", "`\\xF4\\x90\\x80\\x80`"},
      // Valid UTF-8 that a reader would not see or would misread: a C1
      // control, a direction override that would turn the rest of the line
      // around, a line separator.
      {"a\xC2\x85" "b", "`a\\xC2\\x85b`"},
      {"x\xE2\x80\xAEtxt.exe", "`x\\xE2\\x80\\xAEtxt.exe`"},
      {"\xE2\x80\xA8", "`\\xE2\\x80\\xA8`"},
      // A byte-order mark where it is data, and a space of no width.
      {"\xEF\xBB\xBF" "3", "`\\xEF\\xBB\\xBF3`"},
      {"a\xE2\x80\x8B" "b", "`a\\xE2\\x80\\x8Bb`"},
      // Their neighbours show as they are.
      {"\xC2\xA0\xE2\x80\x94", "`\xC2\xA0\xE2\x80\x94`"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Quoted(c.bytes), c.shown) << c.bytes;
    EXPECT_EQ(QuotedLength(c.bytes), c.shown.size()) << c.bytes;
  }
}

// A report file that takes fewer bytes than it is given, or refuses them,
// is not written, and the file is closed all the same.
TEST(Protocols, AWholeFileIsWrittenOrItsFailureGiven) {
  FakeHost host;
  EXPECT_EQ(WriteWholeFile("report", "accepted\n"), 0);
  EXPECT_EQ(host.files["report"], "accepted\n");
  host.diskSpace = 3;
  EXPECT_NE(WriteWholeFile("report", "accepted\n"), 0);
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write) return HostOutcome{0, 28};
    return std::nullopt;
  };
  EXPECT_EQ(WriteWholeFile("report", "accepted\n"), 28);
  EXPECT_EQ(host.OpenHandleCount(), 0u);
}

// checker-clics names its feedback files with the separator of the system
// it runs on, and keeps a folder's own separator at its end.
TEST(Protocols, FeedbackFilesJoinTheFolderWithTheHostsSeparator) {
  constexpr const Protocol& Clics = ProtocolNamed("checker-clics");
  const struct {
    char separator;
    std::string_view folder;
    std::string file;
  } cases[] = {
      {'\\', "C:\\feedback", "C:\\feedback\\judgemessage.txt"},
      {'\\', "C:\\feedback\\", "C:\\feedback\\judgemessage.txt"},
      {'\\', "C:/feedback/", "C:/feedback/judgemessage.txt"},
      {'/', "feedback", "feedback/judgemessage.txt"},
      {'/', "feedback/", "feedback/judgemessage.txt"},
      // A backslash is part of a name where the system has no other use for it.
      {'/', "C:\\feedback\\", "C:\\feedback\\/judgemessage.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    FakeHost host;
    host.folderSeparator = c.separator;
    host.files["in"] = "1 0 1";
    host.files["ans"] = "1 0.5";
    host.standardInput = "1 0.5\n";
    const std::string_view arguments[] = {"in", "ans", c.folder};
    EXPECT_EQ(RunProtocol(Clics, arguments), 42);
    EXPECT_EQ(host.files[c.file], "accepted: all 1 hours, every load within 0.00100001 of the jury's\n");
  }
}

// testlib's report declares windows-1251, the message is UTF-8: a character
// beyond ASCII goes in as a reference, which means it in any encoding.
TEST(Protocols, TheXmlReportGivesEveryCharacterBeyondAsciiAsAReference) {
  FakeHost host;
  host.files["ans"] = "1 0.5";
  host.files["out"] = "1 0.5";
  const std::string_view arguments[] = {"вход 入力.txt", "out", "ans", "report.xml", "-appes"};
  EXPECT_EQ(RunProtocol(ProtocolNamed("checker-testlib"), arguments), 3);
  EXPECT_EQ(host.files["report.xml"],
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">the input file "
            "`&#x432;&#x445;&#x43e;&#x434; &#x5165;&#x529b;.txt`: no such file (code 2)</result>\n");
}

}  // namespace
