// Who is at fault and what the message says, for each kind of outcome, on
// the in-memory host, with every file closed again afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytes_in_hex.h"
#include "describe.h"
#include "fake_host.h"
#include "host_codes.h"
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "protocols.h"
#include "run_protocol.h"
#include "shown_characters.h"
#include "shown_characters_table.h"
#include "text_view_printing.h"
#include "utf8_character.h"
#include "xml_text.h"

namespace {

using namespace kit::host;
using namespace kit::protocols;

// A message as most channels deliver it: the word, the place and its end,
// the text, a line end.
std::string Joined(const Message& message) { return message.place + kit::ToString(PlaceEnd(message)) + message.text; }
std::string JudgeLine(const JudgedFiles& judged) {
  return kit::ToString(judged.word) + Joined(judged.judgeMessage) + "\n";
}
std::string TeamLine(const JudgedFiles& judged) {
  return kit::ToString(judged.word) + Joined(judged.teamMessage) + "\n";
}

struct Case {
  const char* what;
  std::string input;
  std::string answer;
  std::optional<std::string> output;  // nullopt: missing
  Ruling ruling;
  std::string judge;         // the judge's message, after the verdict word
  std::optional<std::string> team;  // the team's, where it differs
};

const FileNames Names{"in", "ans", "out"};

// The ruling's word, the message and a line end.
std::string Line(Ruling ruling, kit::TextView message) {
  return kit::ToString(protocol_rows::PlainWords.Of(ruling)) + kit::ToString(message) + "\n";
}

// The place (the hour and the line) comes first in every message about the
// output, and the team's names nothing of the jury's files.
TEST(Protocols, RulingAndMessagesOfEachOutcome) {
  const Case cases[] = {
      {"accepted", "1 0 2", "1 0.5\n2 0.5\n", "1 0.5\n2 0.5\n", Ruling::Accepted,
       "all 2 hours, every load within 0.00100001 of the jury's", "every load within 0.00100001 of the jury's"},
      {"no hours", "1 0 0", "", "\n", Ruling::Accepted, "no hours to judge, and nothing but blanks in the output",
       "every load within 0.00100001 of the jury's"},
      {"one hour", "1 0 1", "1 0.5\n", "1 0.5\n", Ruling::Accepted, "the 1 hour, its load within 0.00100001 of the jury's",
       "every load within 0.00100001 of the jury's"},
      {"empty output", "1 0 2", "1 0.5\n2 0.5\n", "", Ruling::PresentationError,
       "the output is empty or holds only blanks", std::nullopt},
      {"blanks alone", "1 0 2", "1 0.5\n2 0.5\n", " \t ", Ruling::PresentationError,
       "the output is empty or holds only blanks", std::nullopt},
      {"blank output", "1 0 2", "1 0.5\n2 0.5\n", " \n\n", Ruling::PresentationError,
       "the output holds only blank lines", std::nullopt},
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
       std::nullopt},
      {"ends early", "1 0 999", "1 0.5\n2 0.5\n", "1 0.5\n", Ruling::PresentationError,
       "hour 2 on line 2: the output ends, after hour 1 of 999", "hour 2 on line 2: the output ends, after hour 1"},
      // The line named is the one where the contestant's token stands: the
      // hour's, when the output ends before its load or the hour is wrong
      // with its load on the next line, never a line past the output's end.
      {"ends before a load", "1 0 2", "1 0.5\r\n2 0.25\r\n", "1 0.5\r\n2\r\n", Ruling::WrongAnswer,
       "hour 2 on line 2: the output ends before the load, read as 0, against the jury's `0.25`, difference 0.25 "
       "over the tolerance 0.00100001",
       "hour 2 on line 2: the output ends before the load"},
      {"ends before a load, behind blank lines", "1 0 2", "1 0.5\n2 0.25\n", "1 0.5\n\n2 \n\n \n", Ruling::WrongAnswer,
       "hour 2 on line 3: the output ends before the load, read as 0, against the jury's `0.25`, difference 0.25 "
       "over the tolerance 0.00100001",
       "hour 2 on line 3: the output ends before the load"},
      {"a wrong hour, its load on the next line", "1 0 1", "1 0.5\r\n", "7\r\n0.5\r\n", Ruling::WrongAnswer,
       "hour 1 on line 1 is numbered `7`", std::nullopt},
      {"a wrong load on the line after its hour", "1 0 1", "1 0.5\n", "1\n\n0.9\n", Ruling::WrongAnswer,
       "hour 1 on line 3: load `0.9` against the jury's `0.5`, difference 0.4 over the tolerance 0.00100001",
       "hour 1 on line 3: load `0.9` is more than 0.00100001 from the jury's"},
      {"extra on the load's line", "1 0 1", "1 0", "1\n0 abc\n", Ruling::PresentationError,
       "hour 1 on line 2: extra text `abc` after the load", std::nullopt},
      {"extra after the last hour", "1 0 1", "1 0.5", "1 0.5\n\n\x7f\xff", Ruling::PresentationError,
       "line 3, after the last hour (1): extra text `\\x7F\\xFF`", "line 3, after the last hour: extra text `\\x7F\\xFF`"},
      {"a line where a test of no hours has none", "1 0 0", "", "\n1 0.5\n", Ruling::PresentationError,
       "line 2, in a test of no hours: extra text `1`", "line 2, where the output should end: extra text `1`"},
      // The reader takes 64 bytes of a load; the message says so rather than
      // show the rest as text of its own.
      {"load of 73 characters", "1 0 1", "1 0.5", "1 0.5" + std::string(70, '0'), Ruling::PresentationError,
       "hour 1 on line 1: the load is longer than 64 characters, the most the task's reader takes; it begins `0.5" +
           std::string(61, '0') + "`",
       std::nullopt},
      {"load of 64 characters and a word", "1 0 1", "1 0.5", "1 0.5" + std::string(61, '0') + " x",
       Ruling::PresentationError, "hour 1 on line 1: extra text `x` after the load", std::nullopt},
      {"no number in the output", "1 0 1", "1 0.5", "1 0,5\n", Ruling::PresentationError,
       "hour 1 on line 1: `0,5` is no valid number", std::nullopt},
      {"overflow", "1 0 1", "1 -1e4932", "1 1e4932", Ruling::WrongAnswer,
       "hour 1 on line 1: the loads are so far apart that their difference overflows", std::nullopt},
      {"output missing", "1 0 1", "1 1", std::nullopt, Ruling::PresentationError, "the output file `out` does not exist",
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
      // A jury's number longer than the reader takes would be read as its
      // first bytes, and its rest blamed on the output.
      {"hour count of 34 characters", "1 0 " + std::string(32, '0') + "10", "", "1 0.5\n", Ruling::JudgeFailure,
       "the input file `in` on line 1: a number of 34 characters, longer than the 32 that the task's reader takes "
       "for an integer; it begins `" + std::string(32, '0') + "`",
       "the jury's files cannot be judged"},
      {"first number of 40 characters", "\n" + std::string(39, '0') + "1 0 1", "1 0", "1 0", Ruling::JudgeFailure,
       "the input file `in` on line 2: a number of 40 characters, longer than the 32 that the task's reader takes "
       "for an integer; it begins `" + std::string(32, '0') + "`",
       "the jury's files cannot be judged"},
      {"answer load of 66 characters", "1 0 1", "1 " + std::string(63, '0') + "0.5", "1 0.5\n", Ruling::JudgeFailure,
       "the answer file `ans` on line 1 (hour 1): a number of 66 characters, longer than the 64 that the task's "
       "reader takes for a real; it begins `" + std::string(64, '0') + "`",
       "the jury's files cannot be judged"},
      {"answer hour of 65 characters", "1 0 2", "1 0\n" + std::string(64, '0') + "2 0", "1 0\n2 0", Ruling::JudgeFailure,
       "the answer file `ans` on line 2 (hour 2): a number of 65 characters, longer than the 64 that the task's "
       "reader takes for a real; it begins `" + std::string(64, '0') + "`",
       "the jury's files cannot be judged"},
      {"jury's numbers of 32 and 64 characters", "1 0 " + std::string(31, '0') + "1",
       "1 0." + std::string(62, '0') + "\n", "1 0", Ruling::Accepted,
       "the 1 hour, its load within 0.00100001 of the jury's", "every load within 0.00100001 of the jury's"},
  };
  // Whole reads, and reads that end anywhere: inside a token, behind one
  // that fills the reader's limit.
  for (const std::size_t chunk : {SIZE_MAX, std::size_t{1}, std::size_t{7}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", reads of " + std::to_string(chunk));
      FakeHost host;
      host.readChunk = chunk;
      host.files["in"] = c.input;
      host.files["ans"] = c.answer;
      if (c.output) host.files["out"] = *c.output;
      const JudgedFiles judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
      EXPECT_EQ(judged.ruling, c.ruling);
      EXPECT_EQ(JudgeLine(judged), Line(c.ruling, c.judge));
      EXPECT_EQ(Joined(judged.judgeMessage), c.judge);
      EXPECT_EQ(TeamLine(judged), Line(c.ruling, c.team ? *c.team : c.judge));
      EXPECT_EQ(host.OpenHandleCount(), 0u) << "every file closed again";
    }
  }
}

