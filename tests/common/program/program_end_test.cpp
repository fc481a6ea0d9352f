// The end sequence: what standard output holds, the run-time error line and
// the exit status, under the fake host whose Exit throws ProgramExit.

#include <gtest/gtest.h>

#include <csignal>

#include "fake_host.h"
#include "host_codes.h"
#include "io_error.h"
#include "program_end.h"
#include "startup.h"
#include "text_writer.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::program;

// The fake host's Exit throws, so an ending comes back here as an exception and its status can be
// compared. An ending that returns instead is recorded as a failure and gives -1, which no test
// expects. The plain function pointer takes only lambdas without captures.
int StatusOf(void (*ending)()) {
  try {
    ending();
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  ADD_FAILURE() << "the program did not end";
  return -1;
}

TEST(RunTimeErrorLine, HasItsExactForm) {
  const struct {
    std::uint16_t code;
    ErrorPlace place;
    const char* line;
  } cases[] = {
      {2, {0x0001, 0x0010}, "Runtime error 002 at 0001:0010.\r\n"},
      {106, {0x0012, 0xABCD}, "Runtime error 106 at 0012:ABCD.\r\n"},
      {255, {0xFFFF, 0x0000}, "Runtime error 255 at FFFF:0000.\r\n"},
      {0x1FF, {0, 1}, "Runtime error 255 at 0000:0001.\r\n"},  // low 8 bits
  };
  for (const auto& c : cases) {
    // The line has a fixed length, 33 bytes with its CR and LF, and no closing NUL: the string
    // below must be built from the array's size. Code 0x1FF (511) keeps its low byte, FFh, and
    // prints as 255.
    char line[RunTimeErrorLineLength];
    FormatRunTimeErrorLine(c.code, c.place, line);
    EXPECT_EQ(std::string(line, sizeof line), c.line);
  }
}

TEST(EndSequence, RunTimeErrorWritesOutStandardOutputThenTheLineByteByByte) {
  FakeHost host;
  StandardOutput().WriteString("1 0 999");
  StandardOutput().EndWriteLine();
  EXPECT_EQ(StatusOf([] { RunTimeError(101, {0x0001, 0x0020}); }), 101);
  EXPECT_EQ(host.standardOutput, "1 0 999\r\nRuntime error 101 at 0001:0020.\r\n");
  const std::vector<std::size_t> sizes = host.WriteSizes(StandardOutputHandle);
  // One write takes the pending 9 bytes (7 characters, CR, LF), then the error line goes out in 33
  // writes of one byte each.
  ASSERT_EQ(sizes.size(), 1u + RunTimeErrorLineLength);
  EXPECT_EQ(sizes.front(), 9u);
  for (std::size_t i = 1; i < sizes.size(); ++i) EXPECT_EQ(sizes[i], 1u);
}

TEST(EndSequence, StopWritesNoLineAndKeepsItsStatusWhenTheWriteOutFails) {
  FakeHost host;
  StandardOutput().WriteString("tail");
  // An outcome returned here stands in for the host's own; an empty one lets the call go ahead.
  host.inject = [](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write) return HostOutcome{0, CodeDiskFull};
    return std::nullopt;
  };
  EXPECT_EQ(StatusOf([] { Stop(0); }), 0);
  // The refused write of 4 bytes is not tried again: the text is lost, and the status stays 0.
  EXPECT_EQ(host.WriteSizes(StandardOutputHandle), (std::vector<std::size_t>{4}));
  EXPECT_EQ(host.standardOutput, "");
}

TEST(EndSequence, InterruptEndsWith255AndNoLine) {
  FakeHost host;
  StandardOutput().WriteString("partial");
  EXPECT_EQ(StatusOf([] { EndByInterrupt(); }), 255);
  EXPECT_EQ(host.standardOutput, "partial");
}

TEST(EndSequence, AnInterruptWhileEndingLeavesTheEndToFinish) {
  FakeHost host;
  const char* const arguments[] = {"program"};
  // Starting the program installs the interrupt handler that the injected call below invokes.
  StartProgram(1, arguments);
  ASSERT_NE(host.interruptHandler, nullptr);
  StandardOutput().WriteString("partial");
  bool interrupted = false;
  // The interrupt arrives while the end sequence writes out standard output.
  host.inject = [&](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write && !interrupted) {
      // Set before the handler runs, so that a write made from inside it could not raise a second
      // interrupt.
      interrupted = true;
      host.interruptHandler(SIGINT);
    }
    return std::nullopt;
  };
  EXPECT_EQ(StatusOf([] { RunTimeError(101, {0x0001, 0x0013}); }), 101);
  EXPECT_TRUE(interrupted);
  // The handler returns without ending the program: the pending text appears once, the error line
  // follows, and the status stays 101 instead of becoming 255.
  EXPECT_EQ(host.standardOutput, "partialRuntime error 101 at 0001:0013.\r\n");
}

TEST(EndSequence, AnotherOpenWriterLosesItsPendingBytes) {
  FakeHost host;
  TextWriter writer("$RESULT$.TXT");
  writer.Open();
  writer.WriteString("10");
  writer.EndWriteLine();
  // The end sequence writes out standard output alone, so the 4 bytes held by this writer never
  // reach its file.
  EXPECT_EQ(StatusOf([] { RunTimeError(101, {0, 0}); }), 101);
  EXPECT_EQ(host.files["$RESULT$.TXT"], "");
}

// A program's main ends with the outcome of its work: no failure is a
// normal end, a failure its run-time error at the failing statement.
TEST(EndProgram, EndsNormallyWithoutAFailureAndWithItsRunTimeErrorOtherwise) {
  FakeHost host;
  StandardOutput().WriteString("done");
  EXPECT_EQ(StatusOf([] { EndProgram(kit::NoValue); }), 0);
  EXPECT_EQ(host.standardOutput, "done");

  // Clears the first ending's output, so that the second comparison starts from nothing.
  host.Reset();
  StandardOutput().WriteString("1 0 999\r\n");
  EXPECT_EQ(StatusOf([] { EndProgram(StatementFailure{106, SourceUnit{0x0012}.At(0x002F)}); }), 106);
  EXPECT_EQ(host.standardOutput, "1 0 999\r\nRuntime error 106 at 0012:002F.\r\n");
}

}  // namespace
