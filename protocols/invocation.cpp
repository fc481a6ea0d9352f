#include "invocation.h"

#include <string>

#include "kit_version.h"
#include "protocol_io.h"

std::vector<std::string_view> ArgumentsOf(int argumentCount, const char* const* arguments) {
  std::vector<std::string_view> words;
  for (int i = 1; i < argumentCount; ++i) words.emplace_back(arguments[i]);
  return words;
}

bool AnsweredHelpOrVersion(std::span<const std::string_view> arguments, std::string_view program,
                           std::string_view usage) {
  if (arguments.size() != 1) return false;
  if (arguments[0] == "--help") {
    (void)WriteAll(StandardOutputHandle, usage);
    return true;
  }
  if (arguments[0] == "--version") {
    (void)WriteAll(StandardOutputHandle, std::string(program) + " " + std::string(KitVersion) + "\n");
    return true;
  }
  return false;
}

void ComplainOfUsage(std::string_view usage) { (void)WriteAll(StandardErrorHandle, usage); }

bool NoneEmpty(std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    if (name.empty()) return false;
  }
  return true;
}
