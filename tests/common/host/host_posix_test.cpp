// The operating system's host: how its refusals become codes, what counts as
// a character device, and the placeholders for missing standard handles.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "host.h"
#include "host_codes.h"
#include "process_posix.h"
#include "run_process.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;

TEST(HostCodes, SystemErrorsBecomeTheOldCodes) {
  TemporaryDirectory dir;
  const struct {
    int error;
    std::string name;  // empty: no name involved
    std::uint16_t code;
  } cases[] = {
      {ENOENT, dir / "missing.txt", 2},
      {ENOENT, "missing.txt", 2},  // in the working directory
      {ENOENT, "/kit-no-such-file", 2},  // directly under the root
      {ENOENT, "", 2},
      {ENOENT, dir / "nowhere/missing.txt", 3},
      {ENOENT, dir / "nowhere/deeper/missing.txt", 3},
      {ENOTDIR, dir / "file.txt/missing.txt", 3},
      {EMFILE, "", 4},
      {ENFILE, "", 4},
      {EACCES, "", 5},
      {EPERM, "", 5},
      {EISDIR, "", 5},
      {EROFS, "", 5},
      {ENOSPC, "", 101},
      {EDQUOT, "", 101},
      {EFBIG, "", 101},  // past the file-size limit
      {EIO, "", 162},
      {EPIPE, "", 32},  // passed on as it is
      {EBADF, "", 9},
      {E2BIG, "", 7},
      {255, "", 255},
      {256, "", 162},  // beyond what an exit status can carry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "errno " << c.error << " on '" << c.name << "'");
    EXPECT_EQ(CodeFromErrno(c.error, c.name.empty() ? nullptr : c.name.c_str()), c.code);
  }
}

TEST(Host, CreatingAnExistingFileTruncatesItAtOnce) {
  TemporaryDirectory dir;
  WriteFile(dir / "old.txt", std::string(1000, 'o'));
  const HostOutcome created = CurrentHost().CreateForWriting((dir / "old.txt").c_str());
  ASSERT_EQ(created.error, 0);
  EXPECT_EQ(ReadFile(dir / "old.txt"), "") << "before anything is written";
  EXPECT_EQ(CurrentHost().Close(static_cast<HostHandle>(created.value)), 0);
}

TEST(Host, OnlyATerminalOrADeviceIsACharacterDevice) {
  Host& host = CurrentHost();
  TemporaryDirectory dir;
  WriteFile(dir / "file.txt", "x");
  const HostOutcome file = host.OpenForReading((dir / "file.txt").c_str());
  const HostOutcome created = host.CreateForWriting((dir / "created.txt").c_str());
  const HostOutcome null = host.OpenForReading("/dev/null");
  ASSERT_EQ(file.error, 0);
  ASSERT_EQ(created.error, 0);
  ASSERT_EQ(null.error, 0);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);

  EXPECT_FALSE(host.IsCharacterDevice(static_cast<HostHandle>(file.value)));
  EXPECT_FALSE(host.IsCharacterDevice(static_cast<HostHandle>(created.value)));
  EXPECT_FALSE(host.IsCharacterDevice(pipeEnds[0]));
  EXPECT_FALSE(host.IsCharacterDevice(pipeEnds[1]));
  EXPECT_TRUE(host.IsCharacterDevice(static_cast<HostHandle>(null.value)));

  for (const std::int64_t handle : {file.value, created.value, null.value}) {
    EXPECT_EQ(host.Close(static_cast<HostHandle>(handle)), 0);
  }
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  // A handle that is not open is nothing at all.
  EXPECT_FALSE(host.IsCharacterDevice(static_cast<HostHandle>(null.value)));
}

