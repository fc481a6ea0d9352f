#include "run_process.h"

#include <windows.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace kit {
namespace test_support {

namespace {

// An inheritable handle for the child's end of a stream, closed here when the
// run is over.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  HANDLE get() const { return handle_; }
  HANDLE* out() { return &handle_; }
  void Close() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

// One word as the C runtime of a program that takes separate arguments
// splits it back out of the command line: quoted, with backslashes doubled
// before a quote, when it is empty or holds a blank or TAB.
std::string Quoted(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t") == std::string::npos) return word;
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char byte : word) {
    if (byte == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(byte == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += byte;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

// The program's name, quoted, then the words joined with single blanks. The
// kit's legacy programs take their command line as one text and split it
// themselves, and their tests pass no word with a blank in it, so every such
// word reaches them exactly as written; the protocol programs take separate
// arguments, and a word with blanks reaches them quoted, as one.
std::string CommandLineOf(const std::vector<std::string>& command) {
  // Built by append, which g++ 12 at -O3 compiles without its false
  // -Wrestrict alarm.
  std::string line = "\"";
  line += command.at(0);
  line += '"';
  for (std::size_t i = 1; i < command.size(); ++i) {
    line += ' ';
    line += Quoted(command[i]);
  }
  return line;
}

// The UTF-8 `text` as the system's wide calls take it.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// The test's own environment with `additions` behind it, as the block that
// CreateProcess takes; empty when nothing is added.
std::string EnvironmentBlock(const std::vector<std::string>& additions) {
  if (additions.empty()) return {};
  std::string block;
  char* own = ::GetEnvironmentStringsA();
  for (const char* entry = own; *entry != '\0'; entry += std::strlen(entry) + 1) {
    block.append(entry);
    block.push_back('\0');
  }
  ::FreeEnvironmentStringsA(own);
  for (const std::string& setting : additions) {
    block.append(setting);
    block.push_back('\0');
  }
  block.push_back('\0');
  return block;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& command, const ProcessOptions& options) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  OwnedHandle inputRead, inputWrite, outputRead, outputWrite;
  if (options.standardInputPath) {
    *inputRead.out() = ::CreateFileA(options.standardInputPath->c_str(), GENERIC_READ, FILE_SHARE_READ, &inheritable,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (inputRead.get() == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + *options.standardInputPath);
  } else {
    if (::CreatePipe(inputRead.out(), inputWrite.out(), &inheritable, 0) == 0) throw std::runtime_error("pipe");
    ::SetHandleInformation(inputWrite.get(), HANDLE_FLAG_INHERIT, 0);
    // The mode belongs to the child's end, which it inherits as it is.
    DWORD noWait = PIPE_READMODE_BYTE | PIPE_NOWAIT;
    if (options.nonBlockingInput && ::SetNamedPipeHandleState(inputRead.get(), &noWait, nullptr, nullptr) == 0) {
      throw std::runtime_error("cannot set the input pipe not to wait");
    }
  }
  if (options.standardOutputPath) {
    *outputWrite.out() = ::CreateFileA(options.standardOutputPath->c_str(), GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (outputWrite.get() == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + *options.standardOutputPath);
  } else {
    if (::CreatePipe(outputRead.out(), outputWrite.out(), &inheritable, 0) == 0) throw std::runtime_error("pipe");
    ::SetHandleInformation(outputRead.get(), HANDLE_FLAG_INHERIT, 0);
  }

  // Standard error to its file, or else the test's own.
  OwnedHandle errorWrite;
  if (options.standardErrorPath) {
    *errorWrite.out() = ::CreateFileA(options.standardErrorPath->c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (errorWrite.get() == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + *options.standardErrorPath);
  } else {
    const HANDLE own = ::GetStdHandle(STD_ERROR_HANDLE);
    if (own != nullptr && own != INVALID_HANDLE_VALUE &&
        ::DuplicateHandle(::GetCurrentProcess(), own, ::GetCurrentProcess(), errorWrite.out(), 0, TRUE,
                          DUPLICATE_SAME_ACCESS) == 0) {
      *errorWrite.out() = nullptr;
    }
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inputRead.get();
  startup.hStdOutput = outputWrite.get();
  startup.hStdError = errorWrite.get();
  PROCESS_INFORMATION process{};
  std::wstring line = Wide(options.commandLine ? *options.commandLine : CommandLineOf(command));
  const std::wstring program = Wide(command[0]);
  std::string environment = EnvironmentBlock(options.environment);
  const std::wstring wideDirectory = Wide(options.workingDirectory);
  // Wine, busy with many test processes at once, now and then refuses a
  // start with ERROR_INTERNAL_ERROR, which no program start on Windows gives;
  // that start alone is tried again, a few times.
  for (int attempt = 1;; ++attempt) {
    if (::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                         environment.empty() ? nullptr : environment.data(), wideDirectory.empty() ? nullptr : wideDirectory.c_str(),
                         &startup, &process) != 0) {
      break;
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_INTERNAL_ERROR || attempt == 5) {
      throw std::runtime_error("cannot start " + command[0] + ", error " + std::to_string(error));
    }
    ::Sleep(100);
  }
  OwnedHandle processHandle(process.hProcess);
  OwnedHandle threadHandle(process.hThread);
  // Only the child holds its ends now, so each stream ends when the child
  // closes it or ends.
  inputRead.Close();
  outputWrite.Close();
  errorWrite.Close();

  // A pipe set not to wait is fed a second late, as a slow test system
  // feeds it: the program has met the empty pipe by then. The system shows
  // no process waiting on a pipe, so the second stands in for that. A program
  // that ends instead of waiting gets nothing.
  const bool feed = !options.nonBlockingInput || ::WaitForSingleObject(processHandle.get(), 1000) == WAIT_TIMEOUT;
  // Small inputs only: written in full before the output is read.
  std::size_t written = 0;
  while (feed && inputWrite.get() != nullptr && written < options.standardInput.size()) {
    DWORD n = 0;
    if (::WriteFile(inputWrite.get(), options.standardInput.data() + written,
                    static_cast<DWORD>(options.standardInput.size() - written), &n, nullptr) == 0 ||
        n == 0) {
      break;
    }
    written += n;
  }
  inputWrite.Close();

  ProcessResult result{0, 0, {}};
  if (outputRead.get() != nullptr) {
    char buffer[65536];
    DWORD n = 0;
    while (::ReadFile(outputRead.get(), buffer, sizeof buffer, &n, nullptr) != 0 && n > 0) {
      result.output.append(buffer, n);
    }
  }
  ::WaitForSingleObject(processHandle.get(), INFINITE);
  DWORD status = 0;
  ::GetExitCodeProcess(processHandle.get(), &status);
  result.exitStatus = static_cast<int>(status);
  return result;
}

TemporaryDirectory::TemporaryDirectory() {
  static unsigned counter = 0;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    const std::filesystem::path candidate =
        base / ("kit-test-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++counter));
    if (::CreateDirectoryA(candidate.string().c_str(), nullptr) != 0) {
      path_ = candidate.generic_string();
      return;
    }
    if (::GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot make a temporary directory");
  }
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // Read-only files would stop the removal.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    ::SetFileAttributesA(it->path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  std::filesystem::remove_all(path_, ignored);
}

bool FileExists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::optional<std::vector<std::string>> UnprivilegedPrefix() { return std::nullopt; }

}  // namespace test_support
}  // namespace kit
