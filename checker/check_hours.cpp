// The hour-by-hour comparison. The places of its statements are those that
// the checker's run-time error lines have always named.

#include "deferred_real.h"
#include "io_error.h"
#include "judgement.h"
#include "load_comparison.h"

namespace {

constexpr SourceUnit Unit{0x0012};
constexpr ErrorPlace InputOpened = Unit.At(0x0014);
constexpr ErrorPlace HourCountRead = Unit.At(0x0019);
constexpr ErrorPlace InputClosed = Unit.At(0x001B);
constexpr ErrorPlace AnswerOpened = Unit.At(0x0021);
constexpr ErrorPlace OutputOpened = Unit.At(0x0024);
constexpr ErrorPlace AnswerLineRead = Unit.At(0x002A);
constexpr ErrorPlace OutputValuesRead = Unit.At(0x002F);
constexpr ErrorPlace OutputLineEndSought = Unit.At(0x0032);
constexpr ErrorPlace OutputLineEnded = Unit.At(0x0036);
constexpr ErrorPlace LoadsSubtracted = Unit.At(0x003A);
constexpr ErrorPlace OutputEndSought = Unit.At(0x003F);
constexpr ErrorPlace AnswerClosed = Unit.At(0x0043);
constexpr ErrorPlace OutputClosed = Unit.At(0x0045);

}  // namespace

std::optional<Failure> Judgement::ReadHourCount() {
  input_.Open();
  if (auto failure = Checked(InputOpened, FailedFile::Input)) return failure;
  (void)input_.ReadInteger();
  (void)input_.ReadInteger();
  hourCount_ = input_.ReadInteger();
  input_.EndReadLine();
  if (auto failure = Checked(HourCountRead, FailedFile::Input, &input_)) return failure;
  input_.Close();
  return Checked(InputClosed, FailedFile::Input);
}

Outcome Judgement::CheckHours() {
  answer_.Open();
  if (auto failure = Checked(AnswerOpened, FailedFile::Answer)) return *failure;
  output_.Open();
  if (auto failure = Checked(OutputOpened, FailedFile::Output)) return *failure;

  // The texts and values of a rejection are gathered only when one is made;
  // the output's reader still holds the hour's token beside the load's.
  const auto rejected = [&](Rejection rejection, std::int32_t hour, std::int64_t line) {
    Verdict verdict;
    verdict.rejection = rejection;
    verdict.hour = hour;
    verdict.hourCount = hourCount_;
    verdict.outputLine = line;
    verdict.contestantHour = TokenText(output_.PreviousToken());
    verdict.contestantLoad = TokenText(output_.LastToken());
    verdict.juryLoad = TokenText(answer_.LastToken());
    return verdict;
  };

  for (std::int32_t hour = 1; hour <= hourCount_; ++hour) {
    // The values are converted only where a test needs them; the jury's
    // hour number is never compared, so never converted.
    (void)answer_.ReadDeferredReal();
    const DeferredReal juryLoad = answer_.ReadDeferredReal();
    answer_.EndReadLine();
    if (auto failure = Checked(AnswerLineRead, FailedFile::Answer, &answer_)) return *failure;

    const DeferredReal contestantHour = output_.ReadDeferredReal();
    const DeferredReal contestantLoad = output_.ReadDeferredReal();
    if (auto failure = Checked(OutputValuesRead, FailedFile::Output, &output_)) return *failure;

    const bool lineEnds = output_.SeekEndOfLine();
    if (auto failure = Checked(OutputLineEndSought, FailedFile::Output, &output_)) return *failure;
    if (!lineEnds) return rejected(Rejection::ExtraDataOnLine, hour, output_.LineNumber());

    // Both tests are decided here, while the read position is still on the
    // hour's line, and reported in their old order after its end is read.
    const bool hourRight = contestantHour.Equals(static_cast<std::uint64_t>(hour));
    const LoadComparison load = CompareLoads(juryLoad, contestantLoad);
    const std::int64_t line = hourRight && load.withinTolerance ? 0 : output_.LineNumber();

    output_.EndReadLine();
    if (auto failure = Checked(OutputLineEnded, FailedFile::Output, &output_)) return *failure;
    if (!hourRight) return rejected(Rejection::WrongHourNumber, hour, line);
    if (load.fault != 0) return Failure{load.fault, LoadsSubtracted, FailedFile::Output, line, {}};
    if (!load.withinTolerance) {
      Verdict verdict = rejected(Rejection::WrongLoad, hour, line);
      verdict.contestantLoadValue = contestantLoad.Value();
      verdict.juryLoadValue = juryLoad.Value();
      verdict.difference = load.difference;
      return verdict;
    }
  }

  const bool onlyBlanksRemain = output_.SeekEndOfFile();
  if (auto failure = Checked(OutputEndSought, FailedFile::Output, &output_)) return *failure;
  if (!onlyBlanksRemain) {
    return rejected(Rejection::ExtraDataAfterLastHour, hourCount_ > 0 ? hourCount_ : 0, output_.LineNumber());
  }

  answer_.Close();
  if (auto failure = Checked(AnswerClosed, FailedFile::Answer)) return *failure;
  output_.Close();
  if (auto failure = Checked(OutputClosed, FailedFile::Output)) return *failure;
  Verdict accepted;
  accepted.accepted = true;
  accepted.hourCount = hourCount_;
  return accepted;
}
