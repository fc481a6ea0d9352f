#include "host.h"

#include <windows.h>

#include <csignal>
#include <string>
#include <vector>

#include "host_codes.h"
#include "host_codes_windows.h"
#include "separate_arguments.h"

namespace kit {
namespace host {

// Every byte goes through ReadFile and WriteFile as it is: no C runtime
// stream sits in between, so nothing translates line ends or code pages.
//
// Names and the command line go through the system's wide-character calls
// and are UTF-8 on the kit's side. The "ANSI" calls would tie them to the
// code page the machine happens to be set to: a name outside it would reach
// the system as question marks, or as a look-alike name of another file.

namespace {

// The longest name the wide calls take, with room for the prefix of the
// long form and the terminating zero.
constexpr int WideNameCapacity = 32767 + 8;
// Longer names than this need the long form; shorter ones are left exactly
// as given.
constexpr DWORD LongestPlainName = MAX_PATH - 1;

// The name being opened, created or deleted, in the form the wide calls
// take, and the system's full form of it. Static, so that naming a file
// allocates nothing; the programs have one thread.
wchar_t systemName[WideNameCapacity];
wchar_t fullName[WideNameCapacity];

bool StartsWith(const wchar_t* text, const wchar_t* start) {
  for (; *start != L'\0'; ++text, ++start) {
    if (*text != *start) return false;
  }
  return true;
}

// The UTF-8 `name` as the wide calls take it, or nullptr with `error` set: a
// name that is not UTF-8 is an invalid name, as the system calls one it
// cannot take.
//
// A name whose full form is longer than MAX_PATH allows reaches the system in
// the long form "\\?\C:\..." (or "\\?\UNC\server\..."), which has no
// such limit: test systems keep deep work folders. That form turns off the
// system's own clean-up of a name ('/' for '\', "." and "..", a name
// relative to the current folder), so it is made from the full form, which
// the system has already cleaned up and joined with the current folder.
const wchar_t* SystemName(const char* name, DWORD& error) {
  const int converted = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, systemName, WideNameCapacity - 8);
  if (converted == 0) {
    error = ::GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ERROR_FILENAME_EXCED_RANGE : ERROR_INVALID_NAME;
    return nullptr;
  }
  if (StartsWith(systemName, L"\\\\?\\") || StartsWith(systemName, L"\\\\.\\")) return systemName;
  const DWORD full = ::GetFullPathNameW(systemName, WideNameCapacity - 8, fullName, nullptr);
  // A name the system cannot make full is left for the call to refuse.
  if (full <= LongestPlainName || full >= WideNameCapacity - 8) return systemName;
  const bool network = StartsWith(fullName, L"\\\\");
  const wchar_t* prefix = network ? L"\\\\?\\UNC" : L"\\\\?\\";
  // "\\server\share" keeps one of its two leading backslashes after "UNC".
  const wchar_t* rest = network ? fullName + 1 : fullName;
  wchar_t* out = systemName;
  while (*prefix != L'\0') *out++ = *prefix++;
  while (*rest != L'\0') *out++ = *rest++;
  *out = L'\0';
  return systemName;
}

// UTF-8 of the system's wide `text`. A lone surrogate, which no UTF-8 text
// can hold, becomes U+FFFD.
std::string Utf8(const wchar_t* text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], size, nullptr, nullptr);
  utf8.pop_back();
  return utf8;
}

// The system handle behind one of the kit's handles: the standard streams by
// the system's own table, every other handle as the system gave it.
HANDLE SystemHandle(HostHandle handle) {
  if (handle == StandardInputHandle) return ::GetStdHandle(STD_INPUT_HANDLE);
  if (handle == StandardOutputHandle) return ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (handle == StandardErrorHandle) return ::GetStdHandle(STD_ERROR_HANDLE);
  return reinterpret_cast<HANDLE>(handle);
}

std::uint16_t LastErrorCode() { return CodeFromWindowsError(::GetLastError()); }

// A pipe that another process set not to wait (PIPE_NOWAIT, which the handle
// keeps for every process that inherits it) refuses a read while it is empty
// with ERROR_NO_DATA, and takes no byte of a write while it is full. The
// kit's reads and writes are meant to wait, as they do on any other handle,
// so such a call is made again until the pipe has bytes or room. The system
// has no wait for a pipe to become ready, so the program sleeps between the
// calls; only a pipe set not to wait comes here, and only once it is empty or
// full. A handle whose state cannot be asked is taken as one that waits.
bool IsNoWaitPipe(HANDLE handle) {
  DWORD state = 0;
  if (::GetNamedPipeHandleStateW(handle, &state, nullptr, nullptr, nullptr, nullptr, 0) == 0) return false;
  return (state & PIPE_NOWAIT) != 0;
}

