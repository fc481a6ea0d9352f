#pragma once
// The x87 unit as the reference of the kit's number conversion: the unit's
// arithmetic (x87_arithmetic.h), and the conversion's steps taken on it. Only
// built for x86-64 targets, where the unit exists.

#include <string_view>

#include "parse_real.h"
#include "x87_arithmetic.h"

namespace kit {
namespace test_support {

// The real conversion's steps, as the x87 unit takes them: the digit loop
// V = V * 10 + d for every digit, the scaling by the same power table and in
// the same order, an overflow told by an infinite result.
text::RealParse X87ParseReal(std::string_view text);

}  // namespace test_support
}  // namespace kit
