// The protocol programs as real processes under what only a POSIX
// system does to them: a keyboard interrupt, standard handles that are
// closed or lead into closed pipes, and an address-space limit. Each program
// is tried on its own, since each has its own main and its own start-up call.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "process_posix.h"
#include "programs.h"
#include "run_process.h"

namespace {

struct Program {
  const char* name;
  int judgeFailure;
  // Its command line for the input, the answer and the output, in its
  // order; the output comes on standard input where it has no slot.
  std::vector<std::string> (*arguments)(const std::string& input, const std::string& answer,
                                        const std::string& output, const std::string& scratch);
};

const Program Programs[] = {
    {"checker-testlib", 3,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, out, ans};
     }},
    {"checker-ejudge", 6,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, out, ans};
     }},
    {"checker-clics", 1,
     [](const std::string& in, const std::string& ans, const std::string&, const std::string& scratch) {
       return std::vector<std::string>{in, ans, scratch};
     }},
    {"checker-cms", 1,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, ans, out};
     }},
    {"checker-sio2", 2,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, out, ans};
     }},
    {"checker-hustoj", 1,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, ans, out};
     }},
    {"checker-lemon", 1,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string& scratch) {
       return std::vector<std::string>{in, out, ans, "10", scratch + "/score.txt", scratch + "/message.txt"};
     }},
    // Its files are input, answer and user_out in the working directory,
    // whatever the names: each test puts them there.
    {"checker-syzoj", 1,
     [](const std::string&, const std::string&, const std::string&, const std::string&) {
       return std::vector<std::string>{};
     }},
    {"checker-dmoj", 2,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, out, ans};
     }},
    {"checker-uoj", 3,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, out, ans};
     }},
    {"checker-boca", 1,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{out, ans, in};
     }},
    {"checker-judgels", 1,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, ans, out};
     }},
    {"checker-hoj", 103,
     [](const std::string& in, const std::string& ans, const std::string& out, const std::string&) {
       return std::vector<std::string>{in, out, ans};
     }},
};

bool TakesNoNames(const Program& program) { return std::string_view(program.name) == "checker-syzoj"; }

std::vector<std::string> Command(const Program& program, const std::vector<std::string>& arguments) {
  return ProgramCommand(program.name, arguments);
}

// Starts `command` with the given descriptors as its standard handles (-1:
// closed) in `directory`.
pid_t Start(const std::vector<std::string>& command, const std::string& directory, int input, int output,
            int error) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int handles[] = {input, output, error};
  // Above the standard numbers first, so that no dup2 overwrites a source.
  int moved[3];
  for (int i = 0; i < 3; ++i) moved[i] = handles[i] < 0 ? -1 : ::fcntl(handles[i], F_DUPFD, 10);
  for (int i = 0; i < 3; ++i) {
    if (moved[i] < 0) {
      ::close(i);
    } else {
      ::dup2(moved[i], i);
    }
  }
  ::close_range(3, ~0u, 0);
  if (::chdir(directory.c_str()) != 0) ::_exit(126);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

struct Ended {
  bool exited;
  int status;  // the exit status, or the signal
};

Ended Wait(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) return {true, WEXITSTATUS(status)};
  return {false, WTERMSIG(status)};
}

std::string Show(const Ended& ended) {
  return ended.exited ? "status " + std::to_string(ended.status) : "signal " + std::to_string(ended.status);
}

