#pragma once
// Addition and subtraction of 80-bit values, each rounded once (to nearest,
// ties to even, to the full 64-bit significand), with gradual underflow.
//
// An exact zero sum of two nonzero values, or of two zeros of opposite sign,
// is +0; the sum of two zeros of one sign keeps that sign. Infinities add as
// IEEE says; the sum of opposite infinities is invalid. A finite sum beyond
// the largest finite value is the infinity of its sign with `overflowed`.

#include "extended.h"

ExtendedResult Add(Extended a, Extended b);

// a - b: the sum of a and the negated b, except that a NaN b is passed on
// with its own sign, as the x87 unit does.
ExtendedResult Subtract(Extended a, Extended b);
