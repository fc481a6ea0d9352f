// The byte window on the fake host: what a refill asks for, what it keeps,
// the byte it keeps in front, and the line count it gives.

#include "byte_window.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fake_host.h"
#include "io_error.h"

namespace {

class ByteWindowTest : public ::testing::Test {
 protected:
  void Open(const std::string& bytes) {
    host.files["in"] = bytes;
    handle = static_cast<HostHandle>(host.OpenForReading("in").value);
    window.Clear();
  }
  std::string_view Unconsumed() const {
    return {reinterpret_cast<const char*>(window.Bytes() + window.Position()), window.End() - window.Position()};
  }

  FakeHost host;
  HostHandle handle = -1;
  ByteWindow window{LineEndRule::CarriageReturn};
};

TEST_F(ByteWindowTest, ARefillAsksForAWholeBlockBehindTheKeptBytes) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>('a' + i % 26);
  Open(bytes);
  ASSERT_TRUE(window.Refill(handle));
  EXPECT_EQ(Unconsumed(), bytes.substr(0, ByteWindow::BlockSize));
  // Five bytes left unconsumed move to the front; the one consumed last
  // stands in front of them.
  window.MoveTo(ByteWindow::BlockSize - 5);
  ASSERT_TRUE(window.Refill(handle));
  EXPECT_EQ(window.Position(), 0u);
  EXPECT_EQ(Unconsumed(), bytes.substr(ByteWindow::BlockSize - 5, 5 + ByteWindow::BlockSize));
  EXPECT_EQ(window.Bytes()[-1], static_cast<std::uint8_t>(bytes[ByteWindow::BlockSize - 6]));
  for (const HostCall& call : host.CallsOf(HostCallKind::Read)) EXPECT_EQ(call.count, ByteWindow::BlockSize);
}

TEST_F(ByteWindowTest, TheEndAndAFailedReadGiveNoBytes) {
  Open("ab");
  ASSERT_TRUE(window.Refill(handle));
  window.MoveTo(2);
  EXPECT_FALSE(window.Refill(handle));
  EXPECT_EQ(IoErrorCode, 0);
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Read) return HostOutcome{0, 5};
    return std::nullopt;
  };
  EXPECT_FALSE(window.Refill(handle));
  EXPECT_EQ(TakeIoErrorCode(), 5);
}

// The line of the read position counts the line ends consumed, across
// refills, and not those read but not yet consumed.
TEST_F(ByteWindowTest, TheLineNumberCountsTheLineEndsConsumed) {
  std::string bytes;
  for (int line = 0; line < 40; ++line) bytes += "12 0.5\r\n";
  Open(bytes);
  ASSERT_TRUE(window.Refill(handle));
  EXPECT_EQ(window.LineNumber(), 1);
  window.MoveTo(8);
  EXPECT_EQ(window.LineNumber(), 2);
  window.MoveTo(window.End());
  ASSERT_TRUE(window.Refill(handle));
  window.MoveTo(8 * 3);
  EXPECT_EQ(window.LineNumber(), 1 + 16 + 3);
}

}  // namespace