// In a child started without the standard handles that `closed` names (bit
// h for handle h): after the reservation, each missing handle is open and
// refuses the direction it is used in, a handle that was there is left as it
// was, and a file opened next takes none of them. The child's exit status is
// the number of the first check that failed, or 0.
int ReservationInAChild(unsigned closed) {
  int witness[2];
  if (::pipe(witness) != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    // Every present standard handle writes into the witness pipe, so that
    // it can be told from a placeholder.
    for (int handle = 0; handle <= 2; ++handle) {
      if ((closed >> handle & 1u) != 0) {
        ::close(handle);
      } else if (::dup2(witness[1], handle) != handle) {
        ::_exit(90);
      }
    }
    CurrentHost().ReserveStandardHandles();
    std::uint8_t byte = 'x';
    for (int handle = 0; handle <= 2; ++handle) {
      if (::fcntl(handle, F_GETFD) < 0) ::_exit(10 + handle);
      if ((closed >> handle & 1u) == 0) {
        if (::write(handle, &byte, 1) != 1) ::_exit(20 + handle);
        continue;
      }
      // Standard input must not read, standard output and error must not
      // write: the missing stream fails as a closed one would.
      if (handle == 0) {
        if (::read(handle, &byte, 1) >= 0 || errno != EBADF) ::_exit(30);
      } else {
        if (::write(handle, &byte, 1) >= 0 || errno != EBADF) ::_exit(30 + handle);
      }
    }
    const HostOutcome next = CurrentHost().OpenForReading("/dev/null");
    if (next.error != 0 || next.value <= 2) ::_exit(40);
    ::_exit(0);
  }
  ::close(witness[1]);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  ::close(witness[0]);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(Host, MissingStandardHandlesGetPlaceholdersThatRefuseTheirDirection) {
  for (const unsigned closed : {0b111u, 0b001u, 0b010u, 0b011u, 0b110u, 0b000u}) {
    EXPECT_EQ(ReservationInAChild(closed), 0) << "closed handles, as bits: " << closed;
  }
}

// Two pipes that a call set not to wait cannot go on with: one empty, read
// at empty[0], and one full, written at full[1]; the other ends wait as
// usual. Closed with the value.
struct StuckPipes {
  int empty[2] = {-1, -1};
  int full[2] = {-1, -1};

  StuckPipes() {
    if (::pipe(empty) != 0 || ::pipe(full) != 0) ADD_FAILURE() << "no pipe";
    for (const int handle : {empty[0], full[1]}) ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) | O_NONBLOCK);
    const std::string block(4096, 'b');
    while (::write(full[1], block.data(), block.size()) > 0) {
    }
  }
  StuckPipes(const StuckPipes&) = delete;
  StuckPipes& operator=(const StuckPipes&) = delete;
  ~StuckPipes() {
    for (const int handle : {empty[0], empty[1], full[0], full[1]}) ::close(handle);
  }
};

// A pipe whose reading end is empty and whose writing end is full, both set
// not to wait: in a child, the host's read and its write each wait until the
// parent, seeing the child wait, feeds or drains the pipe. The child's exit
// status is 0 when both calls gave their bytes.
TEST(Host, ReadsAndWritesWaitOnHandlesSetNotToWait) {
  const StuckPipes pipes;
  const int* const empty = pipes.empty;
  const int* const full = pipes.full;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::uint8_t bytes[3] = {};
    const HostOutcome read = CurrentHost().Read(empty[0], bytes, sizeof bytes);
    if (read.error != 0 || read.value != 3) ::_exit(1);
    const HostOutcome written = CurrentHost().Write(full[1], bytes, sizeof bytes);
    ::_exit(written.error == 0 && written.value == 3 ? 0 : 2);
  }
  ASSERT_TRUE(WaitUntilBlockedIn(child, "poll")) << "the read waits";
  ASSERT_EQ(::write(empty[1], "abc", 3), 3);
  ASSERT_TRUE(WaitUntilBlockedIn(child, "poll")) << "the write waits";
  std::string drained(1 << 20, '\0');
  ::fcntl(full[0], F_SETFL, ::fcntl(full[0], F_GETFL) | O_NONBLOCK);
  while (::read(full[0], drained.data(), drained.size()) > 0) {
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Where the wait itself fails (here poll, refused for more handles than the
// open-file limit of 0 allows), the call's own refusal is given back at
// once: a host that tried again would never end. The alarm ends a child
// that does.
TEST(Host, AFailedWaitGivesTheCallsRefusal) {
  const StuckPipes pipes;
  const int* const empty = pipes.empty;
  const int* const full = pipes.full;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(20);
    // One call on the host while handles may still be opened: the
    // undefined-behaviour sanitizer checks the host's type at its first
    // call through a pipe of its own, and remembers the answer.
    (void)CurrentHost().IsCharacterDevice(empty[0]);
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_NOFILE, &none) != 0) ::_exit(90);
    std::uint8_t bytes[3] = {};
    const HostOutcome read = CurrentHost().Read(empty[0], bytes, sizeof bytes);
    if (read.error == 0) ::_exit(1);
    const HostOutcome written = CurrentHost().Write(full[1], bytes, sizeof bytes);
    ::_exit(written.error != 0 ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                              : "exit status " + std::to_string(WEXITSTATUS(status)));
}

}  // namespace
