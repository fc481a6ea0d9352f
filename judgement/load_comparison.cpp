#include "load_comparison.h"

#include "arithmetic_fault.h"
#include "extended_add.h"
#include "extended_compare.h"
#include "extended_sign.h"

namespace kit {
namespace judgement {

using kit::extended::AbsoluteValue;
using kit::extended::Extended;
using kit::extended::ExtendedResult;
using kit::extended::IsLessOrEqual;
using kit::extended::PositiveNormal;
using kit::extended::Subtract;
using kit::runtime::ArithmeticFault;

// Written as its significand and power of two, so that no decimal rounding
// can creep in: 0.00100001 to the nearest 80-bit value.
const Extended LoadTolerance = PositiveNormal(0x8312C47DC8D8A16C, -73);

LoadComparison CompareLoadValues(Extended jury, Extended contestant) {
  const ExtendedResult subtraction = Subtract(jury, contestant);
  LoadComparison comparison;
  comparison.fault = ArithmeticFault(subtraction);
  comparison.difference = AbsoluteValue(subtraction.value);
  comparison.withinTolerance = comparison.fault == 0 && IsLessOrEqual(comparison.difference, LoadTolerance);
  return comparison;
}

}  // namespace judgement
}  // namespace kit
