#pragma once
// The command line of a protocol program: the process arguments as given
// (test systems pass long paths, and paths with blanks), --help and --version
// as the only argument, and the words read under the protocol's rule.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "describe.h"
#include "protocol.h"

// The arguments after the program's name.
std::vector<std::string_view> ArgumentsOf(int argumentCount, const char* const* arguments);

// For a lone --help: the usage on standard output. For a lone --version: the
// program's name and the kit's version. True when it answered either.
bool AnsweredHelpOrVersion(std::span<const std::string_view> arguments, const Protocol& protocol);

// What a command line names, each a view of its word.
struct Invocation {
  FileNames files;  // as the judgement opens them; an empty output name reads standard input
  FileNames shown;  // as the message names them
  std::string_view reportFile;         // empty when none is given
  bool reportAsXml = false;
  std::string_view feedbackDirectory;  // empty when the protocol has none
};

// `arguments` read under `rule`; nothing when they do not fit it.
std::optional<Invocation> ReadArguments(const ArgumentRule& rule, std::span<const std::string_view> arguments);
