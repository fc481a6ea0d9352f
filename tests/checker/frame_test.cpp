// The legacy checker's frame on the in-memory host: its start, which takes
// the four words and leaves no old verdict, and the result file it writes
// for a verdict, or the failure of writing it.

#include "frame.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "fake_host.h"
#include "host_codes.h"
#include "io_error.h"
#include "judgement.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::judgement;
using namespace kit::checker;

class VerdictFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.files["in"] = "1 0 3\r\n";
    std::string lines;
    // Long enough that each file takes several 128-byte reads.
    for (int hour = 1; hour <= 3; ++hour) lines += std::to_string(hour) + " 0.5" + std::string(100, ' ') + "\r\n";
    host.files["ans"] = lines;
    host.files["out"] = lines;
  }

  CheckerEnd JudgeAndWrite() {
    Judgement judgement("in", "ans", "out", ReaderOptions{});
    return WriteVerdict(judgement.Run(), {"in", "ans", "out", "10"});
  }

  FakeHost host;
};

// The frame's start: the four words as the checker's arguments, and no old
// verdict left wherever the system lets it be deleted or, failing that,
// emptied. Nothing it meets there is a failure.
TEST_F(VerdictFileTest, StartTakesTheWordsAndLeavesNoOldVerdictItCanDeleteOrEmpty) {
  const char* argv[] = {"checker", "in", " ans\t", "out", "10", "more"};
  const struct {
    const char* what;
    bool present;
    std::uint16_t removeRefused;  // 0: the host's own answer
    std::uint16_t createRefused;
    std::optional<std::string> left;  // the result file afterwards
  } cases[] = {
      {"deleted", true, 0, 0, std::nullopt},
      {"missing", false, 0, 0, std::nullopt},
      {"kept, but writable", true, CodeAccessDenied, 0, ""},
      {"held by another program, but writable", true, 32, 0, ""},
      {"kept and read-only", true, CodeAccessDenied, CodeAccessDenied, "stale verdict\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.files.erase("$RESULT$.TXT");
    if (c.present) host.files["$RESULT$.TXT"] = "stale verdict\r\n";
    host.Reset();
    host.inject = [&c](const HostCall& call) -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Remove && c.removeRefused != 0) return HostOutcome{0, c.removeRefused};
      if (call.kind == HostCallKind::CreateForWriting && c.createRefused != 0) return HostOutcome{0, c.createRefused};
      return std::nullopt;
    };
    const CheckerArguments arguments = StartFrame(6, argv);
    EXPECT_EQ(arguments.input, "in");
    EXPECT_EQ(arguments.answer, "ans");
    EXPECT_EQ(arguments.output, "out");
    EXPECT_EQ(arguments.score, "10");
    const auto result = host.files.find("$RESULT$.TXT");
    if (c.left) {
      ASSERT_NE(result, host.files.end());
      EXPECT_EQ(result->second, *c.left);
    } else {
      EXPECT_EQ(result, host.files.end());
    }
    EXPECT_EQ(host.CallsOf(HostCallKind::CreateForWriting).size(), c.removeRefused != 0 ? 1u : 0u)
        << "only a file the system refused to delete is opened for writing";
    EXPECT_EQ(host.OpenHandleCount(), 0u);
    EXPECT_EQ(IoErrorCode, 0);
  }
  // A directory of that name is neither deleted nor opened.
  host.inject = nullptr;
  host.files.erase("$RESULT$.TXT");
  host.directories.insert("$RESULT$.TXT");
  (void)StartFrame(6, argv);
  EXPECT_EQ(host.directories.count("$RESULT$.TXT"), 1u);
  EXPECT_EQ(host.files.count("$RESULT$.TXT"), 0u);
  EXPECT_EQ(IoErrorCode, 0);
}

