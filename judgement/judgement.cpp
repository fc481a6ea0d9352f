// The reading of the hour count and the hour-by-hour comparison. The places
// of their statements are those that the checker's run-time error lines have
// always named.

#include "judgement.h"

#include "deferred_real.h"
#include "host_codes.h"
#include "hour_range.h"
#include "hour_text.h"
#include "io_error.h"
#include "line_batches.h"
#include "load_comparison.h"
#include "optional.h"

namespace kit {
namespace judgement {

using kit::host::CodeInvalidNumber;
using kit::runtime::EndStatement;
using kit::runtime::ErrorPlace;
using kit::runtime::IoErrorCode;
using kit::runtime::PendingCodeGuard;
using kit::runtime::SourceUnit;
using kit::runtime::StatementFailure;
using kit::text::DecimalLanes;
using kit::text::DeferredReal;
using kit::text::DigitsOfLanes;
using kit::text::ExpectedToken;
using kit::text::ReaderOptions;
using kit::text::TextReader;
using kit::text::TokenBytes;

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

// A statement's failure on `file` at `line` (0 for opening and closing),
// with the hour `at` reached.
Failure FailureOf(StatementFailure statement, FailedFile file, JudgedHours at, std::int64_t line = 0) {
  Failure failure;
  failure.code = statement.code;
  failure.place = statement.place;
  static_cast<JudgedHours&>(failure) = at;
  failure.file = file;
  failure.line = line;
  return failure;
}

// A failed read of `file`: the line its reader reached and, for a token that
// is no number, that token.
Failure FailedRead(StatementFailure statement, FailedFile file, JudgedHours at, const TextReader& reader) {
  Failure failure = FailureOf(statement, file, at, reader.LineNumber());
  if (failure.code == CodeInvalidNumber) failure.token.Assign(reader.LastToken());
  return failure;
}

// A fault of the jury's file `file` at `line`, with the text of the value
// at fault.
JuryFileFault FaultOf(JuryFault fault, FailedFile file, JudgedHours at, std::int64_t line,
                      TextView token = {}) {
  JuryFileFault found;
  static_cast<JudgedHours&>(found) = at;
  found.fault = fault;
  found.file = file;
  found.line = line;
  found.token.Assign(token);
  return found;
}

// With the jury's files checked, after a read of `reader`: where its number
// fills the reader's `limit` and its token goes on behind it, the fault of
// a number too long, with the whole number's length. The judgement ends
// there, so the rest is read only to be counted.
Optional<JuryFileFault> NumberTooLong(TextReader& reader, std::size_t limit, FailedFile file, JudgedHours at) {
  if (IoErrorCode != 0 || reader.LastToken().size() != limit || !reader.TokenContinues()) return NoValue;
  JuryFileFault found = FaultOf(JuryFault::NumberTooLong, file, at, reader.LineNumber(), reader.LastToken());
  found.numberLength = static_cast<std::int64_t>(limit + reader.SkipTokenRest());
  found.tokenLimit = static_cast<std::uint16_t>(limit);
  return found;
}

// A rejection at `check` in the hour `at` (after the last hour, that hour),
// naming the output's `line`.
Rejected RejectionAt(Check check, const JudgedHours& at, std::int64_t line) {
  Rejected rejection;
  rejection.check = check;
  rejection.hour = at.hour;
  rejection.hourCount = at.hourCount;
  rejection.outputLine = line;
  return rejection;
}

}  // namespace

// What the full reads of an hour leave for its tests.
struct Judgement::HourValues {
  DeferredReal juryLoad;
  DeferredReal contestantLoad;
  // The output's line was a common one: its end is read with it, and its
  // hour is the hour's plain text.
  bool commonLine = false;
  // Both lines were common ones, and the loop's top found that their digits
  // leave the load test open.
  bool digitsLeaveLoadOpen = false;
  bool hourRight = true;
  // The contestant's hour token where it is not the hour's plain text,
  // copied before the load's read makes another token the output's last.
  bool hourPlain = true;
  TokenBytes hourToken;
  // The output's line of that token.
  std::int64_t hourLine = 0;

