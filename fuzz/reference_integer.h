#pragma once
// A second, deliberately different reading of the integer syntax, to hold
// ParseInteger against: the form is checked first, leading zeros are dropped,
// and the C library converts what is left. Also the syntax of a real text's
// exponent.

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

// The value of `text` if all of it is an integer of the text files, else
// nothing: an optional sign, then decimal digits whose signed value fits 32
// bits, or "$" and hexadecimal digits with at most 32 significant bits, which
// are the two's-complement pattern (negated modulo 2^32 after "-").
inline std::optional<std::int32_t> ReferenceInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const bool hexadecimal = !text.empty() && text.front() == '$';
  if (hexadecimal) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    const bool decimalDigit = c >= '0' && c <= '9';
    const bool hexLetter = (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (!decimalDigit && !(hexadecimal && hexLetter)) return std::nullopt;
  }
  const std::size_t firstSignificant = text.find_first_not_of('0');
  const std::string_view significant =
      firstSignificant == std::string_view::npos ? std::string_view("0") : text.substr(firstSignificant);

  // Longer than this is out of range for either base; shorter always fits
  // the C library's 64-bit conversion.
  if (significant.size() > (hexadecimal ? 8u : 10u)) return std::nullopt;
  char digits[11] = {};
  significant.copy(digits, significant.size());
  errno = 0;
  if (hexadecimal) {
    const auto pattern = static_cast<std::uint32_t>(std::strtoull(digits, nullptr, 16));
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
  }
  const long long magnitude = std::strtoll(digits, nullptr, 10);
  if (errno != 0) return std::nullopt;
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}
