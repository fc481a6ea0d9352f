#include "describe.h"

#include <charconv>
#include <optional>

#include "extended_to_double.h"
#include "host_codes.h"
#include "load_comparison.h"
#include "ruling.h"

namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string AcceptedMessage(const Accepted& verdict) {
  if (verdict.hourCount <= 0) return "accepted: no hours to judge, and nothing but blanks in the output";
  return "accepted: all " + Number(verdict.hourCount) + " hours, every load within " +
         ShortestDecimal(LoadTolerance) + " of the jury's";
}

std::string OnLine(const Rejected& verdict) {
  return "hour " + Number(verdict.hour) + " on line " + Number(verdict.outputLine);
}

std::string RejectionMessage(const Rejected& verdict) {
  switch (verdict.check) {
    case Check::LineEnds: {
      const std::string_view extra = verdict.extraText.View();
      return "extra text " + (extra.empty() ? std::string() : Quoted(extra) + " ") + "after the load on line " +
             Number(verdict.outputLine) + " (hour " + Number(verdict.hour) + ")";
    }
    case Check::HourNumber:
      if (verdict.contestantHour.View().empty()) {
        return "the output ends after hour " + Number(verdict.hour - 1) + " of " + Number(verdict.hourCount);
      }
      return OnLine(verdict) + " is numbered " + Quoted(verdict.contestantHour.View());
    case Check::Load: {
      const std::string jury =
          verdict.juryLoad.View().empty() ? std::string("0 (the answer has no load for it)") : Quoted(verdict.juryLoad.View());
      return OnLine(verdict) + ": load " + Quoted(verdict.contestantLoad.View()) + " against the jury's " + jury +
             ", difference " + ShortestDecimal(verdict.difference) + " over the tolerance " +
             ShortestDecimal(LoadTolerance);
    }
    case Check::OutputEnds: {
      const std::string_view extra = verdict.extraText.View();
      return "extra text " + (extra.empty() ? std::string() : Quoted(extra) + " ") + "on line " +
             Number(verdict.outputLine) + ", after the last hour (" + Number(verdict.hourCount) + ")";
    }
  }
  return "rejected";
}

std::string_view Reason(std::uint16_t code) {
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
  std::string_view role;
  std::string_view name;
};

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
// command line allows: it is copied once, into a message given its whole
// size, and room for a line end, at the start.
std::string AroundName(std::string_view before, std::string_view name, std::string_view after) {
  std::string message;
  message.reserve(before.size() + QuotedLength(name) + after.size() + 1);
  message += before;
  AppendQuoted(message, name);
  message += after;
  return message;
}

std::string OutputFaultMessage(OutputFault fault, const Failure& failure, std::string_view name,
                               const std::string& where) {
  switch (fault) {
    case OutputFault::NoNumber: return Quoted(failure.token.View()) + where + " of the output is no valid number";
    case OutputFault::Overflow:
      return "the load" + where + " of the output is so far from the jury's that their difference overflows";
    case OutputFault::Missing: break;
  }
  return AroundName("the output file ", name, " does not exist");
}

// What is wrong with the jury's file, after the file's name and line.
std::string JuryFaultReason(const Failure& failure) {
  const std::string ofHours = "hour " + Number(failure.hour) + " of " + Number(failure.hourCount);
  switch (failure.juryFault) {
    case JuryFault::InputEnds: return "the file ends before its third number, the hour count";
    case JuryFault::NegativeHourCount: return "the hour count " + Quoted(failure.token.View()) + " is negative";
    case JuryFault::AnswerEnds: return "the file ends before " + ofHours + " has both its values";
    case JuryFault::AnswerHourNumber:
      return "the line of " + ofHours + " is numbered " + Quoted(failure.token.View());
    case JuryFault::None: break;
  }
  return "rejected";
}

std::string FailureMessage(const Failure& failure, const FileNames& names) {
  const FailedFileName file = NameOf(failure.file, names);
  std::string where = failure.line > 0 ? " on line " + Number(failure.line) : std::string();
  // A token that is no number stands in the line of an hour, except in the
  // input file.
  if (failure.code == CodeInvalidNumber && failure.hour > 0) where += " (hour " + Number(failure.hour) + ")";
  if (const std::optional<OutputFault> fault = OutputFaultOf(failure)) {
    return OutputFaultMessage(*fault, failure, file.name, where);
  }
  std::string reason;
  if (failure.juryFault != JuryFault::None) {
    reason = JuryFaultReason(failure);
  } else if (failure.code == CodeInvalidNumber) {
    reason = Quoted(failure.token.View()) + " is no valid number";
  } else {
    reason = std::string(Reason(failure.code)) + " (code " + Number(failure.code) + ")";
  }
  return AroundName("judge failure: the " + std::string(file.role) + " file ", file.name, where + ": " + reason);
}

}  // namespace

namespace {

bool ShownAsItIs(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x20 && value < 0x7F && byte != '`' && byte != '\\';
}

}  // namespace

std::size_t QuotedLength(std::string_view bytes) {
  std::size_t length = 2;
  for (const char byte : bytes) length += ShownAsItIs(byte) ? 1u : 4u;
  return length;
}

void AppendQuoted(std::string& text, std::string_view bytes) {
  constexpr char HexDigits[] = "0123456789ABCDEF";
  text.reserve(text.size() + QuotedLength(bytes));
  text += '`';
  for (const char byte : bytes) {
    if (ShownAsItIs(byte)) {
      text += byte;
    } else {
      const auto value = static_cast<unsigned char>(byte);
      text += "\\x";
      text += HexDigits[value >> 4];
      text += HexDigits[value & 0xF];
    }
  }
  text += '`';
}

std::string Quoted(std::string_view bytes) {
  std::string text;
  AppendQuoted(text, bytes);
  return text;
}

std::string ShortestDecimal(Extended value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, ExtendedToDouble(value));
  return std::string(digits, result.ptr);
}

std::string IgnoredFlagsNote(std::span<const std::string_view> words) {
  std::string flags;
  for (const std::string_view word : words) {
    if (!flags.empty()) flags += ' ';
    flags += word;
  }
  return "the validator flags " + Quoted(flags) + " are ignored: the task's own rule applies, each load within " +
         ShortestDecimal(LoadTolerance) + " of the jury's";
}

std::string Describe(const Outcome& outcome, const FileNames& names) {
  if (const auto* accepted = std::get_if<Accepted>(&outcome)) return AcceptedMessage(*accepted);
  if (const auto* rejected = std::get_if<Rejected>(&outcome)) return RejectionMessage(*rejected);
  return FailureMessage(std::get<Failure>(outcome), names);
}
