/*
 * Turns a testlib-style command line into one judgement and reports it three ways: a message on
 * standard error, an optional report file, and the exit status. Arguments are checked before any
 * file is judged, and the ruling then selects both the status and the outcome name in the XML
 * report. A bad command line or a failed report write ends with the judge failure status.
 */
#include <string>

#include "host_codes.h"
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "protocols.h"

namespace {

constexpr std::string_view Usage =
    "usage: checker-testlib <input> <output> <answer> [<report-file> [-appes]]\n"
    "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
    "Exit status: 0 accepted, 1 wrong answer, 2 presentation error, 3 judge failure.\n"
    "The message goes to standard error, and to the report file if one is given;\n"
    "with -appes it is written there as XML.\n";

constexpr int FailStatus = 3;

int StatusOf(Ruling ruling) {
  switch (ruling) {
    case Ruling::Accepted: return 0;
    case Ruling::WrongAnswer: return 1;
    case Ruling::PresentationError: return 2;
    case Ruling::JudgeFailure: return FailStatus;
  }
  // Reached only by a value outside the four rulings, which must not pass as an acceptance.
  return FailStatus;
}

std::string_view OutcomeName(Ruling ruling) {
  switch (ruling) {
    case Ruling::Accepted: return "accepted";
    case Ruling::WrongAnswer: return "wrong-answer";
    case Ruling::PresentationError: return "presentation-error";
    case Ruling::JudgeFailure: return "fail";
  }
  return "fail";
}

// Works byte by byte, so "a<b" becomes "a&lt;b" and an ampersand already in the text is escaped
// again.
std::string EscapedForXml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

int RunTestlibProtocol(std::span<const std::string_view> arguments) {
  if (AnsweredHelpOrVersion(arguments, "checker-testlib", Usage)) return 0;
  const std::size_t count = arguments.size();
  const bool appes = count == 5 && arguments[4] == "-appes";
  // The count test comes first so that first() never asks for more arguments than exist. With four
  // arguments, "-appes" in last place is taken as the report name.
  if ((count < 3 || count > 5) || (count == 5 && !appes) || !NoneEmpty(arguments.first(count == 3 ? 3 : 4))) {
    ComplainOfUsage(Usage);
    return FailStatus;
  }
  // The command line gives the output before the answer, so the last two are swapped here.
  const FileNames files{arguments[0], arguments[2], arguments[1]};
  const Judged judged = JudgeFiles(files, files);
  (void)WriteAll(StandardErrorHandle, judged.message + "\n");
  if (count >= 4) {
    const std::string report = appes ? "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"" +
                                           std::string(OutcomeName(judged.ruling)) + "\">" +
                                           EscapedForXml(judged.message) + "</result>"
                                     : judged.message + "\n";
    const std::uint16_t code = WriteWholeFile(std::string(arguments[3]), report);
    if (code != 0) {
      (void)WriteAll(StandardErrorHandle, "judge failure: cannot write the report file " + Quoted(arguments[3]) +
                                              " (code " + std::to_string(code) + ")\n");
      // Replaces the ruling's status: an accepted output ends with 3, not 0, when its report
      // cannot be written.
      return FailStatus;
    }
  }
  return StatusOf(judged.ruling);
}
