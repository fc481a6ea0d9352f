// The checker against real faults of the machine: directories and denied
// access in every role, the open-file limit, a full disk, closed standard
// streams, an interrupt while it waits, long names and huge blank inputs.
// A fault the machine cannot give here makes its test skip, saying why.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "messages.h"
#include "process_posix.h"
#include "programs.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

using namespace kit::checker;

const std::string AcceptedVerdict = "10\r\n\r\n";

// A directory holding a small accepted case: in.txt, ans.txt, out.txt.
struct Case {
  TemporaryDirectory dir;
  Case() { WriteAcceptedCase(dir); }
  std::vector<std::string> Arguments() const { return {dir / "in.txt", dir / "ans.txt", dir / "out.txt", "10"}; }
  std::vector<std::string> Command() const { return ProgramCommand("checker", Arguments()); }
  ProcessResult RunIn(const std::string& workingDirectory) const { return RunIn(workingDirectory, Command()); }
  // `command` (for instance an unprivileged one) in `workingDirectory`.
  static ProcessResult RunIn(const std::string& workingDirectory, const std::vector<std::string>& command) {
    ProcessOptions options;
    options.workingDirectory = workingDirectory;
    return RunProcess(command, options);
  }
};

std::string CodeOf(const ProcessResult& run) { return run.output.substr(0, 17); }

TEST(CheckerFaults, ResultFileNameTakenByADirectory) {
  Case c;
  ASSERT_EQ(::mkdir((c.dir / "$RESULT$.TXT").c_str(), 0755), 0);
  const ProcessResult run = c.RunIn(c.dir.path());
  EXPECT_EQ(run.exitStatus, 5);
  EXPECT_EQ(run.output, "Runtime error 005 at 0011:001D.\r\n");
}

TEST(CheckerFaults, DeniedAccessAsAnUnprivilegedUser) {
  Case c;
  const UnprivilegedCommand unprivileged = UnprivilegedProgramCommand("checker", c.Arguments(), c.dir);
  if (unprivileged.words.empty()) GTEST_SKIP() << unprivileged.reason;
  const auto runIn = [&](const std::string& workingDirectory) { return Case::RunIn(workingDirectory, unprivileged.words); };
  ::chmod((c.dir / "in.txt").c_str(), 0644);
  ::chmod((c.dir / "ans.txt").c_str(), 0644);
  ::chmod((c.dir / "out.txt").c_str(), 0644);

  // A read-only old result file in a writable directory is removed like any
  // other, so a fresh verdict replaces it.
  {
    const std::string work = c.dir / "writable";
    ASSERT_EQ(::mkdir(work.c_str(), 0777), 0);
    ::chmod(work.c_str(), 0777);
    WriteFile(work + "/$RESULT$.TXT", "stale\r\n");
    ::chmod((work + "/$RESULT$.TXT").c_str(), 0444);
    const ProcessResult run = runIn(work);
    EXPECT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(ReadFile(work + "/$RESULT$.TXT"), AcceptedVerdict);
  }
  // A working directory that is not writable: the result file cannot be
  // created.
  {
    const std::string work = c.dir / "locked";
    ASSERT_EQ(::mkdir(work.c_str(), 0555), 0);
    ::chmod(work.c_str(), 0555);
    const ProcessResult run = runIn(work);
    EXPECT_EQ(run.exitStatus, 5);
    EXPECT_EQ(CodeOf(run), "Runtime error 005");
    EXPECT_FALSE(FileExists(work + "/$RESULT$.TXT"));
  }
  // An output file that cannot be read.
  {
    ::chmod((c.dir / "out.txt").c_str(), 0600);
    const ProcessResult run = runIn(c.dir.path());
    EXPECT_EQ(run.exitStatus, 5);
    EXPECT_FALSE(FileExists(c.dir / "$RESULT$.TXT"));
  }
}

