#pragma once
// The 128-bit unsigned arithmetic that the 80-bit operations need, on pairs
// of 64-bit words: the full product of two words, the same with a wide
// number added, and the quotient and remainder of a wide number by one word.
//
// Written in standard C++ (`portable_wide`), and the same again on a
// compiler's 128-bit integer type where the compiler has one, which 64-bit
// hosts multiply and divide with in fewer instructions. The two give the same
// words for every input; the tests hold them against each other, and build
// and run the whole arithmetic a second time with the standard path forced
// (KIT_PORTABLE_WIDE_INTEGER), on every host. Outside the host layer this is
// the one file of the kit that knows of a compiler's extension.

#include <bit>
#include <cstdint>

namespace kit::extended {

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

// `dividend.high` must be below `divisor`, so that the quotient fits 64 bits.
// Long division in 32-bit digits of the divisor shifted up to its top bit,
// where each digit's estimate from the top two digits is at most two too
// large and the next digit of the divisor corrects it.
constexpr WideQuotient WideDivide(WideInteger dividend, std::uint64_t divisor) {
  constexpr std::uint64_t Digit = std::uint64_t{1} << 32;
  const int shift = std::countl_zero(divisor);
  const std::uint64_t normalized = divisor << shift;
  const std::uint64_t divisorHigh = normalized >> 32;
  const std::uint64_t divisorLow = normalized & (Digit - 1);
  const std::uint64_t top = shift == 0 ? dividend.high : (dividend.high << shift) | (dividend.low >> (64 - shift));
  const std::uint64_t bottom = dividend.low << shift;

  // One 32-bit digit of the quotient of (upper * 2^32 + next) by the
  // normalized divisor, upper being below it.
  struct Step {
    std::uint64_t digit;
    std::uint64_t rest;
  };
  auto step = [&](std::uint64_t upper, std::uint64_t next) {
    std::uint64_t digit = upper / divisorHigh;
    std::uint64_t remainder = upper - digit * divisorHigh;
    while (digit >= Digit || digit * divisorLow > ((remainder << 32) | next)) {
      --digit;
      remainder += divisorHigh;
      if (remainder >= Digit) break;
    }
    // Modulo 2^64 the true rest, which is below the divisor.
    return Step{digit, (upper << 32) + next - digit * normalized};
  };
  const Step first = step(top, bottom >> 32);
  const Step second = step(first.rest, bottom & (Digit - 1));
  return {(first.digit << 32) | second.digit, second.rest >> shift};
}

}  // namespace portable_wide

#if defined(__SIZEOF_INT128__) && !defined(KIT_PORTABLE_WIDE_INTEGER)

__extension__ typedef unsigned __int128 NativeWide;

inline constexpr bool WideIntegerIsNative = true;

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

inline constexpr bool WideIntegerIsNative = false;

using portable_wide::WideDivide;
using portable_wide::WideProduct;
using portable_wide::WideProductSum;

#endif

}  // namespace kit::extended
