#pragma once
// What a protocol of a test system is, as one row of data: the program's
// name and usage, which word of its command line is which, the exit status
// of each ruling, and where each text goes. One program runs one row (see
// protocols.h for the rows), so that a protocol differs from another only in
// what its row says.
//
// A row names every field it sets, by a setter of the field's own that
// gives the record back changed, so that a row reads alone:
//   Delivery().On(When::Always).Writes(Text::JudgeMessage).To(Channel::StandardError)
// A field a row does not set keeps the value written beside it here.

#include <cstddef>

#include "ruling.h"
#include "span.h"
#include "text_view.h"
#include "with_field.h"

namespace kit {
namespace protocols {

// What one word of a command line is to a protocol.
enum class Slot {
  Input,              // the test's input file
  Answer,             // the jury's answer file
  Output,             // the contestant's output; with no such slot it comes on standard input
  ReportFile,         // a file that receives the report
  XmlSwitch,          // exactly "-appes" or "-APPES": the report file holds the report as XML
  FeedbackDirectory,  // a directory that receives the messages as judgemessage.txt and teammessage.txt
  FullScore,          // the score of an accepted output: decimal digits, at most nine
  ScoreFile,          // a file that receives the score
  MessageFile,        // a file that receives the message
  Ignored,            // a word the system passes for checkers that want it, of any text
};

// A command line that lacks only the answer file, as a system passes it
// when it is not told to pass one: a judge failure whose message says what
// to set, rather than the usage, which cannot.
struct WithoutAnswer {
  std::size_t wordCount = 0;  // 0: no such command line
  TextView message;           // after the protocol's word for a judge failure

  constexpr WithoutAnswer WordCount(std::size_t value) const {
    return WithField(*this, &WithoutAnswer::wordCount, value);
  }
  constexpr WithoutAnswer Message(TextView value) const { return WithField(*this, &WithoutAnswer::message, value); }
};

// The files a system leaves in the working folder under names of its own,
// for a protocol whose command line names none of them; empty names are
// taken from the slots.
struct FixedFiles {
  TextView input;
  TextView answer;
  TextView output;

  constexpr FixedFiles Input(TextView name) const { return WithField(*this, &FixedFiles::input, name); }
  constexpr FixedFiles Answer(TextView name) const { return WithField(*this, &FixedFiles::answer, name); }
  constexpr FixedFiles Output(TextView name) const { return WithField(*this, &FixedFiles::output, name); }
};

// The words a command line must have, in order. Every slot but XmlSwitch,
// FullScore and Ignored names a file or directory, and no name may be empty:
// the empty name would read standard input in place of a file.
struct ArgumentRule {
  Span<const Slot> slots;
  std::size_t required = 0;  // the first `required` slots must be given, the others may follow
  bool moreIgnored = false;  // words after the last slot are ignored rather than refused
  // Options that a system may put anywhere on the command line, each with
  // the word after it; both are dropped before the slots are read.
  Span<const TextView> droppedOptions = {};
  // Flags of the system's own default checker: where the ignored words after
  // the slots hold one, the judge is told that the task's rule applies.
  Span<const TextView> foreignFlags = {};
  WithoutAnswer withoutAnswer = {};
  FixedFiles fixedFiles = {};
  // An option that a system may put anywhere on the command line, whose word
  // names the judgement of a rejection, for Text::Judgement; both are taken
  // out before the slots are read. Empty: the row has none.
  TextView rejectionNameOption = {};

