#include "run_protocol.h"

#include <algorithm>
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

// The first `length` bytes of the text that `pieces` join, or fewer, so
// that the cut falls between two UTF-8 characters: a character cut in two
// would leave bytes that are none, which a system may show as garbage or
// refuse to store. The text is longer than `length`.
std::string FirstBytes(std::initializer_list<TextView> pieces, std::size_t length) {
  std::string text;
  std::size_t wanted = length + 1;  // and the byte after the cut, which says whether a character goes on
  for (const TextView piece : pieces) {
    if (wanted <= piece.size()) {
      Append(text, piece.substr(0, wanted));
      break;
    }
    Append(text, piece);
    wanted -= piece.size();
  }
  std::size_t end = std::min(length, text.size());
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

// `word` and `message` as a delivery writes them, cut after `cut` bytes
// (0: not cut) where its system would cut them anyway, and a line end;
// `store` holds a cut text.
Pieces MessagePieces(TextView word, const Message& message, std::size_t cut, std::string& store) {
  const std::size_t length = word.size() + message.place.size() + PlaceEnd(message).size() + message.text.size();
  if (cut == 0 || length <= cut) return {word, message.place, PlaceEnd(message), message.text, "\n"};
  store = FirstBytes({word, message.place, PlaceEnd(message), message.text}, cut);
  return {store, "\n"};
}

// The text of `delivery`; `store` holds what is made for it alone.
Pieces TextOf(const Delivery& delivery, const JudgedFiles& judged, const Invocation& invocation,
              std::string& store) {
  const Message& judge = judged.judgeMessage;
  switch (delivery.text) {
    case Text::JudgeMessage: return MessagePieces(judged.word, judge, delivery.cut, store);
    case Text::JudgeFeedback:
      if (invocation.foreignFlags.empty()) break;
      store = IgnoredFlagsNote(invocation.foreignFlags);
      return {judged.word, judge.place, PlaceEnd(judge), judge.text, "\n", store, "\n"};
    case Text::TeamMessage: return MessagePieces(judged.word, judged.teamMessage, delivery.cut, store);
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

bool IsFile(Channel channel) { return channel == Channel::SlotFile || channel == Channel::FeedbackFile; }

// Whether a delivery of the row for `ruling` writes the file at `path`: a
// file that none writes is removed (or emptied) instead, so that it keeps no
// older run's text.
bool WrittenFor(const Protocol& protocol, Ruling ruling, const Invocation& invocation, const std::string& path) {
  for (const Delivery& delivery : protocol.deliveries) {
    if (IsFile(delivery.channel) && Applies(delivery.when, ruling) && FileOf(delivery, invocation).path == path) {
      return true;
    }
  }
  return false;
}

// The judge failure that a text which cannot be written makes of the run:
// its message names what refused it, and then holds the judgement, so that
// whoever reads it learns that there.
JudgedFiles UnwrittenText(const JudgedFiles& judged, TextView failureWord, const FileTarget& target,
                          std::uint16_t code) {
  const Message& judge = judged.judgeMessage;
  std::string text = "cannot write ";
  Append(text, target.shownAs);
  if (!target.path.empty()) text += Quoted(target.path);
  text += " (code " + std::to_string(code) + "), after the judgement: ";
  Append(text, judged.word);
  text += judge.place;
  Append(text, PlaceEnd(judge));
  text += judge.text;
  return {Ruling::JudgeFailure, failureWord, {{}, text}, {{}, "the checker cannot write its verdict"}};
}

// What a judge failure leaves in every file and stream of the row, made
// before any of it is written, so that writing it takes no memory: each file
// the row writes for a judge failure with that text, each other file of the
// row removed (or emptied), standard output what the row writes there for a
// judge failure, and standard error the judge's message, whether the row
// writes it there or not.
class FailureTexts {
 public:
  FailureTexts(const Protocol& protocol, const Invocation& invocation, const JudgedFiles& failure) {
    bool toStandardError = false;
    for (const Delivery& delivery : protocol.deliveries) {
      FileTarget target = FileOf(delivery, invocation);
      const bool isFile = IsFile(delivery.channel);
      if (isFile && target.path.empty()) continue;
      if (!Applies(delivery.when, Ruling::JudgeFailure)) {
        if (isFile && !WrittenFor(protocol, Ruling::JudgeFailure, invocation, target.path)) {
          texts_.push_back({delivery.channel, std::move(target.path), {}});
        }
        continue;
      }
      toStandardError = toStandardError || delivery.channel == Channel::StandardError;
      std::string store;
      texts_.push_back({delivery.channel, std::move(target.path), TextOf(delivery, failure, invocation, store).Joined()});
    }
    if (!toStandardError) {
      const Message& judge = failure.judgeMessage;
      texts_.push_back({Channel::StandardError, {},
                        ToString(failure.word) + judge.place + ToString(PlaceEnd(judge)) + judge.text + "\n"});
    }
  }

  // The files first, then standard output, then standard error, none of
  // whose refusals changes what is left to do.
  void Write() const {
    for (const Prepared& text : texts_) {
      if (IsFile(text.channel)) (void)LeaveOnly(text.file, text.text);
    }
    for (const Prepared& text : texts_) {
      if (text.channel == Channel::StandardOutput || text.channel == Channel::StandardOutputMessage) {
        (void)WriteAll(StandardOutputHandle, text.text);
      }
    }
    for (const Prepared& text : texts_) {
      if (text.channel == Channel::StandardError) (void)WriteAll(StandardErrorHandle, text.text);
    }
  }

 private:
  struct Prepared {
    Channel channel;
    std::string file;
    std::string text;
  };
  std::vector<Prepared> texts_;
};

// Writes the row's texts for `judged` in order, standard error's last, and
// removes (or empties) each file of the row that they do not write. Where
// one is refused and that is a judge failure, the run is one: every file and
// stream of the row gets what a judge failure leaves there instead, its
// message naming the refusal, and the result is false.
bool Deliver(const Protocol& protocol, const JudgedFiles& judged, const Invocation& invocation) {
  for (const Delivery& delivery : protocol.deliveries) {
    if (delivery.channel == Channel::StandardError) continue;
    const bool applies = Applies(delivery.when, judged.ruling);
    std::uint16_t code = 0;
    FileTarget target;
    if (IsFile(delivery.channel)) {
      target = FileOf(delivery, invocation);
      if (target.path.empty()) continue;
      if (applies) {
        std::string store;
        code = WriteWholeFile(target.path, TextOf(delivery, judged, invocation, store).View());
      } else if (!WrittenFor(protocol, judged.ruling, invocation, target.path)) {
        code = LeaveNone(target.path);
      }
    } else if (applies) {
      std::string store;
      const Pieces text = TextOf(delivery, judged, invocation, store);
      if (delivery.channel == Channel::StandardOutputMessage) {
        (void)WriteAll(StandardOutputHandle, text.View());
      } else {
        code = WriteAllGivingCode(StandardOutputHandle, text.View());
        target.shownAs = "standard output";
      }
    }
    if (code == 0) continue;
    FailureTexts(protocol, invocation, UnwrittenText(judged, protocol.words.judgeFailure, target, code)).Write();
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

// A full score of 0 would give an accepted output the score of a rejected
// one, and a system that rules acceptance by the full score would accept
// every output; all zeros in any number is that score.
bool IsZero(TextView score) {
  return !score.empty() && std::all_of(score.begin(), score.end(), [](char c) { return c == '0'; });
}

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
  const JudgedFiles outOfMemoryJudged{
      Ruling::JudgeFailure, protocol.words.judgeFailure, {{}, "out of memory"}, {{}, "out of memory"}};
  const FailureTexts outOfMemory(protocol, *invocation, outOfMemoryJudged);
  // The library's strings raise only for memory; see main.
  try {
    if (IsZero(invocation->fullScore)) {
      const JudgedFiles refused{Ruling::JudgeFailure,
                                protocol.words.judgeFailure,
                                {{}, "the full score must be at least 1, and the command line gives " +
                                         Quoted(invocation->fullScore)},
                                {{}, "the checker's command line is refused"}};
      (void)Deliver(protocol, refused, *invocation);
      return protocol.statuses.judgeFailure;
    }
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
