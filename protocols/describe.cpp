#include "describe.h"

#include <charconv>
#include <cstdio>

#include "extended_to_double.h"
#include "host_codes.h"
#include "load_comparison.h"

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

std::string FailureMessage(const Failure& failure, const FileNames& names) {
  std::string_view role = "result";
  std::string_view name = "$RESULT$.TXT";
  switch (failure.file) {
    case FailedFile::Input:
      role = "input";
      name = names.input;
      break;
    case FailedFile::Answer:
      role = "answer";
      name = names.answer;
      break;
    case FailedFile::Output:
      role = "output";
      name = names.output;
      break;
    case FailedFile::Result: break;
  }
  const std::string where = failure.line > 0 ? " on line " + Number(failure.line) : std::string();
  if (failure.file == FailedFile::Output) {
    if (failure.code == CodeInvalidNumber) {
      return Quoted(failure.token.View()) + where + " of the output is no valid number";
    }
    if (failure.code == CodeFloatingOverflow || failure.code == CodeInvalidOperation) {
      return "the load" + where + " of the output is so far from the jury's that their difference overflows";
    }
    if (failure.code == CodeNoSuchFile) return "the output file " + Quoted(name) + " does not exist";
  }
  std::string message = "judge failure: the " + std::string(role) + " file " + Quoted(name) + where + ": ";
  if (failure.code == CodeInvalidNumber) return message + Quoted(failure.token.View()) + " is no valid number";
  return message + std::string(Reason(failure.code)) + " (code " + Number(failure.code) + ")";
}

}  // namespace

std::string Quoted(std::string_view bytes) {
  std::string text = "`";
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x20 && value < 0x7F && byte != '`' && byte != '\\') {
      text += byte;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
      text += escaped;
    }
  }
  return text + "`";
}

std::string ShortestDecimal(Extended value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, ExtendedToDouble(value));
  return std::string(digits, result.ptr);
}

std::string Describe(const Outcome& outcome, const FileNames& names) {
  if (const auto* accepted = std::get_if<Accepted>(&outcome)) return AcceptedMessage(*accepted);
  if (const auto* rejected = std::get_if<Rejected>(&outcome)) return RejectionMessage(*rejected);
  return FailureMessage(std::get<Failure>(outcome), names);
}
