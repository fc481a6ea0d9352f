#pragma once
// A real that a read has taken and found valid, its conversion left until
// its value is wanted, together with the bytes of its token. Most reals that
// a judgement reads are only compared, with an integer or with another real,
// and for the short decimals of nearly every file the digits alone mostly
// settle the comparison: the conversion, a rounded division, then never
// happens. Wherever it does happen, Value is the very value that converting
// at once gives. The text lets whatever reports on the value quote it as the
// file has it, with no look back at the reader.

#include <cstdint>
#include <string_view>

#include "extended.h"
#include "extended_compare.h"
#include "extended_from_integer.h"
#include "short_decimal.h"
#include "token_bytes.h"

namespace kit::text {

class DeferredReal {
 public:
  // ParseReal's value of the token.
  Extended Value() const { return isShortDecimal_ ? ShortDecimalValue(digits_) : value_; }

  // The token's digits where it was of the short shape, otherwise none.
  const DecimalDigits* ShortDigits() const { return isShortDecimal_ ? &digits_ : nullptr; }

  // The token's bytes as the file holds them (at most 64); empty where the
  // read found none at the end of input or did nothing under a pending code.
  std::string_view Text() const { return text_.View(); }

  // Whether the value equals `integer`. A short decimal with no digit
  // behind the point is its integer exactly, as is every 64-bit integer in
  // the 80-bit format, so the integers decide alone.
  // The integers' test is inline; the values' behind a call, so that a
  // caller that compares in every hour keeps the common case in its loop.
  bool Equals(std::uint64_t integer) const {
    if (isShortDecimal_ && digits_.fractionDigits == 0) [[likely]] return digits_.integer == integer;
    return ValueEquals(integer);
  }

 private:
  bool ValueEquals(std::uint64_t integer) const;

  // The reader makes a real in place, piece by piece as it reads.
  friend class TextReader;

  // No text, and neither digits nor a value yet: every read sets all three.
  DeferredReal() : text_(TokenBytes::Unset{}) {}

  // Member by member, which compilers keep in registers where a whole
  // DecimalDigits would go through memory.
  void SetShortDecimal(const DecimalDigits& digits) {
    isShortDecimal_ = true;
    digits_.integer = digits.integer;
    digits_.fractionDigits = digits.fractionDigits;
  }
  void SetValue(Extended value) {
    isShortDecimal_ = false;
    value_ = value;
  }

  TokenBytes text_;
  // Which of the two the union holds; a real is read far more often than
  // its value is wanted, so it carries no more than one of them.
  bool isShortDecimal_;
  union {
    DecimalDigits digits_;
    Extended value_;
  };
};

}  // namespace kit::text