// The input file alone is closed again however its reading ends: with its
// count, a number that is none, a count missing or negative, a failed read.
TEST(Protocols, ReadingTheInputFileAloneClosesItWhateverItFinds) {
  const struct {
    std::string input;
    bool counted;
  } cases[] = {{"1 0 3\n", true}, {"1 x 3\n", false}, {"1 0", false}, {"1 0 -4\n", false},
               {"1 0 " + std::string(40, '1'), false}, {"1 0 3 junk\n\x01", true}};
  for (const auto& c : cases) {
    for (const bool readFails : {false, true}) {
      SCOPED_TRACE(c.input + (readFails ? ", its read failing" : ""));
      FakeHost host;
      host.files["in"] = c.input;
      if (readFails) {
        host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
          if (call.kind == HostCallKind::Read) return HostOutcome{0, kit::host::CodeDeviceFailure};
          return std::nullopt;
        };
      }
      const kit::judgement::HourCountResult read = ReadInputFile("in");
      EXPECT_EQ(kit::HoldsAlternative<std::int32_t>(read), c.counted && !readFails);
      EXPECT_EQ(host.OpenHandleCount(), 0u);
      EXPECT_EQ(host.CallsOf(HostCallKind::Close).size(), 1u);
    }
  }
}

// The place is a part of its own, so that a channel can keep it whole:
// only a place in the output is one, and a message without one has none.
TEST(Protocols, ThePlaceIsApartFromTheText) {
  struct PlaceCase {
    const char* what;
    std::string input;
    std::string answer;
    std::optional<std::string> output;
    std::string place;
    std::string text;
    std::string teamPlace;  // without the jury's hour count
  };
  const PlaceCase cases[] = {
      {"load", "1 0 2", "1 0.5\n2 0.5\n", "1 0.5\n2 0.7\n", "hour 2 on line 2",
       "load `0.7` against the jury's `0.5`, difference 0.2 over the tolerance 0.00100001", "hour 2 on line 2"},
      {"extra line", "1 0 1", "1 0.5\n", "1 0.5\nx\n", "line 2, after the last hour (1)", "extra text `x`",
       "line 2, after the last hour"},
      {"empty output", "1 0 1", "1 0.5\n", "", "", "the output is empty or holds only blanks", ""},
      {"accepted", "1 0 1", "1 0.5\n", "1 0.5\n", "", "the 1 hour, its load within 0.00100001 of the jury's", ""},
      {"missing output", "1 0 1", "1 0.5\n", std::nullopt, "", "the output file `out` does not exist", ""},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHost host;
    host.files["in"] = c.input;
    host.files["ans"] = c.answer;
    if (c.output) host.files["out"] = *c.output;
    const JudgedFiles judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
    EXPECT_EQ(judged.judgeMessage.place, c.place);
    EXPECT_EQ(judged.judgeMessage.text, c.text);
    EXPECT_EQ(judged.teamMessage.place, c.teamPlace);
  }
}

