// The generated test as the writer hands it to the host: its lines, its
// blocks, and what a device sees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "generate_hour.h"
#include "io_error.h"
#include "program_end.h"
#include "random.h"
#include "text_writer.h"
#include "write_test.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::program;
using namespace kit::generator;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at) + "<no line end>");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class GeneratorOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { RandomSeed = 0; }

  // The whole test, through the writer into the fake host.
  std::string Generate() {
    EXPECT_FALSE(WriteGeneratedTest().has_value());
    EXPECT_EQ(IoErrorCode, 0);
    return host.standardOutput;
  }

  // The exit status of the test written and the program ended, as main does.
  static int StatusOfAWholeRun() {
    try {
      EndProgram(WriteGeneratedTest());
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  }

  FakeHost host;
};

TEST_F(GeneratorOutputTest, HasTheKnownLines) {
  const std::vector<std::string> lines = Lines(Generate());
  ASSERT_EQ(lines.size(), 338264u);
  EXPECT_EQ(RandomSeed, 2185336649u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"1 0 999", "3240001 1 1", "3240003 1 1", "3240004 1 1", "3240005 1 1",
                                      "3240006 1 1"}));
  // Hour 900 keeps 3240 seconds: line 3241 is its last, line 3242 the next
  // hour's first.
  EXPECT_EQ(lines[3240], "3243599 1 1");
  EXPECT_EQ(lines[3241], "3243600 1 1");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"3596397 1 1", "3596398 1 1", "3596399 1 1"}));

  // Seconds strictly increase, and hour 998 leaves out exactly its 7.
  std::vector<int> missingIn998;
  int previous = 3239999;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const int second = std::stoi(lines[i]);
    ASSERT_EQ(lines[i], std::to_string(second) + " 1 1");
    ASSERT_GT(second, previous);
    for (int gap = previous + 1; gap < second; ++gap)
      if (gap >= 3592800) missingIn998.push_back(gap);
    previous = second;
  }
  EXPECT_EQ(missingIn998, (std::vector<int>{3593039, 3593052, 3593055, 3593740, 3594632, 3595117, 3595640}));
}

TEST_F(GeneratorOutputTest, LeavesInBlocksOf128BytesToAFileOrPipe) {
  const std::string text = Generate();
  EXPECT_EQ(text.size(), 4397428u);
  const std::vector<std::size_t> sizes = host.WriteSizes(StandardOutputHandle);
  ASSERT_EQ(sizes.size(), 4397428u / 128 + 1);
  for (std::size_t i = 0; i + 1 < sizes.size(); ++i) ASSERT_EQ(sizes[i], 128u) << "write " << i;
  EXPECT_EQ(sizes.back(), 4397428u % 128);
}

TEST_F(GeneratorOutputTest, LeavesLineByLineToADevice) {
  host.standardOutputIsDevice = true;
  host.Reset();
  const std::string text = Generate();
  const std::vector<std::size_t> sizes = host.WriteSizes(StandardOutputHandle);
  ASSERT_EQ(sizes.size(), 338264u);
  EXPECT_EQ(sizes.front(), 9u);
  for (std::size_t i = 1; i < sizes.size(); ++i) ASSERT_EQ(sizes[i], 13u);
}

// A write that fails ends the work at its statement, whose failure main turns
// into the run-time error: what reached standard output before, then the
// line naming that statement. Line by line to a device, so that the n-th
// write is the n-th line.
TEST_F(GeneratorOutputTest, FailedWriteEndsAtTheCheckAfterItsLine) {
  const std::string test = Generate();
  const auto lineEnd = [&](std::size_t lines) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines; ++i) at = test.find("\r\n", at) + 2;
    return at;
  };
  const struct {
    const char* where;
    std::size_t failingWrite;  // counted from 1
    const char* line;
  } cases[] = {
      {"the header", 1, "Runtime error 162 at 0001:0013.\r\n"},
      {"the first event line", 2, "Runtime error 162 at 0002:001F.\r\n"},
      {"an event line in the middle of hour 900", 1000, "Runtime error 162 at 0002:001F.\r\n"},
      {"the first line of hour 901", 3242, "Runtime error 162 at 0002:001F.\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    RandomSeed = 0;
    host.standardOutputIsDevice = true;
    host.Reset();
    std::size_t writes = 0;
    host.inject = [&](const HostCall& call) -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Write && ++writes == c.failingWrite) return HostOutcome{0, 162};
      return std::nullopt;
    };
    const int status = StatusOfAWholeRun();
    host.inject = nullptr;
    EXPECT_EQ(status, 162);
    EXPECT_EQ(host.standardOutput, test.substr(0, lineEnd(c.failingWrite - 1)) + c.line);
  }
}

// The last write-out of a file or pipe is a statement of its own: refused or
// short, it ends the run with its code and line after the bytes before it,
// as a failed write-out anywhere else does.
TEST_F(GeneratorOutputTest, AFailedLastWriteOutEndsWithItsRunTimeError) {
  const std::string test = Generate();
  const std::size_t lastBlock = test.size() / 128 * 128;
  const struct {
    const char* what;
    HostOutcome outcome;
    int status;
    const char* line;
  } cases[] = {
      {"a short write", {50, 0}, 101, "Runtime error 101 at 0001:0017.\r\n"},
      {"nothing taken", {0, 0}, 101, "Runtime error 101 at 0001:0017.\r\n"},
      {"a full disk", {0, 101}, 101, "Runtime error 101 at 0001:0017.\r\n"},
      {"a device error", {0, 162}, 162, "Runtime error 162 at 0001:0017.\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RandomSeed = 0;
    host.Reset();
    std::size_t writes = 0;
    host.inject = [&](const HostCall& call) -> std::optional<HostOutcome> {
      if (call.kind == HostCallKind::Write && ++writes == lastBlock / 128 + 1) {
        EXPECT_EQ(call.count, test.size() - lastBlock);
        return c.outcome;
      }
      return std::nullopt;
    };
    const int status = StatusOfAWholeRun();
    host.inject = nullptr;
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(host.standardOutput, test.substr(0, lastBlock) + c.line);
  }
}

TEST_F(GeneratorOutputTest, HourWithoutRemovalsKeepsEverySecondAndAFullRemovalKeepsNone) {
  GenerateHour(0, 0);
  StandardOutput().Close();
  const std::vector<std::string> all = Lines(host.standardOutput);
  ASSERT_EQ(all.size(), 3600u);
  EXPECT_EQ(all.front(), "0 1 1");
  EXPECT_EQ(all.back(), "3599 1 1");
  EXPECT_EQ(RandomSeed, 0u);

  host.Reset();
  GenerateHour(7200, 1000);
  StandardOutput().Close();
  EXPECT_EQ(host.standardOutput, "");
  RandomSeed = 0;
  for (int i = 0; i < 3600; ++i) NextRandom();
  const std::uint32_t after3600Draws = RandomSeed;
  RandomSeed = 0;
  GenerateHour(7200, 1000);
  EXPECT_EQ(RandomSeed, after3600Draws);

  // Counts the generator never passes stay within the list.
  host.Reset();
  GenerateHour(0, 1500);
  GenerateHour(0, -7);
  StandardOutput().Close();
  EXPECT_EQ(Lines(host.standardOutput).size(), 3600u);
}

}  // namespace
