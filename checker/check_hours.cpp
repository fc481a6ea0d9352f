// The reading of the hour count and the hour-by-hour comparison. The places
// of their statements are those that the checker's run-time error lines have
// always named.

#include "deferred_real.h"
#include "host_codes.h"
#include "hour_range.h"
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

// A statement's failure on `file` at `line` (0 for opening and closing).
Failure InFile(StatementFailure statement, FailedFile file, std::int64_t line = 0) {
  Failure failure;
  failure.code = statement.code;
  failure.place = statement.place;
  failure.file = file;
  failure.line = line;
  return failure;
}

// A failed read of `file`: the line its reader reached and, for a token that
// is no number, that token.
Failure InFile(StatementFailure statement, FailedFile file, const TextReader& reader) {
  Failure failure = InFile(statement, file, reader.LineNumber());
  if (failure.code == CodeInvalidNumber) failure.token.Assign(reader.LastToken());
  return failure;
}

// A fault of the jury's file `file` at `line`, found in the values that the
// statement at `place` reads.
Failure JuryFaultIn(JuryFault fault, ErrorPlace place, FailedFile file, std::int64_t line,
                    std::string_view token = {}) {
  Failure failure = InFile({0, place}, file, line);
  failure.juryFault = fault;
  failure.token.Assign(token);
  return failure;
}

// With the jury's files checked, after a read of `reader`: where its number
// fills the reader's `limit` and its token goes on behind it, the fault of
// a number too long, with the whole number's length. The judgement ends
// there, so the rest is read only to be counted.
std::optional<Failure> NumberTooLong(TextReader& reader, std::size_t limit, FailedFile file, ErrorPlace place) {
  if (IoErrorCode != 0 || reader.LastToken().size() != limit || !reader.TokenContinues()) return std::nullopt;
  Failure failure = JuryFaultIn(JuryFault::NumberTooLong, place, file, reader.LineNumber(), reader.LastToken());
  failure.numberLength = static_cast<std::int64_t>(limit + reader.SkipTokenRest());
  return failure;
}

}  // namespace

std::variant<std::int32_t, Failure> ReadHourCount(TextReader& input, JuryFiles juryFiles) {
  input.Open();
  if (auto failed = EndStatement(InputOpened)) return InFile(*failed, FailedFile::Input);
  const bool juryChecked = juryFiles == JuryFiles::Checked;
  // The third number is the count; the first two are read and dropped.
  std::int32_t hourCount = 0;
  for (int number = 0; number < 3; ++number) {
    hourCount = input.ReadInteger();
    if (!juryChecked) continue;
    if (auto tooLong = NumberTooLong(input, TextReader::IntegerTokenLimit, FailedFile::Input, HourCountRead)) {
      return *tooLong;
    }
  }
  // Looked at before the line's end is read, so that a negative count is
  // named on its own line; a pending code is the statement's failure, which
  // comes first.
  if (juryChecked && IoErrorCode == 0) {
    // An empty token is the end of the file: the reads behind it found none.
    if (input.LastToken().empty()) {
      return JuryFaultIn(JuryFault::InputEnds, HourCountRead, FailedFile::Input, input.LineNumber());
    }
    if (hourCount < 0) {
      return JuryFaultIn(JuryFault::NegativeHourCount, HourCountRead, FailedFile::Input, input.LineNumber(),
                         input.LastToken());
    }
  }
  input.EndReadLine();
  if (auto failed = EndStatement(HourCountRead)) return InFile(*failed, FailedFile::Input, input);
  input.Close();
  if (auto failed = EndStatement(InputClosed)) return InFile(*failed, FailedFile::Input);
  return hourCount;
}

