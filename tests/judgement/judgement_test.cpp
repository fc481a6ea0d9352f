// The judgement as a value, on the in-memory host: what each outcome says,
// which files are open when Run returns and when the judgement ends, the
// failures of reads part-way, and the faults of the jury's files.

#include "judgement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "extended_bits.h"
#include "extended_compare.h"
#include "fake_host.h"
#include "host_codes.h"
#include "io_error.h"
#include "load_comparison.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::extended;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::judgement;

class JudgementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.files["in"] = "1 0 3\r\n";
    std::string lines;
    // Long enough that each file takes several 128-byte reads.
    for (int hour = 1; hour <= 3; ++hour) lines += std::to_string(hour) + " 0.5" + std::string(100, ' ') + "\r\n";
    host.files["ans"] = lines;
    host.files["out"] = lines;
  }

  Outcome Judge(LineEndRule rule = LineEndRule::CarriageReturn) {
    Judgement judgement("in", "ans", "out", {.lineEnds = rule});
    return judgement.Run();
  }

  // Makes the n-th read (counting from 1) of the file `name` fail.
  void FailRead(const std::string& name, int n, std::uint16_t code) {
    host.inject = [this, name, n, code, count = 0](const HostCall& call) mutable -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Read && host.NameOf(call.handle) == name && ++count == n)
        return HostOutcome{0, code};
      return std::nullopt;
    };
  }

  FakeHost host;
};

TEST_F(JudgementTest, AcceptanceClosesEveryFileBeforeItReturns) {
  Judgement judgement("in", "ans", "out", ReaderOptions{});
  const Outcome outcome = judgement.Run();
  ASSERT_TRUE(kit::HoldsAlternative<Accepted>(outcome));
  EXPECT_EQ(kit::Get<Accepted>(outcome).hourCount, 3);
  EXPECT_EQ(host.OpenHandleCount(), 0u);
  EXPECT_EQ(host.OpensAndCloses(), (std::vector<std::string>{"open in", "close 3", "open ans", "open out", "close 4",
                                                        "close 5"}));
  EXPECT_EQ(host.standardOutput, "");
}

// A rejection keeps the answer and the output open until the judgement ends
// (the legacy checker writes its result file meanwhile), then closes them and
// leaves the pending code as it was.
TEST_F(JudgementTest, RejectionKeepsItsFilesOpenUntilTheJudgementEnds) {
  host.files["out"] = "1 0.5\r\n2 0.6\r\n";
  {
    Judgement judgement("in", "ans", "out", ReaderOptions{});
    const Outcome outcome = judgement.Run();
    ASSERT_TRUE(kit::HoldsAlternative<Rejected>(outcome));
    EXPECT_EQ(host.OpenHandleCount(), 2u);
    IoErrorCode = 7;
  }
  EXPECT_EQ(host.OpenHandleCount(), 0u);
  EXPECT_EQ(IoErrorCode, 7);
  IoErrorCode = 0;
}

// The outcome is decided before the judgement ends: a failure to close what
// it left open changes nothing, the pending code included.
TEST_F(JudgementTest, AFailedCloseAtTheJudgementsEndLeavesThePendingCodeAsItWas) {
  host.files["out"] = "1 0.5\r\n2 0.6\r\n";
  host.inject = [this](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Close && host.NameOf(call.handle) == "ans") return HostOutcome{0, CodeDeviceFailure};
    return std::nullopt;
  };
  {
    Judgement judgement("in", "ans", "out", ReaderOptions{});
    ASSERT_TRUE(kit::HoldsAlternative<Rejected>(judgement.Run()));
    IoErrorCode = 7;
  }
  EXPECT_EQ(host.CallsOf(HostCallKind::Close).size(), 3u) << "the input's close, then the answer's and the output's";
  EXPECT_EQ(IoErrorCode, 7);
  IoErrorCode = 0;
}

