#pragma once
// Bytes as the messages show what cannot be seen: \xHH for each, with
// capital hex digits, from the kit's own table of them.

#include <string>

#include "integer_text.h"

namespace kit {
namespace test_support {

inline std::string BytesInHex(const std::string& bytes) {
  std::string hex;
  for (const char byte : bytes) {
    const unsigned value = static_cast<unsigned char>(byte);
    hex += {'\\', 'x', HexDigit(value >> 4), HexDigit(value & 0xFu)};
  }
  return hex;
}

}  // namespace test_support
}  // namespace kit