Outcome Judgement::CheckHours() {
  answer_.Open();
  if (auto failed = EndStatement(AnswerOpened)) return InFile(*failed, FailedFile::Answer);
  output_.Open();
  if (auto failed = EndStatement(OutputOpened)) return InFile(*failed, FailedFile::Output);

  const auto rejected = [this](Check check, std::int32_t hour, std::int64_t line) {
    Rejected rejection;
    rejection.check = check;
    rejection.hour = hour;
    rejection.hourCount = hourCount_;
    rejection.outputLine = line;
    return rejection;
  };
  // The texts of a rejection within an hour are copied only when one is
  // made, from the values that carry them.
  const auto rejectedInHour = [&rejected](Check check, std::int32_t hour, std::int64_t line,
                                          const DeferredReal& contestantHour, const DeferredReal& contestantLoad,
                                          const DeferredReal& juryLoad) {
    Rejected rejection = rejected(check, hour, line);
    rejection.contestantHour.Assign(contestantHour.Text());
    rejection.contestantLoad.Assign(contestantLoad.Text());
    rejection.juryLoad.Assign(juryLoad.Text());
    return rejection;
  };

  const bool juryChecked = juryFiles_ == JuryFiles::Checked;
  for (const std::int32_t hour : HourRange(1, hourCount_)) {
    hour_ = hour;
    // The values are converted only where a test needs them; unchecked, the
    // jury's hour number is never compared, so never converted.
    const DeferredReal juryHour = answer_.ReadDeferredReal();
    // The hour number is looked at as soon as it is read, on its own line; a
    // pending code is the statement's failure, which comes first.
    if (juryChecked && IoErrorCode == 0) {
      if (juryHour.Text().empty()) {
        return JuryFaultIn(JuryFault::AnswerEnds, AnswerLineRead, FailedFile::Answer, answer_.LineNumber());
      }
      if (juryHour.Text().size() == TextReader::RealTokenLimit) [[unlikely]] {
        if (auto tooLong = NumberTooLong(answer_, TextReader::RealTokenLimit, FailedFile::Answer, AnswerLineRead)) {
          return *tooLong;
        }
      }
      if (!juryHour.Equals(static_cast<std::uint64_t>(hour))) {
        return JuryFaultIn(JuryFault::AnswerHourNumber, AnswerLineRead, FailedFile::Answer, answer_.LineNumber(),
                           juryHour.Text());
      }
    }
    const DeferredReal juryLoad = answer_.ReadDeferredReal();
    // The size first, inline: the call is made only for a number that
    // fills the limit.
    if (juryChecked && juryLoad.Text().size() == TextReader::RealTokenLimit) [[unlikely]] {
      if (auto tooLong = NumberTooLong(answer_, TextReader::RealTokenLimit, FailedFile::Answer, AnswerLineRead)) {
        return *tooLong;
      }
    }
    answer_.EndReadLine();
    if (auto failed = EndStatement(AnswerLineRead)) return InFile(*failed, FailedFile::Answer, answer_);
    if (juryChecked && juryLoad.Text().empty()) [[unlikely]] {
      return JuryFaultIn(JuryFault::AnswerEnds, AnswerLineRead, FailedFile::Answer, answer_.LineNumber());
    }

    const DeferredReal contestantHour = output_.ReadDeferredReal();
    const DeferredReal contestantLoad = output_.ReadDeferredReal();
    if (auto failed = EndStatement(OutputValuesRead)) return InFile(*failed, FailedFile::Output, output_);

    // A load cut at the reader's limit leaves its rest where the line should
    // end: looked at only where a message names that text.
    const bool loadTooLong = extraText_ == ExtraText::Kept &&
                             contestantLoad.Text().size() == TextReader::RealTokenLimit && output_.TokenContinues();
    const bool lineEnds = output_.SeekEndOfLine();
    if (auto failed = EndStatement(OutputLineEndSought)) return InFile(*failed, FailedFile::Output, output_);
    if (!lineEnds) {
      Rejected rejection =
          rejectedInHour(Check::LineEnds, hour, output_.LineNumber(), contestantHour, contestantLoad, juryLoad);
      rejection.extraText = ExtraTextOfOutput();
      rejection.loadTooLong = loadTooLong;
      return rejection;
    }

    // Both tests are decided here, while the read position is still on the
    // hour's line, and reported in their old order after its end is read.
    const bool hourRight = contestantHour.Equals(static_cast<std::uint64_t>(hour));
    const LoadComparison load = CompareLoads(juryLoad, contestantLoad);
    const std::int64_t line = hourRight && load.withinTolerance ? 0 : output_.LineNumber();

    output_.EndReadLine();
    if (auto failed = EndStatement(OutputLineEnded)) return InFile(*failed, FailedFile::Output, output_);
    if (!hourRight) return rejectedInHour(Check::HourNumber, hour, line, contestantHour, contestantLoad, juryLoad);
    if (load.fault != 0) return InFile({load.fault, LoadsSubtracted}, FailedFile::Output, line);
    if (!load.withinTolerance) {
      Rejected rejection = rejectedInHour(Check::Load, hour, line, contestantHour, contestantLoad, juryLoad);
      rejection.contestantLoadValue = contestantLoad.Value();
      rejection.juryLoadValue = juryLoad.Value();
      rejection.difference = load.difference;
      return rejection;
    }
  }
  hour_ = hourCount_ > 0 ? hourCount_ : 0;

  const bool onlyBlanksRemain = output_.SeekEndOfFile();
  if (auto failed = EndStatement(OutputEndSought)) return InFile(*failed, FailedFile::Output, output_);
  if (!onlyBlanksRemain) {
    Rejected rejection = rejected(Check::OutputEnds, hour_, output_.LineNumber());
    rejection.extraText = ExtraTextOfOutput();
    return rejection;
  }

  answer_.Close();
  if (auto failed = EndStatement(AnswerClosed)) return InFile(*failed, FailedFile::Answer);
  output_.Close();
  if (auto failed = EndStatement(OutputClosed)) return InFile(*failed, FailedFile::Output);
  return Accepted{hourCount_};
}
