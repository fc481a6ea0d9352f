#pragma once
// A finite 80-bit value rounded once to a number of significant decimal
// digits, to nearest with ties to even, from its exact binary value, and
// the decimal written as people write numbers: "0.0011", "2.5", "-3", and
// with an exponent only far from 1, "1.2e4932", "3.6e-4951". The decimal
// texts of messages are made of these two steps.

#include <cstdint>
#include <string>

#include "extended.h"
#include "extended_operands.h"

namespace kit {
namespace text {

// A decimal number: the digits d1 d2 ... dn (no leading zero, or the single
// digit 0 for zero) standing for d1.d2...dn × 10^exponent, with its sign.
struct DecimalForm {
  bool negative = false;
  std::string digits;
  std::int32_t exponent = 0;

  bool IsZero() const { return digits == "0"; }
};

// True for the values that have digits: zeros and finite numbers.
inline bool IsFiniteNumber(extended::Extended value) {
  const extended::OperandKind kind = extended::KindOf(value);
  return kind == extended::OperandKind::Zero || kind == extended::OperandKind::Finite;
}

// The finite `value` rounded to `count` significant digits (at least 1);
// trailing zeros are dropped, and a zero keeps its sign.
DecimalForm RoundedDecimal(extended::Extended value, int count);

// `decimal` written out: without an exponent from a millionth up to 10^16,
// with one beyond.
std::string WrittenDecimal(const DecimalForm& decimal);

}  // namespace text
}  // namespace kit
