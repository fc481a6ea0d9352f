#pragma once
// The text of the hour being judged, as plain as it can be written (its
// decimal digits, no sign, no leading zero, no point), kept as the hours go
// up. Nearly every hour number of a file is written so, and a token with
// exactly these bytes has exactly the hour's value: a reader that meets
// these bytes where the hour's number stands settles the hour test, and
// what the token says, with one comparison of a word.

#include <cstddef>
#include <cstdint>

#include "expected_token.h"
#include "text_view.h"

namespace kit {
namespace judgement {

class HourText {
 public:
  // The text of `first` (hour 1 unless said), at least 1.
  explicit HourText(std::int32_t first = 1) { Restart(first); }

  // The next hour's text. Nine hours in ten only the last digit moves, in
  // the word alone: no byte is stored, which would make a compiler load
  // again whatever it holds from memory.
  void Next() {
    ++hour_;
    if (stepsBeforeCarry_ != 0) {
      --stepsBeforeCarry_;
      expected_.word += lastDigitUnit_;
      return;
    }
    Carry();
  }

  // The hour's text as a token to expect; an hour of more than eight
  // digits is expected by no token, and its numbers are taken as any other.
  const text::ExpectedToken& Expected() const { return expected_; }
  // The text itself, for a message: made when it is asked for.
  TextView View();

 private:
  void Restart(std::int64_t hour);
  // Next's step where the last digit is a 9.
  void Carry();

  std::int64_t hour_ = 0;
  text::ExpectedToken expected_;
  // What one more in the last digit adds to the word, and how many times it
  // can before that digit carries.
  std::uint64_t lastDigitUnit_ = 0;
  unsigned stepsBeforeCarry_ = 0;
  // Room for the longest hour, 2147483647, and one more, and a word's load.
  char text_[24] = {};
};

}  // namespace judgement
}  // namespace kit
