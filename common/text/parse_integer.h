#pragma once
// The integer syntax of the text files: an optional sign, then decimal digits,
// or "$" and hexadecimal digits. Pure: no I/O, no error code.

#include <cstdint>

#include "text_view.h"

namespace kit {
namespace text {

struct IntegerParse {
  bool valid;
  std::int32_t value;  // meaningful only when valid
};

// `text` is a whole token (1 to 32 bytes from 21h to FFh in the reader's use;
// any text is accepted). Valid only when all of it has the integer form and
// its value fits 32 bits.
IntegerParse ParseInteger(TextView text);

}  // namespace text
}  // namespace kit