// SIO2 keeps the first 1024 bytes of the comment, the team's message: the
// longest that the output can make, a token of its longest with each of its
// bytes shown in hex at each place the message quotes one, stays short of
// that, so no cut is needed.
TEST(Protocols, TheTeamsLongestMessageFitsInSio2sComment) {
  const std::string hex(200, '\xFF');
  const std::string outputs[] = {
      hex + " 0.5\n",                            // the hour's number
      "1 " + hex.substr(0, 64) + "\n",           // no number, of the most the reader takes
      "1 " + hex + "\n",                         // a load longer than the reader takes
      "1 0.5 " + hex + "\n",                     // extra text on the line
      "1 0.5\n" + hex + "\n",                    // extra text after the last hour
      std::string(5000, '\n') + "1 0.5 " + hex,  // far down the output
  };
  for (const std::string& output : outputs) {
    FakeHost host;
    host.files["in"] = "1 0 1";
    host.files["ans"] = "1 0.5\n";
    host.files["out"] = output;
    const JudgedFiles judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
    ASSERT_NE(judged.ruling, Ruling::Accepted);
    const std::string team = TeamLine(judged);
    EXPECT_GT(team.size(), 64u * 4) << "a token of its longest, in hex: " << team;
    EXPECT_LE(team.size(), 1024u) << team;
  }
}

TEST(Protocols, FailuresOfTheJudgesFilesNameTheFileAndTheCode) {
  FakeHost host;
  host.files["in"] = "1 0 1";
  host.directories.insert("ans");
  host.files["out"] = "1 1";
  JudgedFiles judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(judged.ruling, Ruling::JudgeFailure);
  EXPECT_EQ(JudgeLine(judged), "judge failure: the answer file `ans`: access denied (code 5)\n");

  // An output that exists and cannot be read is no fault of the contestant.
  host.files["ans"] = "1 1";
  host.directories.clear();
  host.inject = [&host](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Read && host.NameOf(call.handle) == "out") return HostOutcome{0, 162};
    return std::nullopt;
  };
  judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(judged.ruling, Ruling::JudgeFailure);
  EXPECT_EQ(JudgeLine(judged), "judge failure: the output file `out` on line 1: device error (code 162)\n");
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
  JudgedFiles judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(JudgeLine(judged).substr(0, 60), "wrong answer: hour 1000000 on line 1000000: load `0.55555555");
  host.files["out"] = answer.substr(0, answer.size() - 4) + "0.5 " + longLoad + "\n";
  judged = JudgeFiles(Names, Names, protocol_rows::PlainWords);
  EXPECT_EQ(JudgeLine(judged).substr(0, 60), "presentation error: hour 1000000 on line 1000000: extra text");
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
      const JudgedFiles plain = judge(0);
      for (const unsigned marked : {1u, 2u, 4u, 7u}) {
        SCOPED_TRACE("files marked " + std::to_string(marked) + ", reads of " + std::to_string(chunk));
        const JudgedFiles judged = judge(marked);
        EXPECT_EQ(judged.ruling, plain.ruling);
        EXPECT_EQ(JudgeLine(judged), JudgeLine(plain));
        EXPECT_EQ(TeamLine(judged), TeamLine(plain));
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
      // The smallest character of each length shows as it is: UTF-8's rule
      // against overlong forms stops below it.
      {"\xE0\xA0\x80\xF0\x90\x80\x80", "`\xE0\xA0\x80\xF0\x90\x80\x80`"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Quoted(c.bytes), c.shown) << c.bytes;
    EXPECT_EQ(QuotedLength(c.bytes), c.shown.size()) << c.bytes;
  }
}

// The characters of each class that a message shows in hex, though valid
// UTF-8: each alone, and behind a letter, where a combining mark would show.
const std::pair<const char*, std::string> HexCharacters[] = {
    {"no-break space", "\xC2\xA0"},
    {"soft hyphen", "\xC2\xAD"},
    {"Arabic letter mark", "\xD8\x9C"},
    {"Mongolian vowel separator", "\xE1\xA0\x8E"},
    {"em space", "\xE2\x80\x83"},
    {"zero-width non-joiner", "\xE2\x80\x8C"},
    {"zero-width joiner", "\xE2\x80\x8D"},
    {"function application", "\xE2\x81\xA1"},
    {"invisible plus", "\xE2\x81\xA4"},
    {"inhibit symmetric swapping", "\xE2\x81\xAA"},
    {"nominal digit shapes", "\xE2\x81\xAF"},
    {"braille pattern blank", "\xE2\xA0\x80"},
    {"ideographic space", "\xE3\x80\x80"},
    {"Hangul filler", "\xE3\x85\xA4"},
    {"halfwidth Hangul filler", "\xEF\xBE\xA0"},
    {"variation selector 16", "\xEF\xB8\x8F"},
    {"variation selector 17", "\xF3\xA0\x84\x80"},
    {"combining grapheme joiner", "\xCD\x8F"},
    {"language tag", "\xF3\xA0\x80\x81"},
    {"tag letter a", "\xF3\xA0\x81\xA1"},
    {"cancel tag", "\xF3\xA0\x81\xBF"},
    {"private use", "\xEE\x80\x80"},
    {"plane 15 private use", "\xF3\xB0\x80\x80"},
    {"unassigned", "\xCD\xB8"},
    {"unassigned plane 3 end", "\xF0\xBF\xBF\xBD"},
    {"noncharacter U+FDD0", "\xEF\xB7\x90"},
    {"noncharacter U+FFFE", "\xEF\xBF\xBE"},
    {"noncharacter U+FFFF", "\xEF\xBF\xBF"},
    {"noncharacter U+10FFFF", "\xF4\x8F\xBF\xBF"},
    {"interlinear annotation anchor", "\xEF\xBF\xB9"},
    {"Arabic number sign", "\xD8\x80"},
    {"word joiner", "\xE2\x81\xA0"},
};

