// Runs each of the kit's programs beside its C floor as whole processes and
// prints, per case, the median wall time of both, the median of the rounds'
// ratios with its quartiles, the peak memory of both and their anonymous
// memory at exit.
//
//   side_by_side [--rounds N] [--tsv FILE] CASE...
//   CASE:  --case NAME [--cwd DIR] [--stdin FILE] [--stdout FILE] [--same FILE]
//          [--fresh DIR] [--program-status N] --program PATH ARG... --floor PATH ARG...
//
// --stdin gives both sides FILE (relative to --cwd) as standard input
// (otherwise /dev/null). --stdout sends the process's standard output to
// FILE, created afresh for every run (standard output is otherwise
// /dev/null); standard error always goes to /dev/null. --program-status is the status the program must end with, for
// programs whose protocol gives a verdict as status (default 0). --same names a file
// (relative to --cwd) that every run must leave with the same bytes as the
// program's first run, so the two sides are known to do the same work.
// --fresh names a directory (relative to --cwd) whose files are removed
// before every run, outside the timing, for programs that write into a
// directory of their own that a test system makes afresh for each run.
// Each round runs both sides once, the order swapped every round so that a
// drift of the machine falls on both alike, and gives one ratio of the
// program's time to the floor's; the ratio reported is the median of the
// rounds' ratios, with its quartiles, not the ratio of the two medians, which
// may come from different rounds. One untimed run of each side comes first;
// it is traced to its exit, where the kernel still holds its memory, for the
// anonymous memory it ends with (RssAnon in /proc/PID/status): a reaped child,
// or a zombie, has none left to show. A run that exits with any other status
// than its side's ends the runner.
//
// --tsv FILE also writes each row of the table to FILE as the case's name
// and its figures, separated by tabs, one line a case, for a caller that
// puts rows side by side (bench/run's summary of ratios): program ms, floor
// ms, the median ratio, program KB, floor KB (peaks), the ratio's lower and
// upper quartile, program KB and floor KB anonymous at exit.
//
// This is a measuring tool beside the kit, not part of it: it makes its
// process calls directly.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case {
  std::string name;
  std::string workingDirectory;
  std::string standardInputPath;
  std::string standardOutputPath;
  int programStatus = 0;
  std::string sameFile;
  std::string freshDirectory;
  std::vector<std::string> program;
  std::vector<std::string> floor;
};

struct Run {
  double milliseconds;
  long peakKilobytes;
  // RssAnon at exit, for a traced run; -1 otherwise.
  long anonymousKilobytes;
};

// The reference copy of the case being measured, removed by Fail as well.
std::string referencePath;

[[noreturn]] void Fail(const std::string& message) {
  if (!referencePath.empty()) unlink(referencePath.c_str());
  std::fprintf(stderr, "side_by_side: %s\n", message.c_str());
  std::exit(2);
}

bool IsOption(std::string_view word) {
  return word == "--case" || word == "--cwd" || word == "--stdin" || word == "--stdout" || word == "--same" ||
         word == "--fresh" ||
         word == "--program-status" || word == "--program" || word == "--floor" || word == "--rounds" ||
         word == "--tsv";
}

struct Plan {
  int rounds = 11;
  std::string tsvPath;
  std::vector<Case> cases;
};

