/*
 * Reads a decimal number in long double arithmetic: sign, digits, exponent, then a scaling by a
 * power of ten. Steps can round, so the result depends on their order and may differ from the
 * nearest value that X87NearestValue gives.
 */
#include "x87_reference.h"

#include <cfenv>
#include <cstdint>
#include <limits>

#include "parse_integer.h"
#include "powers_of_ten.h"

namespace kit {
namespace test_support {

namespace {

using namespace kit::text;

long double NativeProduct(long double a, long double b) {
  volatile long double x = a;
  volatile long double y = b;
  return x * y;
}

long double NativeQuotient(long double a, long double b) {
  volatile long double x = a;
  volatile long double y = b;
  return x / y;
}

long double NativeScale(long double value, std::int64_t power) {
  // Entry k of the large table stands for 10^(8 * 2^k), so entry 9 is 10^4096. Reducing the power
  // to at most 4096 keeps the bit loop below from going past that entry.
  const long double top = Native(LargePowersOfTen[9]);
  while (power > 4096) {
    value = NativeProduct(value, top);
    power -= 4096;
  }
  while (power < -4096) {
    value = NativeQuotient(value, top);
    power += 4096;
  }
  if (power == 0) return value;
  const auto magnitude = static_cast<std::uint32_t>(power < 0 ? -power : power);
  // For a power of 29, 29 % 8 gives 10^5, and 29 / 8 = 3 brings in entries 0 and 1, 10^8 and
  // 10^16.
  long double factor = SmallPowersOfTen[magnitude % 8];
  std::uint32_t largeBits = magnitude / 8;
  for (int k = 0; largeBits != 0; ++k, largeBits >>= 1) {
    if ((largeBits & 1) != 0) factor = NativeProduct(factor, Native(LargePowersOfTen[k]));
  }
  return power > 0 ? NativeProduct(value, factor) : NativeQuotient(value, factor);
}

}  // namespace

RealParse X87ParseReal(std::string_view text) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  long double value = 0;
  bool mantissaSeen = false;
  bool pointSeen = false;
  std::int64_t fractionDigits = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      volatile long double ten = 10;
      volatile long double digit = c - '0';
      value = value * ten;
      value = value + digit;
      if (pointSeen) ++fractionDigits;
      mantissaSeen = true;
    } else if (c == '.' && !pointSeen) {
      // A point alone counts as a mantissa, so "." reads as zero; a second one ends the loop and
      // is rejected below.
      pointSeen = mantissaSeen = true;
    } else {
      break;
    }
  }
  if (!mantissaSeen) return {false, {}};
  std::int32_t exponent = 0;
  if (at < text.size()) {
    if (text[at] != 'E' && text[at] != 'e') return {false, {}};
    const IntegerParse parsed = ParseInteger(text.substr(at + 1));
    if (!parsed.valid || parsed.value < -4998 || parsed.value > 4998) return {false, {}};
    exponent = parsed.value;
  }
  // "12.50E3" arrives as 1250 with two fraction digits, so it is scaled by 10^1.
  value = NativeScale(value, exponent - fractionDigits);
  std::feclearexcept(FE_ALL_EXCEPT);
  if (value == std::numeric_limits<long double>::infinity()) return {false, {}};
  // Negating last keeps the sign of "-0" and lets the overflow test look for positive infinity
  // alone.
  return {true, FromNative(negative ? -value : value)};
}

}  // namespace test_support
}  // namespace kit
