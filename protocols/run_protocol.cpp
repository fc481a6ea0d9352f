#include "run_protocol.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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
std::string_view TextOf(const Delivery& delivery, const Judged& judged, const Invocation& invocation,
                        std::string& store) {
  const bool accepted = judged.ruling == Ruling::Accepted;
  switch (delivery.text) {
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
    case Text::TeamMessage:
      if (delivery.cut == 0 || judged.forTeam.size() <= delivery.cut + 1) return judged.forTeam;
      store.assign(judged.forTeam, 0, delivery.cut);
      store += '\n';
      return store;
    case Text::AdminMessage:
      store = "ADMIN_MESSAGE: ";
      store += judged.forJudge;
      return store;
    case Text::Report:
      if (!invocation.reportAsXml) break;
      store = XmlReport(judged);
      return store;
    case Text::Fixed: return delivery.fixed.Of(judged.ruling);
    case Text::FullScore:
      if (!accepted) return "0\n";
      store = invocation.fullScore;
      store += '\n';
      return store;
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

std::string_view FileShownAs(Slot slot) {
  switch (slot) {
    case Slot::ReportFile: return "the report file ";
    case Slot::ScoreFile: return "the score file ";
    case Slot::MessageFile: return "the message file ";
    default: return {};
  }
}

// The file a delivery writes, and how a complaint names it; an empty path
// where it writes none.
struct FileTarget {
  std::string path;
  std::string_view shownAs;
};

FileTarget FileOf(const Delivery& delivery, const Invocation& invocation) {
  switch (delivery.channel) {
    case Channel::SlotFile: return {std::string(invocation.FileOf(delivery.slot)), FileShownAs(delivery.slot)};
    case Channel::FeedbackFile: return {FeedbackFileIn(invocation.feedbackDirectory, delivery.feedbackFile), {}};
    case Channel::StandardOutput:
    case Channel::StandardOutputMessage:
    case Channel::StandardError: break;
  }
  return {};
}

// Standard error when a file is missing its text: the complaint first, in
// the word of the judge failure the program ends with, and then what the
// judgement was, so that whoever reads standard error learns it there.
void ComplainOfUnwrittenFile(const Judged& judged, std::string_view failureWord, const FileTarget& target,
                             std::uint16_t code) {
  constexpr std::string_view CannotWrite = "cannot write ";
  const std::string codeText = " (code " + std::to_string(code) + "), after the judgement: ";
  std::string complaint;
  complaint.reserve(failureWord.size() + CannotWrite.size() + target.shownAs.size() + QuotedLength(target.path) +
                    codeText.size() + judged.forJudge.size());
  complaint += failureWord;
  complaint += CannotWrite;
  complaint += target.shownAs;
  AppendQuoted(complaint, target.path);
  complaint += codeText;
  complaint += judged.forJudge;
  (void)WriteAll(StandardErrorHandle, complaint);
}

// Writes the row's texts in order, standard error's last. False when one
// could not be written where a refusal is a judge failure; what is known of
// it is then on standard error.
bool Deliver(const Protocol& protocol, const Judged& judged, const Invocation& invocation) {
  for (const Delivery& delivery : protocol.deliveries) {
    if (!Applies(delivery.when, judged.ruling) || delivery.channel == Channel::StandardError) continue;
    std::string store;
    const std::string_view text = TextOf(delivery, judged, invocation, store);
    switch (delivery.channel) {
      case Channel::StandardOutput:
        if (!WriteAll(StandardOutputHandle, text)) return false;
        continue;
      case Channel::StandardOutputMessage: (void)WriteAll(StandardOutputHandle, text); continue;
      case Channel::StandardError:
      case Channel::SlotFile:
      case Channel::FeedbackFile: break;
    }
    const FileTarget target = FileOf(delivery, invocation);
    if (target.path.empty()) continue;
    const std::uint16_t code = WriteWholeFile(target.path, text);
    if (code == 0) continue;
    ComplainOfUnwrittenFile(judged, protocol.words.judgeFailure, target, code);
    return false;
  }
  // Each text made again rather than kept: a message may be as long as the
  // file names in it, and is not copied.
  for (const Delivery& delivery : protocol.deliveries) {
    if (!Applies(delivery.when, judged.ruling) || delivery.channel != Channel::StandardError) continue;
    std::string store;
    (void)WriteAll(StandardErrorHandle, TextOf(delivery, judged, invocation, store));
  }
  return true;
}

// What a judgement that runs out of memory leaves, made before it starts:
// the row's texts of a judge failure whose message is "out of memory", and
// every other file of the row emptied, so that no file keeps an older run's
// verdict. Writing them takes no memory.
class OutOfMemoryTexts {
 public:
  OutOfMemoryTexts(const Protocol& protocol, const Invocation& invocation) {
    std::string message(protocol.words.judgeFailure);
    message += "out of memory\n";
    const Judged judged{Ruling::JudgeFailure, message, protocol.words.judgeFailure.size(), message};
    for (const Delivery& delivery : protocol.deliveries) {
      FileTarget target = FileOf(delivery, invocation);
      const bool isFile = delivery.channel == Channel::SlotFile || delivery.channel == Channel::FeedbackFile;
      if (isFile && target.path.empty()) continue;
      if (!Applies(delivery.when, Ruling::JudgeFailure)) {
        if (isFile) emptied_.push_back(std::move(target.path));
        continue;
      }
      std::string store;
      texts_.push_back({delivery.channel, std::move(target.path), std::string(TextOf(delivery, judged, invocation, store))});
    }
  }

  void Write() const {
    for (const std::string& file : emptied_) (void)WriteWholeFile(file, {});
    for (const Prepared& text : texts_) {
      switch (text.channel) {
        case Channel::StandardOutput:
        case Channel::StandardOutputMessage: (void)WriteAll(StandardOutputHandle, text.text); break;
        case Channel::StandardError: (void)WriteAll(StandardErrorHandle, text.text); break;
        case Channel::SlotFile:
        case Channel::FeedbackFile: (void)WriteWholeFile(text.file, text.text); break;
      }
    }
  }

 private:
  struct Prepared {
    Channel channel;
    std::string file;
    std::string text;
  };
  std::vector<std::string> emptied_;
  std::vector<Prepared> texts_;
};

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
  const OutOfMemoryTexts outOfMemory(protocol, *invocation);
  // The library's strings raise only for memory; see main.
  try {
    const Judged judged = JudgeFiles(invocation->files, invocation->shown, protocol.words);
    if (!Deliver(protocol, judged, *invocation)) return protocol.statuses.judgeFailure;
    return protocol.statuses.Of(judged.ruling);
  } catch (const std::exception&) {
    outOfMemory.Write();
    return protocol.statuses.judgeFailure;
  }
}

int RanOutOfMemory(const Protocol& protocol) {
  (void)WriteAll(StandardErrorHandle, protocol.words.judgeFailure);
  (void)WriteAll(StandardErrorHandle, "out of memory\n");
  return protocol.statuses.judgeFailure;
}