Plan ParseCommandLine(int argc, char** argv) {
  Plan plan;
  std::vector<std::string> words(argv + 1, argv + argc);
  std::size_t at = 0;
  auto value = [&](const std::string& option) -> std::string {
    if (at >= words.size()) Fail(option + " needs a value");
    return words[at++];
  };
  auto command = [&](const std::string& option) {
    std::vector<std::string> arguments;
    while (at < words.size() && !IsOption(words[at])) arguments.push_back(words[at++]);
    if (arguments.empty()) Fail(option + " needs a program");
    return arguments;
  };
  while (at < words.size()) {
    const std::string option = words[at++];
    if (option == "--rounds") {
      plan.rounds = std::atoi(value(option).c_str());
      if (plan.rounds < 1) Fail("--rounds must be at least 1");
      continue;
    }
    if (option == "--tsv") {
      plan.tsvPath = value(option);
      continue;
    }
    if (option == "--case") {
      plan.cases.push_back(Case{value(option), {}, {}, {}, 0, {}, {}, {}, {}});
      continue;
    }
    if (plan.cases.empty()) Fail(option + " before any --case");
    Case& current = plan.cases.back();
    if (option == "--cwd") {
      current.workingDirectory = value(option);
    } else if (option == "--stdin") {
      current.standardInputPath = value(option);
    } else if (option == "--program-status") {
      current.programStatus = std::atoi(value(option).c_str());
    } else if (option == "--stdout") {
      current.standardOutputPath = value(option);
    } else if (option == "--same") {
      current.sameFile = value(option);
    } else if (option == "--fresh") {
      current.freshDirectory = value(option);
    } else if (option == "--program") {
      current.program = command(option);
    } else if (option == "--floor") {
      current.floor = command(option);
    } else {
      Fail("unknown word " + option);
    }
  }
  if (plan.cases.empty()) Fail("no --case given");
  for (const Case& c : plan.cases) {
    if (c.program.empty() || c.floor.empty()) Fail("case '" + c.name + "' needs --program and --floor");
  }
  return plan;
}

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The child's side of a run: everything between fork and exec.
[[noreturn]] void StartChild(const Case& c, const std::vector<std::string>& command, bool traced) {
  if (!c.workingDirectory.empty() && chdir(c.workingDirectory.c_str()) != 0) _exit(126);
  const char* outputPath = c.standardOutputPath.empty() ? "/dev/null" : c.standardOutputPath.c_str();
  const int output = open(outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(126);
  if (output != STDOUT_FILENO) close(output);
  const char* inputPath = c.standardInputPath.empty() ? "/dev/null" : c.standardInputPath.c_str();
  const int input = open(inputPath, O_RDONLY);
  if (input < 0 || dup2(input, STDIN_FILENO) < 0) _exit(126);
  if (input != STDIN_FILENO) close(input);
  // Messages of the protocol programs are not part of the measurement.
  const int errors = open("/dev/null", O_WRONLY);
  if (errors < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(126);
  if (errors != STDERR_FILENO) close(errors);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  // A traced child stops at its exec, where the runner sets it to stop
  // again at its exit.
  if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(125);
  execv(arguments[0], arguments.data());
  _exit(127);
}

// The --fresh directory emptied of its files.
void EmptyFreshDirectory(const Case& c) {
  if (c.freshDirectory.empty()) return;
  const bool asGiven = c.workingDirectory.empty() || c.freshDirectory.front() == '/';
  const std::string path = asGiven ? c.freshDirectory : c.workingDirectory + "/" + c.freshDirectory;
  DIR* const directory = opendir(path.c_str());
  if (directory == nullptr) Fail(path + ": " + std::strerror(errno));
  while (const dirent* entry = readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (unlinkat(dirfd(directory), entry->d_name, 0) != 0) {
      Fail(path + "/" + entry->d_name + ": " + std::strerror(errno));
    }
  }
  closedir(directory);
}

// The RssAnon line of /proc/PID/status, in KB; -1 where there is none.
long AnonymousKilobytes(pid_t child) {
  const std::string path = "/proc/" + std::to_string(child) + "/status";
  std::FILE* const status = std::fopen(path.c_str(), "r");
  if (status == nullptr) return -1;
  long kilobytes = -1;
  char line[256];
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "RssAnon:", 8) == 0) kilobytes = std::strtol(line + 8, nullptr, 10);
  }
  std::fclose(status);
  return kilobytes;
}

pid_t WaitFor(pid_t child, int& status, rusage* usage) {
  pid_t waited;
  do {
    waited = wait4(child, &status, 0, usage);
  } while (waited < 0 && errno == EINTR);
  if (waited < 0) Fail(std::string("wait4: ") + std::strerror(errno));
  return waited;
}

// A traced child from its stop at exec to its stop at exit, where its
// memory is read; any signal it meets on the way is handed on to it.
long FollowToExit(pid_t child) {
  int status = 0;
  WaitFor(child, status, nullptr);
  if (!WIFSTOPPED(status)) Fail("a traced run did not stop at its start");
  if (ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) != 0) {
    Fail(std::string("ptrace: ") + std::strerror(errno));
  }
  int signal = 0;
  for (;;) {
    ptrace(PTRACE_CONT, child, nullptr, signal);
    WaitFor(child, status, nullptr);
    if (!WIFSTOPPED(status)) Fail("a traced run ended without its stop at exit");
    if (status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) break;
    signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
  }
  const long anonymous = AnonymousKilobytes(child);
  ptrace(PTRACE_CONT, child, nullptr, 0);
  return anonymous;
}

