#include "check_hours.h"

#include "extended_compare.h"
#include "extended_from_integer.h"
#include "extended_sign.h"
#include "frame.h"
#include "io_error.h"
#include "messages.h"
#include "subtract_or_stop.h"
#include "text_reader.h"

std::int32_t HourCount = 0;

// Written as its bits, so that no decimal rounding can creep in.
const Extended LoadTolerance = ExtendedFromBits(0x3FF5, 0x8312C47DC8D8A16C);

void ReadHourCount() {
  TextReader input(InputFileName);
  input.Open();
  IoCheck();
  (void)input.ReadInteger();
  (void)input.ReadInteger();
  HourCount = input.ReadInteger();
  input.EndReadLine();
  IoCheck();
  input.Close();
  IoCheck();
}

void CheckHours() {
  TextReader answer(AnswerFileName);
  answer.Open();
  IoCheck();
  TextReader output(OutputFileName);
  output.Open();
  IoCheck();

  for (std::int32_t hour = 1; hour <= HourCount; ++hour) {
    (void)answer.ReadReal();  // the jury's hour number is never compared
    const Extended juryLoad = answer.ReadReal();
    answer.EndReadLine();
    IoCheck();

    const Extended contestantHour = output.ReadReal();
    const Extended contestantLoad = output.ReadReal();
    output.EndRead();
    IoCheck();

    const bool lineEnds = output.SeekEndOfLine();
    IoCheck();
    if (!lineEnds) WriteVerdict(ExtraInformationInLine, false);

    output.EndReadLine();
    IoCheck();

    if (!IsEqual(contestantHour, ExtendedFromUnsigned(std::uint64_t(hour)))) WriteVerdict(HourNumberingError, false);

    const Extended difference = AbsoluteValue(SubtractOrStop(juryLoad, contestantLoad));
    if (!IsLessOrEqual(difference, LoadTolerance)) WriteVerdict(WrongLoad, false);
  }

  const bool onlyBlanksRemain = output.SeekEndOfFile();
  IoCheck();
  if (!onlyBlanksRemain) WriteVerdict(ExtraInformationInOutput, false);

  answer.Close();
  IoCheck();
  output.Close();
  IoCheck();
  WriteVerdict({}, true);
}
