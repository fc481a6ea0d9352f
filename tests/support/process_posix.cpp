#include "process_posix.h"
#include "programs.h"
#include "run_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace kit {
namespace test_support {

ProcessResult RunProcess(const std::vector<std::string>& command, const ProcessOptions& options) {
  int input[2];
  int output[2];
  if (::pipe(input) != 0 || ::pipe(output) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    if (options.standardInputPath) {
      const int file = ::open(options.standardInputPath->c_str(), O_RDONLY);
      if (file < 0) ::_exit(126);
      ::dup2(file, 0);
      ::close(file);
    } else {
      ::dup2(input[0], 0);
    }
    if (options.nonBlockingInput) ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK);
    if (options.standardOutputPath) {
      const int file = ::open(options.standardOutputPath->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0) ::_exit(126);
      ::dup2(file, 1);
      ::close(file);
    } else {
      ::dup2(output[1], 1);
    }
    if (options.standardErrorPath) {
      const int file = ::open(options.standardErrorPath->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0) ::_exit(126);
      ::dup2(file, 2);
      ::close(file);
    }
    ::close(input[0]);
    ::close(input[1]);
    ::close(output[0]);
    ::close(output[1]);
    // Only the three standard handles go to the program, whatever the test
    // runner left open: the open-file limit tests count on it.
    ::close_range(3, ~0u, 0);
    if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0) ::_exit(126);
    for (const std::string& setting : options.environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    ::execvp(arguments[0], arguments.data());
    ::_exit(127);
  }
  ::close(input[0]);
  ::close(output[1]);
  // Small inputs only: written in full before the output is read. A program
  // that ends instead of waiting on its non-blocking input gets none.
  const bool feed = !options.nonBlockingInput || WaitUntilBlockedIn(child, "poll", std::chrono::seconds(20));
  // A program that ends without reading all of its input (on --help, say)
  // closes the pipe: the write then fails, which must not kill the test by
  // SIGPIPE. The child is already running, so it keeps its own disposition.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  std::size_t written = 0;
  while (feed && written < options.standardInput.size()) {
    const ssize_t n = ::write(input[1], options.standardInput.data() + written, options.standardInput.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::sigaction(SIGPIPE, &previous, nullptr);
  ::close(input[1]);
  ProcessResult result{0, 0, {}};
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(output[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(output[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  } else {
    result.exitStatus = -1;
    result.signal = WTERMSIG(status);
  }
  return result;
}

bool WaitUntilBlockedIn(pid_t pid, std::string_view kernelFunction, std::chrono::milliseconds timeout) {
  const std::string process = "/proc/" + std::to_string(pid);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // The state is the first field after the command's name in parentheses;
    // a zombie will never block again.
    const std::string stat = ReadFile(process + "/stat");
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || nameEnd + 2 >= stat.size() || stat[nameEnd + 2] == 'Z') return false;
    if (stat[nameEnd + 2] == 'S' && ReadFile(process + "/wchan").find(kernelFunction) != std::string::npos) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TemporaryDirectory::TemporaryDirectory() {
  char pattern[] = "/tmp/kit-test-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
  // Other users (the unprivileged runs) must be able to enter it.
  ::chmod(path_.c_str(), 0777);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // Make everything removable again after tests that took permissions away.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

bool FileExists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

std::optional<std::vector<std::string>> UnprivilegedPrefix() {
  if (::geteuid() != 0) return std::nullopt;
  if (::access("/usr/bin/setpriv", X_OK) != 0) return std::nullopt;
  return std::vector<std::string>{"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
}

namespace {

// The file that the command word `word` names: itself when it holds a slash,
// else the first executable of that name on the PATH; empty for an option or
// a word that names nothing.
std::string FileNamedBy(const std::string& word) {
  if (word.empty() || word[0] == '-') return {};
  if (word.find('/') != std::string::npos) return FileExists(word) ? word : std::string();
  const char* path = std::getenv("PATH");
  std::string directories = path != nullptr ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= directories.size();) {
    const std::size_t end = std::min(directories.find(':', start), directories.size());
    const std::string candidate = directories.substr(start, end - start) + "/" + word;
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

}  // namespace

UnprivilegedCommand UnprivilegedProgramCommand(std::string_view name, const std::vector<std::string>& arguments,
                                               const TemporaryDirectory& directory) {
  const auto prefix = UnprivilegedPrefix();
  if (!prefix) return {{}, "cannot run as an unprivileged user here (needs root and setpriv)"};
  std::vector<std::string> command = ProgramCommand(name);
  const std::string copy = directory / ("unprivileged-" + std::filesystem::path(command.back()).filename().string());
  std::error_code failed;
  std::filesystem::copy_file(command.back(), copy, std::filesystem::copy_options::overwrite_existing, failed);
  if (failed || ::chmod(copy.c_str(), 0755) != 0) return {{}, "cannot copy " + command.back() + " to " + copy};
  command.back() = copy;
  // Every file of the command (the emulator, its target's root, the copy)
  // must be readable and searchable or executable for that user.
  for (const std::string& word : command) {
    const std::string file = FileNamedBy(word);
    if (file.empty()) continue;
    std::vector<std::string> probe = *prefix;
    probe.insert(probe.end(), {"/usr/bin/test", "-r", file, "-a", "-x", file});
    if (RunProcess(probe).exitStatus != 0) return {{}, "the unprivileged user cannot reach " + file};
  }
  std::vector<std::string> words = *prefix;
  words.insert(words.end(), command.begin(), command.end());
  words.insert(words.end(), arguments.begin(), arguments.end());
  return {words, {}};
}

}  // namespace test_support
}  // namespace kit
