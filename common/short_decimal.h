#pragma once
// The shape of nearly every real token in the task's files, an hour number
// or a load: digits with at most one point among them, no sign and no
// exponent. With at most 19 digits their integer lies below 2^64, so the
// conversion's steps V = V * 10 + d are all exact and its value is that
// integer scaled by 10^-F for F fraction digits: one rounded division, the
// very one the steps end with. Gathered a byte at a time, so that a reader
// can decide it in the pass that finds the token's end.

#include <cstdint>

#include "extended.h"
#include "extended_divide.h"
#include "extended_from_integer.h"
#include "powers_of_ten.h"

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

  Extended Value() const {
    const Extended magnitude = ExtendedFromUnsigned(integer_);
    const std::uint32_t fractionDigits = pointSeen_ ? digits_ - digitsBeforePoint_ : 0;
    if (fractionDigits == 0) return magnitude;
    return DivideByPrepared(magnitude, ExactPowersOfTen[fractionDigits]).value;
  }

 private:
  std::uint64_t integer_ = 0;
  std::uint32_t digits_ = 0;
  std::uint32_t digitsBeforePoint_ = 0;
  bool pointSeen_ = false;
  bool shapeBroken_ = false;
};
