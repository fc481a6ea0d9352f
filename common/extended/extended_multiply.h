#pragma once
// Multiplication of 80-bit values, rounded once (to nearest, ties to even, to
// the full 64-bit significand), with gradual underflow. The sign is the
// exclusive or of the operands' signs, for zeros and infinities too. Zero
// times infinity is invalid; a finite product beyond the largest finite
// value is the infinity of its sign with `overflowed`.

#include "extended.h"

namespace kit {
namespace extended {

ExtendedResult Multiply(Extended a, Extended b);

}  // namespace extended
}  // namespace kit
