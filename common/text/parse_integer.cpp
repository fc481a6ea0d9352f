#include "parse_integer.h"

#include "number_sign.h"

namespace kit {
namespace text {

namespace {

// The value of a hexadecimal digit, or -1 for any other byte.
int HexDigitValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

constexpr IntegerParse Invalid{false, 0};

// A magnitude this large cannot take one more digit and stay within 32 bits
// signed; refusing it here keeps the accumulator from wrapping, and every
// magnitude refused this way is out of range anyway.
constexpr std::uint32_t DecimalRefuseFrom = 268435456;
constexpr std::uint32_t LargestPositive = 2147483647;

}  // namespace

IntegerParse ParseInteger(TextView text) {
  std::size_t at = 0;
  const bool negative = TakeSign(text, at);
  if (at == text.size()) return Invalid;

  std::uint32_t magnitude = 0;
  if (text[at] == '$') {
    ++at;
    if (at == text.size()) return Invalid;
    for (; at < text.size(); ++at) {
      const int digit = HexDigitValue(static_cast<unsigned char>(text[at]));
      if (digit < 0) return Invalid;
      if ((magnitude >> 28) != 0) return Invalid;  // more than 32 significant bits
      magnitude = (magnitude << 4) | static_cast<std::uint32_t>(digit);
    }
    // The 32 bits are the two's-complement pattern itself: no range test.
    if (negative) magnitude = 0u - magnitude;
    return {true, static_cast<std::int32_t>(magnitude)};
  }

  for (; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < '0' || c > '9') return Invalid;
    if (magnitude >= DecimalRefuseFrom) return Invalid;
    magnitude = magnitude * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (magnitude > LargestPositive + (negative ? 1u : 0u)) return Invalid;
  // Modulo 2^32, so that a magnitude of 2^31 after "-" becomes -2^31.
  const std::uint32_t pattern = negative ? 0u - magnitude : magnitude;
  return {true, static_cast<std::int32_t>(pattern)};
}

}  // namespace text
}  // namespace kit
