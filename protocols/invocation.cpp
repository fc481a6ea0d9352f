/*
 * Turns the words of a process into what a run needs: an Invocation naming files and options, or
 * an Answer with text and status when nothing is to be judged. ReadCommandLine tests for a lone
 * help or version request first, then has ReadArguments apply the row's rule, and turns a Refusal
 * into text. AnsweredHelpOrVersion shares that first test but writes the reply itself, where
 * ReadCommandLine leaves the writing to its caller. The words are passed on as views, so their
 * characters must outlive every Invocation made from them.
 */
#include "invocation.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "host.h"
#include "kit_version.h"
#include "protocol_io.h"

namespace kit {
namespace protocols {

using kit::host::CurrentHost;
using kit::host::StandardOutputHandle;
using kit::runtime::KitVersion;

std::vector<TextView> ArgumentsOf(int argumentCount, const char* const* arguments) {
  std::vector<TextView> words;
  // The host's list is taken whole, whereas the loop below starts at 1 to pass over the program's
  // name.
  if (const std::vector<std::string>* split = CurrentHost().ProcessArguments()) {
    words.assign(split->begin(), split->end());
    return words;
  }
  for (int i = 1; i < argumentCount; ++i) words.emplace_back(arguments[i]);
  return words;
}

// Copies the text up to each brace, then puts the row's status in place of a known mark. With 0
// for an acceptance, "exit {accepted} or {x}" becomes "exit 0 or {x}".
std::string UsageOf(const Protocol& protocol) {
  static constexpr struct {
    TextView mark;
    Ruling ruling;
  } Marks[] = {{"{accepted}", Ruling::Accepted},
               {"{wrong answer}", Ruling::WrongAnswer},
               {"{presentation error}", Ruling::PresentationError},
               {"{judge failure}", Ruling::JudgeFailure}};
  std::string usage;
  TextView rest = protocol.usage;
  for (std::size_t open = rest.find('{'); open != TextView::npos; open = rest.find('{')) {
    Append(usage, rest.substr(0, open));
    rest.remove_prefix(open);
    const auto* mark = std::find_if(std::begin(Marks), std::end(Marks),
                                    [rest](const auto& candidate) { return rest.starts_with(candidate.mark); });
    if (mark == std::end(Marks)) {
      // An unknown brace is plain text. It must be taken off as well as copied, or the next find
      // would stop at it again without end.
      usage += '{';
      rest.remove_prefix(1);
      continue;
    }
    usage += std::to_string(protocol.statuses.Of(mark->ruling));
    rest.remove_prefix(mark->mark.size());
  }
  Append(usage, rest);
  return usage;
}

namespace {

enum class Asked { Nothing, Help, Version };

Asked AskedOf(Span<const TextView> arguments) {
  // Beside any other word, --help and --version are ordinary words for the rule to judge.
  if (arguments.size() != 1) return Asked::Nothing;
  if (arguments[0] == "--help") return Asked::Help;
  if (arguments[0] == "--version") return Asked::Version;
  return Asked::Nothing;
}

std::string VersionLine(TextView name) { return ToString(name) + " " + ToString(KitVersion) + "\n"; }

}  // namespace

bool AnsweredHelpOrVersion(Span<const TextView> arguments, TextView name,
                           TextView usage) {
  switch (AskedOf(arguments)) {
    case Asked::Nothing: return false;
    // The request counts as answered even when the write is refused.
    case Asked::Help: (void)WriteAll(StandardOutputHandle, usage); return true;
    case Asked::Version: (void)WriteAll(StandardOutputHandle, VersionLine(name)); return true;
  }
  return false;
}

namespace {

bool Among(TextView word, Span<const TextView> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// A score that every system's integer holds: one to nine decimal digits.
bool IsScore(TextView word) {
  // Nine digits reach at most 999999999, which a signed 32-bit integer holds; ten could exceed its
  // 2147483647. Leading zeros pass.
  return !word.empty() && word.size() <= 9 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Variant<Invocation, Refusal> ReadArguments(const ArgumentRule& rule, Span<const TextView> given) {
  std::vector<TextView> arguments;
  arguments.reserve(given.size());
  TextView rejectionName;
  for (std::size_t i = 0; i < given.size(); ++i) {
    // Without the test for an empty option, a row that has none would take an empty word for it.
    const bool named = !rule.rejectionNameOption.empty() && given[i] == rule.rejectionNameOption;
    // Either kind of option takes the next word with it, whatever that word is: with -x dropped,
    // "-x v in" leaves "in". A repeated rejection name option keeps its last word.
    if (!named && !Among(given[i], rule.droppedOptions)) {
      arguments.push_back(given[i]);
    } else if (++i == given.size()) {
      return Refusal::Usage;  // the option's word is missing
    } else if (named) {
      // A judgement of no name would match none of the contest's.
      if (given[i].empty()) return Refusal::Usage;
      rejectionName = given[i];
    }
  }
  // Tested before the required count, which could otherwise refuse the same line with the general
  // usage.
  if (rule.withoutAnswer.wordCount != 0 && arguments.size() == rule.withoutAnswer.wordCount) {
    return Refusal::WithoutAnswer;
  }
  if (arguments.size() < rule.required) return Refusal::Usage;
  if (arguments.size() > rule.slots.size() && !rule.moreIgnored) return Refusal::Usage;
  Invocation invocation;
  invocation.rejectionName = rejectionName;
  // Only the shown name is set: files.output stays empty, which reads standard input, unless a
  // fixed file or a slot names one below.
  invocation.shown.output = StandardInputName;
  const FixedFiles& fixed = rule.fixedFiles;
  if (!fixed.input.empty()) invocation.files.input = invocation.shown.input = fixed.input;
  if (!fixed.answer.empty()) invocation.files.answer = invocation.shown.answer = fixed.answer;
  if (!fixed.output.empty()) invocation.files.output = invocation.shown.output = fixed.output;
  // With four slots, three words fill three and leave the last at its default; five fill four and
  // leave one for the foreign flag check.
  const std::size_t inSlots = std::min(arguments.size(), rule.slots.size());
  for (std::size_t i = 0; i < inSlots; ++i) {
    const TextView word = arguments[i];
    const Slot slot = rule.slots[i];
    if (slot == Slot::Ignored) continue;
    if (slot == Slot::XmlSwitch) {
      if (word != "-appes" && word != "-APPES") return Refusal::Usage;
      invocation.reportAsXml = true;
      continue;
    }
    if (slot == Slot::FullScore) {
      if (!IsScore(word)) return Refusal::Usage;
      invocation.fullScore = word;
      continue;
    }
    // Ignored words have already been passed over, so they may be empty; a file or directory name
    // may not.
    if (word.empty()) return Refusal::Usage;
    switch (slot) {
      case Slot::Input: invocation.files.input = invocation.shown.input = word; break;
      case Slot::Answer: invocation.files.answer = invocation.shown.answer = word; break;
      case Slot::Output: invocation.files.output = invocation.shown.output = word; break;
      case Slot::ReportFile: invocation.reportFile = word; break;
      case Slot::FeedbackDirectory: invocation.feedbackDirectory = word; break;
      case Slot::ScoreFile: invocation.scoreFile = word; break;
      case Slot::MessageFile: invocation.messageFile = word; break;
      case Slot::FullScore:
      case Slot::XmlSwitch:
      case Slot::Ignored: break;
    }
  }
  const Span<const TextView> rest = Span<const TextView>(arguments).subspan(inSlots);
  if (std::any_of(rest.begin(), rest.end(), [&rule](TextView word) { return Among(word, rule.foreignFlags); })) {
    // One foreign flag keeps all the extra words, not just itself, so the note can repeat them as
    // given.
    invocation.foreignFlags.assign(rest.begin(), rest.end());
  }
  return invocation;
}

Variant<Invocation, Answer> ReadCommandLine(const Protocol& protocol, Span<const TextView> arguments) {
  // Asked before the rule is applied, so a row that accepts a single word cannot take --help for a
  // file name.
  switch (AskedOf(arguments)) {
    case Asked::Nothing: break;
    case Asked::Help: return Answer{UsageOf(protocol), true, 0};
    case Asked::Version: return Answer{VersionLine(protocol.name), true, 0};
  }
  Variant<Invocation, Refusal> read = ReadArguments(protocol.arguments, arguments);
  const Refusal* refusal = GetIf<Refusal>(&read);
  if (refusal == nullptr) return std::move(*GetIf<Invocation>(&read));
  const int status = protocol.statuses.judgeFailure;
  if (*refusal == Refusal::Usage) return Answer{UsageOf(protocol), false, status};
  // The two texts are joined with nothing between them, so any separator has to come from the row.
  return Answer{ToString(protocol.words.judgeFailure) + ToString(protocol.arguments.withoutAnswer.message) + "\n",
                false, status};
}

}  // namespace protocols
}  // namespace kit
