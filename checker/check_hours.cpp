#include "check_hours.h"

#include <cmath>

#include "float_mode.h"
#include "frame.h"
#include "io_error.h"
#include "messages.h"
#include "text_reader.h"

std::int32_t HourCount = 0;

// Exponent field 3FF5h, significand 8312C47DC8D8A16Ch, written as the hex
// float of that significand so that no decimal rounding can creep in.
const Extended LoadTolerance = 0x8312C47DC8D8A16Cp-73L;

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

    if (contestantHour != static_cast<Extended>(hour)) WriteVerdict(HourNumberingError, false);

    const Extended difference = std::fabs(SubtractOrStop(juryLoad, contestantLoad));
    if (!(LoadTolerance >= difference)) WriteVerdict(WrongLoad, false);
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
