#pragma once
// A token that a reader's caller expects above all others at the next read,
// as the bytes of one word: a read that meets it needs to decide nothing
// more about it, since the caller knows what it stands for.

#include <cstddef>
#include <cstdint>

#include "byte_words.h"

namespace kit {
namespace text {

struct ExpectedToken {
  // The token's bytes as LoadLowFirst gives them, and a mask of its length.
  // No token meets the expectation that has no bytes: its word has a bit
  // outside its mask.
  std::uint64_t word = 1;
  std::uint64_t mask = 0;
  std::size_t length = 0;

  // The token of the `length` (1 to 8) bytes of `word`.
  static ExpectedToken Of(std::uint64_t word, std::size_t length) {
    return {word & LowBytes(length), LowBytes(length), length};
  }
};

}  // namespace text
}  // namespace kit
