#pragma once
// The plain text of an integer, as the standard's to_chars writes it, which
// the language versions that judges compile with do not all have: the digits
// in base 10 or 16 (lowercase), a minus first for a negative value, no
// leading zero, and "0" for zero. Every file of the kit uses these.
//
// The caller gives room enough from `first` on: 20 characters hold every
// 64-bit value in base 10 with its sign, 16 in base 16. Each returns the end
// of the text written.

#include <cstddef>
#include <cstdint>

namespace kit {

// The digit of `value` (0 to 15) in base 16, its letters uppercase: how the
// run-time error line writes a place and how messages write a byte.
constexpr char HexDigit(unsigned value) { return "0123456789ABCDEF"[value]; }

// The same digit with a lowercase letter, as to_chars writes it. ASCII's
// lowercase letter is its uppercase one with bit 20h set, which every digit
// has already.
constexpr char LowercaseHexDigit(unsigned value) { return static_cast<char>(HexDigit(value) | 0x20); }

inline char* WriteUnsignedText(char* first, std::uint64_t value, unsigned base = 10) {
  // The length first, then the digits from the last one back, straight into
  // place.
  std::size_t length = 1;
  for (std::uint64_t rest = value / base; rest != 0; rest /= base) ++length;
  char* const end = first + length;
  char* at = end;
  do {
    *--at = LowercaseHexDigit(static_cast<unsigned>(value % base));
    value /= base;
  } while (value != 0);
  return end;
}

inline char* WriteSignedText(char* first, std::int64_t value) {
  if (value >= 0) return WriteUnsignedText(first, static_cast<std::uint64_t>(value));
  *first++ = '-';
  // The magnitude in unsigned arithmetic, where the most negative value has one too.
  return WriteUnsignedText(first, 0 - static_cast<std::uint64_t>(value));
}

}  // namespace kit