// Each program is interrupted while it waits for the output, which comes
// through a pipe that stays empty: it ends as the keyboard interrupt ends a
// program of the kit, with 255 and nothing on standard output.
TEST(ProtocolsPosixProcess, EachProgramEndsWith255OnAKeyboardInterrupt) {
  TemporaryDirectory dir;
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "ans.txt", "1 0.5\n");
  WriteFile(dir / "input", "1 0 1\n");
  WriteFile(dir / "answer", "1 0.5\n");
  ASSERT_EQ(::symlink("/dev/stdin", (dir / "user_out").c_str()), 0);
  for (const Program& program : Programs) {
    SCOPED_TRACE(program.name);
    int input[2];
    int output[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(output), 0);
    const int error = ::open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t child = Start(Command(program, program.arguments("in.txt", "ans.txt", "/dev/stdin", dir.path())),
                              dir.path(), input[0], output[1], error);
    ::close(input[0]);
    ::close(output[1]);
    ::close(error);
    const bool blocked = WaitUntilBlockedIn(child, "pipe_read");
    if (!blocked) ::kill(child, SIGKILL);
    EXPECT_TRUE(blocked) << "it never waited for the output";
    ASSERT_EQ(::kill(child, SIGINT), 0);
    std::string written;
    char buffer[256];
    for (ssize_t n; (n = ::read(output[0], buffer, sizeof buffer)) > 0;) written.append(buffer, static_cast<std::size_t>(n));
    ::close(output[0]);
    ::close(input[1]);
    const Ended ended = Wait(child);
    EXPECT_TRUE(ended.exited && ended.status == 255) << Show(ended);
    EXPECT_EQ(written, "");
  }
}

// A test of one hour with the contestant's `output`, under the names of both
// kinds of command line: in.txt, ans.txt and out.txt for the programs that
// are given names, input, answer and user_out for checker-syzoj.
void WriteOneHour(const TemporaryDirectory& dir, const std::string& output) {
  for (const char* input : {"in.txt", "input"}) WriteFile(dir / input, "1 0 1\n");
  for (const char* answer : {"ans.txt", "answer"}) WriteFile(dir / answer, "1 0.5\n");
  for (const char* name : {"out.txt", "user_out"}) WriteFile(dir / name, output);
}

