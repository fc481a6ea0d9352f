#include "frame.h"

#include <optional>

#include "arguments.h"
#include "file_binding.h"
#include "io_error.h"
#include "messages.h"
#include "program_end.h"
#include "text_writer.h"

namespace {

constexpr SourceUnit Unit{0x0011};
constexpr ErrorPlace ResultCreated = Unit.At(0x001D);
constexpr ErrorPlace ScoreWritten = Unit.At(0x0025);
constexpr ErrorPlace MessageWritten = Unit.At(0x0028);
constexpr ErrorPlace ResultClosed = Unit.At(0x002A);

constexpr std::string_view ResultFileName = "$RESULT$.TXT";

std::optional<Failure> Checked(ErrorPlace place) {
  if (IoErrorCode == 0) return std::nullopt;
  Failure failure;
  failure.code = TakeIoErrorCode();
  failure.place = place;
  failure.file = FailedFile::Result;
  return failure;
}

}  // namespace

std::string InputFileName;
std::string AnswerFileName;
std::string OutputFileName;

void StartFrame() {
  InputFileName = Argument(1);
  AnswerFileName = Argument(2);
  OutputFileName = Argument(3);
  FileBinding(ResultFileName).Delete();
  (void)TakeIoErrorCode();
}

Outcome WriteVerdict(const Outcome& outcome) {
  if (!outcome.IsVerdict()) return outcome;
  const Verdict& verdict = outcome.GetVerdict();
  // A writer left open by a failure below is never closed: its pending bytes
  // are lost, as they are when a run-time error ends a program.
  TextWriter result(ResultFileName);
  result.Open();
  if (auto failure = Checked(ResultCreated)) return *failure;
  if (verdict.accepted) {
    // The score is copied, never parsed: test systems pass any text here.
    result.WriteString(Argument(4));
  } else {
    result.WriteInteger(0);
  }
  result.EndWriteLine();
  if (auto failure = Checked(ScoreWritten)) return *failure;
  result.WriteString(verdict.accepted ? std::string_view{} : MessageOf(verdict.rejection));
  result.EndWriteLine();
  if (auto failure = Checked(MessageWritten)) return *failure;
  result.Close();
  if (auto failure = Checked(ResultClosed)) return *failure;
  return outcome;
}

void EndChecker(const Outcome& outcome) {
  if (outcome.IsVerdict()) Stop(0);
  RunTimeError(outcome.GetFailure().code, outcome.GetFailure().place);
}