// One table of what shows, made from Unicode's data: a graphic character of
// a place of its own shows as it is, in any script; a combining mark only
// behind such a character; everything else is hex, byte by byte.
TEST(Protocols, QuotedShowsOnlyWhatTheTableOfShownCharactersHolds) {
  const struct {
    std::string bytes;
    std::string shown;
  } shown[] = {
      {"Ωμέγα №5 € ½ « » ¿ ☺ 😀 𝔸", "`Ωμέγα №5 € ½ « » ¿ ☺ 😀 𝔸`"},
      // Marks behind the letters they are drawn on, one behind another too.
      {"हिन्दी", "`हिन्दी`"},
      {"e\xCC\x81\xCC\xA3", "`e\xCC\x81\xCC\xA3`"},
      {"0.5\xCC\xB8", "`0.5\xCC\xB8`"},
      // A mark with nothing of its own to be drawn on: at the start (it
      // would sit on the backtick), behind the blank, behind a byte in hex,
      // behind a hidden character.
      {"\xCC\x81", "`\\xCC\\x81`"},
      {"\xE0\xA4\xBF", "`\\xE0\\xA4\\xBF`"},
      {"a \xCC\x81", "`a \\xCC\\x81`"},
      {"\x01\xCC\x81", "`\\x01\\xCC\\x81`"},
      {"`\xCC\x81", "`\\x60\\xCC\\x81`"},
      {"a\xE2\x80\x8D\xCC\x81", "`a\\xE2\\x80\\x8D\\xCC\\x81`"},
  };
  for (const auto& c : shown) {
    EXPECT_EQ(Quoted(c.bytes), c.shown) << c.bytes;
    EXPECT_EQ(QuotedLength(c.bytes), c.shown.size()) << c.bytes;
  }
  for (const auto& [what, bytes] : HexCharacters) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Quoted(bytes), "`" + BytesInHex(bytes) + "`");
    EXPECT_EQ(Quoted("a" + bytes + "b"), "`a" + BytesInHex(bytes) + "b`");
    EXPECT_EQ(QuotedLength("a" + bytes + "b"), 4 + 4 * bytes.size());
  }
}

// The table's ranges ascend and stand apart, as its search needs, and the
// table names the Unicode version it was made from.
TEST(Protocols, TheTableOfShownCharactersAscends) {
  EXPECT_EQ(ShownAsOf(U'a'), ShownAs::Base);
  EXPECT_EQ(ShownAsOf(U' '), ShownAs::Base);
  EXPECT_EQ(ShownAsOf(0x301), ShownAs::Mark);
  EXPECT_EQ(ShownAsOf(0x1F), ShownAs::Hex);
  EXPECT_EQ(ShownAsOf(0x10FFFF), ShownAs::Hex);
  EXPECT_EQ(ShownAsOf(0), ShownAs::Hex);
  for (const kit::Span<const CodeRange> ranges : {kit::Span<const CodeRange>(ShownBases),
                                                   kit::Span<const CodeRange>(ShownMarks)}) {
    char32_t after = 0;
    for (const CodeRange& range : ranges) {
      EXPECT_LE(range.first, range.last);
      EXPECT_TRUE(after == 0 || range.first > after) << std::hex << static_cast<std::uint32_t>(range.first);
      after = range.last + 1;
    }
  }
  EXPECT_FALSE(ShownCharactersVersion().empty());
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
    kit::TextView folder;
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
    const kit::TextView arguments[] = {"in", "ans", c.folder};
    EXPECT_EQ(RunProtocol(Clics, arguments), 42);
    EXPECT_EQ(host.files[c.file], "accepted: the 1 hour, its load within 0.00100001 of the jury's\n");
  }
}

// testlib's report declares windows-1251, the message is UTF-8: a character
// beyond ASCII goes in as a reference, which means it in any encoding.
// The report's character data holds no reference that XML 1.0 forbids,
// whatever the text: what a document may not hold goes in as its bytes in hex.
TEST(Protocols, XmlTextHoldsOnlyWhatXmlAllows) {
  const struct {
    std::string text;
    std::string xml;
  } cases[] = {
      {"a <b> & \"c\" 'd'", "a &lt;b&gt; &amp; &quot;c&quot; 'd'"},
      {"в入😀", "&#x432;&#x5165;&#x1f600;"},
      {"\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF4\x8F\xBF\xBF", "&#xd7ff;&#xe000;&#xfffd;&#x10ffff;"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "\\xEF\\xBF\\xBE\\xEF\\xBF\\xBF"},
      {std::string("\x00\x01\x09\x0A\x0D\x1F", 6), "\\x00\\x01\\x09\\x0A\\x0D\\x1F"},
      {"\xFF\xED\xA0\x80" "a", "\\xFF\\xED\\xA0\\x80a"},
  };
  for (const auto& c : cases) {
    std::string xml = "<";
    AppendXmlText(xml, c.text);
    EXPECT_EQ(xml, "<" + c.xml) << c.text;
  }
}

