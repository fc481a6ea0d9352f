#pragma once
// The checker's four rejection messages, as the bytes the result file carries:
// code page 866, which the test systems that read the file expect. The UTF-8
// text beside each is for readers of this source only.

#include "outcome.h"
#include "text_view.h"

namespace kit {
namespace checker {

// "Лишняя информация в строке": something follows the two values of a line.
constexpr TextView ExtraInformationInLine =
    "\x8b\xa8\xe8\xad\xef\xef\x20\xa8\xad\xe4\xae\xe0\xac\xa0\xe6\xa8\xef\x20\xa2\x20\xe1\xe2\xe0\xae\xaa\xa5";

// "Ошибка при нумерации часов": a line's first value is not its hour.
constexpr TextView HourNumberingError =
    "\x8e\xe8\xa8\xa1\xaa\xa0\x20\xaf\xe0\xa8\x20\xad\xe3\xac\xa5\xe0\xa0\xe6\xa8\xa8\x20\xe7\xa0\xe1\xae\xa2";

// "Неверная нагрузка": the load is farther from the jury's than the tolerance.
constexpr TextView WrongLoad = "\x8d\xa5\xa2\xa5\xe0\xad\xa0\xef\x20\xad\xa0\xa3\xe0\xe3\xa7\xaa\xa0";

// "Лишняя информация в выходном файле": something follows the last hour.
constexpr TextView ExtraInformationInOutput =
    "\x8b\xa8\xe8\xad\xef\xef\x20\xa8\xad\xe4\xae\xe0\xac\xa0\xe6\xa8\xef\x20\xa2\x20\xa2\xeb\xe5\xae\xa4\xad\xae\xac"
    "\x20\xe4\xa0\xa9\xab\xa5";

// The message of a rejection at `check`.
constexpr TextView MessageOf(judgement::Check check) {
  switch (check) {
    case judgement::Check::LineEnds: return ExtraInformationInLine;
    // The old checker read the missing line's hour as 0, a wrong number.
    case judgement::Check::OutputEndsEarly:
    case judgement::Check::HourNumber: return HourNumberingError;
    case judgement::Check::Load: return WrongLoad;
    case judgement::Check::OutputEnds: return ExtraInformationInOutput;
  }
  return {};
}

}  // namespace checker
}  // namespace kit
