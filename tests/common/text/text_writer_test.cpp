// The writer's buffering and failure rules, seen through the fake host's log
// of every write call.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "fake_host.h"
#include "host_codes.h"
#include "io_error.h"
#include "run_process.h"
#include "text_writer.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;

// Drives the writer against an in-memory host and compares three things: the size of each write
// call, the bytes that reached a file or standard output, and the shared IoErrorCode. Text gathers
// in a 128-byte block that leaves when full or at Close; for a device it also leaves at each line
// end. A code in IoErrorCode stays until a test clears it and makes later writes drop their text,
// so a step that expects a fresh code first sets it to 0. Failures come from a limited diskSpace
// or from inject, which answers chosen calls in the host's place.
class TextWriterTest : public ::testing::Test {
 protected:
  FakeHost host;
};

TEST_F(TextWriterTest, FileReceivesWholeBlocksAndTheRestAtClose) {
  struct Case {
    std::size_t bytes;
    std::vector<std::size_t> writesBeforeClose;
    std::vector<std::size_t> allWrites;
  };
  // A block leaves as soon as its 128th byte arrives, and Close adds no empty write after it. For
  // 300 bytes, two blocks take 256 and Close sends the other 44.
  const Case cases[] = {
      {127, {}, {127}},
      {128, {128}, {128}},
      {129, {128}, {128, 1}},
      {300, {128, 128}, {128, 128, 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    host.Reset();
    TextWriter writer("out.txt");
    writer.Open();
    writer.WriteString(std::string(c.bytes, 'x'));
    ASSERT_EQ(IoErrorCode, 0);
    std::vector<std::size_t> before;
    for (const HostCall& call : host.CallsOf(HostCallKind::Write)) before.push_back(call.count);
    EXPECT_EQ(before, c.writesBeforeClose);
    // Integer division drops the partial block: 300 / 128 * 128 is 256.
    EXPECT_EQ(host.files["out.txt"].size(), c.bytes / 128 * 128);
    writer.Close();
    std::vector<std::size_t> all;
    for (const HostCall& call : host.CallsOf(HostCallKind::Write)) all.push_back(call.count);
    EXPECT_EQ(all, c.allWrites);
    EXPECT_EQ(host.files["out.txt"], std::string(c.bytes, 'x'));
    EXPECT_EQ(IoErrorCode, 0);
  }
}

TEST_F(TextWriterTest, LinesAreKeptInTheBufferForAFileButWrittenAtOnceToADevice) {
  // A file: three short lines stay pending until the close.
  StandardOutput().WriteString("1 0 999");
  StandardOutput().EndWriteLine();
  StandardOutput().WriteInteger(3240001);
  StandardOutput().EndWriteLine();
  // Each line is 7 characters plus CR LF, so 18 bytes are pending, far below a block.
  EXPECT_TRUE(host.WriteSizes(StandardOutputHandle).empty());

  // A character device: every line leaves with its line end.
  host.standardOutputIsDevice = true;
  host.Reset();
  StandardOutput().WriteString("1 0 999");
  EXPECT_TRUE(host.WriteSizes(StandardOutputHandle).empty());
  StandardOutput().EndWriteLine();
  StandardOutput().WriteInteger(3240001);
  StandardOutput().WriteString(" 1 1");
  StandardOutput().EndWriteLine();
  // The second line was built by two calls but leaves as one write: 7 digits, 4 characters and CR
  // LF make 13.
  EXPECT_EQ(host.WriteSizes(StandardOutputHandle), (std::vector<std::size_t>{9, 13}));
  EXPECT_EQ(host.standardOutput, "1 0 999\r\n3240001 1 1\r\n");
}

TEST_F(TextWriterTest, WriteIntegerGivesPlainDecimalText) {
  // INT32_MIN has no positive counterpart in 32 bits, so a conversion that merely negates its
  // argument would fail on it.
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {-1, "-1"}, {7, "7"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  TextWriter writer("n.txt");
  writer.Open();
  std::string expected;
  for (const auto& [value, text] : cases) {
    writer.WriteInteger(value);
    writer.WriteString("|");
    expected += text;
    expected += "|";
  }
  writer.Close();
  EXPECT_EQ(host.files["n.txt"], expected);
}

TEST_F(TextWriterTest, ClosedWriterRefusesWritesButNotTheEmptyText) {
  TextWriter writer("never.txt");
  writer.WriteString("");
  EXPECT_EQ(IoErrorCode, 0) << "the empty text tests nothing";
  writer.EndWriteLine();
  EXPECT_EQ(IoErrorCode, 105);
  // Left at 105, the code would let the next check pass without WriteInteger reporting anything.
  IoErrorCode = 0;
  writer.WriteInteger(5);
  EXPECT_EQ(IoErrorCode, 105);
  IoErrorCode = 0;
  writer.Close();
  EXPECT_EQ(IoErrorCode, 103);
  EXPECT_EQ(host.files.count("never.txt"), 0u);
}

TEST_F(TextWriterTest, PendingCodeStopsWritingButNotOpenOrClose) {
  TextWriter writer("w.txt");
  // 42 differs from the codes the writer is seen to set itself (101, 103, 105), so an overwritten
  // code would show.
  IoErrorCode = 42;
  writer.Open();
  EXPECT_EQ(IoErrorCode, 42) << "a successful open leaves the pending code";
  writer.WriteString("lost");
  writer.WriteInteger(1);
  writer.EndWriteLine();
  // Close writes out whatever is pending: nothing was kept.
  writer.Close();
  EXPECT_EQ(IoErrorCode, 42);
  EXPECT_EQ(host.files["w.txt"], "");
}

TEST_F(TextWriterTest, OpenTruncatesAtOnceAndARefusalLeavesTheWriterClosed) {
  host.files["old.txt"] = std::string(1000, 'o');
  TextWriter writer("old.txt");
  writer.Open();
  EXPECT_EQ(host.files["old.txt"], "");

  // Set only after old.txt has opened, since it refuses each later creation. Returning nullopt
  // leaves a call to the host's normal handling.
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::CreateForWriting) return HostOutcome{0, CodeAccessDenied};
    return std::nullopt;
  };
  TextWriter refused("ro.txt");
  refused.Open();
  EXPECT_EQ(IoErrorCode, CodeAccessDenied);
  EXPECT_FALSE(refused.IsOpen());
}

TEST_F(TextWriterTest, FailedWriteOutIsNeverRepeated) {
  // Room for 100 bytes: the first block is cut short, which is a full disk.
  host.diskSpace = 100;
  TextWriter writer("full.txt");
  writer.Open();
  // One full block and two bytes more. The disk takes 100 of the block's 128 bytes, and that short
  // count becomes 101.
  writer.WriteString(std::string(130, 'a'));
  EXPECT_EQ(IoErrorCode, 101);
  const std::size_t writesAfterFailure = host.WriteSizes(3).size();
  writer.Close();
  // The rest of the operation was still copied: Close writes out only the
  // two bytes after the failed block.
  EXPECT_EQ(host.WriteSizes(3).size(), writesAfterFailure + 1);
  // Neither the failed block nor its missing 28 bytes are sent again.
  EXPECT_EQ(host.WriteSizes(3).back(), 2u);
  EXPECT_EQ(host.files["full.txt"], std::string(100, 'a'));
  EXPECT_EQ(IoErrorCode, 101);
}

TEST_F(TextWriterTest, SystemFailuresOfWriteAndCloseAreReported) {
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write) return HostOutcome{0, CodeDeviceFailure};
    return std::nullopt;
  };
  TextWriter writer("dev.txt");
  writer.Open();
  // Three bytes stay in the buffer, so the injected failure is first met inside Close.
  writer.WriteString("abc");
  writer.Close();
  EXPECT_EQ(IoErrorCode, CodeDeviceFailure);
  EXPECT_FALSE(writer.IsOpen());

  // With the old code pending, the second "abc" would be dropped and Close would have no write-out
  // to fail.
  IoErrorCode = 0;
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write) return HostOutcome{0, CodeDeviceFailure};
    if (call.kind == HostCallKind::Close) return HostOutcome{0, 28};
    return std::nullopt;
  };
  writer.Open();
  writer.WriteString("abc");
  writer.Close();
  EXPECT_EQ(IoErrorCode, 28) << "the close's code replaces the write-out's";
  EXPECT_FALSE(writer.IsOpen());
  // A handle kept after either failed Close would be counted here.
  EXPECT_EQ(host.OpenHandleCount(), 0u);
}

TEST_F(TextWriterTest, ShortWriteToADeviceIsNoFailure) {
  host.standardOutputIsDevice = true;
  host.Reset();
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    // Success, but with only 3 bytes taken of the 8 in "abcdef" and its line end. For a file the
    // same shortfall gives 101.
    if (call.kind == HostCallKind::Write) return HostOutcome{3, 0};
    return std::nullopt;
  };
  StandardOutput().WriteString("abcdef");
  StandardOutput().EndWriteLine();
  EXPECT_EQ(IoErrorCode, 0);
}

}  // namespace
