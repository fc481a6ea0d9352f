#pragma once
// A real that a read has taken and found valid, its conversion left until
// its value is wanted. Most reals that a judgement reads are only compared,
// with an integer or with another real, and for the short decimals of nearly
// every file the digits alone mostly settle the comparison: the conversion,
// a rounded division, then never happens. Wherever it does happen, Value is
// the very value that converting at once gives. The token's text is the
// reader's (TextReader::LastToken), which a caller copies where it needs it
// for longer.

#include <cstdint>

#include "extended.h"
#include "extended_compare.h"
#include "extended_from_integer.h"
#include "short_decimal.h"

namespace kit {
namespace text {

class DeferredReal {
 public:
  // No real yet, for an owner that assigns one before any use: a judgement
  // that reads a value on one of two paths keeps it in registers this way.
  DeferredReal() {}

  // A real of the short shape, by its digits.
  static DeferredReal OfDigits(DecimalDigits digits) {
    DeferredReal real;
    real.SetDigits(digits);
    return real;
  }
  // The same in place, and any other real by its value: also the +0.0 of a
  // read that found no token or no number. Member by member, which
  // compilers keep in registers where a whole DecimalDigits or DeferredReal
  // would go through memory.
  void SetDigits(DecimalDigits digits) {
    isShortDecimal_ = true;
    digits_.integer = digits.integer;
    digits_.fractionDigits = digits.fractionDigits;
  }
  void SetValue(extended::Extended value) {
    isShortDecimal_ = false;
    value_ = value;
  }

  // ParseReal's value of the token.
  extended::Extended Value() const { return isShortDecimal_ ? ShortDecimalValue(digits_) : value_; }

  // The token's digits where it was of the short shape, otherwise none.
  const DecimalDigits* ShortDigits() const { return isShortDecimal_ ? &digits_ : nullptr; }

  // Whether the value equals `integer`. A short decimal with no digit
  // behind the point is its integer exactly, as is every 64-bit integer in
  // the 80-bit format, so the integers decide alone.
  // The integers' test is inline; the values' behind a call, so that a
  // caller that compares in every hour keeps the common case in its loop.
  bool Equals(std::uint64_t integer) const {
    if (isShortDecimal_ && digits_.fractionDigits == 0) return digits_.integer == integer;
    return ValueEquals(integer);
  }

 private:
  bool ValueEquals(std::uint64_t integer) const;

  // Which of the two the union holds; a real is read far more often than
  // its value is wanted, so it carries no more than one of them.
  bool isShortDecimal_;
  union {
    DecimalDigits digits_;
    extended::Extended value_;
  };
};

}  // namespace text
}  // namespace kit
