// The checker against the faults that Windows gives: a missing directory on a
// path, a directory or a locked file in each role, a read-only old result
// file, and files that another program holds open.
// A fault that this host cannot give makes its test skip, saying why.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "programs.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

const std::string AcceptedVerdict = "10\r\n\r\n";
const char* const Roles[] = {"in.txt", "ans.txt", "out.txt"};

// A directory holding a small accepted case: in.txt, ans.txt, out.txt.
struct Case {
  TemporaryDirectory dir;
  Case() { WriteAcceptedCase(dir); }
  ProcessResult Run(const std::vector<std::string>& names = {"in.txt", "ans.txt", "out.txt"}) const {
    ProcessOptions options;
    options.workingDirectory = dir.path();
    std::vector<std::string> command = ProgramCommand("checker");
    for (const std::string& name : names) command.push_back(dir / name);
    command.push_back("10");
    return RunProcess(command, options);
  }
  std::string Result() const { return dir / "$RESULT$.TXT"; }
};

std::string CodeOf(const ProcessResult& run) { return run.output.substr(0, 17); }

// True when the system refuses to open `path` with `access`, as the checker
// would open it.
bool Refused(const std::string& path, DWORD access) {
  const HANDLE probe = ::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return true;
  ::CloseHandle(probe);
  return false;
}

// Another program's hold on a file: opened with the given sharing, until the
// end of the scope.
class Held {
 public:
  Held(const std::string& path, DWORD sharing, DWORD flags = FILE_ATTRIBUTE_NORMAL)
      : handle_(::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, sharing, nullptr, OPEN_ALWAYS,
                              flags, nullptr)) {}
  ~Held() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(CheckerFaults, EachRoleGivesItsRefusalCode) {
  for (const char* role : Roles) {
    SCOPED_TRACE(role);
    {
      Case c;
      std::vector<std::string> names{"in.txt", "ans.txt", "out.txt"};
      for (std::string& name : names) {
        if (name == role) name = "nowhere/" + name;
      }
      const ProcessResult run = c.Run(names);
      EXPECT_EQ(run.exitStatus, 3) << "a directory on the path does not exist";
      EXPECT_EQ(CodeOf(run), "Runtime error 003");
      EXPECT_FALSE(FileExists(c.Result()));
    }
    {
      Case c;
      std::filesystem::remove(c.dir / role);
      std::filesystem::create_directory(c.dir / role);
      const ProcessResult run = c.Run();
      EXPECT_EQ(run.exitStatus, 5) << "a directory is denied";
      EXPECT_EQ(CodeOf(run), "Runtime error 005");
    }
  }
}

TEST(CheckerFaults, ResultFileNameTakenByADirectory) {
  Case c;
  ASSERT_TRUE(std::filesystem::create_directory(c.Result()));
  const ProcessResult run = c.Run();
  EXPECT_EQ(run.exitStatus, 5);
  EXPECT_EQ(CodeOf(run), "Runtime error 005");
}

// The deletion's refusal is dropped, and the create that follows is refused
// with access denied; the old verdict stays as it was.
TEST(CheckerFaults, ReadOnlyOldResultFile) {
  Case c;
  WriteFile(c.Result(), "stale verdict\r\n");
  ASSERT_NE(::SetFileAttributesA(c.Result().c_str(), FILE_ATTRIBUTE_READONLY), 0);
  if (!Refused(c.Result(), GENERIC_WRITE)) {
    GTEST_SKIP() << "this host writes read-only files (Wine run as root); Windows refuses them with 5";
  }
  const ProcessResult run = c.Run();
  EXPECT_EQ(run.exitStatus, 5);
  EXPECT_EQ(CodeOf(run), "Runtime error 005");
  EXPECT_EQ(ReadFile(c.Result()), "stale verdict\r\n");
}

// Another program holds the file open and shares it with no one: 32.
TEST(CheckerFaults, FilesHeldOpenByAnotherProgram) {
  for (const char* role : Roles) {
    SCOPED_TRACE(role);
    Case c;
    const Held held(c.dir / role, 0);
    ASSERT_TRUE(held.ok());
    const ProcessResult run = c.Run();
    EXPECT_EQ(run.exitStatus, 32);
    EXPECT_EQ(CodeOf(run), "Runtime error 032");
    EXPECT_FALSE(FileExists(c.Result()));
  }
  Case c;
  WriteFile(c.Result(), "stale verdict\r\n");
  {
    const Held held(c.Result(), 0);
    ASSERT_TRUE(held.ok());
    const ProcessResult run = c.Run();
    EXPECT_EQ(run.exitStatus, 32) << "the deletion's refusal is dropped, the create's is not";
    EXPECT_EQ(CodeOf(run), "Runtime error 032");
  }
  EXPECT_EQ(ReadFile(c.Result()), "stale verdict\r\n");
}

// A file that another program has marked for deletion and still holds open
// is locked: no one may open it any more.
TEST(CheckerFaults, LockedInputFileIsDenied) {
  Case c;
  const Held held(c.dir / "out.txt", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE);
  ASSERT_TRUE(held.ok());
  ASSERT_NE(::DeleteFileA((c.dir / "out.txt").c_str()), 0);
  if (!Refused(c.dir / "out.txt", GENERIC_READ)) {
    GTEST_SKIP() << "this host still opens a file marked for deletion (Wine); Windows refuses it with 5";
  }
  const ProcessResult run = c.Run();
  EXPECT_EQ(run.exitStatus, 5);
  EXPECT_EQ(CodeOf(run), "Runtime error 005");
}

// A launcher that quotes every word, as many on Windows do: the checker's
// words have no quoting, so a quote is part of the name, which no Windows
// file can have (code 123), and part of the score, which is copied as given.
// The same command line without quotes, and one with names in any script
// and a score beyond ASCII, are judged as on Linux.
TEST(CheckerFaults, AQuotedCommandLineKeepsItsQuotes) {
  const Case c;
  const std::string program = "\"" + ProgramCommand("checker").back() + "\"";
  const auto run = [&c, &program](const std::string& words) {
    ProcessOptions options;
    options.workingDirectory = c.dir.path();
    options.commandLine = program + " " + words;
    return RunProcess(ProgramCommand("checker"), options);
  };
  ProcessResult result = run("\"in.txt\" \"ans.txt\" \"out.txt\" 10");
  EXPECT_EQ(result.exitStatus, 123);
  EXPECT_EQ(CodeOf(result), "Runtime error 123");
  EXPECT_FALSE(FileExists(c.Result()));

  result = run("in.txt ans.txt out.txt \"10\"");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(ReadFile(c.Result()), "\"10\"\r\n\r\n");

  result = run("\tin.txt  ans.txt\tout.txt 10 ignored");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(ReadFile(c.Result()), AcceptedVerdict);

  std::filesystem::rename(std::filesystem::u8path(c.dir / "in.txt"), std::filesystem::u8path(c.dir / "вход.txt"));
  std::filesystem::rename(std::filesystem::u8path(c.dir / "ans.txt"), std::filesystem::u8path(c.dir / "答え.txt"));
  result = run("вход.txt 答え.txt out.txt Оценка:10");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(ReadFile(c.Result()), "Оценка:10\r\n\r\n");
}

}  // namespace
