#include "programs.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

// "name=path;name=path;...", as the build wrote it.
std::string BuiltPath(std::string_view name) {
  const std::string_view table = KIT_BUILT_PROGRAMS;
  std::size_t at = 0;
  while (at < table.size()) {
    std::size_t end = table.find(';', at);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view entry = table.substr(at, end - at);
    const std::size_t equals = entry.find('=');
    if (entry.substr(0, equals) == name) return std::string(entry.substr(equals + 1));
    at = end + 1;
  }
  throw std::invalid_argument("no program named " + std::string(name) + " in this build");
}

}  // namespace

std::vector<std::string> ProgramCommand(std::string_view name) {
  std::vector<std::string> command;
  if (const char* emulator = std::getenv("KIT_EMULATOR")) {
    std::istringstream words(emulator);
    for (std::string word; words >> word;) command.push_back(word);
  }
  const char* directory = std::getenv("KIT_PROGRAM_DIR");
  command.push_back(directory != nullptr && *directory != '\0' ? std::string(directory) + "/" + std::string(name)
                                                               : BuiltPath(name));
  return command;
}
