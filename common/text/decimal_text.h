#pragma once
// Decimal texts of 80-bit values, for messages that a person reads; no
// verdict depends on them. The digits are the value's own, rounded once
// from its exact binary value (decimal_rounding.h), so every value of the
// format has a text: beyond the double range and in the denormals too. Zeros keep their sign ("-0"); infinities are "inf" and
// "-inf"; NaNs and the encodings the format does not support are "nan".

#include <string>

#include "extended.h"

namespace kit {
namespace text {

// The most significant digits a text here is given. 21 tell every pair of
// values of the format apart.
constexpr int MostDecimalDigits = 40;

// The shortest text that reads back as `value`: nearer to it than to any
// other value of the format (or halfway, where `value`'s significand is
// even).
std::string ShortestDecimalText(extended::Extended value);

// The texts of `value` and of `bound`, as a message shows them side by
// side: `bound` by its shortest text, and `value` with the fewest digits
// (two at the least) that lie on the same side of that text as `value` lies
// of `bound`, so that
// a reader comparing the two texts sees what the exact comparison saw
// ("0.0011" against "0.00100001"). Where the two are equal, or either is no
// finite number, the shortest texts of both.
struct DecimalTexts {
  std::string value;
  std::string bound;
};
DecimalTexts DecimalTextsApart(extended::Extended value, extended::Extended bound);

}  // namespace text
}  // namespace kit
