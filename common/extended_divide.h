#pragma once
// Division of 80-bit values, rounded once (to nearest, ties to even, to the
// full 64-bit significand), with gradual underflow. The sign is the
// exclusive or of the operands' signs. Zero by zero and infinity by infinity
// are invalid; a finite nonzero value by zero is the infinity of its sign
// with `dividedByZero`; a finite quotient beyond the largest finite value is
// the infinity of its sign with `overflowed`.

#include <cstdint>

#include "extended.h"

ExtendedResult Divide(Extended dividend, Extended divisor);

// A normal divisor made ready for many divisions: with its reciprocal, the
// 128-by-64-bit division of each quotient becomes two multiplications and a
// correction, and no hardware divide.
struct PreparedDivisor {
  Extended value;
  // floor((2^128 - 1) / significand) - 2^64: below 2^64 because the
  // significand's top bit is set.
  std::uint64_t reciprocal;
};

// `divisor` must be normal: a nonzero exponent below the top one and its
// integer bit set.
constexpr PreparedDivisor PrepareDivisor(Extended divisor) {
  const unsigned __int128 allOnes = ~static_cast<unsigned __int128>(0);
  return {divisor, static_cast<std::uint64_t>(allOnes / divisor.significand)};  // the cast drops the 2^64
}

// Exactly the bits and flags of Divide(dividend, divisor.value), for every
// dividend; a dividend that is not normal takes Divide itself.
ExtendedResult DivideByPrepared(Extended dividend, const PreparedDivisor& divisor);
