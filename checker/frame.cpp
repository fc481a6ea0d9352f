#include "frame.h"

#include <new>

#include "arguments.h"
#include "file_binding.h"
#include "host_codes.h"
#include "io_error.h"
#include "messages.h"
#include "optional.h"
#include "program_end.h"
#include "startup.h"
#include "statement_end.h"
#include "text_writer.h"

namespace kit {
namespace checker {

using kit::host::CodeNoSuchDirectory;
using kit::host::CodeNoSuchFile;
using kit::runtime::Argument;
using kit::runtime::EndStatement;
using kit::runtime::ErrorPlace;
using kit::runtime::FileBinding;
using kit::runtime::PendingCodeGuard;
using kit::runtime::SourceUnit;
using kit::runtime::StatementFailure;
using kit::text::TextWriter;
using kit::program::EndProgram;
using kit::program::RunTimeError;
using kit::program::TakeCommandLine;
using kit::judgement::Accepted;
using kit::judgement::Failure;
using kit::judgement::Judgement;
using kit::judgement::Outcome;
using kit::judgement::Rejected;

namespace {

constexpr SourceUnit Unit{0x0011};
// The memory of a long command line: its copy and the four words, then the
// three files' names and the blocks their readers read into.
constexpr ErrorPlace ArgumentsTaken = Unit.At(0x0013);
constexpr ErrorPlace JudgementPrepared = Unit.At(0x0017);
constexpr ErrorPlace ResultCreated = Unit.At(0x001D);
constexpr ErrorPlace ScoreWritten = Unit.At(0x0025);
constexpr ErrorPlace MessageWritten = Unit.At(0x0028);
constexpr ErrorPlace ResultClosed = Unit.At(0x002A);

constexpr char ResultFileName[] = "$RESULT$.TXT";

// The old programs' code for memory that the heap could not give.
constexpr std::uint16_t CodeHeapOverflow = 203;

// No verdict of an earlier run may outlive this one. The old result file is
// deleted; where the system keeps it (a working directory the checker may
// not change) but lets it be written, it is emptied instead, which cannot
// make a file where none was, since its deletion failed for another reason
// than its absence. Where it can be neither, it stays, and then the new
// verdict cannot be written over it either. No refusal here is a failure.
void RemoveOldVerdict() {
  const PendingCodeGuard guard;
  FileBinding result(ResultFileName);
  result.Delete();
  const std::uint16_t refused = guard.Arisen();
  if (refused == 0 || refused == CodeNoSuchFile || refused == CodeNoSuchDirectory) return;
  result.CreateForWriting();
  if (result.IsOpen()) result.Close();
}

// The verdict's score line and message line; the failure of the statement
// that failed on the way, or none.
Optional<StatementFailure> WriteResultFile(const Outcome& verdict, const CheckerArguments& arguments) {
  const Rejected* rejected = GetIf<Rejected>(&verdict);
  // A writer left open by a failure below is never closed: its pending bytes
  // are lost, as they are when a run-time error ends a program.
  TextWriter result(ResultFileName);
  result.Open();
  if (auto failed = EndStatement(ResultCreated)) return failed;
  if (rejected == nullptr) {
    result.WriteString(arguments.score);
  } else {
    result.WriteInteger(0);
  }
  result.EndWriteLine();
  if (auto failed = EndStatement(ScoreWritten)) return failed;
  result.WriteString(rejected == nullptr ? TextView{} : MessageOf(rejected->check));
  result.EndWriteLine();
  if (auto failed = EndStatement(MessageWritten)) return failed;
  result.Close();
  return EndStatement(ResultClosed);
}

}  // namespace

CheckerArguments StartFrame(int argc, const char* const* argv) {
  RemoveOldVerdict();
  try {
    TakeCommandLine(argc, argv);
    return {ToString(Argument(1)), ToString(Argument(2)), ToString(Argument(3)), ToString(Argument(4))};
  } catch (const std::bad_alloc&) {
    RunTimeError(CodeHeapOverflow, ArgumentsTaken);
  }
}

std::unique_ptr<Judgement> PrepareJudgement(const CheckerArguments& arguments) {
  try {
    // The files are read as the old programs read them, which ReaderOptions'
    // defaults are.
    return std::unique_ptr<Judgement>(
        new Judgement(arguments.input, arguments.answer, arguments.output, kit::text::ReaderOptions{}));
  } catch (const std::bad_alloc&) {
    RunTimeError(CodeHeapOverflow, JudgementPrepared);
  }
}

CheckerEnd WriteVerdict(const Outcome& outcome, const CheckerArguments& arguments) {
  if (!HoldsAlternative<Accepted>(outcome) && !HoldsAlternative<Rejected>(outcome)) return {outcome, NoValue};
  return {outcome, WriteResultFile(outcome, arguments)};
}

void EndChecker(const CheckerEnd& end) {
  if (end.resultFileFailure) EndProgram(end.resultFileFailure);
  const Failure* failure = GetIf<Failure>(&end.outcome);
  EndProgram(failure == nullptr ? NoValue : Optional<StatementFailure>(*failure));
}

}  // namespace checker
}  // namespace kit