// A closed pipe is an ordinary write failure, never a death by SIGPIPE: a
// message that cannot reach standard error changes nothing, and a score that
// cannot reach standard output is the judge's failure.
TEST(ProtocolsPosixProcess, AClosedPipeIsAWriteFailureInEachProgram) {
  TemporaryDirectory dir;
  WriteOneHour(dir, "1 0.5\n");
  const struct {
    const char* program;
    const char* answer;  // checker-clics writes to standard error for a judge failure only
    bool standardOutputClosed;
    int status;
  } cases[] = {
      {"checker-testlib", "ans.txt", false, 0},
      {"checker-ejudge", "ans.txt", false, 0},
      {"checker-clics", "missing.txt", false, 1},
      {"checker-cms", "ans.txt", true, 1},
      {"checker-sio2", "ans.txt", true, 2},
      // Neither stream of HUSTOJ's carries the verdict.
      {"checker-hustoj", "ans.txt", true, 0},
      {"checker-hustoj", "ans.txt", false, 0},
      {"checker-lemon", "ans.txt", false, 0},
      {"checker-syzoj", "ans.txt", true, 1},
      {"checker-syzoj", "ans.txt", false, 0},
      // DMOJ's verdict is the status: its feedback on standard output may
      // be lost, as may standard error wherever it is the message alone.
      {"checker-dmoj", "ans.txt", true, 0},
      {"checker-dmoj", "ans.txt", false, 0},
      {"checker-uoj", "ans.txt", false, 0},
      {"checker-boca", "ans.txt", false, 4},
      {"checker-judgels", "ans.txt", true, 1},
      {"checker-judgels", "ans.txt", false, 0},
      {"checker-hoj", "ans.txt", false, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const Program& program = *std::find_if(std::begin(Programs), std::end(Programs),
                                           [&](const Program& p) { return std::string(p.name) == c.program; });
    int closed[2];
    ASSERT_EQ(::pipe(closed), 0);
    ::close(closed[0]);
    const int input = ::open((dir / "out.txt").c_str(), O_RDONLY);
    const int sink = ::open("/dev/null", O_WRONLY);
    const pid_t child = Start(Command(program, program.arguments("in.txt", c.answer, "out.txt", dir.path())),
                              dir.path(), input, c.standardOutputClosed ? closed[1] : sink,
                              c.standardOutputClosed ? sink : closed[1]);
    ::close(closed[1]);
    ::close(input);
    ::close(sink);
    const Ended ended = Wait(child);
    EXPECT_TRUE(ended.exited && ended.status == c.status) << Show(ended) << ", not status " << c.status;
  }
}

// A verdict stream that takes nothing (a full device) is a judge failure
// that standard error tells, in each program whose verdict is standard
// output.
TEST(ProtocolsPosixProcess, AFullStandardOutputIsAJudgeFailureThatStandardErrorTells) {
  TemporaryDirectory dir;
  WriteOneHour(dir, "1 0.7\n");
  const std::string wrong = "wrong answer: hour 1 on line 1: load `0.7` against the jury's `0.5`, difference 0.2 over "
                            "the tolerance 0.00100001\n";
  for (const char* name : {"checker-cms", "checker-sio2", "checker-syzoj", "checker-judgels"}) {
    SCOPED_TRACE(name);
    const Program& program = *std::find_if(std::begin(Programs), std::end(Programs),
                                           [&](const Program& p) { return std::string(p.name) == name; });
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0) GTEST_SKIP() << "no /dev/full here";
    int error[2];
    ASSERT_EQ(::pipe(error), 0);
    const pid_t child = Start(Command(program, program.arguments("in.txt", "ans.txt", "out.txt", dir.path())),
                              dir.path(), -1, full, error[1]);
    ::close(error[1]);
    ::close(full);
    std::string standardError;
    char buffer[256];
    for (ssize_t n; (n = ::read(error[0], buffer, sizeof buffer)) > 0;) {
      standardError.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(error[0]);
    const Ended ended = Wait(child);
    EXPECT_TRUE(ended.exited && ended.status == program.judgeFailure) << Show(ended);
    EXPECT_EQ(standardError, "judge failure: cannot write standard output (code 101), after the judgement: " + wrong);
  }
}

// Older files that the run may not write (read-only, as another user's run
// left them): each is removed where the folder lets it, or emptied, and the
// other files of the row say the judge failure, never the verdict. Run as
// an unprivileged user, whom the modes hold.
TEST(ProtocolsPosixProcess, ReadOnlyOlderFilesLeaveNoVerdict) {
  const std::string stale = "accepted: stale\n";
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    std::vector<std::string> readOnly;  // older files that cannot be written
    std::vector<std::string> writable;  // older files that can
    bool folderFixed;                   // the folder of the row's files may not change
    int status;
    std::string complaint;  // how standard error starts
    // What each older file holds afterwards: nullopt for none, "=" for the
    // complaint's line.
    std::vector<std::pair<std::string, std::optional<std::string>>> left;
  } cases[] = {
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "fb/report"}, {"fb/report"}, {}, false, 3,
       "FAIL cannot write the report file `fb/report` (code 5)", {{"fb/report", std::nullopt}}},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "10", "fb/score", "fb/message"}, {"fb/score"},
       {"fb/message"}, false, 1, "judge failure: cannot write the score file `fb/score` (code 5)",
       {{"fb/score", std::nullopt}, {"fb/message", "="}}},
      {"checker-clics", {"in.txt", "ans.txt", "fb"}, {"fb/judgemessage.txt"}, {"fb/teammessage.txt"}, false, 1,
       "judge failure: cannot write `fb/judgemessage.txt` (code 5)",
       {{"fb/judgemessage.txt", std::nullopt}, {"fb/teammessage.txt", std::nullopt}}},
      // PC²'s verdict file of an older run: removed, and the details with
      // it; the judge's files say the failure.
      {"checker-clics", {"in.txt", "ans.txt", "fb"}, {"fb/judgement.txt"}, {"fb/judgementdetails.txt"}, false, 1,
       "judge failure: cannot write `fb/judgement.txt` (code 5)",
       {{"fb/judgement.txt", std::nullopt}, {"fb/judgementdetails.txt", std::nullopt}}},
      // Neither removed nor written, a file keeps its text; the other is
      // emptied.
      {"checker-clics", {"in.txt", "ans.txt", "fb"}, {"fb/judgemessage.txt"}, {"fb/teammessage.txt"}, true, 1,
       "judge failure: cannot write `fb/judgemessage.txt` (code 5)",
       {{"fb/judgemessage.txt", stale}, {"fb/teammessage.txt", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + (c.folderFixed ? " in a fixed folder" : ""));
    TemporaryDirectory dir;
    ::chmod(dir.path().c_str(), 0777);
    WriteFile(dir / "in.txt", "1 0 1\n");
    WriteFile(dir / "ans.txt", "1 0.5\n");
    WriteFile(dir / "out.txt", "1 0.5\n");
    ASSERT_EQ(::mkdir((dir / "fb").c_str(), 0777), 0);
    ::chmod((dir / "fb").c_str(), 0777);
    for (const std::string& file : c.readOnly) {
      WriteFile(dir / file, stale);
      ::chmod((dir / file).c_str(), 0444);
    }
    for (const std::string& file : c.writable) {
      WriteFile(dir / file, stale);
      ::chmod((dir / file).c_str(), 0666);
    }
    if (c.folderFixed) ::chmod((dir / "fb").c_str(), 0555);
    const UnprivilegedCommand command = UnprivilegedProgramCommand(c.program, c.arguments, dir);
    if (command.words.empty()) GTEST_SKIP() << command.reason;
    ProcessOptions options;
    options.workingDirectory = dir.path();
    options.standardErrorPath = dir / "stderr.txt";
    options.standardInput = "1 0.5\n";
    const ProcessResult run = RunProcess(command.words, options);
    const std::string standardError = ReadFile(dir / "stderr.txt");
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(standardError.rfind(c.complaint, 0), 0u) << standardError;
    for (const auto& [file, text] : c.left) {
      if (!text) {
        EXPECT_FALSE(FileExists(dir / file)) << file << ": " << ReadFile(dir / file);
      } else {
        EXPECT_EQ(ReadFile(dir / file), *text == "=" ? standardError : *text) << file;
      }
    }
    ::chmod((dir / "fb").c_str(), 0777);
  }
}

