/*
 * Judges one output and reports the ruling as the exit status, with the judge's message on
 * standard error whatever the ruling is.
 */
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "protocols.h"

namespace {

constexpr std::string_view Usage =
    "usage: checker-ejudge <input> <output> <answer>\n"
    "Judges the output (second) against the answer (third), letting an LF alone end a line.\n"
    "Exit status: 0 accepted, 5 wrong answer, 4 presentation error, 6 judge failure.\n"
    "The message goes to standard error.\n";

constexpr int FailStatus = 6;

int StatusOf(Ruling ruling) {
  switch (ruling) {
    case Ruling::Accepted: return 0;
    case Ruling::WrongAnswer: return 5;
    case Ruling::PresentationError: return 4;
    case Ruling::JudgeFailure: return FailStatus;
  }
  // A value outside the four rulings counts as a judge failure, so it can never pass as accepted.
  return FailStatus;
}

}  // namespace

int RunEjudgeProtocol(std::span<const std::string_view> arguments) {
  if (AnsweredHelpOrVersion(arguments, "checker-ejudge", Usage)) return 0;
  if (arguments.size() != 3 || !NoneEmpty(arguments)) {
    ComplainOfUsage(Usage);
    return FailStatus;
  }
  // The command line gives the output before the answer, while FileNames holds the answer before
  // the output, hence the indices 0, 2, 1.
  const FileNames files{arguments[0], arguments[2], arguments[1]};
  const Judged judged = JudgeFiles(files, files);
  (void)WriteAll(StandardErrorHandle, judged.message + "\n");
  return StatusOf(judged.ruling);
}
