#include "run_protocol.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host.h"
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "span.h"
#include "variant.h"
#include "xml_text.h"

namespace kit {
namespace protocols {

using kit::host::CurrentHost;
using kit::host::StandardErrorHandle;
using kit::host::StandardOutputHandle;

namespace {

bool Applies(When when, Ruling ruling) {
  switch (when) {
    case When::Always: return true;
    case When::OnVerdict: return ruling != Ruling::JudgeFailure;
    case When::OnJudgeFailure: return ruling == Ruling::JudgeFailure;
  }
  return false;
}

TextView OutcomeName(Ruling ruling) {
  switch (ruling) {
    case Ruling::Accepted: return "accepted";
    case Ruling::WrongAnswer: return "wrong-answer";
    case Ruling::PresentationError: return "presentation-error";
    case Ruling::JudgeFailure: break;
  }
  return "fail";
}

// In testlib's form: the declaration, the outcome, the message without the
// verdict word, which the outcome names, and a line end.
std::string XmlReport(const JudgedFiles& judged) {
  constexpr TextView Start = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
  constexpr TextView End = "</result>\n";
  const TextView name = OutcomeName(judged.ruling);
  const Message& message = judged.judgeMessage;
  std::string report;
  report.reserve(Start.size() + name.size() + 2 + message.place.size() + 2 + message.text.size() + End.size());
  Append(report, Start);
  Append(report, name);
  report += "\">";
  for (const TextView piece : {TextView(message.place), PlaceEnd(message), TextView(message.text)}) {
    AppendXmlText(report, piece);
  }
  Append(report, End);
  return report;
}

// A delivery's text as the pieces it joins, written one after another;
// the judgement's messages are never copied into it.
class Pieces {
 public:
  Pieces(std::initializer_list<TextView> pieces) {
    // More pieces than it holds is a mistake of this file, which `at` stops.
    for (const TextView piece : pieces) pieces_.at(count_++) = piece;
  }
  Span<const TextView> View() const { return {pieces_.data(), count_}; }
  std::string Joined() const {
    std::string text;
    for (const TextView piece : View()) Append(text, piece);
    return text;
  }

