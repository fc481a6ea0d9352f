#include "run_protocol.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <forward_list>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "describe.h"
#include "host.h"
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "ruling.h"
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
    // A verdict is any ruling on the contestant, so rejections count here as well as acceptances.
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
  static constexpr std::size_t Capacity = 7;

  // Each piece a text that a view is made of; a text of more pieces than it
  // holds does not compile.
  template <typename... Texts>
  Pieces(const Texts&... pieces) : pieces_{{TextView(pieces)...}}, count_(sizeof...(Texts)) {
    static_assert(sizeof...(Texts) <= Capacity, "a text of more pieces than Pieces holds");
  }
  Span<const TextView> View() const { return {pieces_.data(), count_}; }
  // The text of one piece, or none.
  TextView Whole() const { return count_ == 0 ? TextView() : pieces_[0]; }
  std::string Joined() const {
    std::string text;
    for (const TextView piece : View()) Append(text, piece);
    return text;
  }

 private:
  std::array<TextView, Capacity> pieces_;
  std::size_t count_;
};

// The UTF-8 characters of the text that `pieces` join that fit whole in
// its first `length` bytes: a cut never splits a character, which would
// leave bytes that are no UTF-8 at the end of a message. Only those bytes
// and the one after them, which tells whether a character goes on past the
// cut, are copied: a message may be as long as the file names in it.
std::string FirstCharacters(std::initializer_list<TextView> pieces, std::size_t length) {
  std::string text;
  std::size_t wanted = length + 1;
  for (const TextView piece : pieces) {
    Append(text, piece.substr(0, wanted));
    if (wanted <= piece.size()) break;
    wanted -= piece.size();
  }
  if (text.size() <= length) return text;
  const auto continues = [&text](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
  while (length > 0 && continues(length)) --length;
  text.resize(length);
  return text;
}

// The texts a run makes for itself alone, which pieces of its texts view:
// a list, so that none moves when another is added or the list is moved.
using MadeTexts = std::forward_list<std::string>;

// `word` and `message` as a delivery writes them, cut after `cut` bytes
// (0: not cut) where its system would cut them anyway, and a line end;
// `made` keeps a cut text.
Pieces MessagePieces(TextView word, const Message& message, std::size_t cut, MadeTexts& made) {
  const std::size_t length = word.size() + message.place.size() + PlaceEnd(message).size() + message.text.size();
  if (cut == 0 || length <= cut) return {word, message.place, PlaceEnd(message), message.text, "\n"};
  made.push_front(FirstCharacters({word, message.place, PlaceEnd(message), message.text}, cut));
  return {made.front(), "\n"};
}

// The text of `delivery`; `made` keeps what is made for it alone.
Pieces TextOf(const Delivery& delivery, const JudgedFiles& judged, const Invocation& invocation, MadeTexts& made) {
  const Message& judge = judged.judgeMessage;
  switch (delivery.text) {
    case Text::JudgeMessage: return MessagePieces(judged.word, judge, delivery.cut, made);
    case Text::JudgeFeedback:
      if (invocation.foreignFlags.empty()) break;
      made.push_front(IgnoredFlagsNote(invocation.foreignFlags));
      return {judged.word, judge.place, PlaceEnd(judge), judge.text, "\n", made.front(), "\n"};
    case Text::TeamMessage: return MessagePieces(judged.word, judged.teamMessage, delivery.cut, made);
    case Text::AdminMessage: return {"ADMIN_MESSAGE: ", judged.word, judge.place, PlaceEnd(judge), judge.text, "\n"};
    case Text::Report:
      if (!invocation.reportAsXml) break;
      made.push_front(XmlReport(judged));
      return {made.front()};
    case Text::Fixed: return {delivery.fixed.Of(judged.ruling)};
    case Text::Judgement: {
      const bool rejected = judged.ruling == Ruling::WrongAnswer || judged.ruling == Ruling::PresentationError;
      if (rejected && !invocation.rejectionName.empty()) return {invocation.rejectionName};
      return {delivery.fixed.Of(judged.ruling)};
    }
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

// One text of a run, as it is to be written.
struct Written {
  Channel channel;
  std::string file;  // the file's path; empty for a standard stream
  TextView shownAs;  // how a complaint names where it goes, before the file's path
  bool leftEmpty;    // a file of the row that the run writes nothing into: removed, or emptied
  Pieces text;
};

// The order of the writes: the files first, then standard output, then
// standard error. A refused file or standard output makes the run a judge
// failure, which rewrites every file of the row, but cannot take back what a
// stream already holds: no stream says a verdict before the files do, and
// standard error, which a refusal turns into its complaint, comes last.
int WriteOrderOf(Channel channel) {
  switch (channel) {
    case Channel::SlotFile:
    case Channel::FeedbackFile: return 0;
    case Channel::StandardOutput:
    case Channel::StandardOutputMessage: return 1;
    case Channel::StandardError: break;
  }
  return 2;
}
constexpr int WriteOrders = 3;

// How a run takes a refusal. A verdict's run, and that of a judge failure
// found by the judgement, turns a refused file or standard output into a
// judge failure that names it. The last resort, the run of that judge
// failure or of one that ran out of memory, ignores every refusal: it
// removes (or empties) a file it cannot write, and its texts are each made
// whole beforehand, so that writing them takes no memory.
enum class Refusals { MakeAJudgeFailure, Ignored };

// Everything a run writes, and the status it ends with, decided before the
// first byte of it is written: the texts in the order they are written.
struct RunReport {
  RunReport() = default;
  RunReport(RunReport&&) = default;
  RunReport(const RunReport&) = delete;  // the pieces view its own made texts
  RunReport& operator=(const RunReport&) = delete;

  std::vector<Written> texts;
  int status = 0;
  Refusals refusals = Refusals::MakeAJudgeFailure;
  MadeTexts made;
};

// The run of the row for `judged`: each text that a delivery writes for its
// ruling where the delivery says, each file of the row that none writes
// left empty (removed, or emptied) so that it keeps no older run's text,
// and for a judge failure the judge's message on standard error, whether
// the row writes it there or not.
RunReport ReportOf(const Protocol& protocol, const Invocation& invocation, const JudgedFiles& judged,
                   Refusals refusals) {
  RunReport report;
  report.status = protocol.statuses.Of(judged.ruling);
  report.refusals = refusals;
  bool toStandardError = false;
  for (int order = 0; order < WriteOrders; ++order) {
    for (const Delivery& delivery : protocol.deliveries) {
      if (WriteOrderOf(delivery.channel) != order) continue;
      const bool applies = Applies(delivery.when, judged.ruling);
      if (IsFile(delivery.channel)) {
        FileTarget target = FileOf(delivery, invocation);
        if (target.path.empty()) continue;
        if (applies) {
          Pieces text = TextOf(delivery, judged, invocation, report.made);
          report.texts.push_back({delivery.channel, std::move(target.path), target.shownAs, false, text});
        } else if (!WrittenFor(protocol, judged.ruling, invocation, target.path)) {
          report.texts.push_back({delivery.channel, std::move(target.path), target.shownAs, true, {}});
        }
        continue;
      }
      if (!applies) continue;
      toStandardError = toStandardError || delivery.channel == Channel::StandardError;
      const TextView shownAs = delivery.channel == Channel::StandardOutput ? "standard output" : "";
      report.texts.push_back({delivery.channel, {}, shownAs, false, TextOf(delivery, judged, invocation, report.made)});
    }
  }
  if (judged.ruling == Ruling::JudgeFailure && !toStandardError) {
    const Message& judge = judged.judgeMessage;
    report.texts.push_back(
        {Channel::StandardError, {}, {}, false, {judged.word, judge.place, PlaceEnd(judge), judge.text, "\n"}});
  }
  if (refusals == Refusals::Ignored) {
    for (Written& text : report.texts) {
      report.made.push_front(text.text.Joined());
      text.text = {report.made.front()};
    }
  }
  return report;
}

// The run of a command line that is answered without a judgement.
RunReport ReportOf(Answer answer) {
  RunReport report;
  report.status = answer.status;
  report.refusals = Refusals::Ignored;
  report.made.push_front(std::move(answer.text));
  const Channel channel = answer.onStandardOutput ? Channel::StandardOutputMessage : Channel::StandardError;
  report.texts.push_back({channel, {}, {}, false, {report.made.front()}});
  return report;
}

// Writes `text`; gives 0, or the code of a refusal that makes the run a
// judge failure.
std::uint16_t Write(const Written& text, Refusals refusals) {
  const bool ignored = refusals == Refusals::Ignored;
  switch (text.channel) {
    case Channel::SlotFile:
    case Channel::FeedbackFile:
      if (!ignored) return text.leftEmpty ? LeaveNone(text.file) : WriteWholeFile(text.file, text.text.View());
      // A last resort's text is one piece, made whole beforehand.
      (void)LeaveOnly(text.file, text.leftEmpty ? TextView() : text.text.Whole());
      return 0;
    case Channel::StandardOutput:
      if (!ignored) return WriteAllGivingCode(StandardOutputHandle, text.text.View());
      (void)WriteAll(StandardOutputHandle, text.text.View());
      return 0;
    case Channel::StandardOutputMessage: (void)WriteAll(StandardOutputHandle, text.text.View()); return 0;
    case Channel::StandardError: (void)WriteAll(StandardErrorHandle, text.text.View()); return 0;
  }
  return 0;
}

// The judge failure that a text which cannot be written makes of the run:
// its message names what refused it, and then holds the judgement, so that
// whoever reads it learns that there.
JudgedFiles UnwrittenText(const JudgedFiles& judged, TextView failureWord, const Written& refused,
                          std::uint16_t code) {
  const Message& judge = judged.judgeMessage;
  std::string text = "cannot write ";
  Append(text, refused.shownAs);
  if (!refused.file.empty()) text += Quoted(refused.file);
  text += " (code " + std::to_string(code) + "), after the judgement: ";
  Append(text, judged.word);
  text += judge.place;
  Append(text, PlaceEnd(judge));
  text += judge.text;
  return {Ruling::JudgeFailure, failureWord, {{}, text}, {{}, "the checker cannot write its verdict"}};
}

// The one pass that writes a report: its texts in order, up to one refused
// where that is a judge failure. Gives that text, and sets `code` to the
// refusal's, or gives none.
const Written* WriteTexts(const RunReport& report, std::uint16_t& code) {
  for (const Written& text : report.texts) {
    code = Write(text, report.refusals);
    if (code != 0) return &text;
  }
  return nullptr;
}

// Writes the row's report of `judged`, and gives its status. Where a text
// is refused and that is a judge failure, the rest are not written: every
// file and stream of the row gets what that judge failure leaves there
// instead, its message naming the refusal.
int Deliver(const RunReport& report, const Protocol& protocol, const Invocation& invocation,
            const JudgedFiles& judged) {
  std::uint16_t code = 0;
  const Written* refused = WriteTexts(report, code);
  if (refused == nullptr) return report.status;
  const JudgedFiles failure = UnwrittenText(judged, protocol.words.judgeFailure, *refused, code);
  const RunReport failed = ReportOf(protocol, invocation, failure, Refusals::Ignored);
  (void)WriteTexts(failed, code);
  return failed.status;
}

// A full score of 0 would give an accepted output the score of a rejected
// one, and a system that rules acceptance by the full score would accept
// every output; all zeros in any number is that score.
bool IsZero(TextView score) {
  return !score.empty() && std::all_of(score.begin(), score.end(), [](char c) { return c == '0'; });
}

// The command line's refusal of a full score of 0, which the row delivers as
// it delivers any judge failure.
JudgedFiles RefusedFullScore(const Protocol& protocol, const Invocation& invocation) {
  return {Ruling::JudgeFailure,
          protocol.words.judgeFailure,
          {{}, "the full score must be at least 1, and the command line gives " + Quoted(invocation.fullScore)},
          {{}, "the checker's command line is refused"}};
}

}  // namespace

// Each step decides all that the run writes before the one pass that writes
// it: the command line's answer, or the judgement and the row's texts of it,
// with the texts of a run out of memory made before the judgement, when
// there is memory for them.
int RunProtocol(const Protocol& protocol, Span<const TextView> arguments) {
  Variant<Invocation, Answer> read = ReadCommandLine(protocol, arguments);
  if (Answer* answer = GetIf<Answer>(&read)) {
    const RunReport answered = ReportOf(std::move(*answer));
    std::uint16_t code = 0;
    (void)WriteTexts(answered, code);
    return answered.status;
  }
  const Invocation& invocation = Get<Invocation>(read);
  const JudgedFiles outOfMemoryJudged{
      Ruling::JudgeFailure, protocol.words.judgeFailure, {{}, "out of memory"}, {{}, "out of memory"}};
  const RunReport outOfMemory = ReportOf(protocol, invocation, outOfMemoryJudged, Refusals::Ignored);
  // The library's strings raise only for memory; see main.
  try {
    const JudgedFiles judged = IsZero(invocation.fullScore)
                                   ? RefusedFullScore(protocol, invocation)
                                   : JudgeFiles(invocation.files, invocation.shown, protocol.words);
    return Deliver(ReportOf(protocol, invocation, judged, Refusals::MakeAJudgeFailure), protocol, invocation, judged);
  } catch (const std::exception&) {
    std::uint16_t code = 0;
    (void)WriteTexts(outOfMemory, code);
    return outOfMemory.status;
  }
}

int RanOutOfMemory(const Protocol& protocol) {
  (void)WriteAll(StandardErrorHandle, protocol.words.judgeFailure);
  (void)WriteAll(StandardErrorHandle, "out of memory\n");
  return protocol.statuses.judgeFailure;
}

}  // namespace protocols
}  // namespace kit
