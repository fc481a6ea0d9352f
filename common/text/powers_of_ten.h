#pragma once
// The powers of ten by which a real text's digits are scaled, and the fixed
// order of rounded steps that does it. The checker's verdicts depend on the
// last bit of a value read, and another order of the same factors can round
// differently, so the order is part of the contract.

#include <cstdint>

#include "extended.h"
#include "extended_divide.h"
#include "extended_from_integer.h"

namespace kit {
namespace text {

// 10^0 to 10^7: each enters a product exactly.
constexpr std::uint64_t SmallPowersOfTen[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Entry k is the 80-bit value nearest to 10^(8 * 2^k), as its significand
// and power of two; the first two are exact. Written out bit for bit, since
// these bits are what the conversion is defined by.
constexpr extended::Extended LargePowersOfTen[10] = {
    extended::PositiveNormal(0xBEBC200000000000, -37),    // 10^8
    extended::PositiveNormal(0x8E1BC9BF04000000, -10),    // 10^16
    extended::PositiveNormal(0x9DC5ADA82B70B59E, 43),     // 10^32
    extended::PositiveNormal(0xC2781F49FFCFA6D5, 149),    // 10^64
    extended::PositiveNormal(0x93BA47C980E98CE0, 362),    // 10^128
    extended::PositiveNormal(0xAA7EEBFB9DF9DE8E, 787),    // 10^256
    extended::PositiveNormal(0xE319A0AEA60E91C7, 1637),   // 10^512
    extended::PositiveNormal(0xC976758681750C17, 3338),   // 10^1024
    extended::PositiveNormal(0x9E8B3B5DC53D5DE5, 6740),   // 10^2048
    extended::PositiveNormal(0xC46052028A20979B, 13543),  // 10^4096
};

// Up to 10^27 every power of ten is exact in 80 bits (5^27 needs 63 bits),
// and so is every product of the steps below that builds one: for these
// powers the factor is the same whatever the order. Entry k is 10^k, made
// ready to divide by, since a negative power divides.
constexpr int LargestExactPowerOfTen = 27;

struct ExactPowerTable {
  extended::PreparedDivisor powers[LargestExactPowerOfTen + 1];
  constexpr const extended::PreparedDivisor& operator[](std::uint32_t power) const { return powers[power]; }
};

constexpr ExactPowerTable BuildExactPowersOfTen() {
  ExactPowerTable table{};
  std::uint64_t fivePower = 1;
  for (int power = 0; power <= LargestExactPowerOfTen; ++power) {
    const extended::Extended odd = extended::ExtendedFromUnsigned(fivePower);  // 10^power = 5^power * 2^power
    table.powers[power] = extended::PrepareDivisor(
        extended::PositiveNormal(extended::Significand(odd), extended::SignificandExponent(odd) + power));
    fivePower *= 5;
  }
  return table;
}

constexpr ExactPowerTable ExactPowersOfTen = BuildExactPowersOfTen();

// ScaleByPowerOfTen below for every power, out of line.
extended::Extended ScaleByAnyPowerOfTen(extended::Extended value, std::int64_t power);

// value * 10^power, in these steps, each one 80-bit operation rounded to
// nearest, ties to even, to the full 64-bit significand:
//   1. beyond +-4096, one multiplication or division by 10^4096;
//   2. P = SmallPowersOfTen[|power| mod 8], then times LargePowersOfTen[k]
//      for each set bit k of |power| div 8, in rising k;
//   3. value times P, or value divided by P for a negative power.
// Step 1 is needed at most once for the texts the reader hands over (up to
// 64 bytes); longer texts can push the power further down, and then it is
// repeated until the power lies within +-4096. A step that overflows gives an
// infinity, which every later step keeps.
//
// The negative powers down to -27, those of every decimal fraction the
// reader's tokens commonly have, are one division by an exact factor, made
// here inline; the rest are made out of line.
inline extended::Extended ScaleByPowerOfTen(extended::Extended value, std::int64_t power) {
  if (power < 0 && power >= -LargestExactPowerOfTen) {
    return extended::DivideByPrepared(value, ExactPowersOfTen[static_cast<std::uint32_t>(-power)]).value;
  }
  return ScaleByAnyPowerOfTen(value, power);
}

}  // namespace text
}  // namespace kit