// UTF-8's shortest forms: the smallest character of each length is one,
// the largest of one length less written longer is none.
TEST(Protocols, Utf8CharactersTakeOnlyTheirShortestForm) {
  const struct {
    const char* bytes;
    char32_t code;
    std::size_t length;
  } cases[] = {
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xE0\xA0\x80", 0x800, 3},
      {"\xF0\x90\x80\x80", 0x10000, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\xC1\xBF", 0, 0},
      {"\xE0\x9F\xBF", 0, 0},
      {"\xF0\x8F\xBF\xBF", 0, 0},
  };
  for (const auto& c : cases) {
    const Utf8Character character = FirstCharacter(c.bytes);
    EXPECT_EQ(character.length, c.length) << c.bytes;
    if (c.length != 0) {
      EXPECT_EQ(static_cast<std::uint32_t>(character.code), static_cast<std::uint32_t>(c.code)) << c.bytes;
    }
  }
}

TEST(Protocols, TheXmlReportGivesEveryCharacterBeyondAsciiAsAReference) {
  FakeHost host;
  host.files["ans"] = "1 0.5";
  host.files["out"] = "1 0.5";
  const kit::TextView arguments[] = {"вход 入力.txt", "out", "ans", "report.xml", "-appes"};
  EXPECT_EQ(RunProtocol(ProtocolNamed("checker-testlib"), arguments), 3);
  EXPECT_EQ(host.files["report.xml"],
            "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">the input file "
            "`&#x432;&#x445;&#x43e;&#x434; &#x5165;&#x529b;.txt`: no such file (code 2)</result>\n");
}

// A row may cut a message where its system would: the first bytes and the
// line end, and a message that fits whole.
// What breaks the rule of a row's usage: its exit statuses are stated only
// through the marks that UsageOf fills from the row, so that the text cannot
// state another status than the row's. The judge failure's is always
// stated; a mark that a ruling's name labels ("{accepted} accepted", "{judge
// failure} for a judge failure") is that ruling's; and where the text states
// statuses (after "Exit status" or "exits", to the end of the sentence),
// every number in it is one of the row's statuses.
std::vector<std::string> UsageFaults(const Protocol& protocol) {
  const std::pair<Ruling, std::string> rulings[] = {{Ruling::Accepted, "accepted"},
                                                    {Ruling::WrongAnswer, "wrong answer"},
                                                    {Ruling::PresentationError, "presentation error"},
                                                    {Ruling::JudgeFailure, "judge failure"}};
  std::vector<std::string> faults;
  const std::string usage = kit::ToString(protocol.usage);
  if (usage.find("{judge failure}") == std::string::npos) faults.push_back("no judge failure's status");
  for (const auto& [ruling, name] : rulings) {
    const std::string mark = "{" + name + "}";
    for (std::size_t at = usage.find(mark); at != std::string::npos; at = usage.find(mark, at + 1)) {
      std::string label = usage.substr(at + mark.size());
      for (const char* lead : {" for a ", " for an ", " "}) {
        if (label.starts_with(lead)) {
          label.erase(0, std::string(lead).size());
          break;
        }
      }
      for (const auto& [other, otherName] : rulings) {
        if (other != ruling && label.starts_with(otherName)) faults.push_back(mark + " labelled " + otherName);
      }
    }
  }
  // Statuses no row has, so that a number typed by hand stands out.
  Protocol moved = protocol;
  moved.statuses = Statuses().Accepted(201).WrongAnswer(202).PresentationError(203).JudgeFailure(204);
  const std::string shown = UsageOf(moved);
  for (const char* opening : {"Exit status", " exits"}) {
    for (std::size_t at = shown.find(opening); at != std::string::npos; at = shown.find(opening, at + 1)) {
      const std::string sentence = shown.substr(at, std::min(shown.find(". ", at), shown.find(".\n", at)) - at);
      for (std::size_t digit = sentence.find_first_of("0123456789"); digit != std::string::npos;) {
        const std::size_t end = sentence.find_first_not_of("0123456789.", digit);
        const std::string number = sentence.substr(digit, end - digit);
        if (number < "201" || number > "204" || number.size() != 3) faults.push_back("a status of its own: " + number);
        digit = end == std::string::npos ? end : sentence.find_first_of("0123456789", end);
      }
    }
  }
  return faults;
}

// The help text says what the row does: UsageOf fills each ruling's mark
// with the row's status for it, and leaves any other brace as written; every
// row's usage keeps the rule.
TEST(Protocols, TheUsageStatesTheExitStatusesOfItsRow) {
  Protocol row = ProtocolNamed("checker-testlib");
  row.usage = "a {accepted}, w {wrong answer}, p {presentation error}, j {judge failure}; {other} {";
  row.statuses = Statuses().Accepted(7).WrongAnswer(8).PresentationError(9).JudgeFailure(10);
  EXPECT_EQ(UsageOf(row), "a 7, w 8, p 9, j 10; {other} {");
  for (const Protocol& protocol : Protocols) {
    EXPECT_EQ(UsageFaults(protocol), std::vector<std::string>{}) << protocol.name;
  }
  // The rule, on a row's usage broken as a hand might break it.
  const struct {
    const char* usage;
    std::vector<std::string> faults;
  } broken[] = {
      {"Exit status: 0 accepted, {judge failure} judge failure.\n", {"a status of its own: 0"}},
      {"Exit status: {accepted} accepted, {wrong answer} presentation error, {judge failure} for a judge failure.\n",
       {"{wrong answer} labelled presentation error"}},
      {"Exit status: {accepted} accepted. A judge failure exits 3.\n",
       {"no judge failure's status", "a status of its own: 3"}},
      {"Standard output: 1.0 or 0.0.\nA judge failure exits with status {judge failure}.\n", {}},
  };
  for (const auto& b : broken) {
    row.usage = b.usage;
    EXPECT_EQ(UsageFaults(row), b.faults) << b.usage;
  }
}

TEST(Protocols, ARowsCutKeepsTheMessagesFirstBytesAndItsLineEnd) {
  static constexpr Slot slots[] = {Slot::Input, Slot::Output, Slot::Answer};
  const auto run = [&](std::size_t cut, std::string output = "1 0.7") {
    const Delivery deliveries[] = {
        {.when = When::Always, .text = Text::TeamMessage, .channel = Channel::StandardOutput, .cut = cut}};
    const Protocol row{.name = "cut",
                       .usage = "usage: cut\n",
                       .arguments = {.slots = slots, .required = 3, .moreIgnored = false},
                       .statuses = {.accepted = 0, .wrongAnswer = 0, .presentationError = 0, .judgeFailure = 1},
                       .words = protocol_rows::PlainWords,
                       .deliveries = deliveries};
    FakeHost host;
    host.files["in"] = "1 0 1";
    host.files["ans"] = "1 0.5";
    host.files["out"] = output;
    const kit::TextView arguments[] = {"in", "out", "ans"};
    EXPECT_EQ(RunProtocol(row, arguments), 0);
    return host.standardOutput;
  };
  const std::string whole = run(0);
  ASSERT_EQ(whole, "wrong answer: hour 1 on line 1: load `0.7` is more than 0.00100001 from the jury's\n");
  EXPECT_EQ(run(whole.size() - 1), whole);
  EXPECT_EQ(run(whole.size() - 2), whole.substr(0, whole.size() - 2) + "\n");
  EXPECT_EQ(run(12), "wrong answer\n");
  // A cut that falls within a character keeps none of its bytes.
  const std::string letters = "presentation error: hour 1 on line 1: `\xD0\xB4\xE2\x82\xAC` is no valid number\n";
  ASSERT_EQ(run(0, "1 \xD0\xB4\xE2\x82\xAC"), letters);
  const std::size_t first = letters.find('\xD0');
  EXPECT_EQ(run(first + 1, "1 \xD0\xB4\xE2\x82\xAC"), letters.substr(0, first) + "\n");
  EXPECT_EQ(run(first + 2, "1 \xD0\xB4\xE2\x82\xAC"), letters.substr(0, first + 2) + "\n");
  EXPECT_EQ(run(first + 4, "1 \xD0\xB4\xE2\x82\xAC"), letters.substr(0, first + 2) + "\n");
  EXPECT_EQ(run(first + 5, "1 \xD0\xB4\xE2\x82\xAC"), letters.substr(0, first + 5) + "\n");
}

// A cut never splits a UTF-8 character: one that the cut would end inside
// goes whole, in the judge's message as in the team's.
TEST(Protocols, ACutKeepsOnlyWholeCharacters) {
  static constexpr Slot slots[] = {Slot::Input, Slot::Output, Slot::Answer};
  const auto run = [&](Text text, std::size_t cut) {
    const Delivery deliveries[] = {{.when = When::Always, .text = text, .channel = Channel::StandardOutput, .cut = cut}};
    const Protocol row{.name = "cut",
                       .usage = "usage: cut\n",
                       .arguments = {.slots = slots, .required = 3, .moreIgnored = false},
                       .statuses = {.accepted = 0, .wrongAnswer = 0, .presentationError = 0, .judgeFailure = 1},
                       .words = protocol_rows::PlainWords,
                       .deliveries = deliveries};
    FakeHost host;
    host.files["in"] = "1 0 1";
    host.files["ans"] = "1 0.5";
    // A two-byte letter, a three-byte one and a four-byte one.
    host.files["out"] = "1 \xD0\xB6\xE5\x85\xA5\xF0\x9F\x98\x80";
    const kit::TextView arguments[] = {"in", "out", "ans"};
    EXPECT_EQ(RunProtocol(row, arguments), 0);
    return host.standardOutput;
  };
  const std::string start = "presentation error: hour 1 on line 1: `";
  for (const Text text : {Text::TeamMessage, Text::JudgeMessage}) {
    SCOPED_TRACE(static_cast<int>(text));
    const struct {
      std::size_t past;  // the cut, in bytes after `start`
      std::string kept;
    } cases[] = {
        {0, ""},
        {1, ""},
        {2, "\xD0\xB6"},
        {4, "\xD0\xB6"},
        {5, "\xD0\xB6\xE5\x85\xA5"},
        {8, "\xD0\xB6\xE5\x85\xA5"},
        {9, "\xD0\xB6\xE5\x85\xA5\xF0\x9F\x98\x80"},
        {10, "\xD0\xB6\xE5\x85\xA5\xF0\x9F\x98\x80`"},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(run(text, start.size() + c.past), start + c.kept + "\n") << c.past;
    }
  }
}

// A judgement that runs out of memory leaves no file of the row with an
// older run's verdict: each holds what a judge failure writes there, or
// nothing; standard output gets the judge failure's texts that go there.
TEST(Protocols, RunningOutOfMemoryLeavesNoStaleFile) {
  const struct {
    const char* program;
    std::vector<kit::TextView> arguments;
    std::map<std::string, std::string> files;  // after the run; each held "ok stale" before
    std::string standardOutput;
  } cases[] = {
      {"checker-testlib", {"in", "out", "ans", "report"}, {{"report", "FAIL out of memory\n"}}, ""},
      {"checker-testlib",
       {"in", "out", "ans", "report", "-appes"},
       {{"report", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"fail\">out of memory</result>\n"}},
       ""},
      {"checker-clics",
       {"in", "ans", "feedback"},
       {{"feedback/judgemessage.txt", "judge failure: out of memory\n"},
        {"feedback/teammessage.txt", ""},
        {"feedback/judgeerror.txt", "judge failure: out of memory\n"},
        {"feedback/judgementdetails.txt", ""},
        {"feedback/judgement.txt", ""}},
       ""},
      {"checker-lemon",
       {"in", "out", "ans", "10", "score", "message"},
       {{"score", "0\n"}, {"message", "judge failure: out of memory\n"}},
       ""},
      {"checker-hustoj", {"in", "ans", "out"}, {}, kit::ToString(protocol_rows::HustojWords.judgeFailure) + "out of memory\n"},
      {"checker-judgels", {"in", "ans", "out"}, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const Protocol* row = nullptr;
    for (const Protocol& protocol : Protocols) {
      if (protocol.name == c.program) row = &protocol;
    }
    ASSERT_NE(row, nullptr);
    FakeHost host;
    host.files["in"] = "1 0 1";
    host.files["ans"] = "1 0.5";
    host.files["out"] = "1 0.5";
    host.standardInput = "1 0.5";
    host.directories.insert("feedback");
    for (const auto& [name, text] : c.files) host.files[name] = "ok stale\n";
    host.inject = [&host](const HostCall& call) -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Read && host.NameOf(call.handle) == "ans") throw std::bad_alloc();
      return std::nullopt;
    };
    EXPECT_EQ(RunProtocol(*row, c.arguments), row->statuses.judgeFailure);
    for (const auto& [name, text] : c.files) EXPECT_EQ(host.files[name], text) << name;
    EXPECT_EQ(host.standardOutput, c.standardOutput);
  }
}

}  // namespace