// The pause before the call is made again: the shortest sleep the system
// gives, which leaves the processor to the other end.
void PauseForThePipe() { ::Sleep(1); }
constexpr int PausesBeforeASmallerPiece = 64;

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
    DWORD refusal = 0;
    const wchar_t* const wide = SystemName(name, refusal);
    if (wide == nullptr) return {0, CodeFromWindowsError(refusal)};
    // Others may go on reading, writing or deleting: the kit only reads.
    const HANDLE file = ::CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A directory is refused with access denied by the system itself, since
    // it can be opened only with backup semantics.
    if (file == INVALID_HANDLE_VALUE) return {0, LastErrorCode()};
    return {reinterpret_cast<HostHandle>(file), 0};
  }

  HostOutcome CreateForWriting(const char* name) override {
    DWORD refusal = 0;
    const wchar_t* const wide = SystemName(name, refusal);
    if (wide == nullptr) return {0, CodeFromWindowsError(refusal)};
    // A read-only file of that name is refused with access denied.
    HANDLE file = ::CreateFileW(wide, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    if (file != INVALID_HANDLE_VALUE) return {reinterpret_cast<HostHandle>(file), 0};
    refusal = ::GetLastError();
    // So is a hidden or system file, unless the call names those of its
    // attributes: a report or message file that a test system or a user
    // marked so is written over as any other, and keeps its marks.
    if (refusal == ERROR_ACCESS_DENIED) {
      const DWORD existing = ::GetFileAttributesW(wide);
      const DWORD marks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
      if (existing != INVALID_FILE_ATTRIBUTES && (existing & marks) != 0 &&
          (existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0) {
        file = ::CreateFileW(wide, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, existing & marks, nullptr);
        if (file != INVALID_HANDLE_VALUE) return {reinterpret_cast<HostHandle>(file), 0};
        return {0, LastErrorCode()};
      }
    }
    return {0, CodeFromWindowsError(refusal)};
  }

  HostOutcome Read(HostHandle handle, std::uint8_t* bytes, std::size_t capacity) override {
    const HANDLE system = SystemHandle(handle);
    const DWORD asked = capacity > MAXDWORD ? MAXDWORD : static_cast<DWORD>(capacity);
    for (;;) {
      DWORD got = 0;
      if (::ReadFile(system, bytes, asked, &got, nullptr) != 0) return {got, 0};
      const DWORD refusal = ::GetLastError();
      // A pipe whose writer has gone is at its end, not broken.
      if (refusal == ERROR_BROKEN_PIPE) return {0, 0};
      // An empty pipe that does not wait; a writer is still there.
      if (refusal == ERROR_NO_DATA && IsNoWaitPipe(system)) {
        PauseForThePipe();
        continue;
      }
      return {0, CodeFromWindowsError(refusal)};
    }
  }

  HostOutcome Write(HostHandle handle, const std::uint8_t* bytes, std::size_t count) override {
    const HANDLE system = SystemHandle(handle);
    const DWORD given = count > MAXDWORD ? MAXDWORD : static_cast<DWORD>(count);
    DWORD taken = 0;
    // A pipe whose reader has gone refuses the write (ERROR_NO_DATA or
    // ERROR_BROKEN_PIPE), waiting or not: that is a failure, never a wait.
    if (::WriteFile(system, bytes, given, &taken, nullptr) == 0) return {0, LastErrorCode()};
    if (taken == given || !IsNoWaitPipe(system)) return {taken, 0};
    // A pipe that does not wait takes what fits, or nothing at all while it
    // is full, and says so as success. A write that waits hands over every
    // byte, so the rest follows as the reader makes room. Some systems take
    // nothing of a piece larger than the room that is free, so the pieces
    // are at most the pipe's buffer, and a piece that still finds no room
    // after many pauses is halved, in case the buffer is smaller than the
    // system said; it grows back as pieces are taken.
    DWORD buffer = 0;
    DWORD incoming = 0;
    if (::GetNamedPipeInfo(system, nullptr, &buffer, &incoming, nullptr) == 0) buffer = 0;
    if (incoming > buffer) buffer = incoming;
    const DWORD largest = buffer != 0 ? buffer : given;
    DWORD piece = largest;
    int pauses = 0;
    while (taken < given) {
      DWORD more = 0;
      const DWORD asked = piece < given - taken ? piece : given - taken;
      if (::WriteFile(system, bytes + taken, asked, &more, nullptr) == 0) return {0, LastErrorCode()};
      taken += more;
      if (more != 0) {
        pauses = 0;
        if (piece < largest) piece = piece > largest / 2 ? largest : 2 * piece;
        continue;
      }
      PauseForThePipe();
      if (++pauses == PausesBeforeASmallerPiece) {
        pauses = 0;
        if (piece > 1) piece /= 2;
      }
    }
    return {taken, 0};
  }

  std::uint16_t Close(HostHandle handle) override {
    if (::CloseHandle(SystemHandle(handle)) != 0) return 0;
    return LastErrorCode();
  }

  std::uint16_t Remove(const char* name) override {
    DWORD refusal = 0;
    const wchar_t* const wide = SystemName(name, refusal);
    if (wide == nullptr) return CodeFromWindowsError(refusal);
    if (::DeleteFileW(wide) != 0) return 0;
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

  // The system's own text, in UTF-8; taken at the first call, which the
  // start-up makes.
  const char* RawCommandLine() override {
    static const std::string line = Utf8(::GetCommandLineW());
    return line.c_str();
  }

  // Split as the C runtime would split the same text, which is what a test
  // system on Windows quotes its arguments for.
  const std::vector<std::string>* ProcessArguments() override {
    static const std::vector<std::string> arguments = SeparateArguments(RawCommandLine());
    return &arguments;
  }

  // The system takes '/' too, but '\\' is what its users write, and what a
  // name in a message should look like beside the folder they gave.
  char FolderSeparator() override { return '\\'; }

  // Ends at once, as the POSIX _exit does: no library clean-up, and the
  // program's thread is stopped, if an interrupt ends it, where it was.
  [[noreturn]] void Exit(int status) override {
    ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(status));
    ::ExitProcess(static_cast<UINT>(status));
  }
};

OperatingSystem theOperatingSystem;

}  // namespace

Host& SystemHost() { return theOperatingSystem; }

}  // namespace host
}  // namespace kit