// checker-clics reads the output from standard input. Started without one,
// it must not take the files it opens itself for it: without the
// placeholder on handle 0 the answer would get that number and be judged
// against itself, and accepted.
TEST(ProtocolsPosixProcess, ClicsStartedWithoutStandardInputJudgesNoFileInItsPlace) {
  TemporaryDirectory dir;
  WriteFile(dir / "in.txt", "1 0 2\n");
  WriteFile(dir / "ans.txt", "1 0.5\n2 0.5\n");
  const int sink = ::open("/dev/null", O_WRONLY);
  const pid_t child = Start(ProgramCommand("checker-clics", {"in.txt", "ans.txt", dir.path()}), dir.path(), -1, sink,
                            sink);
  ::close(sink);
  const Ended ended = Wait(child);
  EXPECT_TRUE(ended.exited && ended.status == 1) << Show(ended);
  EXPECT_EQ(ReadFile(dir / "judgemessage.txt").rfind("judge failure: the output file `standard input`", 0), 0u)
      << ReadFile(dir / "judgemessage.txt");
}

// Under a file-size limit a write past it fails as a full disk does (101),
// and a text that cannot be written where it must go is the judge's failure:
// the file that would hold a verdict's first bytes is then rewritten with
// what a judge failure leaves there, or removed where that does not fit
// either, and the complaint is on standard error, for a refused standard
// output too. Each text is tried under a limit one byte short of it, and
// under its own size, which it fits. Standard error is a pipe here, which
// the limit does not reach, and is held to its every byte.
TEST(ProtocolsPosixProcess, AFileSizeLimitMakesAnUnwrittenTextAJudgeFailure) {
  if (RunProcess({"prlimit", "--fsize=16", "true"}).exitStatus != 0) GTEST_SKIP() << "no prlimit here";
  TemporaryDirectory dir;
  WriteOneHour(dir, "1 0.5\n");
  const std::string judge = "accepted: the 1 hour, its load within 0.00100001 of the jury's\n";
  const std::string team = "accepted: every load within 0.00100001 of the jury's\n";
  const std::string testlib = "ok the 1 hour, its load within 0.00100001 of the jury's\n";
  const std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">the 1 hour, its "
                          "load within 0.00100001 of the jury's</result>\n";
  const std::string sio2 = "OK\n" + team + "100\n";
  const std::string refused = "judge failure: cannot write standard output (code 101), after the judgement: " + judge;
  const std::string message = "judge failure: cannot write the message file `message.txt` (code 101), after the "
                              "judgement: " + judge;
  const std::vector<std::string> lemon{"in.txt", "out.txt", "ans.txt", "10", "score.txt", "message.txt"};
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* file;  // the file looked at; "stdout" for standard output, written to stdout.txt
    std::size_t limit;
    int status;
    std::optional<std::string> left;  // what the file holds afterwards; nullopt: there is none
    std::string standardError;
  } cases[] = {
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt"}, "report.txt", testlib.size() - 1, 3,
       std::nullopt, "FAIL cannot write the report file `report.txt` (code 101), after the judgement: " + testlib},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt"}, "report.txt", testlib.size(), 0, testlib,
       testlib},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.xml", "-appes"}, "report.xml", xml.size() - 1, 3,
       std::nullopt, "FAIL cannot write the report file `report.xml` (code 101), after the judgement: " + testlib},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.xml", "-appes"}, "report.xml", xml.size(), 0, xml,
       testlib},
      {"checker-clics", {"in.txt", "ans.txt", "."}, "judgemessage.txt", judge.size() - 1, 1, std::nullopt,
       "judge failure: cannot write `./judgemessage.txt` (code 101), after the judgement: " + judge},
      {"checker-clics", {"in.txt", "ans.txt", "."}, "judgemessage.txt", judge.size(), 42, judge, ""},
      // What reached standard output stays there; the status and standard
      // error say that it is no verdict.
      {"checker-cms", {"in.txt", "ans.txt", "out.txt"}, "stdout", 3, 1, "1.0", refused},
      {"checker-cms", {"in.txt", "ans.txt", "out.txt"}, "stdout", 4, 0, "1.0\n",
       "translate:success\nADMIN_MESSAGE: " + judge},
      {"checker-sio2", {"in.txt", "out.txt", "ans.txt"}, "stdout", sio2.size() - 1, 2, sio2.substr(0, sio2.size() - 1),
       refused},
      {"checker-sio2", {"in.txt", "out.txt", "ans.txt"}, "stdout", sio2.size(), 0, sio2, ""},
      // The message is written before the score, which a judge failure
      // makes 0; a message too long for the limit is removed.
      {"checker-lemon", lemon, "score.txt", 2, 1, "0\n", message},
      {"checker-lemon", lemon, "message.txt", team.size() - 1, 1, std::nullopt, message},
      {"checker-lemon", lemon, "score.txt", team.size() - 1, 1, "0\n", message},
      {"checker-lemon", lemon, "message.txt", team.size(), 0, team, judge},
      {"checker-lemon", lemon, "score.txt", team.size(), 0, "10\n", judge},
      {"checker-syzoj", {}, "stdout", 3, 1, "100", refused},
      {"checker-syzoj", {}, "stdout", 4, 0, "100\n", team},
      {"checker-judgels", {"in.txt", "ans.txt", "out.txt"}, "stdout", 3 + team.size() - 1, 1,
       "AC\n" + team.substr(0, team.size() - 1), refused},
      {"checker-judgels", {"in.txt", "ans.txt", "out.txt"}, "stdout", 3 + team.size(), 0, "AC\n" + team, judge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " under a limit of " + std::to_string(c.limit) + " bytes, " + c.file);
    for (const char* name : {"report.txt", "report.xml", "judgemessage.txt", "teammessage.txt", "score.txt", "message.txt"}) {
      WriteFile(dir / name, "ok stale\n");
    }
    const bool toStandardOutput = std::string_view(c.file) == "stdout";
    std::vector<std::string> command{"prlimit", "--fsize=" + std::to_string(c.limit), "--"};
    for (const std::string& word : ProgramCommand(c.program, c.arguments)) command.push_back(word);
    int error[2];
    ASSERT_EQ(::pipe(error), 0);
    const int input = ::open((dir / "out.txt").c_str(), O_RDONLY);
    const int output = toStandardOutput ? ::open((dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                                        : ::open("/dev/null", O_WRONLY);
    const pid_t child = Start(command, dir.path(), input, output, error[1]);
    ::close(error[1]);
    ::close(input);
    ::close(output);
    std::string standardError;
    char buffer[256];
    for (ssize_t n; (n = ::read(error[0], buffer, sizeof buffer)) > 0;) {
      standardError.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(error[0]);
    const Ended ended = Wait(child);
    EXPECT_TRUE(ended.exited && ended.status == c.status) << Show(ended) << ", not status " << c.status;
    EXPECT_EQ(standardError, c.standardError);
    const std::string file = dir / (toStandardOutput ? "stdout.txt" : c.file);
    if (c.left) {
      EXPECT_EQ(ReadFile(file), *c.left);
    } else {
      EXPECT_NE(::access(file.c_str(), F_OK), 0) << ReadFile(file);
    }
  }
}

// A file that a program creates is made with mode 0666 less the umask, as
// every tool makes its files: a test system that reads it as another step of
// the same user, or as its group, finds it readable.
TEST(ProtocolsPosixProcess, CreatedFilesHaveTheModeOfTheUmask) {
  TemporaryDirectory dir;
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "ans.txt", "1 0.5\n");
  WriteFile(dir / "out.txt", "1 0.5\n");
  const ::mode_t mask = ::umask(022);
  ::umask(mask);
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    std::vector<const char*> files;
  } cases[] = {
      {"checker", {"in.txt", "ans.txt", "out.txt", "1"}, {"$RESULT$.TXT"}},
      {"checker-testlib", {"in.txt", "out.txt", "ans.txt", "report.txt"}, {"report.txt"}},
      {"checker-clics", {"in.txt", "ans.txt", "."}, {"judgemessage.txt", "teammessage.txt"}},
      {"checker-lemon", {"in.txt", "out.txt", "ans.txt", "1", "score.txt", "message.txt"}, {"score.txt", "message.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    const int input = ::open((dir / "out.txt").c_str(), O_RDONLY);
    const int sink = ::open("/dev/null", O_WRONLY);
    const Ended ended = Wait(Start(ProgramCommand(c.program, c.arguments), dir.path(), input, sink, sink));
    ::close(input);
    ::close(sink);
    EXPECT_TRUE(ended.exited && ended.status == (std::string_view(c.program) == "checker-clics" ? 42 : 0)) << Show(ended);
    for (const char* file : c.files) {
      struct stat status {};
      ASSERT_EQ(::stat((dir / file).c_str(), &status), 0) << file;
      EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask) << file;
    }
  }
}

