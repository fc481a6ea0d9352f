#include "run_protocol.h"

#include <string>

#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"

namespace {

bool Applies(When when, Ruling ruling) {
  switch (when) {
    case When::Always: return true;
    case When::OnVerdict: return ruling != Ruling::JudgeFailure;
    case When::OnJudgeFailure: return ruling == Ruling::JudgeFailure;
  }
  return false;
}

std::string_view OutcomeName(Ruling ruling) {
  switch (ruling) {
    case Ruling::Accepted: return "accepted";
    case Ruling::WrongAnswer: return "wrong-answer";
    case Ruling::PresentationError: return "presentation-error";
    case Ruling::JudgeFailure: break;
  }
  return "fail";
}

void AppendEscapedForXml(std::string& to, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': to += "&amp;"; break;
      case '<': to += "&lt;"; break;
      case '>': to += "&gt;"; break;
      case '"': to += "&quot;"; break;
      case '\'': to += "&apos;"; break;
      default: to += c;
    }
  }
}

std::string XmlReport(const Judged& judged) {
  std::string report = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
  report += OutcomeName(judged.ruling);
  report += "\">";
  AppendEscapedForXml(report, judged.message);
  report += "</result>";
  return report;
}

std::string TextOf(Text text, const Judged& judged, const Invocation& invocation) {
  const bool accepted = judged.ruling == Ruling::Accepted;
  switch (text) {
    case Text::Message: break;
    case Text::Report:
      if (invocation.reportAsXml) return XmlReport(judged);
      break;
    case Text::Score: return accepted ? "1.0\n" : "0.0\n";
    case Text::Translation: return accepted ? "translate:success\n" : "translate:wrong\n";
  }
  return judged.message + "\n";
}

std::string FeedbackFileIn(std::string_view directory) {
  std::string path(directory);
  if (path.back() != '/') path += '/';
  return path + "judgemessage.txt";
}

// Writes the row's texts in order. False when one could not be written where
// a refusal is a judge failure; what is known of it is then on standard error.
bool Deliver(std::span<const Delivery> deliveries, const Judged& judged, const Invocation& invocation) {
  bool messageOnStandardError = false;
  for (const Delivery& delivery : deliveries) {
    if (!Applies(delivery.when, judged.ruling)) continue;
    const std::string text = TextOf(delivery.text, judged, invocation);
    std::string file;
    std::string_view fileShownAs;
    switch (delivery.channel) {
      case Channel::StandardOutput:
        if (!WriteAll(StandardOutputHandle, text)) return false;
        continue;
      case Channel::StandardError:
        (void)WriteAll(StandardErrorHandle, text);
        messageOnStandardError = messageOnStandardError || delivery.text == Text::Message;
        continue;
      case Channel::ReportFile:
        if (invocation.reportFile.empty()) continue;
        file = invocation.reportFile;
        fileShownAs = "the report file ";
        break;
      case Channel::FeedbackFile:
        file = FeedbackFileIn(invocation.feedbackDirectory);
        break;
    }
    const std::uint16_t code = WriteWholeFile(file, text);
    if (code == 0) continue;
    // Whoever reads standard error learns the judgement as well as why it is
    // missing from the file.
    std::string complaint = messageOnStandardError ? std::string() : judged.message + "\n";
    complaint += "judge failure: cannot write ";
    complaint += fileShownAs;
    complaint += Quoted(file);
    complaint += " (code " + std::to_string(code) + ")\n";
    (void)WriteAll(StandardErrorHandle, complaint);
    return false;
  }
  return true;
}

}  // namespace

int RunProtocol(const Protocol& protocol, std::span<const std::string_view> arguments) {
  if (AnsweredHelpOrVersion(arguments, protocol)) return 0;
  const std::optional<Invocation> invocation = ReadArguments(protocol.arguments, arguments);
  if (!invocation) {
    (void)WriteAll(StandardErrorHandle, protocol.usage);
    return protocol.statuses.judgeFailure;
  }
  const Judged judged = JudgeFiles(invocation->files, invocation->shown);
  if (!Deliver(protocol.deliveries, judged, *invocation)) return protocol.statuses.judgeFailure;
  return protocol.statuses.Of(judged.ruling);
}

int RanOutOfMemory(const Protocol& protocol) {
  (void)WriteAll(StandardErrorHandle, "judge failure: out of memory\n");
  return protocol.statuses.judgeFailure;
}