// The command line's copy is the first thing the start needs memory for:
// where none is to be had, the checker ends by the run-time error of a heap
// overflow, and the old verdict is gone already.
TEST_F(VerdictFileTest, AStartWithoutMemoryForTheCommandLineEndsByAHeapOverflowAndLeavesNoOldVerdict) {
  host.files["$RESULT$.TXT"] = "10\r\n\r\n";
  host.rawCommandLine = []() -> const char* { throw std::bad_alloc(); };
  const char* argv[] = {"checker", "in", "ans", "out", "10"};
  int status = -1;
  try {
    (void)StartFrame(5, argv);
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  EXPECT_EQ(status, 203);
  EXPECT_EQ(host.standardOutput, "Runtime error 203 at 0011:0013.\r\n");
  EXPECT_EQ(host.files.count("$RESULT$.TXT"), 0u);
  EXPECT_EQ(host.OpenHandleCount(), 0u);
}

TEST_F(VerdictFileTest, RejectionIsWrittenWithBothReadersOpen) {
  host.files["out"] = "1 0.5\r\n2 0.6\r\n";
  const CheckerEnd end = JudgeAndWrite();
  ASSERT_TRUE(kit::HoldsAlternative<Rejected>(end.outcome));
  EXPECT_FALSE(end.resultFileFailure);
  EXPECT_EQ(host.files["$RESULT$.TXT"], "0\r\n\x8d\xa5\xa2\xa5\xe0\xad\xa0\xef \xad\xa0\xa3\xe0\xe3\xa7\xaa\xa0\r\n");
  EXPECT_EQ(host.OpensAndCloses(), (std::vector<std::string>{"open in", "close 3", "open ans", "open out",
                                                        "create $RESULT$.TXT", "close 6", "close 4", "close 5"}));
}

TEST_F(VerdictFileTest, FailedWriteOfTheResultFileIsAFailureOfThatFile) {
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write && call.handle != StandardOutputHandle) return HostOutcome{0, CodeDiskFull};
    return std::nullopt;
  };
  const CheckerEnd end = JudgeAndWrite();
  ASSERT_TRUE(kit::HoldsAlternative<Accepted>(end.outcome));
  ASSERT_TRUE(end.resultFileFailure);
  EXPECT_EQ(end.resultFileFailure->code, CodeDiskFull);
  EXPECT_EQ(end.resultFileFailure->place, (ErrorPlace{0x11, 0x2A}));
  EXPECT_EQ(host.files["$RESULT$.TXT"], "") << "created, but its lines never landed";
}

// Each line's own check: a score that fills the buffer in the first line
// fails there, one that fills it with the second line's CR LF fails there.
TEST_F(VerdictFileTest, AFailedWriteOutIsPlacedAtTheLineThatFilledTheBuffer) {
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write && call.handle != StandardOutputHandle) return HostOutcome{0, CodeDiskFull};
    return std::nullopt;
  };
  for (const auto& [length, place] : {std::pair{std::size_t{126}, ErrorPlace{0x11, 0x25}},
                                      std::pair{std::size_t{125}, ErrorPlace{0x11, 0x28}}}) {
    SCOPED_TRACE(length);
    const std::string score(length, '9');
    Judgement judgement("in", "ans", "out", ReaderOptions{});
    const CheckerEnd end = WriteVerdict(judgement.Run(), {"in", "ans", "out", score});
    ASSERT_TRUE(end.resultFileFailure);
    EXPECT_EQ(end.resultFileFailure->place, place);
  }
}

TEST_F(VerdictFileTest, AFailureOrAJuryFaultIsNoVerdictAndWritesNothing) {
  host.files.erase("ans");
  const CheckerEnd end = JudgeAndWrite();
  ASSERT_TRUE(kit::HoldsAlternative<Failure>(end.outcome));
  EXPECT_EQ(kit::Get<Failure>(end.outcome).code, CodeNoSuchFile);
  EXPECT_FALSE(end.resultFileFailure);
  EXPECT_EQ(host.files.count("$RESULT$.TXT"), 0u);
  JuryFileFault found;
  found.fault = JuryFault::AnswerEnds;
  const CheckerEnd ofFault = WriteVerdict(found, {"in", "ans", "out", "10"});
  EXPECT_TRUE(kit::HoldsAlternative<JuryFileFault>(ofFault.outcome));
  EXPECT_FALSE(ofFault.resultFileFailure);
  EXPECT_EQ(host.files.count("$RESULT$.TXT"), 0u);
}

}  // namespace
