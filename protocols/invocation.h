#pragma once
// The command line of a protocol program: the process arguments as given
// (test systems pass long paths, and paths with blanks), --help and --version
// as the only argument, and the words read under the protocol's rule.

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "describe.h"
#include "protocol.h"

namespace kit::protocols {

// The arguments after the program's name: the host's own, where it splits
// them itself, and main()'s otherwise. The views stay valid to the end.
std::vector<std::string_view> ArgumentsOf(int argumentCount, const char* const* arguments);

// The protocol's usage with its exit statuses filled in from its row.
std::string UsageOf(const Protocol& protocol);

// For a lone --help: `usage` on standard output. For a lone --version: the
// program's `name` and the kit's version. True when it answered either.
bool AnsweredHelpOrVersion(std::span<const std::string_view> arguments, std::string_view name,
                           std::string_view usage);

// What a command line names, each a view of its word.
struct Invocation {
  FileNames files;  // as the judgement opens them; an empty output name reads standard input
  FileNames shown;  // as the message names them
  std::string_view reportFile;         // empty when none is given
  bool reportAsXml = false;
  std::string_view fullScore;          // the FullScore slot's digits; empty when the protocol has none
  std::string_view scoreFile;          // empty when the protocol has none
  std::string_view messageFile;        // likewise
  std::string_view feedbackDirectory;  // empty when the protocol has none
  // The words after the last slot, when one of them is among the rule's
  // foreign flags; empty otherwise.
  std::vector<std::string_view> foreignFlags;

  // The file named in `slot` (ReportFile, ScoreFile or MessageFile); empty
  // when none is given.
  std::string_view FileOf(Slot slot) const {
    switch (slot) {
      case Slot::ReportFile: return reportFile;
      case Slot::ScoreFile: return scoreFile;
      case Slot::MessageFile: return messageFile;
      default: return {};
    }
  }
};

// Why a command line is refused.
enum class Refusal {
  Usage,          // it fits no rule: the usage says what does
  WithoutAnswer,  // it lacks only the answer: the rule's message says what to set
};

// `arguments` read under `rule`, with the rule's dropped options taken out
// first.
std::variant<Invocation, Refusal> ReadArguments(const ArgumentRule& rule, std::span<const std::string_view> arguments);

}  // namespace kit::protocols
