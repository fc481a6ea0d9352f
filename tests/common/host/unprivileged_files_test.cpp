// Denied access on the real POSIX system, met by a process that has given up
// root's privileges for good (root itself may read and write any file), and
// by a file system mounted read-only.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "host_codes.h"
#include "io_error.h"
#include "program_end.h"
#include "run_process.h"
#include "text_reader.h"
#include "text_writer.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::program;

// On the real system: a read-only file refuses a writer, and the failure of
// the open ends the program with 5 and its run-time error line.
TEST(TextWriterOnFiles, ReadOnlyFileIsDeniedToAnUnprivilegedUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  TemporaryDirectory dir;
  const std::string readOnly = dir / "read-only.txt";
  const std::string console = dir / "stdout.txt";
  WriteFile(readOnly, std::string(1000, 'r'));
  ::chmod(readOnly.c_str(), 0444);
  WriteFile(console, "");
  ::chmod(console.c_str(), 0666);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child gives up its privileges for good and writes its standard
    // output into a file, where the run-time error line can be read.
    const int out = ::open(console.c_str(), O_WRONLY);
    if (out < 0 || ::dup2(out, 1) < 0) ::_exit(97);
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
    StandardOutput().Open();
    TextWriter writer(readOnly);
    writer.Open();
    if (writer.IsOpen()) ::_exit(98);
    EndProgram(EndStatement(SourceUnit{0x0001}.At(0x0001)));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 5);
  EXPECT_EQ(ReadFile(console).substr(0, 21), "Runtime error 005 at ");
  EXPECT_EQ(ReadFile(readOnly), std::string(1000, 'r')) << "a refused open must not truncate";
}

TEST(TextReaderOnFiles, AnUnreadableFileIsDeniedToAnUnprivilegedUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  TemporaryDirectory dir;
  const std::string path = dir / "secret.txt";
  WriteFile(path, "1");
  ::chmod(path.c_str(), 0);
  // In a child process, which gives up its privileges for good.
  EXPECT_EXIT(
      {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        TextReader reader(path);
        reader.Open();
        ::_exit(reader.IsOpen() ? 98 : IoErrorCode);
      },
      ::testing::ExitedWithCode(CodeAccessDenied), "");
}

// A read-only file system refuses a writer as denied access, not with the
// system's own number for it.
TEST(TextWriterOnFiles, ReadOnlyFileSystemIsDeniedAccess) {
  TemporaryDirectory dir;
  const std::string mountPoint = dir / "read-only";
  ASSERT_EQ(::mkdir(mountPoint.c_str(), 0777), 0);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_RDONLY, "size=16k") != 0) {
    GTEST_SKIP() << "cannot mount a read-only tmpfs here (needs root and mount rights)";
  }
  IoErrorCode = 0;
  TextWriter writer(mountPoint + "/result.txt");
  writer.Open();
  const bool opened = writer.IsOpen();
  ::umount(mountPoint.c_str());
  EXPECT_FALSE(opened);
  EXPECT_EQ(TakeIoErrorCode(), 5);
}

}  // namespace
