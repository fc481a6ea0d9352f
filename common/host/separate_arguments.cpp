/*
 * Splits a command line in one pass from left to right: the program's name is skipped first, then
 * each turn of the outer loop builds one argument in place. Quoting starts afresh with each
 * argument, and an unclosed quote runs to the end of the text.
 */
#include "separate_arguments.h"

namespace kit {
namespace host {

namespace {

bool IsBlank(char byte) { return byte == ' ' || byte == '\t'; }

}  // namespace

std::size_t EndOfProgramName(TextView wholeCommandLine) {
  const TextView line = wholeCommandLine;
  bool quoted = false;
  std::size_t at = 0;
  for (; at < line.size(); ++at) {
    if (line[at] == '"') quoted = !quoted;
    if (!quoted && IsBlank(line[at])) break;
  }
  return at;
}

std::vector<std::string> SeparateArguments(TextView wholeCommandLine) {
  const TextView line = wholeCommandLine;
  std::vector<std::string> arguments;
  std::size_t at = EndOfProgramName(line);
  for (;;) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size()) return arguments;
    // Added before its bytes are read, so that a bare "" still yields an empty argument.
    arguments.emplace_back();
    std::string& argument = arguments.back();
    bool quoted = false;
    while (at < line.size() && (quoted || !IsBlank(line[at]))) {
      if (line[at] == '\\') {
        std::size_t backslashes = 0;
        while (at < line.size() && line[at] == '\\') ++backslashes, ++at;
        if (at == line.size() || line[at] != '"') {
          argument.append(backslashes, '\\');
          continue;
        }
        // Three backslashes and a quote give one backslash and a plain quote; two give one
        // backslash, and the quote is then handled below as a delimiter.
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          argument += '"';
          ++at;
          continue;
        }
      }
      if (line[at] != '"') {
        argument += line[at++];
      } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
        // A doubled quote inside quotes is one quote, and the quoting goes on.
        argument += '"';
        at += 2;
      } else {
        quoted = !quoted;
        ++at;
      }
    }
  }
}

}  // namespace host
}  // namespace kit
