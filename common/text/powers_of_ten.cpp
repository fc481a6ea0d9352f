/*
 * Scales an 80-bit value by a power of ten: loops first bring the power within reach of the
 * tables, then one multiplication or division applies a factor that is looked up where exact and
 * otherwise built from table entries.
 */
#include "powers_of_ten.h"

#include "extended_from_integer.h"
#include "extended_multiply.h"

namespace kit {
namespace text {

using kit::extended::Divide;
using kit::extended::DivideByPrepared;
using kit::extended::Extended;
using kit::extended::ExtendedFromUnsigned;
using kit::extended::Multiply;
using kit::extended::PreparedDivisor;

namespace {

constexpr std::int64_t LargestTablePower = 4096;
constexpr Extended TenToLargestTablePower = LargePowersOfTen[9];

}  // namespace

Extended ScaleByAnyPowerOfTen(Extended value, std::int64_t power) {
  while (power > LargestTablePower) {
    value = Multiply(value, TenToLargestTablePower).value;
    power -= LargestTablePower;
  }
  while (power < -LargestTablePower) {
    value = Divide(value, TenToLargestTablePower).value;
    power += LargestTablePower;
  }
  // Only a power passed in as 0 is 0 here, since the loops stop short of it: 8192 leaves 4096.
  if (power == 0) return value;

  // At most 4096, so its eighth has no bit above bit 9: the table suffices.
  const auto magnitude = static_cast<std::uint32_t>(power < 0 ? -power : power);
  // Small negative powers also arrive here, left by the loop above: -4100 becomes -4.
  if (magnitude <= LargestExactPowerOfTen) {
    const PreparedDivisor& exact = ExactPowersOfTen[magnitude];
    return power > 0 ? Multiply(value, exact.value).value : DivideByPrepared(value, exact).value;
  }
  // For 300 the factor starts at 10^4; 300 / 8 = 37 has bits 0, 2 and 5 set, so 10^8, 10^32 and
  // 10^256 follow.
  Extended factor = ExtendedFromUnsigned(SmallPowersOfTen[magnitude % 8]);
  std::uint32_t largeBits = magnitude / 8;
  for (int k = 0; largeBits != 0; ++k, largeBits >>= 1) {
    if ((largeBits & 1) != 0) factor = Multiply(factor, LargePowersOfTen[k]).value;
  }
  return power > 0 ? Multiply(value, factor).value : Divide(value, factor).value;
}

}  // namespace text
}  // namespace kit