namespace {

// Each row as a test system calls it, with the files of its own that an
// older run may have left, and those of them that only a judge failure
// writes.
struct RowCall {
  const char* program;
  std::vector<kit::TextView> arguments;
  std::vector<std::string> files;
  std::vector<std::string> failureFiles = {};
};

const RowCall RowCalls[] = {
    {"checker-testlib", {"in", "out", "ans", "report"}, {"report"}},
    {"checker-testlib", {"in", "out", "ans", "report", "-appes"}, {"report"}},
    {"checker-ejudge", {"in", "out", "ans"}, {}},
    {"checker-clics",
     {"in", "ans", "fb"},
     {"fb/judgemessage.txt", "fb/teammessage.txt", "fb/judgeerror.txt", "fb/judgementdetails.txt", "fb/judgement.txt"},
     {"fb/judgeerror.txt"}},
    {"checker-clics",
     {"in", "ans", "fb", "--pc2-judgement", "Incorrect Output"},
     {"fb/judgemessage.txt", "fb/teammessage.txt", "fb/judgeerror.txt", "fb/judgementdetails.txt", "fb/judgement.txt"},
     {"fb/judgeerror.txt"}},
    {"checker-cms", {"in", "ans", "out"}, {}},
    {"checker-sio2", {"in", "out", "ans"}, {}},
    {"checker-hustoj", {"in", "ans", "out"}, {}},
    {"checker-lemon", {"in", "out", "ans", "10", "score", "message"}, {"score", "message"}},
    {"checker-syzoj", {}, {}},
    {"checker-dmoj", {"in", "out", "ans"}, {}},
    {"checker-uoj", {"in", "out", "ans"}, {}},
    {"checker-boca", {"out", "ans", "in"}, {}},
    {"checker-judgels", {"in", "ans", "out"}, {}},
    {"checker-hoj", {"in", "out", "ans"}, {}},
};

const std::string Stale = "ok stale\n";

// What a run left: its status, the row's files (nullopt: none) and the
// streams.
struct Left {
  int status = 0;
  std::map<std::string, std::optional<std::string>> files;
  std::string standardOutput;
  std::string standardError;
  std::size_t openHandles = 0;
  std::size_t writeSideCalls = 0;
  bool fileRefused = false;
  bool standardOutputRefused = false;
  bool standardErrorRefused = false;
};

// How a run's calls are refused: `refuses` says, for the call and its
// number among the calls that write, create, close a written file or
// remove one, whether it is refused.
using Refuser = std::function<bool(const HostCall&, const std::string& name, std::size_t index)>;

Left RunRow(const Protocol& row, const RowCall& call, const std::string& output, const std::string& answer,
            const Refuser& refuses) {
  FakeHost host;
  for (const char* name : {"in", "input"}) host.files[name] = "1 0 1";
  for (const char* name : {"ans", "answer"}) host.files[name] = answer;
  for (const char* name : {"out", "user_out"}) host.files[name] = output;
  host.standardInput = output;
  host.directories.insert("fb");
  for (const std::string& file : call.files) host.files[file] = Stale;
  Left left;
  const auto isRowFile = [&call](const std::string& name) {
    return std::find(call.files.begin(), call.files.end(), name) != call.files.end();
  };
  host.inject = [&](const HostCall& made) -> std::optional<HostOutcome> {
    std::string name = made.name;
    if (made.kind == HostCallKind::Write || made.kind == HostCallKind::Close) name = host.NameOf(made.handle);
    const bool toStream = made.kind == HostCallKind::Write &&
                          (made.handle == StandardOutputHandle || made.handle == StandardErrorHandle);
    const bool writeSide = made.kind == HostCallKind::CreateForWriting || made.kind == HostCallKind::Remove ||
                           toStream ||
                           ((made.kind == HostCallKind::Write || made.kind == HostCallKind::Close) && isRowFile(name));
    if (!writeSide) return std::nullopt;
    if (!refuses(made, name, left.writeSideCalls++)) return std::nullopt;
    if (toStream) {
      (made.handle == StandardOutputHandle ? left.standardOutputRefused : left.standardErrorRefused) = true;
    } else if (made.kind != HostCallKind::Remove) {
      left.fileRefused = true;
    }
    switch (made.kind) {
      case HostCallKind::Write: return HostOutcome{0, 101};
      case HostCallKind::Close: return HostOutcome{0, 162};
      default: return HostOutcome{0, 5};
    }
  };
  left.status = RunProtocol(row, call.arguments);
  host.inject = nullptr;
  for (const std::string& file : call.files) {
    const auto it = host.files.find(file);
    left.files[file] = it == host.files.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  left.standardOutput = host.standardOutput;
  left.standardError = host.standardError;
  left.openHandles = host.OpenHandleCount();
  return left;
}

// A text that says no verdict: what a judge failure leaves in a file.
bool SaysNoVerdict(const Protocol& row, const std::optional<std::string>& text) {
  if (!text || text->empty() || *text == "0\n") return true;
  if (text->rfind(kit::ToString(row.words.judgeFailure), 0) == 0) return true;
  return text->find("<result outcome = \"fail\">") != std::string::npos;
}

bool HasFailureLine(const Protocol& row, const std::string& standardError) {
  const std::string word = kit::ToString(row.words.judgeFailure);
  return standardError.rfind(word, 0) == 0 || standardError.find("\n" + word) != std::string::npos;
}

}  // namespace

// Whatever call is refused, once, every write from some call on, or always
// for one file or stream, a run's files and streams say the status it exits with: a
// verdict has every file of the row written as a run without refusals
// writes it, and a judge failure leaves no file with a verdict (a file
// that can be neither written nor removed keeps what it held), and its
// complaint on standard error. A refused file or verdict stream is never
// taken for a verdict.
TEST(Protocols, EveryRowLeavesItsStatusInEveryFileWhateverIsRefused) {
  const struct {
    const char* what;
    std::string output;
    std::string answer;
  } judgements[] = {
      {"accepted", "1 0.5\n", "1 0.5\n"},
      {"wrong answer", "1 0.7\n", "1 0.5\n"},
      {"presentation error", "1 0.5 x\n", "1 0.5\n"},
      {"judge failure", "1 0.5\n", "2 0.5\n"},
  };
  for (const RowCall& call : RowCalls) {
    const Protocol& row = *std::find_if(std::begin(Protocols), std::end(Protocols),
                                        [&call](const Protocol& p) { return p.name == call.program; });
    for (const auto& j : judgements) {
      const Left clean = RunRow(row, call, j.output, j.answer, [](const HostCall&, const std::string&, std::size_t) {
        return false;
      });
      const bool cleanFailure = clean.status == row.statuses.judgeFailure &&
                                clean.standardError.find("numbered `2`") != std::string::npos;
      {
        SCOPED_TRACE(std::string(call.program) + ", " + j.what + ", nothing refused");
        EXPECT_EQ(clean.openHandles, 0u);
        for (const auto& [file, text] : clean.files) {
          if (cleanFailure) {
            EXPECT_TRUE(SaysNoVerdict(row, text)) << file << ": " << text.value_or("(none)");
          } else if (std::find(call.failureFiles.begin(), call.failureFiles.end(), file) != call.failureFiles.end()) {
            EXPECT_EQ(text, std::nullopt) << file;
          } else {
            EXPECT_TRUE(text && *text != Stale && !text->empty()) << file;
          }
        }
      }
      // A verdict that a stream of the row's carries to the system.
      bool verdictOnOutput = false;
      for (const Delivery& delivery : row.deliveries) {
        verdictOnOutput = verdictOnOutput || (delivery.channel == Channel::StandardOutput && !cleanFailure);
      }
      struct Refusal {
        std::string what;
        Refuser refuses;
        std::string keeps;  // a file that may keep what it held
      };
      std::vector<Refusal> refusals;
      for (std::size_t i = 0; i < clean.writeSideCalls; ++i) {
        refusals.push_back({"write-side call " + std::to_string(i) + " once",
                            [i](const HostCall&, const std::string&, std::size_t at) { return at == i; }, {}});
        // A disk that fills: every write from there on is refused, while
        // files can still be created empty and removed.
        refusals.push_back({"writes from write-side call " + std::to_string(i) + " on",
                            [i](const HostCall& made, const std::string&, std::size_t at) {
                              return at >= i && made.kind == HostCallKind::Write;
                            },
                            {}});
      }
      for (const std::string& file : call.files) {
        refusals.push_back({file + " read-only in a folder that may change",
                            [file](const HostCall& made, const std::string& name, std::size_t) {
                              return made.kind == HostCallKind::CreateForWriting && name == file;
                            },
                            {}});
        refusals.push_back({file + " read-only in a folder that may not change",
                            [file](const HostCall& made, const std::string& name, std::size_t) {
                              return (made.kind == HostCallKind::CreateForWriting ||
                                      made.kind == HostCallKind::Remove) &&
                                     name == file;
                            },
                            file});
      }
      for (const HostHandle stream : {StandardOutputHandle, StandardErrorHandle}) {
        refusals.push_back({stream == StandardOutputHandle ? "standard output full" : "standard error full",
                            [stream](const HostCall& made, const std::string&, std::size_t) {
                              return made.kind == HostCallKind::Write && made.handle == stream;
                            },
                            {}});
      }
      for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(std::string(call.program) + ", " + j.what + ", " + refusal.what);
        const Left left = RunRow(row, call, j.output, j.answer, refusal.refuses);
        EXPECT_EQ(left.openHandles, 0u);
        const bool failed = cleanFailure || left.status != clean.status;
        if (failed) {
          EXPECT_EQ(left.status, row.statuses.judgeFailure);
        }
        if (left.fileRefused || (verdictOnOutput && left.standardOutputRefused)) {
          EXPECT_TRUE(failed) << "a refused text taken for a verdict";
        }
        if (!failed) {
          // A file that the verdict leaves none of may be emptied where its
          // removal is refused.
          std::map<std::string, std::optional<std::string>> files = left.files;
          for (auto& [file, text] : files) {
            if (!clean.files.at(file) && text == "") text = std::nullopt;
          }
          EXPECT_EQ(files, clean.files);
          if (!left.standardOutputRefused) {
            EXPECT_EQ(left.standardOutput, clean.standardOutput);
          }
          continue;
        }
        for (const auto& [file, text] : left.files) {
          if (file == refusal.keeps && text == Stale) continue;
          EXPECT_TRUE(SaysNoVerdict(row, text)) << file << ": " << text.value_or("(none)");
        }
        if (!left.standardErrorRefused) {
          EXPECT_TRUE(HasFailureLine(row, left.standardError)) << left.standardError;
        }
      }
    }
  }
}

