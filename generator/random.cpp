#include "random.h"

#include <random>

namespace kit {
namespace generator {

namespace {
// The standard engine computes exactly this step (modulus 0 stands for 2^32).
// RandomSeed stays the program's own state, so an engine is made from it for
// each step; that costs nothing once inlined.
using Step = std::linear_congruential_engine<std::uint32_t, 134775813u, 1u, 0u>;
}  // namespace

std::uint32_t RandomSeed = 0;

void NextRandom() {
  Step step(RandomSeed);
  RandomSeed = step();
}

std::uint16_t RandomBelow(std::uint16_t n) {
  NextRandom();
  const std::uint64_t product = std::uint64_t{RandomSeed} * n;
  return static_cast<std::uint16_t>(product >> 32);
}

}  // namespace generator
}  // namespace kit