  constexpr ArgumentRule Slots(Span<const Slot> value) const { return WithField(*this, &ArgumentRule::slots, value); }
  constexpr ArgumentRule Required(std::size_t value) const { return WithField(*this, &ArgumentRule::required, value); }
  constexpr ArgumentRule MoreIgnored(bool value) const { return WithField(*this, &ArgumentRule::moreIgnored, value); }
  constexpr ArgumentRule DroppedOptions(Span<const TextView> value) const {
    return WithField(*this, &ArgumentRule::droppedOptions, value);
  }
  constexpr ArgumentRule ForeignFlags(Span<const TextView> value) const {
    return WithField(*this, &ArgumentRule::foreignFlags, value);
  }
  constexpr ArgumentRule IfNoAnswer(WithoutAnswer value) const {
    return WithField(*this, &ArgumentRule::withoutAnswer, value);
  }
  constexpr ArgumentRule FilesInFolder(FixedFiles value) const {
    return WithField(*this, &ArgumentRule::fixedFiles, value);
  }
  constexpr ArgumentRule RejectionNameOption(TextView value) const {
    return WithField(*this, &ArgumentRule::rejectionNameOption, value);
  }
};

// The exit status of each ruling. A command line that fits no rule, and a
// text that cannot be written where it must go, end with judgeFailure too.
using Statuses = PerRuling<int>;

// Where a text goes. The files are written first, then standard output,
// then standard error, once every other text is where it goes: a file or
// standard output that cannot be written makes the run a judge failure,
// which rewrites every file of the row but cannot take back what a stream
// holds, and makes standard error the complaint alone, which then starts
// with the word of the judge failure that the program ends with, and holds
// the judge's message after it.
enum class Channel {
  StandardOutput,         // a text the system reads its verdict from: its refusal is a judge failure
  StandardOutputMessage,  // a message that the exit status already carries: its refusal is ignored
  StandardError,          // its refusal is ignored: nothing is left to tell it to
  SlotFile,               // the file of the delivery's slot, when it is given; its refusal is a judge failure
  FeedbackFile,           // the delivery's file in the FeedbackDirectory slot's directory; likewise
};

// For which rulings a text is written.
enum class When { Always, OnVerdict, OnJudgeFailure };

// What is written; each message starts with the protocol's word for the
// ruling and ends with a line end.
enum class Text {
  JudgeMessage,   // the judge's message
  JudgeFeedback,  // the same, and a line saying that the command line's foreign flags are ignored, if it has some
  TeamMessage,    // the team's message, which holds none of the jury's data
  AdminMessage,   // "ADMIN_MESSAGE: " and the judge's message
  Report,         // the judge's message, or with the XmlSwitch the XML report
  Fixed,          // the delivery's own text for the ruling, as it stands
  FullScore,      // the FullScore slot's word for an acceptance, 0 otherwise, and a line end
  // The delivery's own text for the ruling, as Fixed, but for a rejection the
  // name that the command line's rejection name option gives, where it gives
  // one: a system that matches the judgement against names of its contest's
  // own.
  Judgement,
};

// A text of the row's own for each ruling, such as a score or a key.
using FixedTexts = PerRuling<TextView>;

struct Delivery {
  When when = When::Always;
  Text text = Text::JudgeMessage;
  Channel channel = Channel::StandardError;
  TextView feedbackFile = {};  // for Channel::FeedbackFile: the file's name in the directory
  Slot slot = Slot::Ignored;   // for Channel::SlotFile: the slot that names the file
  FixedTexts fixed = {};       // for Text::Fixed and Text::Judgement
  // For Text::TeamMessage and Text::JudgeMessage: a message longer than
  // this many bytes, without its line end, keeps only the characters that
  // fit whole in them and the line end, where the system would cut it
  // anyway; 0: no cut.
  std::size_t cut = 0;

  constexpr Delivery On(When value) const { return WithField(*this, &Delivery::when, value); }
  constexpr Delivery Writes(Text value) const { return WithField(*this, &Delivery::text, value); }
  constexpr Delivery To(Channel value) const { return WithField(*this, &Delivery::channel, value); }
  constexpr Delivery FeedbackFile(TextView value) const { return WithField(*this, &Delivery::feedbackFile, value); }
  constexpr Delivery FileOfSlot(Slot value) const { return WithField(*this, &Delivery::slot, value); }
  constexpr Delivery Fixed(FixedTexts value) const { return WithField(*this, &Delivery::fixed, value); }
  constexpr Delivery Cut(std::size_t value) const { return WithField(*this, &Delivery::cut, value); }
};

struct Protocol {
  TextView name;  // the program's, as --version gives it
  // For --help on standard output, and for a wrong command line on standard
  // error. It names each exit status by its ruling, as {accepted}, {wrong
  // answer}, {presentation error} or {judge failure}, which UsageOf fills in
  // from `statuses`, so that the text cannot state another status than the
  // row's.
  TextView usage;
  ArgumentRule arguments;
  Statuses statuses;
  // Each message starts with one, as the system's own checkers' do.
  VerdictWords words;
  // Made in this order within each channel's turn (see Channel); a file of
  // the row that a ruling's deliveries do not write is removed (or emptied)
  // in its place. A refusal that is a judge failure
  // ends the list there, and the run leaves what a judge failure leaves
  // instead: every file of the row rewritten with the judge failure's text,
  // or emptied, or removed, and the complaint on standard error.
  Span<const Delivery> deliveries;

  constexpr Protocol Name(TextView value) const { return WithField(*this, &Protocol::name, value); }
  constexpr Protocol Usage(TextView value) const { return WithField(*this, &Protocol::usage, value); }
  constexpr Protocol Arguments(ArgumentRule value) const { return WithField(*this, &Protocol::arguments, value); }
  constexpr Protocol ExitStatuses(Statuses value) const { return WithField(*this, &Protocol::statuses, value); }
  constexpr Protocol Words(VerdictWords value) const { return WithField(*this, &Protocol::words, value); }
  constexpr Protocol Deliveries(Span<const Delivery> value) const {
    return WithField(*this, &Protocol::deliveries, value);
  }
};

}  // namespace protocols
}  // namespace kit
