#pragma once
// Reading UTF-8 one character at a time, for the messages: a file name or a
// text from the files is shown as the reader's own text where it is UTF-8,
// and byte by byte where it is not.

#include <cstddef>

#include "text_view.h"

namespace kit {
namespace protocols {

struct Utf8Character {
  char32_t code;
  std::size_t length;  // 0 when `bytes` does not start with a UTF-8 character
};

// The character at the start of `bytes`, which must not be empty. Only the
// shortest form counts, and neither a surrogate nor a code above U+10FFFF,
// as UTF-8 itself has it: any other sequence is bytes that are not UTF-8.
Utf8Character FirstCharacter(TextView bytes);

}  // namespace protocols
}  // namespace kit