Run RunOnce(const Case& c, const std::vector<std::string>& command, int expectedStatus, bool traced = false) {
  EmptyFreshDirectory(c);
  const double start = Now();
  const pid_t child = fork();
  if (child < 0) Fail(std::string("fork: ") + std::strerror(errno));
  if (child == 0) StartChild(c, command, traced);
  const long anonymous = traced ? FollowToExit(child) : -1;
  int status = 0;
  rusage usage{};
  WaitFor(child, status, &usage);
  const double end = Now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus) {
    const int shown = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    Fail("case '" + c.name + "': " + command[0] + " ended with status " + std::to_string(shown));
  }
  return {end - start, usage.ru_maxrss, anonymous};
}

// The --same file is compared with a copy of the program's first one in small
// pieces rather than held in memory: a forked child starts out with the
// runner's resident pages, and the kernel counts them in the child's peak.
std::string SameFilePath(const Case& c) {
  if (c.workingDirectory.empty() || c.sameFile.front() == '/') return c.sameFile;
  return c.workingDirectory + "/" + c.sameFile;
}

constexpr std::size_t PieceSize = 16 * 1024;
char firstPiece[PieceSize];
char secondPiece[PieceSize];

int OpenOrFail(const std::string& path, int flags) {
  const int handle = open(path.c_str(), flags, 0600);
  if (handle < 0) Fail(path + ": " + std::strerror(errno));
  return handle;
}

