#include "run_protocol.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <variant>

#include "host.h"
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "utf8_character.h"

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

// testlib's own escapes; the apostrophe stays as it is, since the report
// holds no attribute in apostrophes and a plain reader shows &apos; as it
// stands.
std::string_view XmlEscape(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return {};
  }
}

// A character beyond ASCII as a character reference, which means the same
// character whatever encoding the declaration names: the message is UTF-8,
// and the declaration is the one testlib's readers expect.
std::string CharacterReference(char32_t code) {
  char digits[8];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(code), 16);
  return "&#x" + std::string(digits, end.ptr) + ";";
}

// In testlib's form: the declaration, the outcome, the message without the
// verdict word, which the outcome names, and a line end.
std::string XmlReport(const Judged& judged) {
  constexpr std::string_view Start = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
  constexpr std::string_view End = "</result>\n";
  const std::string_view name = OutcomeName(judged.ruling);
  std::string_view message = judged.JudgeMessage();
  std::string report;
  report.reserve(Start.size() + name.size() + 2 + message.size() + End.size());
  report += Start;
  report += name;
  report += "\">";
  while (!message.empty()) {
    const Utf8Character character = FirstCharacter(message);
    // A message holds only UTF-8; a byte that is not stays as it is.
    const std::size_t length = character.length == 0 ? 1 : character.length;
    if (character.code >= 0x80) {
      report += CharacterReference(character.code);
    } else if (const std::string_view escape = XmlEscape(message[0]); !escape.empty()) {
      report += escape;
    } else {
      report += message[0];
    }
    message.remove_prefix(length);
  }
  report += End;
  return report;
}

// The text; `store` holds it where it is made for this delivery.
std::string_view TextOf(Text text, const Judged& judged, const Invocation& invocation, std::string& store) {
  const bool accepted = judged.ruling == Ruling::Accepted;
  switch (text) {
    case Text::JudgeMessage: break;
    case Text::JudgeFeedback:
      if (invocation.foreignFlags.empty()) break;
      {
        const std::string note = IgnoredFlagsNote(invocation.foreignFlags);
        store.reserve(judged.forJudge.size() + note.size() + 1);
        store += judged.forJudge;
        store += note;
        store += '\n';
      }
      return store;
    case Text::TeamMessage: return judged.forTeam;
    case Text::AdminMessage:
      store = "ADMIN_MESSAGE: ";
      store += judged.forJudge;
      return store;
    case Text::Report:
      if (!invocation.reportAsXml) break;
      store = XmlReport(judged);
      return store;
    case Text::Score: return accepted ? "1.0\n" : "0.0\n";
    case Text::Translation: return accepted ? "translate:success\n" : "translate:wrong\n";
  }
  return judged.forJudge;
}

std::string FeedbackFileIn(std::string_view directory, std::string_view name) {
  std::string path;
  path.reserve(directory.size() + 1 + name.size());
  path += directory;
  // A folder given with a separator at the end keeps it: '/', which every
  // system takes, or the system's own.
  const char separator = CurrentHost().FolderSeparator();
  if (path.back() != '/' && path.back() != separator) path += separator;
  path += name;
  return path;
}

// Says on standard error why a file is missing its text, after `message`:
// whoever reads standard error learns the judgement there too.
void ComplainOfUnwrittenFile(std::string_view message, std::string_view failureWord, std::string_view fileShownAs,
                             std::string_view file, std::uint16_t code) {
  constexpr std::string_view CannotWrite = "cannot write ";
  const std::string codeText = " (code " + std::to_string(code) + ")\n";
  std::string complaint;
  complaint.reserve(message.size() + failureWord.size() + CannotWrite.size() + fileShownAs.size() +
                    QuotedLength(file) + codeText.size());
  complaint += message;
  complaint += failureWord;
  complaint += CannotWrite;
  complaint += fileShownAs;
  AppendQuoted(complaint, file);
  complaint += codeText;
  (void)WriteAll(StandardErrorHandle, complaint);
}

// Writes the row's texts in order. False when one could not be written where
// a refusal is a judge failure; what is known of it is then on standard error.
bool Deliver(const Protocol& protocol, const Judged& judged, const Invocation& invocation) {
  bool messageOnStandardError = false;
  for (const Delivery& delivery : protocol.deliveries) {
    if (!Applies(delivery.when, judged.ruling)) continue;
    std::string store;
    const std::string_view text = TextOf(delivery.text, judged, invocation, store);
    std::string file;
    std::string_view fileShownAs;
    switch (delivery.channel) {
      case Channel::StandardOutput:
        if (!WriteAll(StandardOutputHandle, text)) return false;
        continue;
      case Channel::StandardError:
        (void)WriteAll(StandardErrorHandle, text);
        messageOnStandardError = messageOnStandardError || delivery.text == Text::JudgeMessage;
        continue;
      case Channel::ReportFile:
        if (invocation.reportFile.empty()) continue;
        file = invocation.reportFile;
        fileShownAs = "the report file ";
        break;
      case Channel::FeedbackFile:
        file = FeedbackFileIn(invocation.feedbackDirectory, delivery.feedbackFile);
        break;
    }
    const std::uint16_t code = WriteWholeFile(file, text);
    if (code == 0) continue;
    ComplainOfUnwrittenFile(messageOnStandardError ? std::string_view() : std::string_view(judged.forJudge),
                            protocol.words.judgeFailure, fileShownAs, file, code);
    return false;
  }
  return true;
}

}  // namespace

int RunProtocol(const Protocol& protocol, std::span<const std::string_view> arguments) {
  if (AnsweredHelpOrVersion(arguments, protocol.name, protocol.usage)) return 0;
  const std::variant<Invocation, Refusal> read = ReadArguments(protocol.arguments, arguments);
  if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
    if (*refusal == Refusal::WithoutAnswer) {
      (void)WriteAll(StandardErrorHandle, std::string(protocol.words.judgeFailure) +
                                              std::string(protocol.arguments.withoutAnswer.message) + "\n");
    } else {
      (void)WriteAll(StandardErrorHandle, protocol.usage);
    }
    return protocol.statuses.judgeFailure;
  }
  const Invocation* invocation = std::get_if<Invocation>(&read);
  const Judged judged = JudgeFiles(invocation->files, invocation->shown, protocol.words);
  if (!Deliver(protocol, judged, *invocation)) return protocol.statuses.judgeFailure;
  return protocol.statuses.Of(judged.ruling);
}

int RanOutOfMemory(const Protocol& protocol) {
  (void)WriteAll(StandardErrorHandle, std::string(protocol.words.judgeFailure) + "out of memory\n");
  return protocol.statuses.judgeFailure;
}
