/*
 * Judges one output and reports the ruling as a score on standard output and a fixed word on
 * standard error, with exit status 0 whether the output was right or wrong. Status 1 is left for a
 * bad call, a judge failure or a score that could not be written.
 */
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "protocols.h"

namespace {

constexpr std::string_view Usage =
    "usage: checker-cms <input> <answer> <output>\n"
    "Judges the output (third) against the answer (second), letting an LF alone end a line.\n"
    "Standard output: 1.0 or 0.0; standard error: translate:success or translate:wrong.\n"
    "A judge failure exits with status 1 and its message on standard error.\n";

constexpr int FailStatus = 1;

}  // namespace

int RunCmsProtocol(std::span<const std::string_view> arguments) {
  if (AnsweredHelpOrVersion(arguments, "checker-cms", Usage)) return 0;
  if (arguments.size() != 3 || !NoneEmpty(arguments)) {
    ComplainOfUsage(Usage);
    return FailStatus;
  }
  const FileNames files{arguments[0], arguments[1], arguments[2]};
  const Judged judged = JudgeFiles(files, files);
  if (judged.ruling == Ruling::JudgeFailure) {
    (void)WriteAll(StandardErrorHandle, judged.message + "\n");
    return FailStatus;
  }
  // Contestants see standard error, so it carries no jury data.
  const bool accepted = judged.ruling == Ruling::Accepted;
  // The score goes out first because the run fails without it, while a lost word on standard error
  // leaves the status at 0.
  if (!WriteAll(StandardOutputHandle, accepted ? "1.0\n" : "0.0\n")) return FailStatus;
  (void)WriteAll(StandardErrorHandle, accepted ? "translate:success\n" : "translate:wrong\n");
  return 0;
}
