/*
 * Keeps the command line as one text for the whole process; Argument scans it from the start at
 * each call, so SetCommandLine must come first.
 */
#include "arguments.h"

#include <string>

#include "separate_arguments.h"

namespace kit {
namespace runtime {

using kit::host::EndOfProgramName;

namespace {

std::string commandLine;

// Without the cast, bytes from 80h up would be negative where char is signed and would count as
// separators.
bool IsSeparator(char byte) { return static_cast<unsigned char>(byte) <= 0x20; }

}  // namespace

void SetCommandLine(int argumentCount, const char* const* arguments) {
  commandLine.clear();
  // Starts behind the program's name.
  for (int i = 1; i < argumentCount; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += arguments[i];
  }
}

void SetCommandLine(TextView wholeCommandLine) {
  commandLine = ToString(TextAfterProgramName(wholeCommandLine));
}

TextView TextAfterProgramName(TextView wholeCommandLine) {
  return wholeCommandLine.substr(EndOfProgramName(wholeCommandLine));
}

TextView Argument(int n) {
  const TextView line = commandLine;
  std::size_t at = 0;
  // An n below 1 matches no word and ends in the empty text.
  for (int word = 1;; ++word) {
    while (at < line.size() && IsSeparator(line[at])) ++at;
    if (at == line.size()) return {};
    const std::size_t start = at;
    while (at < line.size() && !IsSeparator(line[at])) ++at;
    if (word == n) return line.substr(start, at - start);
  }
}

}  // namespace runtime
}  // namespace kit