  TextView ContestantHour(HourText& hourText) const { return hourPlain ? hourText.View() : hourToken.View(); }
};

HourCountResult ReadHourCount(TextReader& input, JuryFiles juryFiles) {
  // Nothing is judged yet: no hour, no count.
  constexpr JudgedHours before{};
  input.Open();
  if (auto failed = EndStatement(InputOpened)) return FailureOf(*failed, FailedFile::Input, before);
  const bool juryChecked = juryFiles == JuryFiles::Checked;
  // The third number is the count; the first two are read and dropped.
  std::int32_t hourCount = 0;
  for (int number = 0; number < 3; ++number) {
    hourCount = input.ReadInteger();
    if (!juryChecked) continue;
    if (auto tooLong = NumberTooLong(input, TextReader::IntegerTokenLimit, FailedFile::Input, before)) {
      return *tooLong;
    }
  }
  // Looked at before the line's end is read, so that a negative count is
  // named on its own line; a pending code is the statement's failure, which
  // comes first.
  if (juryChecked && IoErrorCode == 0) {
    // An empty token is the end of the file: the reads behind it found none.
    if (input.LastToken().empty()) return FaultOf(JuryFault::InputEnds, FailedFile::Input, before, input.LineNumber());
    if (hourCount < 0) {
      return FaultOf(JuryFault::NegativeHourCount, FailedFile::Input, before, input.LineNumber(), input.LastToken());
    }
  }
  input.EndReadLine();
  if (auto failed = EndStatement(HourCountRead)) return FailedRead(*failed, FailedFile::Input, before, input);
  input.Close();
  if (auto failed = EndStatement(InputClosed)) return FailureOf(*failed, FailedFile::Input, before);
  return hourCount;
}

Judgement::Judgement(TextView inputName, TextView answerName, TextView outputName,
                     const ReaderOptions& reading, ExtraText extraText, JuryFiles juryFiles)
    : input_(inputName, reading),
      answer_(answerName, reading),
      output_(outputName, reading),
      extraText_(extraText),
      juryFiles_(juryFiles),
      batches_(reading.blockSize >= SmallestBatchBlock) {}

void CloseLeftOpen(TextReader& reader) {
  if (!reader.IsOpen()) return;
  const PendingCodeGuard guard;
  reader.Close();
}

Judgement::~Judgement() {
  for (TextReader* reader : {&input_, &answer_, &output_}) CloseLeftOpen(*reader);
}

Outcome Judgement::Run() {
  const HourCountResult read = ReadHourCount(input_, juryFiles_);
  if (const auto* failure = GetIf<Failure>(&read)) return *failure;
  if (const auto* fault = GetIf<JuryFileFault>(&read)) return *fault;
  return CheckHours(Get<std::int32_t>(read));
}

Outcome Judgement::CheckHours(const std::int32_t hourCount) {
  // Where the judgement stands, for whatever ends it to carry: made where
  // it ends, so that the loop keeps no more than its hour.
  const JudgedHours beforeTheHours{0, hourCount};
  answer_.Open();
  if (auto failed = EndStatement(AnswerOpened)) return FailureOf(*failed, FailedFile::Answer, beforeTheHours);
  output_.Open();
  if (auto failed = EndStatement(OutputOpened)) return FailureOf(*failed, FailedFile::Output, beforeTheHours);

  HourText hourText;
  if (!batches_) {
    if (auto ended = CheckHoursOneByOne(HourRange(1, hourCount), hourCount, hourText)) return *ended;
    return CheckOutputEnd(hourCount);
  }
  // Batches start at the first hour and at each decade's first after the
  // hour a batch stopped at; the hours up to that decade are judged one by
  // one.
  const HourRange hours(1, hourCount);
  for (HourRange::Iterator next = hours.begin(); next != hours.end();) {
    next = TakeBatches(answer_, output_, next, hours.end(), std::int64_t{hourCount} - *next + 1, hourText);
    if (!(next != hours.end())) break;
    const std::int64_t decadeEnd = (std::int64_t{*next} / 10 + 1) * 10 - 1;
    const auto last = static_cast<std::int32_t>(decadeEnd < hourCount ? decadeEnd : hourCount);
    if (auto ended = CheckHoursOneByOne(HourRange(*next, last), hourCount, hourText)) return *ended;
    next = HourRange::Iterator(std::int64_t{last} + 1);
  }
  return CheckOutputEnd(hourCount);
}

Optional<Outcome> Judgement::CheckHoursOneByOne(const HourRange hours, const std::int32_t hourCount,
                                                HourText& hourText) {
  for (const std::int32_t hour : hours) {
    // Nearly every line of both files is the hour's plain text, one blank,
    // a short load and the line's end: the reader takes such a line in one
    // step, which makes the same reads as the statements below and finds
    // nothing that they would stop at, and leaves every other line to them.
    // Where both lines are such lines, the hour is right, the output's line
    // ends behind its load, and the loads' digits mostly settle the rest.
    // A copy of the hour's token, which no store of the readers can touch,
    // stays in registers.
    const ExpectedToken expected = hourText.Expected();
    const Optional<DecimalLanes> juryDigits = answer_.ReadCommonLine(expected);
    Optional<DecimalLanes> contestantDigits;
    if (juryDigits) {
      contestantDigits = output_.ReadCommonLine(expected);
      if (contestantDigits && LanesSurelyWithinTolerance(*juryDigits, *contestantDigits)) {
        hourText.Next();
        continue;
      }
    }

    // Every other hour, statement by statement: the answer's line, the
    // output's line, then the hour's tests.
    const JudgedHours at{hour, hourCount};
    HourValues values;
    if (juryDigits) {
      values.juryLoad = DeferredReal::OfDigits(DigitsOfLanes(*juryDigits));
      values.digitsLeaveLoadOpen = contestantDigits.has_value();
    } else {
      if (auto ended = ReadAnswerLine(at, expected, values.juryLoad)) return *ended;
      contestantDigits = output_.ReadCommonLine(expected);
    }
    if (auto ended = ReadOutputLine(at, hourText, contestantDigits, values)) return *ended;
    if (auto ended = TestHourAndLoad(at, hourText, values)) return *ended;
    hourText.Next();
  }
  return NoValue;
}

Optional<Outcome> Judgement::ReadAnswerLine(const JudgedHours& at, const ExpectedToken& hourToken,
                                            DeferredReal& juryLoad) {
  const bool juryChecked = juryFiles_ == JuryFiles::Checked;
  // The values are converted only where a test needs them; unchecked, the
  // jury's hour number is never compared, so never converted.
  const TextReader::ExpectedRead juryHour = answer_.ReadExpectedReal(hourToken);
  // The hour number is looked at as soon as it is read, on its own line; a
  // pending code is the statement's failure, which comes first. The hour's
  // own text is all of them right.
  if (juryChecked && !juryHour.met && IoErrorCode == 0) {
    if (auto fault = FaultOfAnswerHour(at, juryHour.real)) return Outcome(*fault);
  }
  juryLoad = answer_.ReadDeferredReal();
  // A read that did nothing under a pending code is passed over by
  // NumberTooLong.
  if (juryChecked) {
    if (auto tooLong = NumberTooLong(answer_, TextReader::RealTokenLimit, FailedFile::Answer, at)) {
      return Outcome(*tooLong);
    }
  }
  answer_.EndReadLine();
  if (auto failed = EndStatement(AnswerLineRead)) return Outcome(FailedRead(*failed, FailedFile::Answer, at, answer_));
  if (juryChecked && answer_.LastToken().empty()) {
    return Outcome(FaultOf(JuryFault::AnswerEnds, FailedFile::Answer, at, answer_.LineNumber()));
  }
  return NoValue;
}

Optional<JuryFileFault> Judgement::FaultOfAnswerHour(const JudgedHours& at, const DeferredReal& juryHour) {
  if (answer_.LastToken().empty()) return FaultOf(JuryFault::AnswerEnds, FailedFile::Answer, at, answer_.LineNumber());
  if (auto tooLong = NumberTooLong(answer_, TextReader::RealTokenLimit, FailedFile::Answer, at)) return tooLong;
  if (!juryHour.Equals(static_cast<std::uint64_t>(at.hour))) {
    return FaultOf(JuryFault::AnswerHourNumber, FailedFile::Answer, at, answer_.LineNumber(), answer_.LastToken());
  }
  return NoValue;
}

Optional<Outcome> Judgement::ReadOutputLine(const JudgedHours& at, HourText& hourText,
                                             Optional<DecimalLanes> commonDigits, HourValues& values) {
  if (commonDigits) {
    values.commonLine = true;
    values.contestantLoad = DeferredReal::OfDigits(DigitsOfLanes(*commonDigits));
    return NoValue;
  }
  // The hour test is decided at once, while the hour's token is still the
  // output's last one; it is reported in its old order, after the load's.
  const TextReader::ExpectedRead hour = output_.ReadExpectedReal(hourText.Expected());
  values.hourPlain = hour.met;
  values.hourRight = hour.met || hour.real.Equals(static_cast<std::uint64_t>(at.hour));
  if (!hour.met) values.hourToken.Assign(output_.LastToken());
  values.hourLine = output_.LineNumber();
  values.contestantLoad = output_.ReadDeferredReal();
  if (auto failed = EndStatement(OutputValuesRead)) return Outcome(FailedRead(*failed, FailedFile::Output, at, output_));

  // A load cut at the reader's limit leaves its rest where the line should
  // end: looked at only where a message names that text.
  const bool loadTooLong = extraText_ == ExtraText::Kept &&
                           output_.LastToken().size() == TextReader::RealTokenLimit && output_.TokenContinues();
  const bool lineEnds = output_.SeekEndOfLine();
  if (auto failed = EndStatement(OutputLineEndSought)) {
    return Outcome(FailedRead(*failed, FailedFile::Output, at, output_));
  }
  if (lineEnds) return NoValue;
  Rejected rejection = RejectedInHour(Check::LineEnds, at, output_.LineNumber(), values.ContestantHour(hourText));
  rejection.extraText = ExtraTextOfOutput();
  rejection.loadTooLong = loadTooLong;
  rejection.tokenLimit = static_cast<std::uint16_t>(TextReader::RealTokenLimit);
  return Outcome(rejection);
}

Optional<Outcome> Judgement::TestHourAndLoad(const JudgedHours& at, HourText& hourText, const HourValues& values) {
  // The load test is decided here, while the read position is still on the
  // hour's line, and reported after the hour's, once its end is read. Where
  // the loop's top found that the digits leave it open, the values decide.
  const LoadComparison load = values.digitsLeaveLoadOpen
                                  ? CompareLoadValues(values.juryLoad.Value(), values.contestantLoad.Value())
                                  : CompareLoads(values.juryLoad, values.contestantLoad);
  // The line where the values' reads ended, which is the load's.
  const std::int64_t line =
      values.hourRight && load.withinTolerance ? 0 : output_.LineNumber() - (values.commonLine ? 1 : 0);

  if (!values.commonLine) {
    output_.EndReadLine();
    if (auto failed = EndStatement(OutputLineEnded)) return Outcome(FailedRead(*failed, FailedFile::Output, at, output_));
  }
  if (values.hourRight && load.withinTolerance) return NoValue;
  return Outcome(OutcomeOfFailedHour(at, hourText, values, load, line));
}

Outcome Judgement::OutcomeOfFailedHour(const JudgedHours& at, HourText& hourText, const HourValues& values,
                                        const LoadComparison& load, std::int64_t line) const {
  // A rejection names the line of the contestant's token it speaks of: where
  // an hour and its load stand on two lines, a wrong hour is named on its
  // own line, and where the output ends before the load (read then as 0,
  // with no text), on the hour's line rather than one past the output's end.
  if (!values.hourRight) {
    // A value read at the end of the file has no text: the output ended
    // before this hour's line, which is no number at all.
    if (values.hourToken.View().empty()) return RejectedInHour(Check::OutputEndsEarly, at, line, {});
    return RejectedInHour(Check::HourNumber, at, values.hourLine, values.hourToken.View());
  }
  if (load.fault != 0) return FailureOf({load.fault, LoadsSubtracted}, FailedFile::Output, at, line);
  Rejected rejection = RejectedInHour(Check::Load, at, line, values.ContestantHour(hourText));
  if (rejection.contestantLoad.View().empty()) rejection.outputLine = values.hourLine;
  rejection.contestantLoadValue = values.contestantLoad.Value();
  rejection.juryLoadValue = values.juryLoad.Value();
  rejection.difference = load.difference;
  return rejection;
}

Outcome Judgement::CheckOutputEnd(const std::int32_t hourCount) {
  const JudgedHours at{hourCount > 0 ? hourCount : 0, hourCount};
  const bool onlyBlanksRemain = output_.SeekEndOfFile();
  if (auto failed = EndStatement(OutputEndSought)) return FailedRead(*failed, FailedFile::Output, at, output_);
  if (!onlyBlanksRemain) {
    Rejected rejection = RejectionAt(Check::OutputEnds, at, output_.LineNumber());
    rejection.extraText = ExtraTextOfOutput();
    return rejection;
  }

  answer_.Close();
  if (auto failed = EndStatement(AnswerClosed)) return FailureOf(*failed, FailedFile::Answer, at);
  output_.Close();
  if (auto failed = EndStatement(OutputClosed)) return FailureOf(*failed, FailedFile::Output, at);
  return Accepted{hourCount};
}

Rejected Judgement::RejectedInHour(Check check, const JudgedHours& at, std::int64_t line,
                                   TextView contestantHour) const {
  Rejected rejection = RejectionAt(check, at, line);
  rejection.contestantHour.Assign(contestantHour);
  rejection.contestantLoad.Assign(output_.LastToken());
  rejection.juryLoad.Assign(answer_.LastToken());
  return rejection;
}

TokenBytes Judgement::ExtraTextOfOutput() {
  TokenBytes text;
  if (extraText_ != ExtraText::Kept) return text;
  const PendingCodeGuard guard;
  const TextView skimmed = output_.SkimToken();
  // A read that fails here only shortens the message.
  if (guard.Arisen() == 0) text.Assign(skimmed);
  return text;
}

Outcome Judge(TextView inputName, TextView answerName, TextView outputName, const ReaderOptions& reading,
              ExtraText extraText, JuryFiles juryFiles) {
  Judgement judgement(inputName, answerName, outputName, reading, extraText, juryFiles);
  return judgement.Run();
}

}  // namespace judgement
}  // namespace kit
