// The byte window on the fake host: what a refill asks for, what it keeps,
// the byte it keeps in front, and the line count it gives.

#include "byte_window.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fake_host.h"
#include "io_error.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;

class ByteWindowTest : public ::testing::Test {
 protected:
  void Open(const std::string& bytes) {
    host.files["in"] = bytes;
    handle = static_cast<HostHandle>(host.OpenForReading("in").value);
    window.Clear();
  }
  std::string_view Unconsumed() const {
    return {reinterpret_cast<const char*>(window.Position()),
            static_cast<std::size_t>(window.End() - window.Position())};
  }

  static constexpr std::size_t Block = ReaderOptions{}.blockSize;
  FakeHost host;
  HostHandle handle = -1;
  ByteWindow window{ReaderOptions{}};
};

TEST_F(ByteWindowTest, ARefillAsksForAWholeBlockBehindTheKeptBytes) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>('a' + i % 26);
  Open(bytes);
  ASSERT_TRUE(window.Refill(handle));
  EXPECT_EQ(Unconsumed(), bytes.substr(0, Block));
  const std::uint8_t* const front = window.Position();
  // Five bytes left unconsumed move to the front; the one consumed last
  // stands in front of them.
  window.MoveTo(window.End() - 5);
  ASSERT_TRUE(window.Refill(handle));
  EXPECT_EQ(window.Position(), front);
  EXPECT_EQ(Unconsumed(), bytes.substr(Block - 5, 5 + Block));
  EXPECT_EQ(window.Position()[-1], static_cast<std::uint8_t>(bytes[Block - 6]));
  for (const HostCall& call : host.CallsOf(HostCallKind::Read)) EXPECT_EQ(call.count, Block);
}

// A window of other blocks asks for them, and holds a whole one.
TEST_F(ByteWindowTest, TheBlockSizeIsTheOptions) {
  const std::string bytes(100000, '7');
  host.files["in"] = bytes;
  handle = static_cast<HostHandle>(host.OpenForReading("in").value);
  ByteWindow large({.blockSize = 64 * 1024});
  large.Clear();
  ASSERT_TRUE(large.Refill(handle));
  EXPECT_EQ(large.End() - large.Position(), 64 * 1024);
  large.MoveTo(large.End());
  ASSERT_TRUE(large.Refill(handle));
  EXPECT_EQ(large.End() - large.Position(), 100000 - 64 * 1024);
  for (const HostCall& call : host.CallsOf(HostCallKind::Read)) EXPECT_EQ(call.count, 64u * 1024);
}

TEST_F(ByteWindowTest, TheEndAndAFailedReadGiveNoBytes) {
  Open("ab");
  ASSERT_TRUE(window.Refill(handle));
  window.MoveTo(window.End());
  EXPECT_FALSE(window.Refill(handle));
  EXPECT_EQ(IoErrorCode, 0);
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Read) return HostOutcome{0, 5};
    return std::nullopt;
  };
  EXPECT_FALSE(window.Refill(handle));
  EXPECT_EQ(TakeIoErrorCode(), 5);
}

// Every byte a window with `options` gives from the file "in", read to the
// end in reads of at most `chunk` bytes, each consumed as it comes.
std::string ReadToTheEnd(FakeHost& host, const ReaderOptions& options, std::size_t chunk) {
  host.readChunk = chunk;
  const auto handle = static_cast<HostHandle>(host.OpenForReading("in").value);
  ByteWindow window(options);
  std::string bytes;
  while (window.Refill(handle)) {
    bytes.append(reinterpret_cast<const char*>(window.Position()),
                 static_cast<std::size_t>(window.End() - window.Position()));
    window.MoveTo(window.End());
  }
  host.Close(handle);
  return bytes;
}

// Where the mark is skipped, the mark at the very start is dropped however
// the reads split it, and whatever only begins it is data; anywhere else,
// and under the old reading everywhere, its bytes are data.
TEST_F(ByteWindowTest, AByteOrderMarkIsSkippedAtTheVeryStartOnly) {
  const struct {
    const char* why;
    std::string bytes;
    std::string skipping;
  } cases[] = {
      {"the mark, then lines", "\xEF\xBB\xBF" "1 2\r\n3", "1 2\r\n3"},
      {"the mark alone", "\xEF\xBB\xBF", ""},
      {"only the first of two marks", "\xEF\xBB\xBF\xEF\xBB\xBF" "1", "\xEF\xBB\xBF" "1"},
      {"a mark behind the first byte", " \xEF\xBB\xBF" "1", " \xEF\xBB\xBF" "1"},
      {"two bytes of the mark, then a token byte", "\xEF\xBB" "1", "\xEF\xBB" "1"},
      {"two bytes of the mark, then a third that is not its", "\xEF\xBB\xBE", "\xEF\xBB\xBE"},
      {"two bytes of the mark, then the end", "\xEF\xBB", "\xEF\xBB"},
      {"its first byte, then a line end", "\xEF\r\n", "\xEF\r\n"},
      {"an empty source", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    host.files["in"] = c.bytes;
    for (std::size_t chunk = 1; chunk <= c.bytes.size() + 1; ++chunk) {
      EXPECT_EQ(ReadToTheEnd(host, {.byteOrderMark = ByteOrderMark::SkippedAtStart}, chunk), c.skipping)
          << "reads of " << chunk;
      EXPECT_EQ(ReadToTheEnd(host, {}, chunk), c.bytes) << "reads of " << chunk;
    }
  }
}

TEST_F(ByteWindowTest, TheMarkIsDecidedAcrossAFailedRead) {
  host.files["in"] = "\xEF\xBB\xBF" "7";
  host.readChunk = 1;
  handle = static_cast<HostHandle>(host.OpenForReading("in").value);
  ByteWindow skipping({.byteOrderMark = ByteOrderMark::SkippedAtStart});
  int reads = 0;
  host.inject = [&reads](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Read && (++reads == 1 || reads == 3)) return HostOutcome{0, 162};
    return std::nullopt;
  };
  // A failure before any byte leaves the start to come; one behind the
  // mark's first byte ends the operation, and that byte is data.
  EXPECT_FALSE(skipping.Refill(handle));
  EXPECT_EQ(TakeIoErrorCode(), 162);
  EXPECT_FALSE(skipping.Refill(handle));
  EXPECT_EQ(TakeIoErrorCode(), 162);
  ASSERT_TRUE(skipping.Refill(handle));
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(skipping.Position()), 2), "\xEF\xBB");
}

}  // namespace
