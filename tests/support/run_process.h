#pragma once
// Running the built programs as real processes, in scratch directories.

#include <optional>
#include <string>
#include <vector>

namespace kit {
namespace test_support {

struct ProcessOptions {
  std::string workingDirectory;                  // empty: the test's own
  std::optional<std::string> standardOutputPath;  // a file instead of a captured pipe
  std::optional<std::string> standardErrorPath;   // standard error to a file; else the test's own
  std::string standardInput;                      // fed through a pipe
  // Standard input from this file instead, as a test system gives it: a
  // program may stop reading it anywhere.
  std::optional<std::string> standardInputPath;
  // The pipe set not to wait, as a test system may leave a shared one, and
  // fed only once the program waits on it (on Windows, a second after the
  // program starts, as the system shows no process waiting on a pipe).
  bool nonBlockingInput = false;
  std::vector<std::string> environment;           // added to the test's own
  // Windows only: the whole command line, in UTF-8, as the program is to get
  // it, in place of one built from the command's words (whose first word
  // still names the program to start).
  std::optional<std::string> commandLine;
};

// Options with standard output sent to the file `path`.
inline ProcessOptions OutputTo(std::string path) {
  ProcessOptions options;
  options.standardOutputPath = std::move(path);
  return options;
}

struct ProcessResult {
  int exitStatus;      // -1 when killed by a signal
  int signal;          // the signal, or 0
  std::string output;  // standard output, when it was captured
};

ProcessResult RunProcess(const std::vector<std::string>& command, const ProcessOptions& options = {});

// A fresh directory for scratch files (under /tmp, or the system's folder
// for temporary files), removed with everything in it at the end.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);
bool FileExists(const std::string& path);

// A small accepted case in `directory`: in.txt, ans.txt and out.txt, two
// hours, CR LF lines.
void WriteAcceptedCase(const TemporaryDirectory& directory);

// The command prefix that runs a program as an unprivileged user, or nothing
// when this machine cannot do that (not root, no setpriv).
std::optional<std::vector<std::string>> UnprivilegedPrefix();

}  // namespace test_support
}  // namespace kit