// A full score of 0 would score an accepted output as a rejected one: the
// judge failure names the argument, and the row's files say it.
TEST(Protocols, AFullScoreOfZeroIsAJudgeFailure) {
  for (const char* score : {"0", "000"}) {
    SCOPED_TRACE(score);
    FakeHost host;
    host.files["in"] = "1 0 1";
    host.files["ans"] = "1 0.5";
    host.files["out"] = "1 0.5";
    host.files["score"] = "10\n";
    host.files["message"] = Stale;
    const kit::TextView arguments[] = {"in", "out", "ans", score, "score", "message"};
    EXPECT_EQ(RunProtocol(ProtocolNamed("checker-lemon"), arguments), 1);
    const std::string failure =
        std::string("judge failure: the full score must be at least 1, and the command line gives `") + score + "`\n";
    EXPECT_EQ(host.standardError, failure);
    EXPECT_EQ(host.files["score"], "0\n");
    EXPECT_EQ(host.files["message"], failure);
  }
  FakeHost host;
  host.files["in"] = "1 0 1";
  host.files["ans"] = "1 0.5";
  host.files["out"] = "1 0.5";
  const kit::TextView arguments[] = {"in", "out", "ans", "1", "score", "message"};
  EXPECT_EQ(RunProtocol(ProtocolNamed("checker-lemon"), arguments), 0);
  EXPECT_EQ(host.files["score"], "1\n");
}
