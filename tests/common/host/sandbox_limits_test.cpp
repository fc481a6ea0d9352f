// The programs under the limits that judging sandboxes set, applied for real
// with prlimit: a write past the file-size limit fails as a full disk does
// (code 101, never a death by SIGXFSZ), the open-file limit gives code 4, and
// a standard input left set not to wait is waited on.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "programs.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

constexpr const char* Prlimit = "/usr/bin/prlimit";

bool HavePrlimit() { return ::access(Prlimit, X_OK) == 0; }

// `command` under the resource limit `limit` (for instance "--fsize=0"),
// with its standard error joined to its captured standard output.
std::vector<std::string> Limited(const std::string& limit, const std::vector<std::string>& command) {
  std::vector<std::string> words{Prlimit, limit, "--", "/bin/sh", "-c", "exec \"$@\" 2>&1", "sh"};
  words.insert(words.end(), command.begin(), command.end());
  return words;
}

ProcessResult RunIn(const TemporaryDirectory& dir, const std::vector<std::string>& command,
                    const std::string& standardInput = {}) {
  ProcessOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = standardInput;
  return RunProcess(command, options);
}

struct Case {
  TemporaryDirectory dir;
  Case() { WriteAcceptedCase(dir); }
};

// The result file's two lines leave at its close in one write, which the
// limit cuts short (4 bytes) or refuses whole (0): either way the disk is
// full, and the run-time error line, on a pipe, is not cut.
TEST(FileSizeLimit, TheCheckerFailsWritingItsResultFileAsOnAFullDisk) {
  if (!HavePrlimit()) GTEST_SKIP() << "no " << Prlimit << " to set the file-size limit";
  for (const std::string limit : {"0", "4"}) {
    SCOPED_TRACE("--fsize=" + limit);
    Case c;
    const ProcessResult run =
        RunIn(c.dir, Limited("--fsize=" + limit, ProgramCommand("checker", {"in.txt", "ans.txt", "out.txt", "10"})));
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 101);
    EXPECT_EQ(run.output, "Runtime error 101 at 0011:002A.\r\n");
    EXPECT_EQ(ReadFile(c.dir / "$RESULT$.TXT"), std::string("10\r\n\r\n").substr(0, std::stoul(limit)));
  }
}

// A limit of 800 blocks: every block up to it is written whole, and the
// next one is refused. The file is the test's start, to the byte, and the
// status is the full disk's (the error line itself finds the file full).
TEST(FileSizeLimit, TheGeneratorEndsWithTheFullDisksCode) {
  if (!HavePrlimit()) GTEST_SKIP() << "no " << Prlimit << " to set the file-size limit";
  TemporaryDirectory dir;
  const std::string whole = dir / "whole.txt";
  const std::string cut = dir / "cut.txt";
  ASSERT_EQ(RunProcess(ProgramCommand("generator"), OutputTo(whole)).exitStatus, 0);
  const ProcessResult run = RunProcess(Limited("--fsize=102400", ProgramCommand("generator")), OutputTo(cut));
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitStatus, 101);
  EXPECT_EQ(ReadFile(cut), ReadFile(whole).substr(0, 102400));
}

// The feedback file takes the first 10 bytes of the message, then refuses
// the rest: a judge failure, said on standard error, and the file that
// would hold a verdict's first words is removed.
TEST(FileSizeLimit, CheckerClicsFailsWritingItsFeedbackAsAJudgeFailure) {
  if (!HavePrlimit()) GTEST_SKIP() << "no " << Prlimit << " to set the file-size limit";
  Case c;
  ASSERT_EQ(::mkdir((c.dir / "feedback").c_str(), 0755), 0);
  const ProcessResult run = RunIn(
      c.dir, Limited("--fsize=10", ProgramCommand("checker-clics", {"in.txt", "ans.txt", "feedback"})),
      "1 0.9\n2 0.6\n");
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.output.find("judge failure: cannot write `feedback/judgemessage.txt` (code 101)"), std::string::npos)
      << run.output;
  EXPECT_NE(::access((c.dir / "feedback/judgemessage.txt").c_str(), F_OK), 0);
}

// Under an open-file limit of 4 the standard handles leave one: the input
// file takes it and gives it back, the answer takes it, and the output is
// refused. An emulator or a sanitizer runtime holds handles of its own, so
// the count is this build's only when the programs run natively.
TEST(OpenFileLimit, TheThirdFileIsRefusedWithCode4) {
  if (!HavePrlimit()) GTEST_SKIP() << "no " << Prlimit << " to set the open-file limit";
  if (ProgramCommand("checker").size() != 1) GTEST_SKIP() << "the emulator holds handles of its own";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer runtime opens files of its own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer runtime opens files of its own";
#endif
#endif
  Case c;
  const std::vector<std::string> limit{Prlimit, "--nofile=4", "--"};
  const auto limited = [&](std::string_view program, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = limit;
    for (const std::string& word : ProgramCommand(program, arguments)) words.push_back(word);
    ProcessOptions options;
    options.workingDirectory = c.dir.path();
    options.standardErrorPath = c.dir / "stderr.txt";
    return RunProcess(words, options);
  };
  const ProcessResult legacy = limited("checker", {"in.txt", "ans.txt", "out.txt", "10"});
  EXPECT_EQ(legacy.exitStatus, 4);
  EXPECT_EQ(legacy.output, "Runtime error 004 at 0012:0024.\r\n");
  EXPECT_FALSE(FileExists(c.dir / "$RESULT$.TXT"));

  const ProcessResult testlib = limited("checker-testlib", {"in.txt", "out.txt", "ans.txt"});
  EXPECT_EQ(testlib.exitStatus, 3) << "a judge failure";
  EXPECT_NE(ReadFile(c.dir / "stderr.txt").find("too many open files (code 4)"), std::string::npos)
      << ReadFile(c.dir / "stderr.txt");
}

// Standard input set not to wait, and empty until the program waits on it:
// the program waits for the output instead of failing with the system's
// "try again" (11).
TEST(NonBlockingInput, CheckerClicsWaitsForTheOutput) {
  Case c;
  ASSERT_EQ(::mkdir((c.dir / "feedback").c_str(), 0755), 0);
  ProcessOptions options;
  options.workingDirectory = c.dir.path();
  options.standardInput = "1 0.9\n2 0.5\n";
  options.nonBlockingInput = true;
  const ProcessResult run = RunProcess(ProgramCommand("checker-clics", {"in.txt", "ans.txt", "feedback"}), options);
  EXPECT_EQ(run.exitStatus, 42) << ReadFile(c.dir / "feedback/judgemessage.txt");
  EXPECT_EQ(ReadFile(c.dir / "feedback/judgemessage.txt"),
            "accepted: all 2 hours, every load within 0.00100001 of the jury's\n");
}

}  // namespace
