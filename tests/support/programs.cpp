#include "programs.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace kit {
namespace test_support {

namespace {

struct BuiltProgram {
  std::string_view name;
  std::string_view path;      // in this build
  std::string_view fileName;  // what it is called in any directory
};

// Written by the build, one entry per program that tests run.
constexpr BuiltProgram BuiltPrograms[] = {
#include "built_programs.inc"
};

// Blank-separated words that run a program of the target on this machine,
// empty when the programs run natively.
constexpr std::string_view Emulator = KIT_PROGRAM_EMULATOR;

const BuiltProgram& Find(std::string_view name) {
  for (const BuiltProgram& program : BuiltPrograms) {
    if (program.name == name) return program;
  }
  throw std::invalid_argument("not a program of this build: " + std::string(name));
}

}  // namespace

std::vector<std::string> ProgramCommand(std::string_view name) {
  std::vector<std::string> command;
  std::istringstream words{std::string(Emulator)};
  for (std::string word; words >> word;) command.push_back(word);
  // The name must be one of this build's even when the file comes from
  // elsewhere, so that a misspelt name fails here and not as a missing file.
  const BuiltProgram& program = Find(name);
  const char* directory = std::getenv("KIT_PROGRAM_DIR");
  if (directory == nullptr || *directory == '\0') {
    command.emplace_back(program.path);
  } else {
    // Absolute, since tests run programs in working directories of their own.
    command.push_back(std::filesystem::absolute(std::filesystem::path(directory) / program.fileName).string());
  }
  return command;
}

std::vector<std::string> ProgramCommand(std::string_view name, const std::vector<std::string>& arguments) {
  std::vector<std::string> command = ProgramCommand(name);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

Ran RunProgram(const TemporaryDirectory& dir, std::string_view name, const std::vector<std::string>& arguments,
               const std::string& standardInput) {
  ProcessOptions options;
  options.workingDirectory = dir.path();
  options.standardInput = standardInput;
  options.standardErrorPath = dir / "stderr.txt";
  const ProcessResult result = RunProcess(ProgramCommand(name, arguments), options);
  return {result.exitStatus, result.output, ReadFile(dir / "stderr.txt")};
}

}  // namespace test_support
}  // namespace kit
