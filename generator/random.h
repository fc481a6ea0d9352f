#pragma once
// The generator's fixed pseudo-random sequence: a 32-bit linear congruential
// generator that starts from 0 in every run, so every run writes the same test.

#include <cstdint>

namespace kit {
namespace generator {

extern std::uint32_t RandomSeed;

// RandomSeed = (RandomSeed * 134775813 + 1) mod 2^32.
void NextRandom();

// One step of the sequence, then bits 32 to 47 of RandomSeed * n: a value in
// 0 to n - 1 scaled from the whole state (0 for n = 0), never a remainder.
std::uint16_t RandomBelow(std::uint16_t n);

}  // namespace generator
}  // namespace kit
