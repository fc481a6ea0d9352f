#pragma once
// A real that a read has taken and found valid, its conversion left until
// its value is wanted. Most reals that a judgement reads are only compared,
// with an integer or with another real, and for the short decimals of
// nearly every file the digits alone mostly settle the comparison: the
// conversion, a rounded division, then never happens. Wherever it does
// happen, Value is the very value that converting at once gives.

#include <cstdint>

#include "extended.h"
#include "extended_compare.h"
#include "extended_from_integer.h"
#include "short_decimal.h"

class DeferredReal {
 public:
  // Below this, and with at most MostFractionDigits behind the point, lie
  // the digits of every token of the short shape that a word decides.
  static constexpr std::uint64_t DigitsLimit = 100000000;
  static constexpr std::uint32_t MostFractionDigits = 7;

  // A token of the short shape of at most eight bytes, by its digits.
  static DeferredReal OfShortDecimal(DecimalDigits digits) { return DeferredReal(digits); }
  // Any other token, by its value (+0 for an invalid token or none).
  static DeferredReal OfValue(Extended value) { return DeferredReal(value); }

  // ParseReal's value of the token.
  Extended Value() const { return isShortDecimal_ ? ShortDecimalValue(digits_) : value_; }

  // The token's digits where it was of the short shape of at most eight
  // bytes, otherwise none.
  const DecimalDigits* ShortDigits() const { return isShortDecimal_ ? &digits_ : nullptr; }

  // Whether the value equals `integer`. A short decimal with no digit
  // behind the point is its integer exactly, as is every 64-bit integer in
  // the 80-bit format, so the integers decide alone.
  bool Equals(std::uint64_t integer) const {
    if (isShortDecimal_ && digits_.fractionDigits == 0) return digits_.integer == integer;
    return IsEqual(Value(), ExtendedFromUnsigned(integer));
  }

 private:
  explicit DeferredReal(DecimalDigits digits) : isShortDecimal_(true), digits_(digits) {}
  explicit DeferredReal(Extended value) : isShortDecimal_(false), value_(value) {}

  // Which of the two the union holds; a real is read far more often than
  // its value is wanted, so it carries no more than one of them.
  bool isShortDecimal_;
  union {
    DecimalDigits digits_;
    Extended value_;
  };
};
