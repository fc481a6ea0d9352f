#pragma once
// The real syntax of the text files and its conversion to the 80-bit extended
// value, step by step, each step one rounded 80-bit operation. Pure: no I/O,
// no error code, no state.

#include "extended.h"
#include "text_view.h"

namespace kit {
namespace text {

struct RealParse {
  bool valid;
  extended::Extended value;  // meaningful only when valid
};

// `text` is a whole token (1 to 64 bytes in the reader's use). Valid only when
// all of it has the real form, its exponent lies in -4998 to 4998, and the
// conversion does not overflow.
RealParse ParseReal(TextView text);

}  // namespace text
}  // namespace kit
