/*
 * Runs one judging whose ruling is reported as the exit status and whose message is left in a
 * file. The arguments are checked first, then the output on standard input is judged, then the
 * message file is written, and only after that is the ruling turned into a status.
 */
#include <string>

#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "protocols.h"

namespace {

constexpr std::string_view Usage =
    "usage: checker-clics <input> <answer> <feedback-dir> [ignored...] < output\n"
    "Judges the output on standard input against the answer, letting an LF alone end a line.\n"
    "Exit status: 42 accepted, 43 rejected, 1 judge failure.\n"
    "The message goes to <feedback-dir>/judgemessage.txt, and for a judge failure to\n"
    "standard error as well.\n";

constexpr int AcceptedStatus = 42;
constexpr int RejectedStatus = 43;
constexpr int FailStatus = 1;

// `directory` must not be empty, as back() needs a last character; the NoneEmpty check on the
// first three arguments comes before the call. Both "out" and "out/" give "out/judgemessage.txt".
std::string MessageFileIn(std::string_view directory) {
  std::string path(directory);
  if (path.back() != '/') path += '/';
  return path + "judgemessage.txt";
}

}  // namespace

int RunClicsProtocol(std::span<const std::string_view> arguments) {
  if (AnsweredHelpOrVersion(arguments, "checker-clics", Usage)) return 0;
  if (arguments.size() < 3 || !NoneEmpty(arguments.first(3))) {
    ComplainOfUsage(Usage);
    return FailStatus;
  }
  // The output comes on standard input, which the empty name reads.
  const Judged judged = JudgeFiles({arguments[0], arguments[1], {}}, {arguments[0], arguments[1], "standard input"});
  const std::string message = judged.message + "\n";
  const std::string messageFile = MessageFileIn(arguments[2]);
  // A message file that cannot be written outranks the ruling: even an accepted output then ends
  // with status 1.
  const std::uint16_t code = WriteWholeFile(messageFile, message);
  if (code != 0) {
    (void)WriteAll(StandardErrorHandle, message + "judge failure: cannot write " + Quoted(messageFile) + " (code " +
                                            std::to_string(code) + ")\n");
    return FailStatus;
  }
  switch (judged.ruling) {
    case Ruling::Accepted: return AcceptedStatus;
    case Ruling::WrongAnswer:
    case Ruling::PresentationError: return RejectedStatus;
    case Ruling::JudgeFailure: break;
  }
  (void)WriteAll(StandardErrorHandle, message);
  return FailStatus;
}