 private:
  std::array<TextView, 7> pieces_{};
  std::size_t count_ = 0;
};

// The first `length` bytes of the text that `pieces` join.
std::string FirstBytes(std::initializer_list<TextView> pieces, std::size_t length) {
  std::string text;
  for (const TextView piece : pieces) {
    if (length <= piece.size()) return Append(text, piece.substr(0, length));
    Append(text, piece);
    length -= piece.size();
  }
  return text;
}

// The text of `delivery`; `store` holds what is made for it alone.
Pieces TextOf(const Delivery& delivery, const JudgedFiles& judged, const Invocation& invocation,
              std::string& store) {
  const Message& judge = judged.judgeMessage;
  switch (delivery.text) {
    case Text::JudgeMessage: break;
    case Text::JudgeFeedback:
      if (invocation.foreignFlags.empty()) break;
      store = IgnoredFlagsNote(invocation.foreignFlags);
      return {judged.word, judge.place, PlaceEnd(judge), judge.text, "\n", store, "\n"};
    case Text::TeamMessage: {
      const Message& team = judged.teamMessage;
      const std::size_t length = judged.word.size() + team.place.size() + PlaceEnd(team).size() + team.text.size();
      if (delivery.cut == 0 || length <= delivery.cut) {
        return {judged.word, team.place, PlaceEnd(team), team.text, "\n"};
      }
      store = FirstBytes({judged.word, team.place, PlaceEnd(team), team.text}, delivery.cut);
      return {store, "\n"};
    }
    case Text::AdminMessage: return {"ADMIN_MESSAGE: ", judged.word, judge.place, PlaceEnd(judge), judge.text, "\n"};
    case Text::Report:
      if (!invocation.reportAsXml) break;
      store = XmlReport(judged);
      return {store};
    case Text::Fixed: return {delivery.fixed.Of(judged.ruling)};
    case Text::FullScore:
      if (judged.ruling != Ruling::Accepted) return {"0\n"};
      return {invocation.fullScore, "\n"};
  }
  return {judged.word, judge.place, PlaceEnd(judge), judge.text, "\n"};
}

std::string FeedbackFileIn(TextView directory, TextView name) {
  std::string path;
  path.reserve(directory.size() + 1 + name.size());
  Append(path, directory);
  // A folder given with a separator at the end keeps it: '/', which every
  // system takes, or the system's own.
  const char separator = CurrentHost().FolderSeparator();
  if (path.back() != '/' && path.back() != separator) path += separator;
  Append(path, name);
  return path;
}

TextView FileShownAs(Slot slot) {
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
  TextView shownAs;
};

FileTarget FileOf(const Delivery& delivery, const Invocation& invocation) {
  switch (delivery.channel) {
    case Channel::SlotFile: return {ToString(invocation.FileOf(delivery.slot)), FileShownAs(delivery.slot)};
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
void ComplainOfUnwrittenFile(const JudgedFiles& judged, TextView failureWord, const FileTarget& target,
                             std::uint16_t code) {
  const std::string path = Quoted(target.path);
  const std::string codeText = " (code " + std::to_string(code) + "), after the judgement: ";
  const Message& judge = judged.judgeMessage;
  (void)WriteAll(StandardErrorHandle, {failureWord, "cannot write ", target.shownAs, path, codeText, judged.word,
                                       judge.place, PlaceEnd(judge), judge.text, "\n"});
}

// Writes the row's texts in order, standard error's last. False when one
// could not be written where a refusal is a judge failure; what is known of
// it is then on standard error.
bool Deliver(const Protocol& protocol, const JudgedFiles& judged, const Invocation& invocation) {
  for (const Delivery& delivery : protocol.deliveries) {
    if (!Applies(delivery.when, judged.ruling) || delivery.channel == Channel::StandardError) continue;
    std::string store;
    const Pieces text = TextOf(delivery, judged, invocation, store);
    switch (delivery.channel) {
      case Channel::StandardOutput:
        if (!WriteAll(StandardOutputHandle, text.View())) return false;
        continue;
      case Channel::StandardOutputMessage: (void)WriteAll(StandardOutputHandle, text.View()); continue;
      case Channel::StandardError:
      case Channel::SlotFile:
      case Channel::FeedbackFile: break;
    }
    const FileTarget target = FileOf(delivery, invocation);
    if (target.path.empty()) continue;
    const std::uint16_t code = WriteWholeFile(target.path, text.View());
    if (code == 0) continue;
    ComplainOfUnwrittenFile(judged, protocol.words.judgeFailure, target, code);
    return false;
  }
  // Each text made again rather than kept: a message may be as long as the
  // file names in it, and is not copied.
  for (const Delivery& delivery : protocol.deliveries) {
    if (!Applies(delivery.when, judged.ruling) || delivery.channel != Channel::StandardError) continue;
    std::string store;
    (void)WriteAll(StandardErrorHandle, TextOf(delivery, judged, invocation, store).View());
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
    const JudgedFiles judged{
        Ruling::JudgeFailure, protocol.words.judgeFailure, {{}, "out of memory"}, {{}, "out of memory"}};
    for (const Delivery& delivery : protocol.deliveries) {
      FileTarget target = FileOf(delivery, invocation);
      const bool isFile = delivery.channel == Channel::SlotFile || delivery.channel == Channel::FeedbackFile;
      if (isFile && target.path.empty()) continue;
      if (!Applies(delivery.when, Ruling::JudgeFailure)) {
        if (isFile) emptied_.push_back(std::move(target.path));
        continue;
      }
      std::string store;
      texts_.push_back({delivery.channel, std::move(target.path), TextOf(delivery, judged, invocation, store).Joined()});
    }
  }

  void Write() const {
    for (const std::string& file : emptied_) (void)WriteWholeFile(file, TextView{});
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

int RunProtocol(const Protocol& protocol, Span<const TextView> arguments) {
  if (AnsweredHelpOrVersion(arguments, protocol.name, UsageOf(protocol))) return 0;
  const Variant<Invocation, Refusal> read = ReadArguments(protocol.arguments, arguments);
  if (const Refusal* refusal = GetIf<Refusal>(&read)) {
    if (*refusal == Refusal::WithoutAnswer) {
      (void)WriteAll(StandardErrorHandle, ToString(protocol.words.judgeFailure) +
                                              ToString(protocol.arguments.withoutAnswer.message) + "\n");
    } else {
      (void)WriteAll(StandardErrorHandle, UsageOf(protocol));
    }
    return protocol.statuses.judgeFailure;
  }
  const Invocation* invocation = GetIf<Invocation>(&read);
  const OutOfMemoryTexts outOfMemory(protocol, *invocation);
  // The library's strings raise only for memory; see main.
  try {
    const JudgedFiles judged = JudgeFiles(invocation->files, invocation->shown, protocol.words);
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

}  // namespace protocols
}  // namespace kit
