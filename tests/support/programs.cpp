#include "programs.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// The emulator's words, separated by single blanks; empty for a native build.
constexpr std::string_view Emulator = KIT_PROGRAM_EMULATOR;

std::vector<std::string> EmulatorWords() {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < Emulator.size()) {
    std::size_t end = Emulator.find(' ', start);
    if (end == std::string_view::npos) end = Emulator.size();
    if (end > start) words.emplace_back(Emulator.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string BuiltProgram(std::string_view name) {
  if (name == "checker") return KIT_CHECKER_PATH;
  if (name == "generator") return KIT_GENERATOR_PATH;
  throw std::invalid_argument("no program named " + std::string(name));
}

}  // namespace

std::vector<std::string> ProgramCommand(std::string_view name) {
  std::string path = BuiltProgram(name);
  if (const char* directory = std::getenv("KIT_PROGRAM_DIR"); directory != nullptr && *directory != '\0') {
    path = std::string(directory) + "/" + std::string(name);
  }
  std::vector<std::string> command = EmulatorWords();
  command.push_back(std::move(path));
  return command;
}

std::vector<std::string> ProgramCommand(std::string_view name, const std::vector<std::string>& arguments) {
  std::vector<std::string> command = ProgramCommand(name);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

bool ProgramsAreEmulated() { return !Emulator.empty(); }
