#include "decimal_rounding.h"

#include <cmath>
#include <cstddef>

#include "exact_integer.h"
#include "wide_integer.h"

namespace kit {
namespace text {

using kit::extended::Extended;
using kit::extended::IsNegative;
using kit::extended::KindOf;
using kit::extended::OperandKind;
using kit::extended::Significand;
using kit::extended::SignificandExponent;

namespace {

// Without an exponent from a millionth up to 10^16, as most people write
// such numbers; beyond, with one.
constexpr std::int32_t SmallestPlainExponent = -6;
constexpr std::int32_t LargestPlainExponent = 15;

}  // namespace

// The digits are taken one at a time from the exact quotient r / s.
DecimalForm RoundedDecimal(Extended value, int count) {
  DecimalForm decimal;
  decimal.negative = IsNegative(value);
  if (KindOf(value) == OperandKind::Zero) {
    decimal.digits.push_back('0');
    return decimal;
  }
  const std::int32_t binaryExponent = SignificandExponent(value);
  ExactInteger r(Significand(value));
  ExactInteger s(1);
  if (binaryExponent >= 0) {
    r.ShiftLeft(binaryExponent);
  } else {
    s.ShiftLeft(-binaryExponent);
  }
  // The value lies in [2^(bits - 1), 2^bits), so the estimate of its decimal
  // exponent from the lower end is never too large, and at most one too
  // small, which the scaling below corrects.
  const std::int32_t bits = 64 - extended::CountLeadingZeros(Significand(value)) + binaryExponent;
  auto exponent = static_cast<std::int32_t>(std::floor((bits - 1) * 0.30102999566398119521));
  if (exponent >= 0) {
    s.MultiplyByPowerOfTen(exponent);
  } else {
    r.MultiplyByPowerOfTen(-exponent);
  }
  ExactInteger tenS = s;
  tenS.MultiplyBy(10);
  if (Compare(r, tenS) >= 0) {
    s = tenS;
    ++exponent;
  }
  // Now 1 <= r / s < 10.
  for (int i = 0; i < count; ++i) {
    if (i > 0) r.MultiplyBy(10);
    char digit = '0';
    while (Compare(r, s) >= 0) {
      r.Subtract(s);
      ++digit;
    }
    decimal.digits += digit;
  }
  r.ShiftLeft(1);
  const int half = Compare(r, s);
  if (half > 0 || (half == 0 && (decimal.digits.back() - '0') % 2 == 1)) {
    std::size_t at = decimal.digits.size();
    while (at > 0 && decimal.digits[at - 1] == '9') decimal.digits[--at] = '0';
    if (at == 0) {
      decimal.digits.insert(decimal.digits.begin(), '1');
      decimal.digits.pop_back();
      ++exponent;
    } else {
      ++decimal.digits[at - 1];
    }
  }
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  decimal.exponent = exponent;
  return decimal;
}

std::string WrittenDecimal(const DecimalForm& decimal) {
  std::string text = decimal.negative ? "-" : "";
  const std::string& digits = decimal.digits;
  const std::int32_t exponent = decimal.exponent;
  if (exponent < SmallestPlainExponent || exponent > LargestPlainExponent) {
    text += digits[0];
    if (digits.size() > 1) text.append(1, '.').append(digits, 1);
    return text + "e" + std::to_string(exponent);
  }
  if (exponent < 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
  return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

}  // namespace text
}  // namespace kit
