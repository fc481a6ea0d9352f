#pragma once
// The judgement of one contestant's output for one test. The output must
// hold, for each hour 1 to N (N the third integer of the input file), the
// hour's number and a load within LoadTolerance of the jury's, with nothing
// else on its line, and nothing but blanks after the last hour's line.
//
// Run reads the three files and returns the outcome; it never ends the
// process. The files are opened and closed in one fixed order: the input
// file is opened, read and closed first; then the answer and the output are
// opened and read in step, the answer's line first in every hour, so that the
// same files give the same first fault. After an acceptance both are closed
// before Run returns; after a rejection or a failure whatever is still open
// stays open until the judgement ends, so that a caller that reports the
// outcome meanwhile does so with exactly those files open.

#include <cstdint>

#include "deferred_real.h"
#include "expected_token.h"
#include "hour_range.h"
#include "optional.h"
#include "outcome.h"
#include "short_decimal.h"
#include "statement_end.h"
#include "text_reader.h"
#include "text_view.h"
#include "variant.h"

namespace kit {
namespace judgement {

class HourText;
struct LoadComparison;

// Whether a rejection at Check::LineEnds or Check::OutputEnds reads on to
// keep the text that stands there: a message that names it needs it, and the
// legacy checker never made that read.
enum class ExtraText : std::uint8_t { Unread, Kept };

// Whether the jury's files are checked where the judgement reaches them: an
// input with fewer than three numbers or a negative hour count, a number
// longer than the reader takes (32 bytes in the input, 64 in the answer), an
// answer that ends before the hour being judged has both its values, and an
// answer line numbered with another hour are then faults of that file
// (JuryFileFault), found in the fixed order of the reads, each the moment its
// values are read. Unchecked, a value read at the end of a file is 0, a long
// number is read as its first bytes and the jury's hour is never looked at,
// as the legacy checker has it. Checking makes no read of its own: up to the
// fault, both make the same reads (a look at the byte behind a number that
// fills its limit reads only what the next read would).
enum class JuryFiles : std::uint8_t { Unchecked, Checked };

// The first step of every judgement, which a program may also take alone:
// opens `input`, reads its first three integers and the rest of their line
// in one statement, and closes it again. Gives the third integer, the hour
// count, or the failure that ends the judgement there; with JuryFiles::Checked
// an input that ends before the count, and a negative count, are faults of
// the input file. After a failure or a fault the reader may still be open,
// for its owner to close with CloseLeftOpen.
using HourCountResult = Variant<std::int32_t, Failure, JuryFileFault>;
HourCountResult ReadHourCount(text::TextReader& input, JuryFiles juryFiles);

// Closes `reader` where a decided outcome left it open. The outcome is
// decided, so a failure to close changes nothing: the pending error code is
// as it was before.
void CloseLeftOpen(text::TextReader& reader);

class Judgement {
 public:
  // Binds the three files; touches none of them. The empty name stands for
  // standard input.
  Judgement(TextView inputName, TextView answerName, TextView outputName,
            const text::ReaderOptions& reading, ExtraText extraText = ExtraText::Unread,
            JuryFiles juryFiles = JuryFiles::Unchecked);
  // Closes whatever is still open; the pending error code is as it found it.
  ~Judgement();
  Judgement(const Judgement&) = delete;
  Judgement& operator=(const Judgement&) = delete;

  // The judgement is made once, in one pass over the files: a second call
  // would read on where the first stopped.
  Outcome Run();

 private:
  // What the full reads of an hour leave for its tests.
  struct HourValues;

  // The hours 1 to `hourCount`, then the output's end, on the answer and the
  // output opened here. Each hour that its common lines do not settle is
  // judged in three steps, each of which may end the judgement; the steps
  // are inline, so that the compiler may join them into the loop again, and
  // what a step ends with is built out of line.
  Outcome CheckHours(std::int32_t hourCount);
  // The hours of `hours` (of `hourCount`) judged one at a time, each that
  // its common lines do not settle in the three steps: none, or the outcome
  // that one of them ends the judgement with.
  Optional<Outcome> CheckHoursOneByOne(HourRange hours, std::int32_t hourCount, HourText& hourText);
  // The answer's line of the hour `at`, read to its end with the jury's
  // checks, each made the moment its value is read: the jury's load.
  inline Optional<Outcome> ReadAnswerLine(const JudgedHours& at, const text::ExpectedToken& hourToken,
                                          text::DeferredReal& juryLoad);
  // The fault of the answer's hour number, read as `juryHour` where it is
  // not the hour's plain text: none, or the end of the answer, a number
  // longer than the reader takes, or another hour.
  Optional<JuryFileFault> FaultOfAnswerHour(const JudgedHours& at, const text::DeferredReal& juryHour);
  // The output's line of the hour `at`, unless the reader took it whole as a
  // common line (`commonDigits`): its hour and its load, then its end
  // sought, which a rejection at Check::LineEnds comes from.
  inline Optional<Outcome> ReadOutputLine(const JudgedHours& at, HourText& hourText,
                                          Optional<text::DecimalLanes> commonDigits, HourValues& values);
  // The hour test and the load test in the legacy checker's order: the load
  // tested first, then the output's line end read, then the hour reported
  // before the load.
  inline Optional<Outcome> TestHourAndLoad(const JudgedHours& at, HourText& hourText, const HourValues& values);
  // What an hour that fails a test comes to: the hour's rejection before
  // the load's, and the subtraction's fault before the load's rejection.
  Outcome OutcomeOfFailedHour(const JudgedHours& at, HourText& hourText, const HourValues& values,
                              const LoadComparison& load, std::int64_t line) const;
  // After the last hour: nothing but blanks left in the output, and both
  // files closed.
  Outcome CheckOutputEnd(std::int32_t hourCount);
  // A rejection within the hour `at`, naming the output's `line`, with the
  // texts of the hour's values: the loads' from their readers, which keep
  // the last token of each file.
  Rejected RejectedInHour(Check check, const JudgedHours& at, std::int64_t line, TextView contestantHour) const;
  // With ExtraText::Kept, the token that stands where the output should end
  // a line or itself (at most 64 bytes; empty when it cannot be read).
  text::TokenBytes ExtraTextOfOutput();

  text::TextReader input_;
  text::TextReader answer_;
  text::TextReader output_;
  ExtraText extraText_;
  JuryFiles juryFiles_;
  bool batches_;
};

// One judgement made whole, for a caller that needs nothing of it but the
// outcome: the files bound, judged and left closed in one call, so that the
// judgement is one step of the caller's run.
Outcome Judge(TextView inputName, TextView answerName, TextView outputName, const text::ReaderOptions& reading,
              ExtraText extraText, JuryFiles juryFiles);

}  // namespace judgement
}  // namespace kit
