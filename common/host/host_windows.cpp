#include "host.h"

#include <windows.h>

#include <csignal>

#include "host_codes.h"
#include "host_codes_windows.h"

// Every byte goes through ReadFile and WriteFile as it is: no C runtime
// stream sits in between, so nothing translates line ends or code pages.

namespace {

// The system handle behind one of the kit's handles: the standard streams by
// the system's own table, every other handle as the system gave it.
HANDLE SystemHandle(HostHandle handle) {
  if (handle == StandardInputHandle) return ::GetStdHandle(STD_INPUT_HANDLE);
  if (handle == StandardOutputHandle) return ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (handle == StandardErrorHandle) return ::GetStdHandle(STD_ERROR_HANDLE);
  return reinterpret_cast<HANDLE>(handle);
}

std::uint16_t LastErrorCode() { return CodeFromWindowsError(::GetLastError()); }

// The interrupt as the start-up gave it, and the program's thread, which is
// stopped while the interrupt ends the program: the system runs a console
// handler on a thread of its own, beside the program.
void (*interruptHandler)(int) = nullptr;
HANDLE programThread = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (interruptHandler == nullptr) return FALSE;
  const bool stopped = programThread != nullptr && ::SuspendThread(programThread) != static_cast<DWORD>(-1);
  interruptHandler(SIGINT);
  // The handler came back: the program was already ending, and finishes that.
  if (stopped) ::ResumeThread(programThread);
  return TRUE;
}

class OperatingSystem final : public Host {
 public:
  HostOutcome OpenForReading(const char* name) override {
    // Others may go on reading, writing or deleting: the kit only reads.
    const HANDLE file = ::CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A directory is refused with access denied by the system itself, since
    // it can be opened only with backup semantics.
    if (file == INVALID_HANDLE_VALUE) return {0, LastErrorCode()};
    return {reinterpret_cast<HostHandle>(file), 0};
  }

  HostOutcome CreateForWriting(const char* name) override {
    // A read-only file of that name is refused with access denied.
    const HANDLE file = ::CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {0, LastErrorCode()};
    return {reinterpret_cast<HostHandle>(file), 0};
  }

  HostOutcome Read(HostHandle handle, std::uint8_t* bytes, std::size_t capacity) override {
    DWORD got = 0;
    const DWORD asked = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
    if (::ReadFile(SystemHandle(handle), bytes, asked, &got, nullptr) != 0) return {got, 0};
    // A pipe whose writer has gone is at its end, not broken.
    if (::GetLastError() == ERROR_BROKEN_PIPE) return {0, 0};
    return {0, LastErrorCode()};
  }

  HostOutcome Write(HostHandle handle, const std::uint8_t* bytes, std::size_t count) override {
    DWORD taken = 0;
    const DWORD given = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
    if (::WriteFile(SystemHandle(handle), bytes, given, &taken, nullptr) == 0) return {0, LastErrorCode()};
    return {taken, 0};
  }

  std::uint16_t Close(HostHandle handle) override {
    if (::CloseHandle(SystemHandle(handle)) != 0) return 0;
    return LastErrorCode();
  }

  std::uint16_t Remove(const char* name) override {
    if (::DeleteFileA(name) != 0) return 0;
    return LastErrorCode();
  }

  bool IsCharacterDevice(HostHandle handle) override {
    // A console and the NUL device; a disk file and a pipe are not.
    return ::GetFileType(SystemHandle(handle)) == FILE_TYPE_CHAR;
  }

  void PrepareSignals(void (*onInterrupt)(int)) override {
    interruptHandler = onInterrupt;
    // A real handle, since GetCurrentThread names whichever thread asks.
    ::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &programThread,
                      THREAD_SUSPEND_RESUME, FALSE, 0);
    // A process started in a group of its own may have Ctrl+C turned off;
    // the kit treats it as the interrupt it is.
    ::SetConsoleCtrlHandler(nullptr, FALSE);
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    // Writes to a closed pipe simply fail on this system.
  }

  const char* RawCommandLine() override { return ::GetCommandLineA(); }

  // Ends at once, as the POSIX _exit does: no library clean-up, and the
  // program's thread is stopped, if an interrupt ends it, where it was.
  [[noreturn]] void Exit(int status) override {
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
    ::ExitProcess(static_cast<UINT>(status));
  }
};

constinit OperatingSystem theOperatingSystem;

}  // namespace

Host& SystemHost() { return theOperatingSystem; }
