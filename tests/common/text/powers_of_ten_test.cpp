#include "powers_of_ten.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "extended_bits.h"

using namespace kit::test_support;

namespace {

using namespace kit::extended;
using namespace kit::text;

constexpr Extended One = ExtendedFromBits(0x3FFF, 0x8000000000000000);

struct PowerBits {
  int power;
  std::uint16_t exponentField;
  std::uint64_t significand;
};

// 10^power as an exact integer, in 32-bit limbs, lowest first.
std::vector<std::uint32_t> ExactPowerOfTen(int power) {
  std::vector<std::uint32_t> limbs{1};
  for (int step = 0; step < power; ++step) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  return limbs;
}

bool BitOf(const std::vector<std::uint32_t>& limbs, std::size_t bit) {
  return ((limbs[bit / 32] >> (bit % 32)) & 1) != 0;
}

// The 80-bit value nearest to a positive integer: its top 64 bits, rounded
// by the bits below them to nearest, ties to even.
PowerBits Nearest(int power, const std::vector<std::uint32_t>& limbs) {
  std::size_t width = 32 * limbs.size();
  while (!BitOf(limbs, width - 1)) --width;
  std::uint64_t significand = 0;
  for (std::size_t i = 0; i < 64; ++i) {
    significand <<= 1;
    if (width - 1 >= i && BitOf(limbs, width - 1 - i)) significand |= 1;
  }
  if (width > 64) {
    const std::size_t roundBit = width - 65;
    bool sticky = false;
    for (std::size_t bit = 0; bit < roundBit; ++bit) sticky = sticky || BitOf(limbs, bit);
    if (BitOf(limbs, roundBit) && (sticky || (significand & 1) != 0)) {
      if (++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++width;
      }
    }
  }
  return {power, static_cast<std::uint16_t>(0x3FFF + width - 1), significand};
}

// Entry k is derived here from exact integer arithmetic, apart from the
// table's own bits.
TEST(PowersOfTenTest, LargePowersAreTheExactPowersRoundedToNearest) {
  for (int k = 0; k < 10; ++k) {
    const int power = 8 << k;
    const PowerBits nearest = Nearest(power, ExactPowerOfTen(power));
    EXPECT_EQ(Bits(LargePowersOfTen[k]), Bits(nearest.exponentField, nearest.significand)) << "10^" << power;
  }
}

// The small powers and the exact ones agree with the integers they stand
// for.
TEST(PowersOfTenTest, SmallAndExactPowersAreExact) {
  std::uint64_t power = 1;
  for (std::size_t k = 0; k < std::size(SmallPowersOfTen); ++k, power *= 10) EXPECT_EQ(SmallPowersOfTen[k], power);
  for (int k = 0; k <= LargestExactPowerOfTen; ++k) {
    const PowerBits exact = Nearest(k, ExactPowerOfTen(k));
    EXPECT_EQ(Bits(ExactPowersOfTen[static_cast<std::uint32_t>(k)].value), Bits(exact.exponentField, exact.significand))
        << "10^" << k;
  }
}

// 1 scaled by 10^power. The expected bits come from a separate model of the
// steps with exact rational arithmetic rounded after each operation. Several
// rows are not the nearest value to 10^power, and for several others taking
// the factors in falling order would round differently: both show that the
// order of the steps is kept.
TEST(PowersOfTenTest, ScalingKeepsTheOrderOfTheSteps) {
  const PowerBits rows[] = {
      {0, 0x3FFF, 0x8000000000000000},
      {27, 0x4058, 0xCECB8F27F4200F3A},      // 10^27, still exact
      {-100, 0x3EB2, 0xDFF9772470297EBE},    // not the nearest (...7EBD)
      {300, 0x43E3, 0xBF21E44003ACDD2D},     // falling order would differ
      {1000, 0x4CF8, 0xF38DB1F9DD3DAC06},    // not the nearest; falling order would differ
      {4000, 0x73E6, 0xD1BA8323FE558C62},    // not the nearest; falling order would differ
      {-4000, 0x0C17, 0x9C3D73864F3805BF},   // not the nearest
      {4096, 0x7525, 0xC46052028A20979B},    // the table entry itself, no pre-step
      {4097, 0x7528, 0xF57866832CA8BD82},    // one pre-step by 10^4096, then 10^1
      {-4097, 0x0AD5, 0x857D9D6D7572197E},   // one pre-step by 10^-4096, then 10^-1
      {-4500, 0x059A, 0xA02EBA538AC25A32},   // falling order would differ
      {4932, 0x7FFE, 0xD72CB2A95C7EF6CD},    // near the top of the range
      {-4940, 0x0000, 0x0000000663278E62},   // denormal
      {-4950, 0x0000, 0x0000000000000003},   // denormal, three units of the last place
  };
  for (const PowerBits& row : rows) {
    EXPECT_EQ(Bits(ScaleByPowerOfTen(One, row.power)), Bits(row.exponentField, row.significand))
        << "10^" << row.power;
  }
}

// Only texts beyond the reader's limit can push the power below -8192; the
// step by 10^-4096 is then repeated and the tiny value underflows to zero
// rather than reaching past the table.
TEST(PowersOfTenTest, PowersFarBelowTheRangeUnderflowToZero) {
  EXPECT_EQ(Bits(ScaleByPowerOfTen(ExtendedFromBits(0x73E6, 0xD1BA8323FE558C62), -9000)), Bits(0, 0));  // 10^4000
  EXPECT_EQ(Bits(ScaleByPowerOfTen(One, -100000)), Bits(0, 0));
}

}  // namespace
