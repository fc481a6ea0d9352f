#include "powers_of_ten.h"

namespace {

constexpr std::int64_t LargestTablePower = 4096;
constexpr Extended TenToLargestTablePower = LargePowersOfTen[9];

}  // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t power) {
  while (power > LargestTablePower) {
    value = value * TenToLargestTablePower;
    power -= LargestTablePower;
  }
  while (power < -LargestTablePower) {
    value = value / TenToLargestTablePower;
    power += LargestTablePower;
  }
  if (power == 0) return value;

  // At most 4096, so its eighth has no bit above bit 9: the table suffices.
  const auto magnitude = static_cast<std::uint32_t>(power < 0 ? -power : power);
  Extended factor = SmallPowersOfTen[magnitude % 8];
  std::uint32_t largeBits = magnitude / 8;
  for (int k = 0; largeBits != 0; ++k, largeBits >>= 1) {
    if ((largeBits & 1) != 0) factor = factor * LargePowersOfTen[k];
  }
  return power > 0 ? value * factor : value / factor;
}
