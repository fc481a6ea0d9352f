// The fixed pseudo-random sequence, bit for bit.

#include <gtest/gtest.h>

#include <vector>

#include "random.h"

namespace {

using namespace kit::generator;

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { RandomSeed = 0; }
};

TEST_F(RandomTest, SeedsFollowTheCongruentialStep) {
  std::vector<std::uint32_t> seeds;
  for (int i = 0; i < 6; ++i) {
    NextRandom();
    seeds.push_back(RandomSeed);
  }
  EXPECT_EQ(seeds, (std::vector<std::uint32_t>{1, 134775814, 3698175007u, 870078620, 1172187917, 2884733762u}));
}

TEST_F(RandomTest, DrawsOfTheFirstHourScaleTheWholeSeed) {
  // The first hour draws with n = 3600, 3599, ...; the third seed is above
  // 2^31 and must count as a large positive number.
  std::vector<std::uint16_t> draws;
  for (std::uint16_t n = 3600; n > 3590; --n) draws.push_back(RandomBelow(n));
  EXPECT_EQ(draws, (std::vector<std::uint16_t>{0, 112, 3098, 728, 981, 2414, 1145, 581, 1337, 1528}));
}

TEST_F(RandomTest, SmallBoundsGiveZeroAndStillAdvance) {
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomSeed, 1u);
  EXPECT_EQ(RandomBelow(1), 0);
  EXPECT_EQ(RandomSeed, 134775814u);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomSeed, 3698175007u);
}

TEST_F(RandomTest, LargestBoundNeverReachesItself) {
  // Step back from the largest seed, 0xFFFFFFFF, with the multiplier's inverse
  // modulo 2^32 (Newton's iteration), so that the next draw meets it.
  std::uint32_t inverse = 134775813u;
  for (int i = 0; i < 5; ++i) inverse *= 2u - 134775813u * inverse;
  ASSERT_EQ(inverse * 134775813u, 1u);
  RandomSeed = (0xFFFFFFFFu - 1u) * inverse;
  EXPECT_EQ(RandomBelow(65535), 65534);
  EXPECT_EQ(RandomSeed, 0xFFFFFFFFu);
}

TEST_F(RandomTest, ARunOfTheGeneratorEndsOnTheKnownSeed) {
  for (int i = 0; i < 18137; ++i) NextRandom();
  EXPECT_EQ(RandomSeed, 2185336649u);
}

}  // namespace