// The address-space limits below are found by trying: the kit's programs are
// small, but what a build links in, and an emulator, are not.
bool PrlimitWorks() { return RunProcess({"prlimit", "--as=1000000000", "true"}).exitStatus == 0; }

struct Limited {
  Ended ended;
  std::string standardError;
};

Limited RunUnderLimit(long bytes, const std::vector<std::string>& command, const TemporaryDirectory& dir) {
  std::vector<std::string> limited{"prlimit", "--as=" + std::to_string(bytes), "--"};
  limited.insert(limited.end(), command.begin(), command.end());
  const int error = ::open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int input = ::open("/dev/null", O_RDONLY);
  const pid_t child = Start(limited, dir.path(), input, input, error);
  ::close(error);
  ::close(input);
  return {Wait(child), ReadFile(dir / "stderr.txt")};
}

// The smallest limit, to within 16 KiB, under which `command` ends with
// `status` and a standard error that begins with `start`; none when it does
// not even under 256 MiB.
std::optional<long> SmallestLimit(const std::vector<std::string>& command, const TemporaryDirectory& dir, int status,
                                  const std::string& start) {
  const auto fits = [&](long bytes) {
    const Limited run = RunUnderLimit(bytes, command, dir);
    return run.ended.exited && run.ended.status == status && run.standardError.rfind(start, 0) == 0;
  };
  long low = 64 << 10;
  long high = 256l << 20;
  if (!fits(high)) return std::nullopt;
  while (high - low > (16 << 10)) {
    const long middle = low + (high - low) / 2;
    (fits(middle) ? high : low) = middle;
  }
  return high;
}

