#include "programs.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// Written by the build: {"name", "path of the program in this build"}, ...
constexpr std::pair<std::string_view, std::string_view> BuiltPrograms[] = {
#include "built_programs.inc"
};

// Blank-separated words that run a program of the target on this machine,
// empty when the programs run natively.
constexpr std::string_view Emulator = KIT_PROGRAM_EMULATOR;

std::string BuiltPath(std::string_view name) {
  for (const auto& [program, path] : BuiltPrograms) {
    if (program == name) return std::string(path);
  }
  throw std::invalid_argument("not a program of this build: " + std::string(name));
}

}  // namespace

std::vector<std::string> ProgramCommand(std::string_view name) {
  std::vector<std::string> command;
  std::istringstream words{std::string(Emulator)};
  for (std::string word; words >> word;) command.push_back(word);
  // The name must be known even when the path comes from outside.
  std::string path = BuiltPath(name);
  if (const char* directory = std::getenv("KIT_PROGRAM_DIR"); directory != nullptr && *directory != '\0') {
    path = std::string(directory) + "/" + std::string(name);
  }
  command.push_back(std::move(path));
  return command;
}

std::vector<std::string> ProgramCommand(std::string_view name, const std::vector<std::string>& arguments) {
  std::vector<std::string> command = ProgramCommand(name);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}
