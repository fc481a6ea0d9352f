#pragma once
// The shape of nearly every real token in the task's files, an hour number
// or a load: digits with at most one point among them, no sign and no
// exponent. With at most 19 digits their integer lies below 2^64, so the
// conversion's steps V = V * 10 + d are all exact and its value is that
// integer scaled by 10^-F for F fraction digits: one rounded division, the
// very one the steps end with. Decided either a byte at a time, so that a
// reader can do it in the pass that finds a token's end, or for a token of
// up to eight bytes at once from a word of its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "byte_words.h"
#include "extended.h"
#include "extended_divide.h"
#include "extended_from_integer.h"
#include "powers_of_ten.h"

// A text of the shape as its digits: the integer that they make with the
// point left out, and how many of them stand behind the point.
struct DecimalDigits {
  std::uint64_t integer = 0;
  std::uint32_t fractionDigits = 0;
};

// ParseReal's value of a text of the shape with these digits (at most 19 of
// them).
inline Extended ShortDecimalValue(DecimalDigits digits) {
  const Extended magnitude = ExtendedFromUnsigned(digits.integer);
  if (digits.fractionDigits == 0) return magnitude;
  return DivideByPrepared(magnitude, ExactPowersOfTen[digits.fractionDigits]).value;
}

class ShortDecimal {
 public:
  static constexpr std::uint32_t LongestDigits = 19;

  // Takes the token's next byte.
  void Take(std::uint8_t byte) {
    const unsigned digit = static_cast<unsigned>(byte) - '0';
    if (digit <= 9) [[likely]] {
      integer_ = integer_ * 10 + digit;  // wraps only past 19 digits, which Fits refuses
      ++digits_;
      return;
    }
    shapeBroken_ = shapeBroken_ || byte != '.' || pointSeen_;
    pointSeen_ = true;
    digitsBeforePoint_ = digits_;
  }

  // True when the bytes taken have the shape with 1 to 19 digits; Value is
  // then ParseReal's value of the same text.
  bool Fits() const { return !shapeBroken_ && digits_ != 0 && digits_ <= LongestDigits; }

  DecimalDigits Digits() const { return {integer_, pointSeen_ ? digits_ - digitsBeforePoint_ : 0}; }
  Extended Value() const { return ShortDecimalValue(Digits()); }

 private:
  std::uint64_t integer_ = 0;
  std::uint32_t digits_ = 0;
  std::uint32_t digitsBeforePoint_ = 0;
  bool pointSeen_ = false;
  bool shapeBroken_ = false;
};

namespace short_decimal_detail {

// The value of eight digit values (0 to 9, one a byte), the most significant
// in the lowest byte: neighbours are paired, then the pairs, then the
// halves, and no step carries out of its lane.
constexpr std::uint64_t EightDigitsValue(std::uint64_t digits) {
  const std::uint64_t pairs = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FF;
  const std::uint64_t quads = (pairs * 100 + (pairs >> 16)) & 0x0000FFFF0000FFFF;
  return (quads & 0xFFFFFFFF) * 10000 + (quads >> 32);
}

}  // namespace short_decimal_detail

// The limits of the digits that a word gives: a token of at most eight bytes
// has at most eight digits, which lie below 10^8, and at most seven of them
// behind the point.
inline constexpr std::uint64_t ShortDigitsLimit = 100000000;
inline constexpr std::uint32_t MostShortFractionDigits = 7;

// The shape decided at once for a token of 1 to 8 bytes, given as
// LoadLowFirst gives them; the bytes beyond `length` may be anything. Gives
// the token's digits where it has the shape (so at most eight digits, at most
// seven of them behind the point), and nothing where it has not.
inline std::optional<DecimalDigits> ShortDecimalOfWord(std::uint64_t word, std::size_t length) {
  // Each digit becomes its value; the bytes beyond the token become 0, which
  // passes for a digit and, once the digits are moved to the top, for a
  // leading zero.
  constexpr std::uint64_t Zeros = EveryByte * '0';
  std::uint64_t digits = (word ^ Zeros) & LowBytes(length);
  auto digitCount = static_cast<unsigned>(length);
  std::uint32_t fractionDigits = 0;
  // The bytes that are no digit, flagged: a byte below 80h by the carry into
  // its top bit, a higher one by its own. A byte of 8Ah or more also carries
  // into the byte above and may flag it too, but it is flagged itself, and
  // no token with it has the shape; where every byte lies below it, every
  // flag is exact.
  const std::uint64_t others = ((digits + EveryByte * (0x7F - 9)) | digits) & HighBits;
  if (others != 0) {
    // One byte that is no digit, and that one the point: the bytes above it
    // move down one place over it.
    const unsigned place = FirstFlaggedByte(others);
    constexpr std::uint64_t Point = '.' ^ '0';
    if ((others & (others - 1)) != 0 || ((digits >> (8 * place)) & 0xFF) != Point) return std::nullopt;
    const std::uint64_t below = (std::uint64_t{1} << (8 * place)) - 1;
    digits = (digits & below) | ((digits >> 8) & ~below);
    --digitCount;
    fractionDigits = digitCount - place;
    if (digitCount == 0) return std::nullopt;
  }
  return DecimalDigits{short_decimal_detail::EightDigitsValue(digits << (8 * (8 - digitCount))), fractionDigits};
}
