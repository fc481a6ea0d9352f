#pragma once
// The command line of a protocol program: the process arguments as given
// (test systems pass long paths, and paths with blanks), --help and --version
// as the only argument, and the words read under the protocol's rule.

#include <string>
#include <vector>

#include "describe.h"
#include "protocol.h"
#include "span.h"
#include "text_view.h"
#include "variant.h"

namespace kit {
namespace protocols {

// The arguments after the program's name: the host's own, where it splits
// them itself, and main()'s otherwise. The views stay valid to the end.
std::vector<TextView> ArgumentsOf(int argumentCount, const char* const* arguments);

// The protocol's usage with its exit statuses filled in from its row.
std::string UsageOf(const Protocol& protocol);

// For a lone --help: `usage` on standard output. For a lone --version: the
// program's `name` and the kit's version. True when it answered either.
bool AnsweredHelpOrVersion(Span<const TextView> arguments, TextView name,
                           TextView usage);

// What a command line names, each a view of its word.
struct Invocation {
  FileNames files;  // as the judgement opens them; an empty output name reads standard input
  FileNames shown;  // as the message names them
  TextView reportFile;         // empty when none is given
  bool reportAsXml = false;
  TextView fullScore;          // the FullScore slot's digits; empty when the protocol has none
  TextView scoreFile;          // empty when the protocol has none
  TextView messageFile;        // likewise
  TextView feedbackDirectory;  // empty when the protocol has none
  TextView rejectionName;      // the word of the rule's rejection name option; empty when none is given
  // The words after the last slot, when one of them is among the rule's
  // foreign flags; empty otherwise.
  std::vector<TextView> foreignFlags;

  // The file named in `slot` (ReportFile, ScoreFile or MessageFile); empty
  // when none is given.
  TextView FileOf(Slot slot) const {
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
Variant<Invocation, Refusal> ReadArguments(const ArgumentRule& rule, Span<const TextView> arguments);

// What a command line gets without a judgement: for a lone --help the usage,
// for a lone --version the name and version, each on standard output with
// status 0; for a command line that the row refuses, the usage or the
// rule's message on standard error, with the status of a judge failure.
struct Answer {
  std::string text;
  bool onStandardOutput = false;
  int status = 0;
};

// The command line read for `protocol`'s row: what the run judges, or its
// answer.
Variant<Invocation, Answer> ReadCommandLine(const Protocol& protocol, Span<const TextView> arguments);

}  // namespace protocols
}  // namespace kit