// A working directory the checker may not change, holding an old result file
// that it may write: the old file cannot be deleted, so it is emptied, and a
// run that fails leaves no verdict in it.
TEST(CheckerFaults, AnOldVerdictThatCannotBeDeletedIsEmptied) {
  Case c;
  const UnprivilegedCommand unprivileged = UnprivilegedProgramCommand("checker", c.Arguments(), c.dir);
  if (unprivileged.words.empty()) GTEST_SKIP() << unprivileged.reason;
  for (const char* name : {"in.txt", "ans.txt", "out.txt"}) ::chmod((c.dir / name).c_str(), 0644);
  const std::string work = c.dir / "locked";
  ASSERT_EQ(::mkdir(work.c_str(), 0777), 0);
  const std::string result = work + "/$RESULT$.TXT";
  WriteFile(result, "stale\r\n");
  ::chmod(result.c_str(), 0666);
  ::chmod(work.c_str(), 0555);

  ::unlink((c.dir / "out.txt").c_str());
  const ProcessResult failed = Case::RunIn(work, unprivileged.words);
  EXPECT_EQ(failed.exitStatus, 2) << failed.output;
  EXPECT_EQ(failed.output, "Runtime error 002 at 0012:0024.\r\n");
  EXPECT_EQ(ReadFile(result), "") << "the earlier verdict outlived the run";

  // A run that reaches a verdict writes it into the same file.
  WriteFile(c.dir / "out.txt", "1 0.9\r\n2 0.5\r\n");
  ::chmod((c.dir / "out.txt").c_str(), 0644);
  const ProcessResult judged = Case::RunIn(work, unprivileged.words);
  EXPECT_EQ(judged.exitStatus, 0) << judged.output;
  EXPECT_EQ(ReadFile(result), AcceptedVerdict);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KIT_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KIT_SANITIZED 1
#endif

// Runs the checker on `output` with all but `freeHandles` handles of a limit
// of 64 taken before it starts.
ProcessResult RunUnderHandleLimit(const Case& c, int freeHandles) {
  const std::string lastTaken = std::to_string(63 - freeHandles);
  std::vector<std::string> command{"bash", "-c",
                                   "ulimit -n 64 && for fd in $(seq 3 " + lastTaken +
                                       "); do eval \"exec $fd</dev/null\"; done && exec \"$@\"",
                                   "bash"};
  for (const std::string& word : c.Command()) command.push_back(word);
  ProcessOptions options;
  options.workingDirectory = c.dir.path();
  return RunProcess(command, options);
}

TEST(CheckerFaults, OpenFileLimit) {
#ifdef KIT_SANITIZED
  GTEST_SKIP() << "the sanitizer runtime opens files of its own and fails once the limit is reached";
#endif
  Case c;
  // One free handle: the input file is closed before the answer is opened,
  // so the answer takes the last handle and the output is refused.
  ProcessResult run = RunUnderHandleLimit(c, 1);
  EXPECT_EQ(run.exitStatus, 4);
  EXPECT_EQ(run.output, "Runtime error 004 at 0012:0024.\r\n");
  EXPECT_FALSE(FileExists(c.dir / "$RESULT$.TXT"));

  // Two free handles: an acceptance closes the answer and the output before
  // it creates the result file, a rejection writes its verdict with both
  // still open, and so finds no handle for it.
  run = RunUnderHandleLimit(c, 2);
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(ReadFile(c.dir / "$RESULT$.TXT"), AcceptedVerdict);
  WriteFile(c.dir / "out.txt", "1 0.9\r\n2 0.6\r\n");
  run = RunUnderHandleLimit(c, 2);
  EXPECT_EQ(run.exitStatus, 4);
  EXPECT_EQ(run.output, "Runtime error 004 at 0011:001D.\r\n");
  EXPECT_FALSE(FileExists(c.dir / "$RESULT$.TXT"));
  run = RunUnderHandleLimit(c, 3);
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(ReadFile(c.dir / "$RESULT$.TXT"), "0\r\n" + kit::ToString(WrongLoad) + "\r\n");
}

TEST(CheckerFaults, FullDiskWhileWritingTheResultFile) {
  Case c;
  const std::string work = c.dir / "small";
  ASSERT_EQ(::mkdir(work.c_str(), 0777), 0);
  if (::mount("tmpfs", work.c_str(), "tmpfs", 0, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a tiny tmpfs here (needs root and mount rights)";
  }
  // Fill the file system to the last byte, so the verdict's two lines find
  // no room when they are written out.
  {
    const int filler = ::open((work + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    while (::write(filler, "f", 1) > 0) {
    }
    ::close(filler);
  }
  const ProcessResult run = c.RunIn(work);
  const bool resultExists = FileExists(work + "/$RESULT$.TXT");
  const std::string result = resultExists ? ReadFile(work + "/$RESULT$.TXT") : "";
  ::umount(work.c_str());
  EXPECT_EQ(run.exitStatus, 101);
  EXPECT_EQ(run.output, "Runtime error 101 at 0011:002A.\r\n") << "the lines are written out at the close";
  EXPECT_NE(result, AcceptedVerdict) << "the verdict cannot have been written";
}

TEST(CheckerFaults, ClosedStandardStreams) {
  Case c;
  // Without standard input and output the files still open at numbers of
  // their own; the verdict is written and nothing else reaches the result
  // file.
  std::vector<std::string> command{"bash", "-c", "exec \"$@\" <&- >&-", "bash"};
  for (const std::string& word : c.Command()) command.push_back(word);
  ProcessOptions options;
  options.workingDirectory = c.dir.path();
  ProcessResult run = RunProcess(command, options);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFile(c.dir / "$RESULT$.TXT"), AcceptedVerdict);

  // A failure with standard output closed still ends with its code.
  ::unlink((c.dir / "out.txt").c_str());
  run = RunProcess(command, options);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_FALSE(FileExists(c.dir / "$RESULT$.TXT"));

  // Without arguments every name is empty, so all three files are standard
  // input; a missing one must fail the first read as a closed one would
  // (9, the system's code), not read as an empty file and reach a verdict.
  std::vector<std::string> noArguments{"bash", "-c", "exec \"$@\" <&-", "bash"};
  for (const std::string& word : ProgramCommand("checker")) noArguments.push_back(word);
  run = RunProcess(noArguments, options);
  EXPECT_EQ(run.exitStatus, 9);
  EXPECT_EQ(CodeOf(run), "Runtime error 009");
  EXPECT_EQ(run.output.size(), 33u);
  EXPECT_FALSE(FileExists(c.dir / "$RESULT$.TXT"));
}

// The checker of a Case started in its directory, with its output file a
// FIFO whose writing end is held open and never written, so that the checker
// blocks on its first read of the output for as long as the test likes.
struct CheckerBlockedOnItsOutput {
  Case c;
  int writer = -1;
  pid_t child = -1;

  explicit CheckerBlockedOnItsOutput(bool withoutStandardHandles = false) {
    const std::string fifo = c.dir / "out.txt";
    ::unlink(fifo.c_str());
    if (::mkfifo(fifo.c_str(), 0644) != 0) return;
    writer = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    if (writer < 0) return;
    WriteFile(c.dir / "$RESULT$.TXT", "stale\r\n");
    const std::vector<std::string> command = c.Command();
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    child = ::fork();
    if (child == 0) {
      if (::chdir(c.dir.path().c_str()) != 0) ::_exit(126);
      if (withoutStandardHandles) {
        ::close(0);
        ::close(1);
        ::close(2);
      }
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~CheckerBlockedOnItsOutput() {
    if (child > 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
    }
    if (writer >= 0) ::close(writer);
  }
  // Waits until the checker sits in the read of the FIFO.
  bool Blocked() const { return child > 0 && WaitUntilBlockedIn(child, "pipe_read"); }
  // Sends `signal` and waits for the end; the raw wait status.
  int End(int signal) {
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    child = -1;
    return status;
  }
};

TEST(CheckerFaults, InterruptWhileWaitingOnAPipeThatNeverDelivers) {
  CheckerBlockedOnItsOutput checker;
  ASSERT_TRUE(checker.Blocked()) << "the checker never blocked reading the FIFO";
  const int status = checker.End(SIGINT);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 255);
  EXPECT_FALSE(FileExists(checker.c.dir / "$RESULT$.TXT"));
}

TEST(CheckerFaults, FilesItOpensTakeNoStandardHandleNumber) {
  // Started without any standard handle, the checker has placeholders on
  // 0 to 2 by the time it reads, and its files sit above them.
  CheckerBlockedOnItsOutput checker(true);
  ASSERT_TRUE(checker.Blocked()) << "the checker never blocked reading the FIFO";
  const std::string handles = "/proc/" + std::to_string(checker.child) + "/fd/";
  for (const char* handle : {"0", "1", "2"}) {
    char target[4096] = {};
    const ssize_t length = ::readlink((handles + handle).c_str(), target, sizeof target - 1);
    EXPECT_EQ(std::string(target, length > 0 ? static_cast<std::size_t>(length) : 0u), "/dev/null")
        << "handle " << handle;
  }
  checker.End(SIGKILL);
}

TEST(CheckerFaults, LongAbsoluteNamesAreUsedWhole) {
  TemporaryDirectory dir;
  const std::string deep = dir / std::string(100, 'd');
  ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
  const std::string input = deep + "/" + std::string(90, 'i') + ".txt";
  const std::string answer = deep + "/" + std::string(90, 'a') + ".txt";
  const std::string output = deep + "/" + std::string(90, 'o') + ".txt";
  WriteFile(input, "1 0 1\r\n");
  WriteFile(answer, "1 0.9\r\n");
  WriteFile(output, "1 0.9\r\n");
  ProcessOptions options;
  options.workingDirectory = dir.path();
  const ProcessResult run = RunProcess(ProgramCommand("checker", {input, answer, output, "10"}), options);
  EXPECT_EQ(run.exitStatus, 0) << run.output;
  EXPECT_EQ(ReadFile(dir / "$RESULT$.TXT"), AcceptedVerdict);
}

// Under a sandbox's address-space limit the copies of a long command line
// may not be there. From the least limit under which the checker starts at
// all with it, every run ends by a run-time error, never by a signal: a
// heap overflow (203) while the words are copied, or later while the three
// files' readers are made, and once all of that is there, the long name's
// own failure to open. No old verdict survives any of them, since it goes
// before anything takes memory.
TEST(CheckerFaults, ALongCommandLineUnderAnAddressSpaceLimit) {
#ifdef KIT_SANITIZED
  GTEST_SKIP() << "the sanitizer runtime reserves more address space than a limit here would leave";
#endif
  if (RunProcess({"prlimit", "--as=1000000000", "true"}).exitStatus != 0) {
    GTEST_SKIP() << "no prlimit here, or it cannot limit the address space";
  }
  if (ProgramCommand("checker", {}).size() != 1) {
    GTEST_SKIP() << "the checker runs under an emulator, whose own address space the limit would measure";
  }
  Case c;
  const long length = 120000;
  const std::vector<std::string> checker =
      ProgramCommand("checker", {std::string(length, 'a'), c.dir / "ans.txt", c.dir / "out.txt", "10"});
  const auto runUnder = [&](long bytes) {
    WriteFile(c.dir / "$RESULT$.TXT", AcceptedVerdict);
    std::vector<std::string> command{"prlimit", "--as=" + std::to_string(bytes), "--"};
    command.insert(command.end(), checker.begin(), checker.end());
    return c.RunIn(c.dir.path(), command);
  };
  // Below some limit not even the loading of the program and the C
  // library's start-up, before any code of the checker's, find the memory
  // they need: the least limit under which a run reaches the checker's own
  // end is found to within 8 KiB.
  const auto reachesItsEnd = [&](long bytes) { return runUnder(bytes).output.rfind("Runtime error ", 0) == 0; };
  long low = 64 << 10;
  long high = 256l << 20;
  if (!reachesItsEnd(high)) GTEST_SKIP() << "the checker does not start here even under 256 MiB";
  while (high - low > (8 << 10)) {
    const long middle = low + (high - low) / 2;
    (reachesItsEnd(middle) ? high : low) = middle;
  }
  const std::string wordsCopied = "Runtime error 203 at 0011:0013.\r\n";
  const std::string readersMade = "Runtime error 203 at 0011:0017.\r\n";
  const std::string nameTooLong = "Runtime error 036 at 0012:0014.\r\n";
  std::set<std::string> ends;
  for (long bytes = high; bytes <= high + 8 * length; bytes += length / 8) {
    SCOPED_TRACE(bytes);
    const ProcessResult run = runUnder(bytes);
    EXPECT_EQ(run.signal, 0);
    EXPECT_TRUE(run.output == wordsCopied || run.output == readersMade || run.output == nameTooLong) << run.output;
    EXPECT_EQ(run.exitStatus, run.output == nameTooLong ? 36 : 203);
    EXPECT_FALSE(FileExists(c.dir / "$RESULT$.TXT"));
    ends.insert(run.output);
  }
  EXPECT_EQ(ends, (std::set<std::string>{wordsCopied, readersMade, nameTooLong})) << "every end met on the way";
}

TEST(CheckerFaults, HugeBlankInputsAreJudged) {
  Case c;
  // 64 MB of blanks and line ends after no hour at all.
  WriteFile(c.dir / "in.txt", "1 0 0\r\n");
  std::string blanks;
  blanks.reserve(64u << 20);
  while (blanks.size() < (64u << 20)) blanks += "  \t \r\n";
  WriteFile(c.dir / "out.txt", blanks);
  ProcessResult run = c.RunIn(c.dir.path());
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFile(c.dir / "$RESULT$.TXT"), AcceptedVerdict);

  // One line of 32 MB: the hour, 32 MB of blanks, the load.
  WriteFile(c.dir / "in.txt", "1 0 1\r\n");
  WriteFile(c.dir / "ans.txt", "1 0.9\r\n");
  // Built by append: g++ 12 at -O3 warns falsely (-Wrestrict) on "1" + std::string.
  WriteFile(c.dir / "out.txt", std::string("1").append(32u << 20, ' ').append("0.9\r\n"));
  run = c.RunIn(c.dir.path());
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(ReadFile(c.dir / "$RESULT$.TXT"), AcceptedVerdict);
}

}  // namespace