// Fills `piece` as far as the file goes; gives the number of bytes.
std::size_t ReadPiece(int handle, char* piece) {
  std::size_t filled = 0;
  while (filled < PieceSize) {
    const ssize_t got = read(handle, piece + filled, PieceSize - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(std::string("read: ") + std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

void CopyFile(const std::string& from, const std::string& to) {
  const int source = OpenOrFail(from, O_RDONLY);
  const int target = OpenOrFail(to, O_WRONLY | O_CREAT | O_TRUNC);
  std::size_t count;
  while ((count = ReadPiece(source, firstPiece)) > 0) {
    if (write(target, firstPiece, count) != static_cast<ssize_t>(count)) Fail("cannot write " + to);
  }
  close(source);
  if (close(target) != 0) Fail("cannot write " + to);
}

bool SameBytes(const std::string& first, const std::string& second) {
  const int a = OpenOrFail(first, O_RDONLY);
  const int b = OpenOrFail(second, O_RDONLY);
  bool same = true;
  for (;;) {
    const std::size_t countA = ReadPiece(a, firstPiece);
    const std::size_t countB = ReadPiece(b, secondPiece);
    if (countA != countB || std::memcmp(firstPiece, secondPiece, countA) != 0) {
      same = false;
      break;
    }
    if (countA == 0) break;
  }
  close(a);
  close(b);
  return same;
}

// A fresh file for the reference copy, removed when the case is done.
class ReferenceCopy {
 public:
  explicit ReferenceCopy(const Case& c) : case_(c) {
    if (c.sameFile.empty()) return;
    char pattern[] = "/tmp/side_by_side.XXXXXX";
    const int handle = mkstemp(pattern);
    if (handle < 0) Fail(std::string("mkstemp: ") + std::strerror(errno));
    close(handle);
    path_ = pattern;
    referencePath = path_;
  }
  ~ReferenceCopy() {
    if (path_.empty()) return;
    unlink(path_.c_str());
    referencePath.clear();
  }
  ReferenceCopy(const ReferenceCopy&) = delete;
  ReferenceCopy& operator=(const ReferenceCopy&) = delete;

  void Take() {
    if (!path_.empty()) CopyFile(SameFilePath(case_), path_);
  }
  void Check(const std::string& side) const {
    if (!path_.empty() && !SameBytes(SameFilePath(case_), path_)) {
      Fail("case '" + case_.name + "': the " + side + " left " + case_.sameFile + " different");
    }
  }

 private:
  const Case& case_;
  std::string path_;
};

template <typename Value>
Value Median(std::vector<Value> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2;
}

// The quartiles as the medians of the lower and the upper half of the sorted
// values, the middle one (of an odd count) in neither; a single value is
// both.
struct Quartiles {
  double lower;
  double upper;
};
Quartiles QuartilesOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  if (half == 0) return {values.front(), values.front()};
  const std::vector<double> lower(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half));
  const std::vector<double> upper(values.end() - static_cast<std::ptrdiff_t>(half), values.end());
  return {Median(lower), Median(upper)};
}

void PrintHeader(int nameWidth) {
  std::printf("%-*s %10s %9s %6s %13s %10s %9s %7s %7s\n", nameWidth, "case", "program ms", "floor ms", "ratio",
              "quartiles", "program KB", "floor KB", "anon KB", "anon KB");
}

// The --tsv file, or null; opened close-on-exec, so that no child holds it.
std::FILE* OpenTsv(const std::string& path) {
  if (path.empty()) return nullptr;
  const int handle = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (handle < 0) Fail(path + ": " + std::strerror(errno));
  std::FILE* const file = fdopen(handle, "w");
  if (file == nullptr) Fail(path + ": " + std::strerror(errno));
  return file;
}

void Measure(const Case& c, int rounds, int nameWidth, std::FILE* tsv) {
  ReferenceCopy reference(c);
  const long programAnonymous = RunOnce(c, c.program, c.programStatus, true).anonymousKilobytes;
  reference.Take();
  const long floorAnonymous = RunOnce(c, c.floor, 0, true).anonymousKilobytes;
  reference.Check("floor");

  std::vector<double> programTimes, floorTimes, ratios;
  std::vector<long> programPeaks, floorPeaks;
  for (int round = 0; round < rounds; ++round) {
    double programMs = 0;
    double floorMs = 0;
    for (int turn = 0; turn < 2; ++turn) {
      const bool programTurn = (round + turn) % 2 == 0;
      const Run run = RunOnce(c, programTurn ? c.program : c.floor, programTurn ? c.programStatus : 0);
      reference.Check(programTurn ? "program" : "floor");
      (programTurn ? programMs : floorMs) = run.milliseconds;
      (programTurn ? programPeaks : floorPeaks).push_back(run.peakKilobytes);
    }
    programTimes.push_back(programMs);
    floorTimes.push_back(floorMs);
    ratios.push_back(programMs / floorMs);
  }
  const double programMs = Median(programTimes);
  const double floorMs = Median(floorTimes);
  const double ratio = Median(ratios);
  const Quartiles quartiles = QuartilesOf(ratios);
  char spread[32];
  std::snprintf(spread, sizeof spread, "%.3f-%.3f", quartiles.lower, quartiles.upper);
  std::printf("%-*s %10.2f %9.2f %6.3f %13s %10ld %9ld %7ld %7ld\n", nameWidth, c.name.c_str(), programMs, floorMs,
              ratio, spread, Median(programPeaks), Median(floorPeaks), programAnonymous, floorAnonymous);
  std::fflush(stdout);
  if (tsv != nullptr) {
    std::fprintf(tsv, "%s\t%.2f\t%.2f\t%.3f\t%ld\t%ld\t%.3f\t%.3f\t%ld\t%ld\n", c.name.c_str(), programMs, floorMs,
                 ratio, Median(programPeaks), Median(floorPeaks), quartiles.lower, quartiles.upper, programAnonymous,
                 floorAnonymous);
    if (std::fflush(tsv) != 0) Fail("cannot write the --tsv file");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Plan plan = ParseCommandLine(argc, argv);
  std::printf("%d rounds, each side once a round in alternating order; medians, the ratio the median of the rounds' "
              "ratios; peak memory, and anonymous memory at exit (program, floor)\n",
              plan.rounds);
  std::size_t nameWidth = 4;
  for (const Case& c : plan.cases) nameWidth = std::max(nameWidth, c.name.size());
  PrintHeader(static_cast<int>(nameWidth));
  std::FILE* const tsv = OpenTsv(plan.tsvPath);
  for (const Case& c : plan.cases) Measure(c, plan.rounds, static_cast<int>(nameWidth), tsv);
  if (tsv != nullptr && std::fclose(tsv) != 0) Fail("cannot write the --tsv file");
  return 0;
}
