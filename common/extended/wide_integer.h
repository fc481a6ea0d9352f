#pragma once
// The 128-bit unsigned arithmetic that the 80-bit operations need, on pairs
// of 64-bit words: the full product of two words, the same with a wide
// number added, and the quotient and remainder of a wide number by one word;
// and the counts of a word's zero bits above its highest one and below its
// lowest one, which normalizing a significand and finding a flagged byte
// need.
//
// Written in standard C++ (`portable_wide`), and the same again on a
// compiler's 128-bit integer type and bit-scan built-ins where the compiler
// has them, which 64-bit hosts multiply, divide and count with in fewer
// instructions. The two give the same
// words for every input; the tests hold them against each other, and build
// and run the whole arithmetic a second time with the standard path forced
// (KIT_PORTABLE_WIDE_INTEGER), on every host. Outside the host layer this is
// the one file of the kit that knows of a compiler's extension.

#include <cstdint>

namespace kit {
namespace extended {

// high * 2^64 + low.
struct WideInteger {
  std::uint64_t high;
  std::uint64_t low;
};

struct WideQuotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

namespace portable_wide {

// The zero bits above the highest one bit; 64 for 0. By halving the width
// searched, six steps for every word.
constexpr int CountLeadingZeros(std::uint64_t word) {
  if (word == 0) return 64;
  int zeros = 0;
  for (int width = 32; width > 0; width /= 2) {
    if ((word >> (64 - width)) == 0) {
      zeros += width;
      word <<= width;
    }
  }
  return zeros;
}

// The zero bits below the lowest one bit; 64 for 0.
constexpr int CountTrailingZeros(std::uint64_t word) {
  if (word == 0) return 64;
  // The lowest one bit alone, then the bits above it zero too.
  return 63 - CountLeadingZeros(word & (~word + 1));
}

// By 32-bit halves: each partial product fits 64 bits, and so does the sum
// of the middle column with the carry out of the bottom one.
constexpr WideInteger WideProduct(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t HalfMask = 0xFFFFFFFF;
  const std::uint64_t aLow = a & HalfMask;
  const std::uint64_t aHigh = a >> 32;
  const std::uint64_t bLow = b & HalfMask;
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t bottom = aLow * bLow;
  const std::uint64_t highByLow = aHigh * bLow;
  const std::uint64_t middle = (bottom >> 32) + (highByLow & HalfMask) + aLow * bHigh;
  return {aHigh * bHigh + (highByLow >> 32) + (middle >> 32), (middle << 32) | (bottom & HalfMask)};
}

// a * b + addend, modulo 2^128.
constexpr WideInteger WideProductSum(std::uint64_t a, std::uint64_t b, WideInteger addend) {
  const WideInteger product = WideProduct(a, b);
  const std::uint64_t low = product.low + addend.low;
  return {product.high + addend.high + (low < addend.low ? 1 : 0), low};
}

// One 32-bit digit of the quotient of (upper * 2^32 + next) by `normalized`,
// a divisor with its top bit set, upper being below it; and the rest.
struct DivisionStep {
  std::uint64_t digit;
  std::uint64_t rest;
};
constexpr DivisionStep DivideStep(std::uint64_t upper, std::uint64_t next, std::uint64_t normalized) {
  constexpr std::uint64_t Digit = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = normalized >> 32;
  const std::uint64_t divisorLow = normalized & (Digit - 1);
  std::uint64_t digit = upper / divisorHigh;
  std::uint64_t remainder = upper - digit * divisorHigh;
  while (digit >= Digit || digit * divisorLow > ((remainder << 32) | next)) {
    --digit;
    remainder += divisorHigh;
    if (remainder >= Digit) break;
  }
  // Modulo 2^64 the true rest, which is below the divisor.
  return {digit, (upper << 32) + next - digit * normalized};
}

// `dividend.high` must be below `divisor`, so that the quotient fits 64 bits.
// Long division in 32-bit digits of the divisor shifted up to its top bit,
// where each digit's estimate from the top two digits is at most two too
// large and the next digit of the divisor corrects it.
constexpr WideQuotient WideDivide(WideInteger dividend, std::uint64_t divisor) {
  constexpr std::uint64_t Digit = std::uint64_t{1} << 32;
  const int shift = CountLeadingZeros(divisor);
  const std::uint64_t normalized = divisor << shift;
  const std::uint64_t top = shift == 0 ? dividend.high : (dividend.high << shift) | (dividend.low >> (64 - shift));
  const std::uint64_t bottom = dividend.low << shift;

  const DivisionStep first = DivideStep(top, bottom >> 32, normalized);
  const DivisionStep second = DivideStep(first.rest, bottom & (Digit - 1), normalized);
  return {(first.digit << 32) | second.digit, second.rest >> shift};
}

}  // namespace portable_wide

#if defined(__GNUC__) && !defined(KIT_PORTABLE_WIDE_INTEGER)

constexpr int CountLeadingZeros(std::uint64_t word) { return word == 0 ? 64 : __builtin_clzll(word); }
constexpr int CountTrailingZeros(std::uint64_t word) { return word == 0 ? 64 : __builtin_ctzll(word); }

#else

constexpr int CountLeadingZeros(std::uint64_t word) { return portable_wide::CountLeadingZeros(word); }
constexpr int CountTrailingZeros(std::uint64_t word) { return portable_wide::CountTrailingZeros(word); }

#endif

#if defined(__SIZEOF_INT128__) && !defined(KIT_PORTABLE_WIDE_INTEGER)

__extension__ typedef unsigned __int128 NativeWide;

constexpr bool WideIntegerIsNative() { return true; }

constexpr WideInteger WideProduct(std::uint64_t a, std::uint64_t b) {
  const NativeWide product = static_cast<NativeWide>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

constexpr WideInteger WideProductSum(std::uint64_t a, std::uint64_t b, WideInteger addend) {
  const NativeWide sum = static_cast<NativeWide>(a) * b + ((static_cast<NativeWide>(addend.high) << 64) | addend.low);
  return {static_cast<std::uint64_t>(sum >> 64), static_cast<std::uint64_t>(sum)};
}

constexpr WideQuotient WideDivide(WideInteger dividend, std::uint64_t divisor) {
  const NativeWide numerator = (static_cast<NativeWide>(dividend.high) << 64) | dividend.low;
  const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
  return {quotient, dividend.low - quotient * divisor};
}

#else

constexpr bool WideIntegerIsNative() { return false; }

constexpr WideInteger WideProduct(std::uint64_t a, std::uint64_t b) { return portable_wide::WideProduct(a, b); }
constexpr WideInteger WideProductSum(std::uint64_t a, std::uint64_t b, WideInteger addend) {
  return portable_wide::WideProductSum(a, b, addend);
}
constexpr WideQuotient WideDivide(WideInteger dividend, std::uint64_t divisor) {
  return portable_wide::WideDivide(dividend, divisor);
}

#endif

}  // namespace extended
}  // namespace kit
