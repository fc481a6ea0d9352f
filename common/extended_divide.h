#pragma once
// Division of 80-bit values, rounded once (to nearest, ties to even, to the
// full 64-bit significand), with gradual underflow. The sign is the
// exclusive or of the operands' signs. Zero by zero and infinity by infinity
// are invalid; a finite nonzero value by zero is the infinity of its sign
// with `dividedByZero`; a finite quotient beyond the largest finite value is
// the infinity of its sign with `overflowed`.

#include "extended.h"

ExtendedResult Divide(Extended dividend, Extended divisor);
