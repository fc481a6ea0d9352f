#include "parse_real.h"

#include <cstdint>
#include <limits>

#include "byte_words.h"
#include "digit_words.h"
#include "extended_add.h"
#include "extended_from_integer.h"
#include "extended_multiply.h"
#include "extended_sign.h"
#include "number_sign.h"
#include "parse_integer.h"
#include "powers_of_ten.h"

namespace kit {
namespace text {

using kit::extended::Add;
using kit::extended::Extended;
using kit::extended::ExtendedFromUnsigned;
using kit::extended::IsInfiniteOrNaN;
using kit::extended::Multiply;
using kit::extended::Negate;

namespace {

// Exponents run from -4998 to 4998. The range reaches past both ends of the
// 80-bit range, so that every finite value has a text; beyond it a text is
// refused even where its value would be zero.
constexpr std::int32_t ExponentLimit = 4999;

constexpr Extended Ten = ExtendedFromUnsigned(10);

struct Conversion {
  bool wellFormed;  // the text has the real form and an exponent in range
  Extended value;   // the value of the steps; infinite if one overflowed
};

// The value of the mantissa's digits, V = V * 10 + d a digit.
class Mantissa {
 public:
  // Takes the digits from `at` on and gives the place of the first byte that
  // is none.
  std::size_t TakeDigits(TextView text, std::size_t at) {
    // Eight digits at a time while the integer lies below 10^11, where eight
    // more keep it below 10^19 < 2^64.
    constexpr std::uint64_t EightMoreStayExact = 100000000000;
    while (text.size() - at >= 8 && exact_ < EightMoreStayExact) {
      const std::uint64_t values = LoadLowFirst(reinterpret_cast<const std::uint8_t*>(text.data() + at)) ^ ZeroDigits;
      if (NonDigitValues(values) != 0) break;
      exact_ = exact_ * 100000000 + EightDigitsValue(values);
      at += 8;
    }
    for (; at < text.size(); ++at) {
      const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[at])) - '0';
      if (digit > 9) break;
      // Below this bound ten times the integer plus a digit stays below
      // 2^64. Once the steps are rounded, exact_ stays at the bound.
      if (exact_ < Largest / 10) {
        exact_ = exact_ * 10 + digit;
      } else {
        TakeDigitAtTheBound(digit);
      }
    }
    return at;
  }

  Extended Value() const { return rounding_ ? value_ : ExtendedFromUnsigned(exact_); }

 private:
  static constexpr std::uint64_t Largest = std::numeric_limits<std::uint64_t>::max();

  // At the bound the integer may take one digit more, where it stays below
  // 2^64; from the first digit that would take it past, each step is two
  // rounded 80-bit operations.
  void TakeDigitAtTheBound(unsigned digit) {
    if (!rounding_) {
      if (exact_ == Largest / 10 && digit <= Largest % 10) {
        exact_ = exact_ * 10 + digit;
        return;
      }
      value_ = ExtendedFromUnsigned(exact_);
      rounding_ = true;
      exact_ = Largest;
    }
    value_ = Multiply(value_, Ten).value;
    value_ = Add(value_, ExtendedFromUnsigned(digit)).value;
  }

  std::uint64_t exact_ = 0;
  bool rounding_ = false;
  Extended value_{};
};

// The steps of the conversion, each one rounded 80-bit operation.
Conversion Convert(TextView text) {
  constexpr Conversion Malformed{false, {}};
  std::size_t at = 0;
  const bool negative = TakeSign(text, at);

  // The digits on both sides of the point form one integer; the point only
  // starts the count of fraction digits. While that integer stays below 2^64
  // every 80-bit step V = V * 10, V = V + d is exact, so a 64-bit integer
  // gives the very same value at a fraction of the cost; from the first digit
  // that would pass 2^64 on, the steps are rounded and are taken one by one.
  Mantissa mantissa;
  const std::size_t integerStart = at;
  at = mantissa.TakeDigits(text, at);
  bool mantissaSeen = at != integerStart;
  std::int64_t fractionDigits = 0;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionStart = ++at;
    at = mantissa.TakeDigits(text, at);
    fractionDigits = static_cast<std::int64_t>(at - fractionStart);
    mantissaSeen = true;
  }
  Extended value = mantissa.Value();
  if (!mantissaSeen) return Malformed;

  std::int32_t exponent = 0;
  if (at < text.size()) {
    if (text[at] != 'E' && text[at] != 'e') return Malformed;
    const IntegerParse parsed = ParseInteger(text.substr(at + 1));
    if (!parsed.valid || parsed.value <= -ExponentLimit || parsed.value >= ExponentLimit) return Malformed;
    exponent = parsed.value;
  }

  value = ScaleByPowerOfTen(value, exponent - fractionDigits);
  return {true, negative ? Negate(value) : value};
}

}  // namespace

RealParse ParseReal(TextView text) {
  const Conversion conversion = Convert(text);
  // An overflow rounds to an infinity, and no step leaves an infinity again:
  // each later step multiplies or divides it by a finite power of ten, or
  // adds a digit to it. Every other operand is finite and every divisor a
  // power of ten, so no step can be an invalid operation either. An infinite
  // result is therefore exactly "some step overflowed".
  if (!conversion.wellFormed || IsInfiniteOrNaN(conversion.value)) return {false, {}};
  return {true, conversion.value};
}

}  // namespace text
}  // namespace kit
