#include "host.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host_codes.h"

namespace kit {
namespace host {

namespace {

// The kit's handles are descriptor numbers here, standard ones included.
int Descriptor(HostHandle handle) { return static_cast<int>(handle); }
static_assert(StandardInputHandle == STDIN_FILENO && StandardOutputHandle == STDOUT_FILENO &&
                  StandardErrorHandle == STDERR_FILENO,
              "the standard handles are the standard descriptors, which need no translation");

// A descriptor that another process left in non-blocking mode (a shared pipe
// or terminal) refuses a read or write that would wait, with EAGAIN. The
// kit's reads and writes are meant to wait, so such a call waits until the
// descriptor is ready for `events` and is made again. True when the call
// should be made again: after a signal, or once the descriptor is ready.
bool ShouldRetry(int descriptor, short events) {
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  const int refusal = errno;
  pollfd ready{descriptor, events, 0};
  int polled;
  do {
    polled = ::poll(&ready, 1, -1);
  } while (polled < 0 && errno == EINTR);
  if (polled >= 0) return true;
  // The wait itself failed: the call's own refusal is what is reported.
  errno = refusal;
  return false;
}

class OperatingSystem final : public Host {
 public:
  HostOutcome OpenForReading(const char* name) override {
    const int handle = ::open(name, O_RDONLY | O_CLOEXEC);
    if (handle < 0) return Failure(name);
    struct stat status {};
    if (::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
      ::close(handle);
      return {0, CodeAccessDenied};
    }
    return {handle, 0};
  }

  HostOutcome CreateForWriting(const char* name) override {
    const int handle = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (handle < 0) return Failure(name);
    return {handle, 0};
  }

  HostOutcome Read(HostHandle handle, std::uint8_t* bytes, std::size_t capacity) override {
    ssize_t got;
    do {
      got = ::read(Descriptor(handle), bytes, capacity);
    } while (got < 0 && ShouldRetry(Descriptor(handle), POLLIN));
    if (got < 0) return Failure(nullptr);
    return {got, 0};
  }

  HostOutcome Write(HostHandle handle, const std::uint8_t* bytes, std::size_t count) override {
    ssize_t taken;
    do {
      taken = ::write(Descriptor(handle), bytes, count);
    } while (taken < 0 && ShouldRetry(Descriptor(handle), POLLOUT));
    if (taken < 0) return Failure(nullptr);
    return {taken, 0};
  }

  std::uint16_t Close(HostHandle handle) override {
    // After EINTR the handle is released all the same on this system, so the
    // close is not repeated.
    if (::close(Descriptor(handle)) == 0 || errno == EINTR) return 0;
    return CodeFromErrno(errno, nullptr);
  }

  std::uint16_t Remove(const char* name) override {
    if (::unlink(name) == 0) return 0;
    return CodeFromErrno(errno, name);
  }

  bool IsCharacterDevice(HostHandle handle) override {
    struct stat status {};
    return ::fstat(Descriptor(handle), &status) == 0 && S_ISCHR(status.st_mode);
  }

  void ReserveStandardHandles() override {
    for (int handle = 0; handle <= 2; ++handle) {
      if (::fcntl(handle, F_GETFD) >= 0 || errno != EBADF) continue;
      // The lowest free number is this one, since the lower ones are taken.
      const int placeholder = ::open("/dev/null", handle == 0 ? O_WRONLY : O_RDONLY);
      if (placeholder >= 0 && placeholder != handle) ::close(placeholder);
    }
  }

  void PrepareSignals(void (*onInterrupt)(int)) override {
    struct sigaction interrupt {};
    interrupt.sa_handler = onInterrupt;
    sigemptyset(&interrupt.sa_mask);
    // Restarted, so that an interrupt that arrives while the program is
    // already ending does not disturb the end sequence's own writes.
    interrupt.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &interrupt, nullptr);

    // A write to a closed pipe and a write past the file-size limit (as a
    // judging sandbox sets it) fail with a code, EPIPE and EFBIG, instead of
    // killing the process, so they end the program as any failed write does.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
  }

  [[noreturn]] void Exit(int status) override { ::_exit(status); }

 private:
  static HostOutcome Failure(const char* name) { return {0, CodeFromErrno(errno, name)}; }
};

// Constant-initialised, its constructor being the implicit constexpr one, so
// that it exists before any code runs and a signal handler can reach it
// without a guard.
OperatingSystem theOperatingSystem;

}  // namespace

Host& SystemHost() { return theOperatingSystem; }

}  // namespace host
}  // namespace kit
