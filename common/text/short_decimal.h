#pragma once
// The shape of nearly every real token in the task's files, an hour number
// or a load: digits with at most one point among them, no sign and no
// exponent, in at most eight bytes. Its digits make an integer below 10^8,
// so the conversion's steps V = V * 10 + d are all exact and its value is
// that integer scaled by 10^-F for F fraction digits: one rounded division,
// the very one the steps end with. Decided at once from a word of the
// token's bytes; every other token is left to the conversion itself, byte by
// byte.

#include <cstddef>
#include <cstdint>

#include "byte_words.h"
#include "digit_words.h"
#include "extended.h"
#include "extended_from_integer.h"
#include "optional.h"
#include "powers_of_ten.h"

namespace kit {
namespace text {

// A text of the shape as its digits: the integer that they make with the
// point left out, and how many of them stand behind the point.
struct DecimalDigits {
  std::uint64_t integer = 0;
  std::uint32_t fractionDigits = 0;
};

// ParseReal's value of a text of the shape with these digits: the same
// steps, each of them exact but the last.
inline extended::Extended ShortDecimalValue(DecimalDigits digits) {
  return ScaleByPowerOfTen(extended::ExtendedFromUnsigned(digits.integer), -static_cast<std::int64_t>(digits.fractionDigits));
}

// The limits of the digits that a word gives: a token of at most eight bytes
// has at most eight digits, which lie below 10^8, and at most seven of them
// behind the point.
constexpr std::uint64_t ShortDigitsLimit = 100000000;
constexpr std::uint32_t MostShortFractionDigits = 7;
static_assert(EightDigitsValue(EveryByte * 9) == ShortDigitsLimit - 1, "eight nines are the most that a word gives");
static_assert(MostShortFractionDigits == WordBytes - 1, "a point takes one byte of the word");

// The digits of a text of the shape before they are valued: eight digit
// values, one a byte, the most significant in the lowest byte and zeros
// leading, and how many of them stand behind the point. Two of these are
// compared with one valuing of their difference (see load_comparison.h).
struct DecimalLanes {
  std::uint64_t lanes = 0;
  std::uint32_t fractionDigits = 0;
};

inline DecimalDigits DigitsOfLanes(DecimalLanes digits) {
  return {EightDigitsValue(digits.lanes), digits.fractionDigits};
}

// The shape decided at once for a token of 1 to 8 bytes, given as
// LoadLowFirst gives them; the bytes beyond `length` may be anything. Gives
// the token's digits where it has the shape (so at most eight digits, at most
// seven of them behind the point), and nothing where it has not.
inline Optional<DecimalLanes> ShortDecimalLanesOfWord(std::uint64_t word, std::size_t length) {
  // Each digit becomes its value; the bytes beyond the token become 0, which
  // passes for a digit and, once the digits are moved to the top, for a
  // leading zero.
  std::uint64_t digits = (word ^ ZeroDigits) & LowBytes(length);
  auto digitCount = static_cast<unsigned>(length);
  std::uint32_t fractionDigits = 0;
  // No token with a byte of 8Ah or more has the shape, so where one is
  // flagged the shape is refused anyway, whatever else is flagged.
  const std::uint64_t others = NonDigitValues(digits);
  if (others != 0) {
    // One byte that is no digit, and that one the point: the bytes above it
    // move down one place over it.
    const unsigned place = FirstFlaggedByte(others);
    constexpr std::uint64_t Point = '.' ^ '0';
    if ((others & (others - 1)) != 0 || ((digits >> (8 * place)) & 0xFF) != Point) return NoValue;
    const std::uint64_t below = (std::uint64_t{1} << (8 * place)) - 1;
    digits = (digits & below) | ((digits >> 8) & ~below);
    --digitCount;
    fractionDigits = digitCount - place;
    if (digitCount == 0) return NoValue;
  }
  return DecimalLanes{digits << (8 * (8 - digitCount)), fractionDigits};
}

inline Optional<DecimalDigits> ShortDecimalOfWord(std::uint64_t word, std::size_t length) {
  const Optional<DecimalLanes> lanes = ShortDecimalLanesOfWord(word, length);
  if (!lanes) return NoValue;
  return DigitsOfLanes(*lanes);
}

// The commonest load of all, a unit and six decimals (d.dddddd), told in one
// test of its whole word: the exclusive or makes each digit its value and
// the point 0, so the bytes that are no digit value, and a point byte that
// is not 0, flag it as another shape. Gives the same digits that
// ShortDecimalLanesOfWord gives a token of that shape, which it is exactly
// where this holds.
constexpr std::uint64_t UnitAndSixDecimalsPattern = ZeroDigits ^ (std::uint64_t{'.' ^ '0'} << 8);
inline bool IsUnitAndSixDecimals(std::uint64_t word) {
  const std::uint64_t values = word ^ UnitAndSixDecimalsPattern;
  return (NonDigitValues(values) | (values & 0xFF00)) == 0;
}
inline DecimalLanes UnitAndSixDecimalsLanes(std::uint64_t word) {
  // The unit moves up into the point's place, and a zero takes its own,
  // where it leads the seven digits.
  const std::uint64_t values = word ^ UnitAndSixDecimalsPattern;
  const std::uint64_t unit = values & 0xFF;
  return {(values - unit) | unit << 8, 6};
}

}  // namespace text
}  // namespace kit
