// The whole judgement in memory, with the fake host failing reads and writes
// part-way: a failure always ends in its own code and never in a verdict.

#include <gtest/gtest.h>

#include <string>

#include "arguments.h"
#include "check_hours.h"
#include "fake_host.h"
#include "frame.h"
#include "host_codes.h"

namespace {

// Runs the checker's whole judgement against a host held in memory, whose files are strings. A
// case seeds the files, may install a hook that makes chosen calls fail, then runs the start, the
// hour count and the hour check in that order. The program's end arrives as a thrown ProgramExit,
// so one process can judge repeatedly and inspect the files left behind.
class JudgementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.files["in"] = "1 0 3\r\n";
    // Each line is 5 + 100 + 2 = 107 bytes, so a file holds 321 bytes and spans reads of 128, 128
    // and 65.
    std::string lines;
    // Long enough that each file takes several 128-byte reads.
    for (int hour = 1; hour <= 3; ++hour) lines += std::to_string(hour) + " 0.5" + std::string(100, ' ') + "\r\n";
    host.files["ans"] = lines;
    host.files["out"] = lines;
    host.files["$RESULT$.TXT"] = "stale\r\n";
  }

  int Judge() {
    const char* argv[] = {"checker", "in", "ans", "out", "10"};
    SetCommandLine(5, argv);
    try {
      StartFrame();
      ReadHourCount();
      CheckHours();
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    ADD_FAILURE() << "the checker did not end";
    return -1;
  }

  // Makes the n-th read (counting from 1) of the file `name` fail.
  void FailRead(const std::string& name, int n, std::uint16_t code) {
    // The count is tested last, so only reads of the named file advance it, and the equality fails
    // the n-th alone.
    host.inject = [this, name, n, code, count = 0](const HostCall& call) mutable -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Read && host.NameOf(call.handle) == name && ++count == n)
        return HostOutcome{0, code};
      return std::nullopt;
    };
  }

  FakeHost host;
};

TEST_F(JudgementTest, AcceptsTheIntactCase) {
  EXPECT_EQ(Judge(), 0);
  EXPECT_EQ(host.files["$RESULT$.TXT"], "10\r\n\r\n");
  EXPECT_EQ(host.OpenHandleCount(), 0u);
}

TEST_F(JudgementTest, ReadFailurePartWayEndsWithItsCodeAndNoVerdict) {
  const struct {
    const char* file;
    int read;
    std::uint16_t code;
  } cases[] = {
      {"in", 1, CodeDeviceFailure},
      {"ans", 2, CodeDeviceFailure},
      {"out", 1, 13},
      {"out", 3, CodeDeviceFailure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " read " + std::to_string(c.read));
    SetUp();
    host.Reset();
    FailRead(c.file, c.read, c.code);
    EXPECT_EQ(Judge(), c.code);
    EXPECT_EQ(host.files.count("$RESULT$.TXT"), 0u) << "the old verdict is gone and no new one written";
    // The words take 14 characters and %03u pads the code to three: 13 gives "Runtime error 013",
    // the 17 characters compared below.
    char expected[24];
    std::snprintf(expected, sizeof expected, "Runtime error %03u", c.code);
    EXPECT_EQ(host.standardOutput.substr(0, 17), expected);
  }
}

TEST_F(JudgementTest, FailedWriteOfTheResultFileIsNoVerdict) {
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    // Standard output is spared, so only writes to other handles fail.
    if (call.kind == HostCallKind::Write && call.handle != StandardOutputHandle) return HostOutcome{0, CodeDiskFull};
    return std::nullopt;
  };
  EXPECT_EQ(Judge(), CodeDiskFull);
  EXPECT_EQ(host.files["$RESULT$.TXT"], "") << "created, but its lines never landed";
}

}  // namespace
