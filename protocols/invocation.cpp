#include "invocation.h"

#include <algorithm>
#include <string>

#include "kit_version.h"
#include "protocol_io.h"

std::vector<std::string_view> ArgumentsOf(int argumentCount, const char* const* arguments) {
  std::vector<std::string_view> words;
  for (int i = 1; i < argumentCount; ++i) words.emplace_back(arguments[i]);
  return words;
}

bool AnsweredHelpOrVersion(std::span<const std::string_view> arguments, const Protocol& protocol) {
  if (arguments.size() != 1) return false;
  if (arguments[0] == "--help") {
    (void)WriteAll(StandardOutputHandle, protocol.usage);
    return true;
  }
  if (arguments[0] == "--version") {
    (void)WriteAll(StandardOutputHandle, std::string(protocol.name) + " " + std::string(KitVersion) + "\n");
    return true;
  }
  return false;
}

std::optional<Invocation> ReadArguments(const ArgumentRule& rule, std::span<const std::string_view> arguments) {
  if (arguments.size() < rule.required) return std::nullopt;
  if (arguments.size() > rule.slots.size() && !rule.moreIgnored) return std::nullopt;
  Invocation invocation;
  invocation.shown.output = "standard input";
  const std::size_t given = std::min(arguments.size(), rule.slots.size());
  for (std::size_t i = 0; i < given; ++i) {
    const std::string_view word = arguments[i];
    const Slot slot = rule.slots[i];
    if (slot == Slot::XmlSwitch) {
      if (word != "-appes") return std::nullopt;
      invocation.reportAsXml = true;
      continue;
    }
    if (word.empty()) return std::nullopt;
    switch (slot) {
      case Slot::Input: invocation.files.input = invocation.shown.input = word; break;
      case Slot::Answer: invocation.files.answer = invocation.shown.answer = word; break;
      case Slot::Output: invocation.files.output = invocation.shown.output = word; break;
      case Slot::ReportFile: invocation.reportFile = word; break;
      case Slot::FeedbackDirectory: invocation.feedbackDirectory = word; break;
      case Slot::XmlSwitch: break;
    }
  }
  return invocation;
}