TEST_F(JudgementTest, FailureClosesWhatItOpenedWhenTheJudgementEnds) {
  host.files.erase("out");
  {
    Judgement judgement("in", "ans", "out", ReaderOptions{});
    const Outcome outcome = judgement.Run();
    ASSERT_TRUE(kit::HoldsAlternative<Failure>(outcome));
    EXPECT_EQ(kit::Get<Failure>(outcome).code, CodeNoSuchFile);
    EXPECT_EQ(kit::Get<Failure>(outcome).file, FailedFile::Output);
    EXPECT_EQ(IoErrorCode, 0) << "the failure's code is taken into the value";
    EXPECT_EQ(host.OpenHandleCount(), 1u);
  }
  EXPECT_EQ(host.OpenHandleCount(), 0u);
}

// Where and by how much: the hour, the output's line, the texts as read and
// the difference.
TEST_F(JudgementTest, RejectionSaysWhereAndByHowMuch) {
  host.files["in"] = "1 0 5\r\n";
  host.files["ans"] = "1 0.9\r\n2 0.5\r\n3 0.25\r\n4 1\r\n5 2\r\n";
  const struct {
    const char* what;
    std::string output;
    Check check;
    std::int32_t hour;
    std::int64_t line;
    const char* hourText;
    const char* loadText;
    const char* juryText;
  } cases[] = {
      {"extra value", "1 0.9\r\n2 0.5 x\r\n", Check::LineEnds, 2, 2, "2", "0.5", "0.5"},
      {"wrong hour", "1 0.9\r\n\r\n7 0.5\r\n", Check::HourNumber, 2, 3, "7", "0.5", "0.5"},
      {"output ends early", "1 0.9\r\n2 0.5\r\n", Check::OutputEndsEarly, 3, 3, "", "", "0.25"},
      {"wrong load", "1 0.9\r\n2 0.5\r\n3 0.2515\r\n", Check::Load, 3, 3, "3", "0.2515", "0.25"},
      // An hour and its load on two lines: the line named is that of the
      // token at fault, and where the output ends before the load, that of
      // the hour, never one past the output's end.
      {"wrong hour, its load below", "1 0.9\r\n7\r\n0.5\r\n", Check::HourNumber, 2, 2, "7", "0.5", "0.5"},
      {"wrong load below its hour", "1 0.9\r\n2\r\n\r\n0.7\r\n", Check::Load, 2, 4, "2", "0.7", "0.5"},
      {"output ends before the load", "1 0.9\r\n2 0.5\r\n3\r\n\r\n", Check::Load, 3, 3, "3", "", "0.25"},
      // With lines behind it, a line of the common form is read in one step,
      // its end with it: the line named is still the values' own.
      {"wrong load with lines behind", "1 0.9\r\n2 0.5015\r\n3 0.25\r\n4 1\r\n5 2\r\n", Check::Load, 2, 2, "2",
       "0.5015", "0.5"},
      // After the last hour the values of no hour are judged.
      {"extra line", "1 0.9\r\n2 0.5\r\n3 0.25\r\n4 1\r\n5 2\r\n\r\n6 1\r\n", Check::OutputEnds, 5, 7,
       "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.files["out"] = c.output;
    const Outcome outcome = Judge();
    ASSERT_TRUE(kit::HoldsAlternative<Rejected>(outcome));
    const Rejected& verdict = kit::Get<Rejected>(outcome);
    EXPECT_EQ(verdict.check, c.check);
    EXPECT_EQ(verdict.hour, c.hour);
    EXPECT_EQ(verdict.hourCount, 5);
    EXPECT_EQ(verdict.outputLine, c.line);
    EXPECT_EQ(verdict.contestantHour.View(), c.hourText);
    EXPECT_EQ(verdict.contestantLoad.View(), c.loadText);
    EXPECT_EQ(verdict.juryLoad.View(), c.juryText);
    EXPECT_TRUE(verdict.extraText.View().empty()) << "kept only when asked for";
  }
  host.files["out"] = "1 0.9\r\n2 0.5\r\n3 0.2515\r\n";
  const Rejected verdict = kit::Get<Rejected>(Judge());
  // 0.2515 is read as 0x3FFD:80C49BA5E353F7CF, 0.25 exactly; their
  // difference is exact (each lies within twice the other), worked out
  // apart from the arithmetic under test.
  EXPECT_EQ(Bits(verdict.contestantLoadValue), Bits(0x3FFD, 0x80C49BA5E353F7CF));
  EXPECT_EQ(Bits(verdict.juryLoadValue), Bits(0x3FFD, 0x8000000000000000));
  EXPECT_EQ(Bits(verdict.difference), Bits(0x3FF5, 0xC49BA5E353F7CF00));
  EXPECT_FALSE(IsLessOrEqual(verdict.difference, LoadTolerance));
}

// Kept, the extra text is read at the rejection; unread, the judgement makes
// no read beyond the one that found it. Here the text runs from the end of
// the output's second 128-byte block into its third, so that keeping it
// takes one more read.
TEST_F(JudgementTest, ExtraTextIsWhatStandsWhereTheLineOrFileShouldEndReadOnlyWhenKept) {
  const struct {
    const char* what;
    const char* input;
    std::string output;
    Check check;
    const char* extra;
  } cases[] = {
      {"on the line", "1 0 3\r\n", "1 0.5" + std::string(248, ' ') + "abcdef ghi\r\n", Check::LineEnds, "abcdef"},
      {"after the last hour", "1 0 1\r\n", "1 0.5\r\n" + std::string(100, ' ') + "\r\n" + std::string(144, ' ') + "2345 0.5\r\n",
       Check::OutputEnds, "2345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.files["in"] = c.input;
    host.files["out"] = c.output;
    std::size_t reads[2] = {};
    for (const ExtraText extraText : {ExtraText::Unread, ExtraText::Kept}) {
      host.Reset();
      {
        Judgement judgement("in", "ans", "out", ReaderOptions{}, extraText);
        const Outcome outcome = judgement.Run();
        ASSERT_TRUE(kit::HoldsAlternative<Rejected>(outcome));
        EXPECT_EQ(kit::Get<Rejected>(outcome).check, c.check);
        EXPECT_EQ(kit::Get<Rejected>(outcome).extraText.View(), extraText == ExtraText::Kept ? c.extra : "");
        reads[static_cast<int>(extraText)] = host.CallsOf(HostCallKind::Read).size();
      }
    }
    EXPECT_EQ(reads[1], reads[0] + 1);
  }
}

// Each failing statement: its code, its place (the legacy checker's error
// line), its file, and for a read its line and the token that is no number.
TEST_F(JudgementTest, FailureNamesItsStatementFileAndLine) {
  const struct {
    const char* what;
    const char* input;
    const char* answer;
    const char* output;
    std::uint16_t code;
    ErrorPlace place;
    FailedFile file;
    std::int64_t line;
    std::int32_t hour;  // being judged: 0 before the first
    const char* token;
  } cases[] = {
      {"input missing", nullptr, "", "", 2, {0x12, 0x14}, FailedFile::Input, 0, 0, ""},
      {"word in the input", "1\r\n\r\nx 3", "", "", 106, {0x12, 0x19}, FailedFile::Input, 3, 0, "x"},
      {"answer missing", "1 0 1", nullptr, "", 2, {0x12, 0x21}, FailedFile::Answer, 0, 0, ""},
      {"output missing", "1 0 1", "1 1", nullptr, 2, {0x12, 0x24}, FailedFile::Output, 0, 0, ""},
      {"word in the answer", "1 0 2", "1 1\r\n2 one\r\n", "1 1\r\n2 1\r\n", 106, {0x12, 0x2A}, FailedFile::Answer, 2,
       2, "one"},
      {"word in the output", "1 0 2", "1 1\r\n2 1\r\n", "1 1\r\n2 half\r\n", 106, {0x12, 0x2F}, FailedFile::Output,
       2, 2, "half"},
      {"loads that overflow", "1 0 1", "1 1e4932\r\n", "1 -1e4932\r\n", 205, {0x12, 0x3A}, FailedFile::Output, 1,
       1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.files.clear();
    if (c.input != nullptr) host.files["in"] = c.input;
    if (c.answer != nullptr) host.files["ans"] = c.answer;
    if (c.output != nullptr) host.files["out"] = c.output;
    const Outcome outcome = Judge();
    ASSERT_TRUE(kit::HoldsAlternative<Failure>(outcome));
    const Failure& failure = kit::Get<Failure>(outcome);
    EXPECT_EQ(failure.code, c.code);
    EXPECT_EQ(failure.place, c.place);
    EXPECT_EQ(failure.file, c.file);
    EXPECT_EQ(failure.line, c.line);
    EXPECT_EQ(failure.hour, c.hour);
    EXPECT_EQ(failure.hourCount, c.file == FailedFile::Input ? 0 : std::stoi(c.input + 4));
    EXPECT_EQ(failure.token.View(), c.token);
  }
}

TEST_F(JudgementTest, ReadFailurePartWayIsAFailureOfThatFile) {
  const struct {
    const char* file;
    int read;
    std::uint16_t code;
    FailedFile failed;
    ErrorPlace place;
  } cases[] = {
      {"in", 1, CodeDeviceFailure, FailedFile::Input, {0x12, 0x19}},
      {"ans", 2, CodeDeviceFailure, FailedFile::Answer, {0x12, 0x2A}},
      {"out", 1, 13, FailedFile::Output, {0x12, 0x2F}},
      // The third read of the output comes while its last line end is sought.
      {"out", 3, CodeDeviceFailure, FailedFile::Output, {0x12, 0x32}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " read " + std::to_string(c.read));
    SetUp();
    host.Reset();
    FailRead(c.file, c.read, c.code);
    const Outcome outcome = Judge();
    ASSERT_TRUE(kit::HoldsAlternative<Failure>(outcome));
    EXPECT_EQ(kit::Get<Failure>(outcome).code, c.code);
    EXPECT_EQ(kit::Get<Failure>(outcome).file, c.failed);
    EXPECT_EQ(kit::Get<Failure>(outcome).place, c.place);
  }
}

// A failure in each remaining statement: a read that fails while the step
// past a line end looks for the LF behind its CR, and each close.
TEST_F(JudgementTest, FailuresOfTheLineEndStepAndOfEachClose) {
  // The first line's CR is the last byte of the first 128-byte block.
  host.files["out"] = "1 0.5" + std::string(122, ' ') + "\r\n2 0.5\r\n3 0.5\r\n";
  FailRead("out", 2, CodeDeviceFailure);
  Outcome outcome = Judge();
  ASSERT_TRUE(kit::HoldsAlternative<Failure>(outcome));
  EXPECT_EQ(kit::Get<Failure>(outcome).place, (ErrorPlace{0x12, 0x36}));
  EXPECT_EQ(kit::Get<Failure>(outcome).line, 2);

  SetUp();
  const struct {
    HostHandle handle;
    FailedFile file;
    ErrorPlace place;
  } closes[] = {{3, FailedFile::Input, {0x12, 0x1B}}, {4, FailedFile::Answer, {0x12, 0x43}},
                {5, FailedFile::Output, {0x12, 0x45}}};
  for (const auto& c : closes) {
    SCOPED_TRACE(c.handle);
    FakeHost fresh;
    fresh.files = host.files;
    fresh.inject = [&c](const HostCall& call) -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Close && call.handle == c.handle) return HostOutcome{0, CodeDeviceFailure};
      return std::nullopt;
    };
    outcome = Judge();
    ASSERT_TRUE(kit::HoldsAlternative<Failure>(outcome));
    EXPECT_EQ(kit::Get<Failure>(outcome).code, CodeDeviceFailure);
    EXPECT_EQ(kit::Get<Failure>(outcome).file, c.file);
    EXPECT_EQ(kit::Get<Failure>(outcome).place, c.place);
  }
}

// The load test accepts a difference equal to the tolerance: 0.00100001 read
// is the tolerance itself, and 0 minus it is exact.
TEST_F(JudgementTest, ADifferenceOfExactlyTheToleranceIsAccepted) {
  host.files["in"] = "1 0 2\r\n";
  host.files["ans"] = "1 0\r\n2 0.00100001\r\n";
  host.files["out"] = "1 0.00100001\r\n2 0\r\n";
  EXPECT_TRUE(kit::HoldsAlternative<Accepted>(Judge()));
  host.files["out"] = "1 0.001000010000000001\r\n2 0\r\n";
  EXPECT_TRUE(kit::HoldsAlternative<Rejected>(Judge()));
}

// With no hours, extra data stands after hour 0.
TEST_F(JudgementTest, ExtraDataWithoutHoursIsAfterHourZero) {
  for (const char* input : {"1 0 0", "1 0 -5"}) {
    host.files["in"] = input;
    host.files["out"] = "\r\n1";
    const Rejected verdict = kit::Get<Rejected>(Judge());
    EXPECT_EQ(verdict.check, Check::OutputEnds) << input;
    EXPECT_EQ(verdict.hour, 0) << input;
    EXPECT_EQ(verdict.outputLine, 2) << input;
  }
}

// Under the LF rule a judgement of any bytes is the old rule's judgement of
// the same bytes with each lone LF made CR LF; the old rule reads LF-only
// files as the legacy checker always has.
TEST_F(JudgementTest, LineFeedRuleJudgesAsTheOldRuleOnCarriageReturnLineFeed) {
  const struct {
    const char* what;
    const char* answer;
    const char* output;
    bool acceptedUnderOldRule;
  } cases[] = {
      {"LF output", "1 0.5\r\n2 0.5\r\n3 0.5\r\n", "1 0.5\n2 0.5\n3 0.5\n", false},
      {"LF answer", "1 0.5\n2 0.7\n3 0.5\n", "1 0.5\r\n2 0.7\r\n3 0.5\r\n", false},
      {"mixed, CR alone and trailing blanks", "1 0.5\n2 0.7\r3 0.5\r\n", "1 0.5 \t\n2 0.7\r\n3 0.5\n\n \n", false},
      {"LF after CR is no second line end", "1 0.5\r\n2 0.5\r\n3 0.5\r\n", "1 0.5\r\n\n2 0.5\r\n3 0.5", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.files["ans"] = c.answer;
    host.files["out"] = c.output;
    const Outcome underOldRule = Judge(LineEndRule::CarriageReturn);
    const Outcome underLineFeedRule = Judge(LineEndRule::CarriageReturnOrLineFeed);
    ASSERT_FALSE(kit::HoldsAlternative<Failure>(underOldRule) || kit::HoldsAlternative<Failure>(underLineFeedRule));
    EXPECT_EQ(kit::HoldsAlternative<Accepted>(underOldRule), c.acceptedUnderOldRule);
    EXPECT_TRUE(kit::HoldsAlternative<Accepted>(underLineFeedRule));
  }
  host.files["out"] = "1 0.5\n2 0.5 7\n3 0.5\n";
  const Rejected verdict = kit::Get<Rejected>(Judge(LineEndRule::CarriageReturnOrLineFeed));
  EXPECT_EQ(verdict.check, Check::LineEnds);
  EXPECT_EQ(verdict.outputLine, 2) << "a lone LF counts as a line end";
}

// An outcome in a few words, for comparing the legacy rule's with the
// expected one in a table.
std::string Summary(const Outcome& outcome) {
  if (const auto* accepted = kit::GetIf<Accepted>(&outcome)) return "accepted " + std::to_string(accepted->hourCount);
  if (const auto* rejected = kit::GetIf<Rejected>(&outcome)) {
    constexpr const char* CheckNames[] = {"line end", "output ends early", "hour number", "load", "output end"};
    return std::string("rejected at ") + CheckNames[static_cast<int>(rejected->check)] + ", hour " +
           std::to_string(rejected->hour) + " of " + std::to_string(rejected->hourCount);
  }
  if (const auto* found = kit::GetIf<JuryFileFault>(&outcome)) {
    return "jury fault " + std::to_string(static_cast<int>(found->fault)) + " of file " +
           std::to_string(static_cast<int>(found->file));
  }
  const Failure& failure = kit::Get<Failure>(outcome);
  return "failure " + std::to_string(failure.code) + " of file " + std::to_string(static_cast<int>(failure.file)) +
         " on line " + std::to_string(failure.line);
}

// The reads of a run, as the file each went to and the bytes it asked for.
std::vector<std::string> Reads(const std::vector<HostCall>& calls) {
  std::vector<std::string> reads;
  for (const HostCall& call : calls) {
    if (call.kind == HostCallKind::Read) reads.push_back(std::to_string(call.handle) + ":" + std::to_string(call.count));
  }
  return reads;
}

// Each fault of the jury's files, at the first hour and at a later one: with
// the files checked, a fault of that file, on the line where the fault
// stands and at the hour being judged; unchecked, the outcome the legacy
// checker has always reached, with a value read at the end of a file as 0.
// Checking makes no read of its own: its reads are the first of the
// unchecked run's, all of them where it finds no fault.
TEST_F(JudgementTest, JuryFaultsAreFaultsOfTheirFileOnlyWhereChecked) {
  const struct {
    const char* what;
    const char* input;
    const char* answer;
    const char* output;
    std::optional<JuryFault> fault;  // none: the same outcome either way
    FailedFile file;
    std::int64_t line;
    std::int32_t hour;
    const char* token;
    const char* unchecked;  // the legacy rule's outcome
  } cases[] = {
      {"empty input", "", "", "1 0.5\r\n", JuryFault::InputEnds, FailedFile::Input, 1, 0, "",
       "rejected at output end, hour 0 of 0"},
      {"input of one number", "1", "", "", JuryFault::InputEnds, FailedFile::Input, 1, 0, "", "accepted 0"},
      {"input of two numbers", "1 0\r\n", "", "", JuryFault::InputEnds, FailedFile::Input, 2, 0, "", "accepted 0"},
      {"negative hour count", "1 0\r\n-2\r\n", "", "1 0.5\r\n", JuryFault::NegativeHourCount, FailedFile::Input, 2,
       0, "-2", "rejected at output end, hour 0 of -2"},
      {"explicit count of 0", "1 0 0", "", "\r\n", std::nullopt, FailedFile::Input, 0, 0, "", "accepted 0"},
      {"empty answer", "1 0 2", "", "1 0\r\n2 0.0005\r\n", JuryFault::AnswerEnds, FailedFile::Answer, 1, 1, "",
       "accepted 2"},
      {"answer ends at hour 3", "1 0 3", "1 0.5\r\n2 0.5\r\n", "1 0.5\r\n2 0.5\r\n3 0\r\n", JuryFault::AnswerEnds,
       FailedFile::Answer, 3, 3, "", "accepted 3"},
      {"answer ends after hour 2's number", "1 0 2", "1 0.5\r\n2\r\n", "1 0.5\r\n2 0\r\n", JuryFault::AnswerEnds,
       FailedFile::Answer, 3, 2, "", "accepted 2"},
      {"answer numbered from 0", "1 0 2", "0 0.5\r\n1 0.5\r\n", "1 0.5\r\n2 0.5\r\n", JuryFault::AnswerHourNumber,
       FailedFile::Answer, 1, 1, "0", "accepted 2"},
      {"answer skips hour 2", "1 0 3", "1 0.5\r\n\r\n3 0.5\r\n4 0.5\r\n", "1 0.5\r\n2 0.5\r\n3 0.5\r\n",
       JuryFault::AnswerHourNumber, FailedFile::Answer, 3, 2, "3", "accepted 3"},
      {"answer's hour written 2.0 and 3e0", "1 0 3", "1 0.5\r\n2.0 0.5\r\n3e0 0.5\r\n",
       "1 0.5\r\n2 0.5\r\n3 0.5\r\n", std::nullopt, FailedFile::Input, 0, 0, "", "accepted 3"},
      // A number longer than the reader takes, which it would cut there.
      {"hour count of 33 characters", "1 0 000000000000000000000000000000002", "", "", JuryFault::NumberTooLong, FailedFile::Input, 1, 0,
       "00000000000000000000000000000000", "accepted 0"},
      {"answer's load of 65 characters", "1 0 1", "1 00000000000000000000000000000000000000000000000000000000000000005\r\n", "1 0\r\n", JuryFault::NumberTooLong,
       FailedFile::Answer, 1, 1, "0000000000000000000000000000000000000000000000000000000000000000", "accepted 1"},
      {"jury's numbers of 32 and 64 characters", "1 0 00000000000000000000000000000001", "1 0000000000000000000000000000000000000000000000000000000000000000\r\n", "1 0\r\n", std::nullopt,
       FailedFile::Input, 0, 0, "", "accepted 1"},
      // A fault that the judgement never reaches is not looked for.
      {"output rejected before the answer ends", "1 0 3", "1 0.5\r\n", "1 0.7\r\n", std::nullopt,
       FailedFile::Input, 0, 0, "", "rejected at load, hour 1 of 3"},
      // The statement's own failure comes first.
      {"word in a short input", "1 x", "", "", std::nullopt, FailedFile::Input, 0, 0, "", "failure 106 of file 0 on line 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each run on a host of its own, which numbers its handles alike.
    const auto run = [&c](JuryFiles juryFiles, std::vector<std::string>& reads) {
      FakeHost fresh;
      fresh.files = {{"in", c.input}, {"ans", c.answer}, {"out", c.output}};
      Judgement judgement("in", "ans", "out", ReaderOptions{}, ExtraText::Unread, juryFiles);
      const Outcome outcome = judgement.Run();
      reads = Reads(fresh.calls);
      return outcome;
    };
    std::vector<std::string> uncheckedReads;
    std::vector<std::string> checkedReads;
    const Outcome unchecked = run(JuryFiles::Unchecked, uncheckedReads);
    const Outcome checked = run(JuryFiles::Checked, checkedReads);
    EXPECT_EQ(Summary(unchecked), c.unchecked);
    ASSERT_LE(checkedReads.size(), uncheckedReads.size());
    EXPECT_TRUE(std::equal(checkedReads.begin(), checkedReads.end(), uncheckedReads.begin()));
    if (!c.fault) {
      EXPECT_EQ(Summary(checked), c.unchecked);
      EXPECT_EQ(checkedReads, uncheckedReads);
      continue;
    }
    ASSERT_TRUE(kit::HoldsAlternative<JuryFileFault>(checked)) << Summary(checked);
    const JuryFileFault& found = kit::Get<JuryFileFault>(checked);
    EXPECT_EQ(found.fault, *c.fault);
    EXPECT_EQ(found.file, c.file);
    EXPECT_EQ(found.line, c.line);
    EXPECT_EQ(found.hour, c.hour);
    EXPECT_EQ(found.token.View(), c.token);
  }
}

}  // namespace
