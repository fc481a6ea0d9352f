#include "powers_of_ten.h"

#include "extended_divide.h"
#include "extended_from_integer.h"
#include "extended_multiply.h"

namespace {

constexpr std::int64_t LargestTablePower = 4096;
constexpr Extended TenToLargestTablePower = LargePowersOfTen[9];

// Up to 10^27 every power of ten is exact in 80 bits (5^27 needs 63 bits),
// and so is every product of the steps that builds one: for these powers the
// factor is the same whatever the order, and it is taken from a table.
constexpr int LargestExactPower = 27;

struct ExactPowers {
  Extended powers[LargestExactPower + 1];
};

constexpr ExactPowers BuildExactPowers() {
  ExactPowers table{};
  std::uint64_t fivePower = 1;
  for (int power = 0; power <= LargestExactPower; ++power) {
    const Extended odd = ExtendedFromUnsigned(fivePower);  // 10^power = 5^power * 2^power
    table.powers[power] = ExtendedFromBits(static_cast<std::uint16_t>(ExponentField(odd) + power), Significand(odd));
    fivePower *= 5;
  }
  return table;
}

constexpr ExactPowers ExactPowersOfTen = BuildExactPowers();

}  // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t power) {
  while (power > LargestTablePower) {
    value = Multiply(value, TenToLargestTablePower).value;
    power -= LargestTablePower;
  }
  while (power < -LargestTablePower) {
    value = Divide(value, TenToLargestTablePower).value;
    power += LargestTablePower;
  }
  if (power == 0) return value;

  // At most 4096, so its eighth has no bit above bit 9: the table suffices.
  const auto magnitude = static_cast<std::uint32_t>(power < 0 ? -power : power);
  if (magnitude <= LargestExactPower) {
    const Extended exact = ExactPowersOfTen.powers[magnitude];
    return power > 0 ? Multiply(value, exact).value : Divide(value, exact).value;
  }
  Extended factor = ExtendedFromUnsigned(static_cast<std::uint64_t>(SmallPowersOfTen[magnitude % 8]));
  std::uint32_t largeBits = magnitude / 8;
  for (int k = 0; largeBits != 0; ++k, largeBits >>= 1) {
    if ((largeBits & 1) != 0) factor = Multiply(factor, LargePowersOfTen[k]).value;
  }
  return power > 0 ? Multiply(value, factor).value : Divide(value, factor).value;
}
