#include "hour_text.h"

#include "byte_words.h"
#include "integer_text.h"

namespace kit {
namespace judgement {

using kit::text::ExpectedToken;
using kit::text::LoadLowFirst;
using kit::text::StoreLowFirst;
using kit::text::WordBytes;

void HourText::Restart(std::int64_t hour) {
  hour_ = hour;
  const TextView text = View();
  if (text.size() > WordBytes) {
    expected_ = ExpectedToken{};
    stepsBeforeCarry_ = 0;
    return;
  }
  expected_ = ExpectedToken::Of(LoadLowFirst(reinterpret_cast<const std::uint8_t*>(text.data())), text.size());
  lastDigitUnit_ = std::uint64_t{1} << (8 * (text.size() - 1));
  stepsBeforeCarry_ = static_cast<unsigned>('9' - text.back());
}

void HourText::Carry() {
  // Within a word, the 9s at the end become 0s and the digit in front of
  // them goes up one; where all are 9s, a 1 comes in front of the zeros.
  if (expected_.length == 0) return Restart(hour_);
  std::uint8_t digits[1 + WordBytes];
  digits[0] = '0';
  StoreLowFirst(expected_.word, digits + 1);
  const std::size_t length = expected_.length;
  std::size_t place = length;
  while (digits[place] == '9') digits[place--] = '0';
  ++digits[place];
  if (place == 0) {
    if (length == WordBytes) return Restart(hour_);
    expected_ = ExpectedToken::Of(LoadLowFirst(digits), length + 1);
    lastDigitUnit_ <<= 8;
  } else {
    expected_.word = LoadLowFirst(digits + 1) & expected_.mask;
  }
  stepsBeforeCarry_ = 9;
}

TextView HourText::View() {
  const char* const end = WriteSignedText(text_, hour_);
  return {text_, static_cast<std::size_t>(end - text_)};
}

}  // namespace judgement
}  // namespace kit
