#pragma once
// The double nearest to an 80-bit value, which the tests compare with the
// x87 unit's conversion and the standard library's, and the benchmarks
// print; no program needs it. Ties go to the even double; values beyond
// the double range become the infinity of their sign; values below it become
// double denormals or zero (gradual underflow). Infinities and zeros keep
// their sign; a NaN stays a NaN (quiet, with the top of its payload), and an
// encoding the format does not support becomes the default NaN, as the x87
// unit's conversion gives them. Pure integer arithmetic: the same double on
// every processor.

#include "extended.h"

namespace kit {
namespace test_support {

double ExtendedToDouble(extended::Extended value);

}  // namespace test_support
}  // namespace kit
