#include "powers_of_ten.h"

#include <gtest/gtest.h>


#include "extended_bits.h"

namespace {

constexpr Extended One = ExtendedFromBits(0x3FFF, 0x8000000000000000);

struct PowerBits {
  int power;
  std::uint16_t exponentField;
  std::uint64_t significand;
};

// The table's defining bits, typed here apart from the header so that a slip
// in either, or in the builder that turns bits into constants, shows.
constexpr PowerBits LargePowerTable[10] = {
    {8, 0x4019, 0xBEBC200000000000},    {16, 0x4034, 0x8E1BC9BF04000000},
    {32, 0x4069, 0x9DC5ADA82B70B59E},   {64, 0x40D3, 0xC2781F49FFCFA6D5},
    {128, 0x41A8, 0x93BA47C980E98CE0},  {256, 0x4351, 0xAA7EEBFB9DF9DE8E},
    {512, 0x46A3, 0xE319A0AEA60E91C7},  {1024, 0x4D48, 0xC976758681750C17},
    {2048, 0x5A92, 0x9E8B3B5DC53D5DE5}, {4096, 0x7525, 0xC46052028A20979B},
};

TEST(PowersOfTenTest, LargePowersHaveExactlyTheTableBits) {
  for (int k = 0; k < 10; ++k) {
    const PowerBits& row = LargePowerTable[k];
    EXPECT_EQ(Bits(LargePowersOfTen[k]), Bits(row.exponentField, row.significand)) << "entry " << k;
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
