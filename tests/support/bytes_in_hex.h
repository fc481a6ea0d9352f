#pragma once
// Bytes as the messages show what cannot be seen: \xHH for each, with
// capital hex digits.

#include <string>

namespace kit {
namespace test_support {

inline std::string BytesInHex(const std::string& bytes) {
  std::string hex;
  for (const char byte : bytes) {
    constexpr char Digits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned char>(byte);
    hex += {'\\', 'x', Digits[value >> 4], Digits[value & 0xF]};
  }
  return hex;
}

}  // namespace test_support
}  // namespace kit
