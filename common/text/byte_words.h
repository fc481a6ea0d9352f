#pragma once
// Eight bytes as one 64-bit word, the first byte lowest on every byte order,
// and tests that look at all eight at once. A test gives the high bit (bit 7)
// of each byte for which it holds and 0 elsewhere, so that the first such
// byte is the count of the result's trailing zero bits, divided by 8. Each
// test says whether every flag is exact or only the first one: a borrow out of a flagged byte can flag the
// bytes above it as well.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "byte_classes.h"
#include "wide_integer.h"

namespace kit {
namespace text {

// The bytes of a word.
constexpr std::size_t WordBytes = 8;

constexpr std::uint64_t EveryByte = 0x0101010101010101u;
constexpr std::uint64_t HighBits = 0x8080808080808080u;

// Whether the processor stores a word's lowest byte first. Asked of a
// word's bytes, which compilers answer while they compile: the test costs
// nothing in an optimised program.
inline bool LowestByteFirst() {
  const std::uint16_t one = 1;
  std::uint8_t first = 0;
  std::memcpy(&first, &one, 1);
  return first == 1;
}

// The eight bytes from `bytes` with the first as the lowest. Where that is
// the processor's own order it is one load; compilers merge the bytes of
// the other form into one as well, but not in every loop that loads at two
// places, so the copy says it outright.
inline std::uint64_t LoadLowFirst(const std::uint8_t* bytes) {
  if (LowestByteFirst()) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  } else {
    return std::uint64_t{bytes[0]} | std::uint64_t{bytes[1]} << 8 | std::uint64_t{bytes[2]} << 16 |
           std::uint64_t{bytes[3]} << 24 | std::uint64_t{bytes[4]} << 32 | std::uint64_t{bytes[5]} << 40 |
           std::uint64_t{bytes[6]} << 48 | std::uint64_t{bytes[7]} << 56;
  }
}

// The inverse: `word` stored as eight bytes, its lowest first.
inline void StoreLowFirst(std::uint64_t word, std::uint8_t* bytes) {
  if (LowestByteFirst()) {
    std::memcpy(bytes, &word, sizeof word);
  } else {
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
  }
}

// A word whose low `count` bytes (1 to 8) are all ones and the others 0.
constexpr std::uint64_t LowBytes(std::size_t count) { return ~std::uint64_t{0} >> (64 - 8 * count); }

// Bytes below `bound` (1 to 80h); only the first flag is exact.
constexpr std::uint64_t FirstByteBelow(std::uint64_t word, std::uint8_t bound) {
  return (word - EveryByte * bound) & ~word & HighBits;
}

// The bytes of `word` equal to `byte`; every flag exact. No byte's sum
// carries into the next: the high bits are set aside first.
constexpr std::uint64_t BytesEqualTo(std::uint64_t word, std::uint8_t byte) {
  constexpr std::uint64_t LowBits = ~HighBits;
  const std::uint64_t other = word ^ (EveryByte * byte);
  return ~(((other & LowBits) + LowBits) | other) & HighBits;
}

// Bytes that end a run of blanks: a token byte (21h and up) or the
// end-of-file mark 1Ah; every flag exact, as BytesEqualTo's.
constexpr std::uint64_t TokenBytesOrMark(std::uint64_t word) {
  constexpr std::uint64_t LowBits = ~HighBits;
  const std::uint64_t aboveBlanks = (((word & LowBits) + EveryByte * (0x7F - 0x20)) | word) & HighBits;
  return aboveBlanks | BytesEqualTo(word, EndOfFileMark);
}

// The place (0 to 7) of the first flag, and 8 where there is none, so that
// callers need no branch for a word without one.
constexpr unsigned FirstFlaggedByte(std::uint64_t flags) {
  return static_cast<unsigned>(extended::CountTrailingZeros(flags)) / 8;
}

// Bytes that end a token: the blanks and the end-of-file mark, which all lie
// below the first token byte; only the first flag is exact. Every search for
// a token's end in the bytes of a word is this test.
constexpr std::uint64_t TokenEnds(std::uint64_t word) { return FirstByteBelow(word, FirstTokenByte); }

// The length of the run of token bytes from the word's first byte, and 8
// where all eight are token bytes, which leaves the run's end beyond the
// word.
constexpr unsigned TokenLengthInWord(std::uint64_t word) { return FirstFlaggedByte(TokenEnds(word)); }

}  // namespace text
}  // namespace kit
