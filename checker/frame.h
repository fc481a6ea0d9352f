#pragma once
// The checker's contract with the test system that starts it as
//   checker <input> <answer> <output> <score>
// The verdict goes only to $RESULT$.TXT in the working directory: the score
// line (the fourth argument byte for byte on acceptance, "0" on rejection) and
// the message line. Exit status 0 means a verdict was written; any other
// status is a run-time error, and then no verdict of this run or an earlier
// one is in the result file wherever the system lets the checker delete or
// empty it, because the start-up does so before any input file is opened.

#include <memory>
#include <string>

#include "judgement.h"
#include "optional.h"
#include "outcome.h"
#include "statement_end.h"

namespace kit {
namespace checker {

// The checker's four arguments, the words of its command line.
struct CheckerArguments {
  std::string input;
  std::string answer;
  std::string output;
  std::string score;  // copied to the result file on acceptance, never parsed
};

// Deletes an old result file, or empties one that the system keeps but lets
// be written; a missing one, or one that can be neither deleted nor written,
// is no failure. Then takes the arguments from the command line (from
// `argv` where the host gives no command line of its own). The old verdict
// goes first, since it takes no memory and the copies of a long command line
// do: where they cannot be had, the checker ends by the run-time error of a
// heap overflow, 203, at 0011:0013, and no older verdict is left.
CheckerArguments StartFrame(int argc, const char* const* argv);

// The judgement of the arguments' three files as the old programs read them,
// or, where the memory for its readers cannot be had, the run-time error 203
// at 0011:0017. Alive until the process ends, so that a rejection's files
// are still open while its verdict is written, as they always were.
std::unique_ptr<judgement::Judgement> PrepareJudgement(const CheckerArguments& arguments);

// What the checker ends with: the judgement's outcome, and for a verdict the
// failure that writing it met, if any. That failure is the frame's own, since
// only this frame writes a result file and no judgement knows of one.
struct CheckerEnd {
  judgement::Outcome outcome;
  // The statement that failed while the result file was written: the file
  // then exists, empty or incomplete, or not at all when it could not be
  // created.
  Optional<runtime::StatementFailure> resultFileFailure;
};

// For a verdict: writes the result file. An outcome that is no verdict
// writes nothing.
CheckerEnd WriteVerdict(const judgement::Outcome& outcome, const CheckerArguments& arguments);

// Ends the checker: exit status 0 after a verdict written, the run-time error
// of a failure otherwise, the judgement's or the result file's. The legacy
// judgement reads the jury's files unchecked and so gives no fault of
// theirs. Files still open stay open until the process is gone.
[[noreturn]] void EndChecker(const CheckerEnd& end);

}  // namespace checker
}  // namespace kit
