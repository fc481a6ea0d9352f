// The built generator as a real process, against real sinks and real faults.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "process_posix.h"
#include "programs.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

// Runs the built generator against files, pipes and failing sinks, and judges what arrives by one
// reference text. FullTest makes that text with a plain run, and the first test ties it to a known
// size and SHA-256. The failure tests then check the exit status and, where output can be
// collected, that it is an exact prefix of the reference. The command may be several words, so
// tests that wrap it append it whole.
const std::vector<std::string> Generator = ProgramCommand("generator");
constexpr std::size_t TestSize = 4397428;

// The whole test, made once by a normal run into a file.
const std::string& FullTest() {
  // Made at the first call, so a test run alone still gets it. The check inside is an EXPECT
  // because ASSERT cannot return from a lambda that yields a value.
  static const std::string text = [] {
    TemporaryDirectory dir;
    const ProcessResult run = RunProcess(Generator, OutputTo(dir / "t.txt"));
    EXPECT_EQ(run.exitStatus, 0);
    return ReadFile(dir / "t.txt");
  }();
  return text;
}

bool IsPrefixOfTest(const std::string& text) {
  // Empty text counts as a prefix, so a caller that needs some output must check for it
  // separately.
  return text.size() <= FullTest().size() && FullTest().compare(0, text.size(), text) == 0;
}

TEST(GeneratorProcess, WritesTheSameKnownTestToAFileAndThroughAPipe) {
  ASSERT_EQ(FullTest().size(), TestSize);
  TemporaryDirectory dir;
  WriteFile(dir / "t.txt", FullTest());
  const ProcessResult hash = RunProcess({"sha256sum", dir / "t.txt"});
  EXPECT_EQ(hash.output.substr(0, 64), KIT_GENERATOR_SHA256);

  const ProcessResult piped = RunProcess(Generator);
  EXPECT_EQ(piped.exitStatus, 0);
  // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 4 MB.
  EXPECT_TRUE(piped.output == FullTest()) << "pipe output differs, " << piped.output.size() << " bytes";
}

TEST(GeneratorProcess, FullDiskEndsWith101AndLeavesAnExactPrefix) {
  TemporaryDirectory dir;
  const std::string mountPoint = dir / "small";
  ASSERT_EQ(::mkdir(mountPoint.c_str(), 0777), 0);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tiny tmpfs here (needs root and mount rights)";
  }
  const ProcessResult run = RunProcess(Generator, OutputTo(mountPoint + "/t.txt"));
  // Read before the unmount, which discards the tmpfs and the file with it.
  const std::string written = ReadFile(mountPoint + "/t.txt");
  ::umount(mountPoint.c_str());
  EXPECT_EQ(run.exitStatus, 101);
  EXPECT_GT(written.size(), 0u);
  EXPECT_LT(written.size(), TestSize);
  EXPECT_TRUE(IsPrefixOfTest(written)) << "the file is not a prefix of the test";
}

// Under a file-size limit 66 bytes short of the test, the last write-out
// is cut short: the run ends with the full disk's code, not as a test
// written, and the file holds the test up to the limit.
TEST(GeneratorProcess, AFileSizeLimitCutsTheLastWriteOutShortAndEndsWith101) {
  if (::access("/usr/bin/prlimit", X_OK) != 0) GTEST_SKIP() << "prlimit is not installed here (util-linux)";
  // The 34354 whole blocks take 4397312 bytes, which leaves room for 50 of the last 116.
  constexpr std::size_t Limit = 4397362;
  TemporaryDirectory dir;
  std::vector<std::string> command{"/usr/bin/prlimit", "--fsize=" + std::to_string(Limit), "--"};
  command.insert(command.end(), Generator.begin(), Generator.end());
  const ProcessResult run = RunProcess(command, OutputTo(dir / "t.txt"));
  const std::string written = ReadFile(dir / "t.txt");
  // A write that starts at the limit raises SIGXFSZ, which kills by default. The error line is
  // such a write, so the generator has to outlive the signal to exit with 101.
  EXPECT_EQ(run.signal, 0) << "killed by signal " << run.signal;
  EXPECT_EQ(run.exitStatus, 101);
  EXPECT_EQ(written.size(), Limit) << "no room was left for the run-time error line";
  EXPECT_TRUE(IsPrefixOfTest(written)) << "the file is not a prefix of the test";
}

TEST(GeneratorProcess, DevFullEndsInAFailureStatus) {
  const ProcessResult run = RunProcess(Generator, OutputTo("/dev/full"));
  // The device refuses each write with ENOSPC, 28 on Linux, but the run must end with 101. The
  // codes for a closed handle and a broken pipe, 9 and 32, come through unchanged below.
  EXPECT_EQ(run.exitStatus, 101);
}

TEST(GeneratorProcess, MissingStandardOutputFailsAsAClosedOneWould) {
  // The last "bash" fills $0, so "$@" is exactly the generator's command. With exec, the status is
  // the generator's own.
  std::vector<std::string> command{"bash", "-c", "exec \"$@\" >&-", "bash"};
  command.insert(command.end(), Generator.begin(), Generator.end());
  EXPECT_EQ(RunProcess(command).exitStatus, 9) << "the system's code for a handle that is not open for writing";
}

TEST(GeneratorProcess, ClosedPipeIsARunTimeErrorNotADeathBySignal) {
  // PIPESTATUS[0] is the generator's status; the pipeline's own would be that of head.
  std::vector<std::string> command{"bash", "-c", "\"$@\" | head -c 10 >/dev/null; exit ${PIPESTATUS[0]}", "bash"};
  command.insert(command.end(), Generator.begin(), Generator.end());
  const ProcessResult run = RunProcess(command);
  EXPECT_NE(run.exitStatus, 0);
  // A shell reports death by a signal as 128 plus its number, and SIGPIPE is 13.
  EXPECT_NE(run.exitStatus, 141) << "killed by SIGPIPE";
  EXPECT_EQ(run.exitStatus, 32) << "the system's code for a broken pipe";
}

TEST(GeneratorProcess, InterruptWhileWritingToASlowReaderEndsWith255AndAnExactPrefix) {
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(pipeEnds[1], 1);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const std::string& word : Generator) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  // Read a little, wait until the generator blocks on the full pipe, then
  // interrupt it and take whatever it still writes.
  std::string received;
  char buffer[4096];
  while (received.size() < 20000) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    ASSERT_GT(n, 0);
    received.append(buffer, static_cast<std::size_t>(n));
  }
  // Interrupting only once the child sleeps in the kernel's pipe_write makes sure that the signal
  // lands during a write, not between two.
  const bool blocked = WaitUntilBlockedIn(child, "pipe_write");
  // The failing ASSERT below leaves the test at once, so the child is killed first or it would
  // stay behind.
  if (!blocked) ::kill(child, SIGKILL);
  ASSERT_TRUE(blocked) << "the generator never blocked writing the full pipe";
  ASSERT_EQ(::kill(child, SIGINT), 0);
  // Drained before waitpid, since a child still blocked on the full pipe could not exit. The read
  // returns 0 once the child's write end closes, the parent having closed its own copy earlier.
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    received.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The generator has to handle SIGINT and exit by itself; the default action would end it by
  // signal.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 255);
  EXPECT_LT(received.size(), TestSize);
  EXPECT_EQ(received.find("Runtime error"), std::string::npos);
  EXPECT_TRUE(IsPrefixOfTest(received)) << "the output is not a prefix of the test";
}

}  // namespace
