/*
 * Decodes by the lead byte, which sets the length, the first code bits and the least code that
 * length may carry; continuation bytes then add six bits each.
 */
#include "utf8_character.h"

namespace kit {
namespace protocols {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

Utf8Character FirstCharacter(TextView bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80u) return {lead, 1};
  std::size_t length;
  char32_t code;
  char32_t smallest;
  if ((lead & 0xE0u) == 0xC0u) {
    length = 2, code = lead & 0x1Fu, smallest = 0x80;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3, code = lead & 0x0Fu, smallest = 0x800;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4, code = lead & 0x07u, smallest = 0x10000;
  } else {
    // A stray continuation byte (0x80 to 0xBF) or a lead from 0xF8 up ends here.
    return {0, 0};
  }
  // Keeps the loop's reads inside `bytes` when the text ends in mid-character.
  if (bytes.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!IsContinuation(byte)) return {0, 0};
    // 0xD0 0xB2 gives 0x10, then 0x400 | 0x32 = 0x432.
    code = (code << 6) | (byte & 0x3Fu);
  }
  // Checked only once the code is whole: 0xC0 0x80 decodes to 0, below 0x80, and is refused.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {code, length};
}

}  // namespace protocols
}  // namespace kit
