#pragma once
// What the protocol programs share about their command lines: the process
// arguments as given (test systems pass long paths, and paths with blanks),
// and --help and --version as the only argument.

#include <span>
#include <string_view>
#include <vector>

// The arguments after the program's name.
std::vector<std::string_view> ArgumentsOf(int argumentCount, const char* const* arguments);

// For a lone --help: `usage` on standard output. For a lone --version: the
// program's name and the kit's version. True when it answered either.
bool AnsweredHelpOrVersion(std::span<const std::string_view> arguments, std::string_view program,
                           std::string_view usage);

// Writes `usage` to standard error, for a command line that does not fit.
void ComplainOfUsage(std::string_view usage);

// True when none of `names` is empty: the empty name would read standard
// input in place of a file.
bool NoneEmpty(std::span<const std::string_view> names);