// Under a sandbox's address-space limit, a long file name in a message costs
// a small multiple of its length, and where even that is not there the
// program still ends as a judge failure, with a short message, never by an
// uncaught exception. The name is as long as one argument may be, and of
// bytes that the message shows as \xHH, four bytes each.
TEST(ProtocolsPosixProcess, ALongNameUnderAnAddressSpaceLimitIsAJudgeFailure) {
  if (!PrlimitWorks()) GTEST_SKIP() << "no prlimit here, or it cannot limit the address space";
  if (ProgramCommand(Programs[0].name).size() != 1) {
    GTEST_SKIP() << "the programs run under an emulator, whose own address space the limit would measure";
  }
  TemporaryDirectory dir;
  WriteFile(dir / "in.txt", "1 0 1\n");
  WriteFile(dir / "ans.txt", "1 0.5\n");
  const std::string name(120000, '\x01');
  const long length = static_cast<long>(name.size());
  const std::string shownName = [&] {
    std::string shown;
    for (std::size_t i = 0; i < name.size(); ++i) shown += "\\x01";
    return shown;
  }();
  for (const Program& program : Programs) {
    if (TakesNoNames(program)) continue;
    SCOPED_TRACE(program.name);
    // The same long word on a command line that fits no rule: the usage,
    // which copies nothing of it, is the least this command line can cost.
    const std::optional<long> least =
        SmallestLimit(Command(program, {name}), dir, program.judgeFailure, std::string("usage: ") + program.name);
    if (!least) GTEST_SKIP() << "no address-space limit up to 256 MiB lets " << program.name << " start here";
    const std::vector<std::string> longInput = Command(program, program.arguments(name, "ans.txt", "out.txt", dir.path()));
    // testlib's word for a judge failure, as its own checkers write it.
    const std::string_view programName = program.name;
    const std::string failure =
        programName == "checker-testlib"  ? "FAIL "
        : programName == "checker-hustoj" ? "jury error, not the submission's (HUSTOJ shows it as a wrong answer, having no "
                                     "status for it): "
        : programName == "checker-uoj" ? "points 0 jury error, not the submission's: "
                                   : "judge failure: ";
    // What the rows that cut their message keep of it.
    const std::size_t cut = programName == "checker-uoj" ? 100 : programName == "checker-boca" ? 200 : std::string::npos;
    const std::string message = (failure + "the input file `" + shownName + "`: ").substr(0, cut);

    // Room for two copies of what the message shows: the whole message.
    Limited run = RunUnderLimit(*least + 8 * length, longInput, dir);
    EXPECT_TRUE(run.ended.exited && run.ended.status == program.judgeFailure) << Show(run.ended);
    EXPECT_EQ(run.standardError.rfind(message, 0), 0u) << run.standardError.substr(0, 80);

    // Less than that: the message, or the short one that takes no memory.
    for (long extra = 0; extra < 8 * length; extra += length / 2) {
      SCOPED_TRACE(extra);
      run = RunUnderLimit(*least + extra, longInput, dir);
      EXPECT_TRUE(run.ended.exited && run.ended.status == program.judgeFailure) << Show(run.ended);
      if (run.standardError != failure + "out of memory\n") {
        EXPECT_EQ(run.standardError.rfind(message, 0), 0u) << run.standardError.substr(0, 80);
      }
    }

    // A report file of an older run keeps none of its text, whichever way
    // the run ends.
    if (programName != "checker-testlib") continue;
    std::vector<std::string> withReport = longInput;
    withReport.push_back("report.txt");
    for (long extra = 0; extra < 8 * length; extra += length / 2) {
      SCOPED_TRACE(extra);
      WriteFile(dir / "report.txt", "ok stale\n");
      run = RunUnderLimit(*least + extra, withReport, dir);
      const std::string report = ReadFile(dir / "report.txt");
      if (run.standardError == failure + "out of memory\n") {
        EXPECT_EQ(report, "FAIL out of memory\n");
      } else {
        EXPECT_EQ(report.rfind(message, 0), 0u) << report.substr(0, 80);
      }
    }
  }
}

}  // namespace
