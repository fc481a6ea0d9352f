#include "describe.h"

#include <utility>

#include "decimal_text.h"
#include "host_codes.h"
#include "load_comparison.h"
#include "optional.h"
#include "ruling.h"
#include "shown_characters.h"
#include "utf8_character.h"

namespace kit {
namespace protocols {

using kit::host::CodeAccessDenied;
using kit::host::CodeDeviceFailure;
using kit::host::CodeDiskFull;
using kit::host::CodeInvalidNumber;
using kit::host::CodeNoSuchDirectory;
using kit::host::CodeNoSuchFile;
using kit::host::CodeTooManyFiles;
using kit::text::DecimalTexts;
using kit::text::DecimalTextsApart;
using kit::text::ShortestDecimalText;
using kit::text::TokenBytes;
using kit::judgement::Accepted;
using kit::judgement::Check;
using kit::judgement::Failure;
using kit::judgement::Outcome;
using kit::judgement::FailedFile;
using kit::judgement::JuryFault;
using kit::judgement::JuryFileFault;
using kit::judgement::LoadTolerance;
using kit::judgement::Rejected;

namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string Tolerance() { return ShortestDecimalText(LoadTolerance); }

std::string OnLine(std::int32_t hour, std::int64_t line) {
  return "hour " + Number(hour) + " on line " + Number(line);
}

// Who reads a message: the judge sees the jury's data, the team only its
// own output and the task's rule.
enum class Reader { Judge, Team };

Message AcceptedMessage(const Accepted& verdict, Reader reader) {
  if (reader == Reader::Team) return {{}, "every load within " + Tolerance() + " of the jury's"};
  if (verdict.hourCount <= 0) return {{}, "no hours to judge, and nothing but blanks in the output"};
  if (verdict.hourCount == 1) return {{}, "the 1 hour, its load within " + Tolerance() + " of the jury's"};
  return {{}, "all " + Number(verdict.hourCount) + " hours, every load within " + Tolerance() + " of the jury's"};
}

std::string DescribedExtraText(const TokenBytes& extra) {
  return extra.View().empty() ? std::string("extra text") : "extra text " + Quoted(extra.View());
}

// The place comes first, where ejudge's 60 bytes keep it: the hour and the
// line, and only then the texts, the contestant's and the jury's.
Message RejectionMessage(const Rejected& verdict, Reader reader) {
  std::string place = OnLine(verdict.hour, verdict.outputLine);
  switch (verdict.check) {
    case Check::LineEnds:
      if (verdict.loadTooLong) {
        return {std::move(place), "the load is longer than " + Number(verdict.tokenLimit) +
                                      " characters, the most the task's reader takes; it begins " +
                                      Quoted(verdict.contestantLoad.View())};
      }
      return {std::move(place), DescribedExtraText(verdict.extraText) + " after the load"};
    // The hour is what the sentence speaks of, not where it happened: the
    // message reads as a whole, with no place apart.
    case Check::HourNumber: return {{}, place + " is numbered " + Quoted(verdict.contestantHour.View())};
    case Check::OutputEndsEarly:
      // An output of blanks alone on its one line reads as one that is empty.
      if (verdict.hour <= 1) {
        return {{}, verdict.outputLine <= 1 ? "the output is empty or holds only blanks"
                                            : "the output holds only blank lines"};
      }
      return {std::move(place), "the output ends, after hour " + Number(verdict.hour - 1) +
                                    (reader == Reader::Judge ? " of " + Number(verdict.hourCount) : std::string())};
    case Check::Load: {
      // A load read at the end of the output has no text and reads as 0.
      const bool outputEnded = verdict.contestantLoad.View().empty();
      if (outputEnded && reader == Reader::Team) return {std::move(place), "the output ends before the load"};
      if (reader == Reader::Team) {
        return {std::move(place),
                "load " + Quoted(verdict.contestantLoad.View()) + " is more than " + Tolerance() + " from the jury's"};
      }
      // The jury's files are checked: an answer that ends before the load is
      // their fault, so the jury's load has its text.
      const std::string jury = Quoted(verdict.juryLoad.View());
      const DecimalTexts apart = DecimalTextsApart(verdict.difference, LoadTolerance);
      const std::string contestant = outputEnded ? std::string("the output ends before the load, read as 0,")
                                                 : "load " + Quoted(verdict.contestantLoad.View());
      return {std::move(place), contestant + " against the jury's " + jury + ", difference " + apart.value +
                                    " over the tolerance " + apart.bound};
    }
    case Check::OutputEnds:
      if (verdict.hourCount <= 0) {
        return {"line " + Number(verdict.outputLine) +
                    (reader == Reader::Judge ? ", in a test of no hours" : ", where the output should end"),
                DescribedExtraText(verdict.extraText)};
      }
      return {"line " + Number(verdict.outputLine) + ", after the last hour" +
                  (reader == Reader::Judge ? " (" + Number(verdict.hourCount) + ")" : std::string()),
              DescribedExtraText(verdict.extraText)};
  }
  return {{}, "rejected"};
}

TextView Reason(std::uint16_t code) {
  switch (code) {
    case CodeNoSuchFile: return "no such file";
    case CodeNoSuchDirectory: return "a directory on the path does not exist";
    case CodeTooManyFiles: return "too many open files";
    case CodeAccessDenied: return "access denied";
    case CodeDiskFull: return "disk full";
    case CodeDeviceFailure: return "device error";
    case CodeInvalidNumber: return "no valid number";
    default: return "system error";
  }
}

// The name of the file `failure` came from, and its role.
struct FailedFileName {
  TextView role;
  TextView name;
};

// The result views the characters behind `names` and owns none, so those must outlive it.
// FileNames has no field for the result file, which therefore gets a fixed name.
FailedFileName NameOf(FailedFile file, const FileNames& names) {
  switch (file) {
    case FailedFile::Input: return {"input", names.input};
    case FailedFile::Answer: return {"answer", names.answer};
    case FailedFile::Output: return {"output", names.output};
    case FailedFile::Result: break;
  }
  return {"result", "$RESULT$.TXT"};
}

// `before`, the quoted `name`, `after`. A file name may be as long as the
// command line allows: it is copied once, into a message of its final size.
std::string AroundName(TextView before, TextView name, TextView after) {
  std::string message;
  message.reserve(before.size() + QuotedLength(name) + after.size());
  Append(message, before);
  AppendQuoted(message, name);
  Append(message, after);
  return message;
}

Message OutputFaultMessage(OutputFault fault, const Failure& failure, TextView name, Reader reader) {
  switch (fault) {
    case OutputFault::NoNumber:
      return {OnLine(failure.hour, failure.line), Quoted(failure.token.View()) + " is no valid number"};
    case OutputFault::Overflow:
      return {OnLine(failure.hour, failure.line), "the loads are so far apart that their difference overflows"};
    case OutputFault::Missing: break;
  }
  if (reader == Reader::Team) return {{}, "the output file does not exist"};
  return {{}, AroundName("the output file ", name, " does not exist")};
}

// What is wrong with the jury's file, after the file's name and line.
std::string JuryFaultReason(const JuryFileFault& found) {
  const std::string ofHours = "hour " + Number(found.hour) + " of " + Number(found.hourCount);
  switch (found.fault) {
    case JuryFault::InputEnds: return "the file ends before its third number, the hour count";
    case JuryFault::NegativeHourCount: return "the hour count " + Quoted(found.token.View()) + " is negative";
    case JuryFault::AnswerEnds: return "the file ends before " + ofHours + " has both its values";
    case JuryFault::AnswerHourNumber: return "the line of " + ofHours + " is numbered " + Quoted(found.token.View());
    case JuryFault::NumberTooLong: {
      const bool integer = found.file == FailedFile::Input;
      return "a number of " + Number(found.numberLength) + " characters, longer than the " +
             Number(found.tokenLimit) + " that the task's reader takes for " +
             (integer ? "an integer" : "a real") + "; it begins " + Quoted(found.token.View());
    }
  }
  return "rejected";
}

// The file and line where the judgement stopped, for the judge: a token in
// the line of an hour (every file's but the input's) names that hour too.
std::string FileAndLine(std::int64_t line, std::int32_t hour, bool tokenOfAnHour) {
  std::string where = line > 0 ? " on line " + Number(line) : std::string();
  if (tokenOfAnHour && hour > 0) where += " (hour " + Number(hour) + ")";
  return where;
}

// A file of the jury's is no place in the output: its name and line are
// part of the text.
Message JuryFaultMessage(const JuryFileFault& found, const FileNames& names, Reader reader) {
  if (reader == Reader::Team) return {{}, "the jury's files cannot be judged"};
  const FailedFileName file = NameOf(found.file, names);
  const std::string where = FileAndLine(found.line, found.hour, found.fault == JuryFault::NumberTooLong);
  return {{}, AroundName("the " + ToString(file.role) + " file ", file.name, where + ": " + JuryFaultReason(found))};
}

Message FailureMessage(const Failure& failure, const FileNames& names, Reader reader) {
  const FailedFileName file = NameOf(failure.file, names);
  if (const Optional<OutputFault> fault = OutputFaultOf(failure)) {
    return OutputFaultMessage(*fault, failure, file.name, reader);
  }
  if (reader == Reader::Team) return {{}, "the jury's files cannot be judged"};
  const bool noNumber = failure.code == CodeInvalidNumber;
  const std::string where = FileAndLine(failure.line, failure.hour, noNumber);
  const std::string reason = noNumber ? Quoted(failure.token.View()) + " is no valid number"
                                      : ToString(Reason(failure.code)) + " (code " + Number(failure.code) + ")";
  return {{}, AroundName("the " + ToString(file.role) + " file ", file.name, where + ": " + reason)};
}

Message MessageFor(const Outcome& outcome, const FileNames& names, Reader reader) {
  if (const auto* failure = GetIf<Failure>(&outcome)) return FailureMessage(*failure, names, reader);
  if (const auto* fault = GetIf<JuryFileFault>(&outcome)) return JuryFaultMessage(*fault, names, reader);
  if (const auto* accepted = GetIf<Accepted>(&outcome)) return AcceptedMessage(*accepted, reader);
  return RejectionMessage(Get<Rejected>(outcome), reader);
}

}  // namespace

namespace {

// Calls `plain` with each character shown as it is and `hex` with each byte
// shown in hex, in order. A character shows as it is where the table of shown
// characters says so and it is not the quoting backtick; a combining mark only
// behind a character that it is drawn on, never at the start, behind the
// blank or behind a byte in hex, where it would sit on the backtick, on
// nothing, or on a digit of the hex. Everything else, and every byte that
// starts no UTF-8 character, is in hex.
template <typename Plain, typename Hex>
void ForEachPiece(TextView bytes, Plain plain, Hex hex) {
  bool behindBase = false;
  while (!bytes.empty()) {
    const Utf8Character character = FirstCharacter(bytes);
    const ShownAs shown = character.length == 0 || character.code == '`' ? ShownAs::Hex : ShownAsOf(character.code);
    if (shown == ShownAs::Base || (shown == ShownAs::Mark && behindBase)) {
      plain(bytes.substr(0, character.length));
      bytes.remove_prefix(character.length);
      behindBase = character.code != ' ';
    } else {
      // The bytes that follow the first are no character's start, and go in
      // hex one by one too.
      hex(static_cast<unsigned char>(bytes[0]));
      bytes.remove_prefix(1);
      behindBase = false;
    }
  }
}

}  // namespace

std::size_t QuotedLength(TextView bytes) {
  std::size_t length = 2;
  ForEachPiece(
      bytes, [&length](TextView piece) { length += piece.size(); }, [&length](unsigned char) { length += 4; });
  return length;
}

void AppendQuoted(std::string& text, TextView bytes) {
  text.reserve(text.size() + QuotedLength(bytes));
  text += '`';
  ForEachPiece(
      bytes, [&text](TextView piece) { Append(text, piece); },
      [&text](unsigned char value) { AppendByteInHex(text, value); });
  text += '`';
}

void AppendByteInHex(std::string& text, unsigned char value) {
  constexpr char HexDigits[] = "0123456789ABCDEF";
  text += "\\x";
  text += HexDigits[value >> 4];
  text += HexDigits[value & 0xF];
}

std::string Quoted(TextView bytes) {
  std::string text;
  AppendQuoted(text, bytes);
  return text;
}

std::string IgnoredFlagsNote(Span<const TextView> words) {
  std::string flags;
  for (const TextView word : words) {
    if (!flags.empty()) flags += ' ';
    Append(flags, word);
  }
  return "the validator flags " + Quoted(flags) + " are ignored: the task's own rule applies, each load within " +
         Tolerance() + " of the jury's";
}

Message DescribeForJudge(const Outcome& outcome, const FileNames& names) {
  return MessageFor(outcome, names, Reader::Judge);
}

Messages DescribeForJudgeAndTeam(const Outcome& outcome, const FileNames& names) {
  return {MessageFor(outcome, names, Reader::Judge), MessageFor(outcome, {}, Reader::Team)};
}

}  // namespace protocols
}  // namespace kit
