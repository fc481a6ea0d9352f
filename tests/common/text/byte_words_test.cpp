// The word tests hold to the byte tests they stand for: a word of one byte
// everywhere but one place, for every pair of bytes and every place, flags
// exactly the bytes that the byte test names. A slip that flags a byte with
// its high bit set, or a neighbour of one that matches, shows here though
// the reader, which only passes over fewer words for it, would judge alike.

#include "byte_words.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "byte_classes.h"

namespace {

using namespace kit::text;

std::uint64_t WordOf(std::uint8_t filler, std::uint8_t odd, unsigned place) {
  std::uint8_t bytes[WordBytes];
  for (std::uint8_t& byte : bytes) byte = filler;
  bytes[place] = odd;
  return LoadLowFirst(bytes);
}

// The flags that a byte test gives the word's bytes, in the words' form.
template <typename Test>
std::uint64_t FlagsOf(std::uint8_t filler, std::uint8_t odd, unsigned place, Test test) {
  std::uint64_t flags = 0;
  for (unsigned i = 0; i < WordBytes; ++i) {
    if (test(i == place ? odd : filler)) flags |= std::uint64_t{0x80} << (8 * i);
  }
  return flags;
}

TEST(ByteWords, EveryFlagIsTheByteTestsForEveryPairOfBytesAtEveryPlace) {
  const std::uint8_t targets[] = {LineFeedByte, CarriageReturnByte, EndOfFileMark, ' ', 0x00, 0x80, 0xFF};
  for (unsigned filler = 0; filler < 256; ++filler) {
    for (unsigned odd = 0; odd < 256; ++odd) {
      for (unsigned place = 0; place < WordBytes; ++place) {
        const auto f = static_cast<std::uint8_t>(filler);
        const auto o = static_cast<std::uint8_t>(odd);
        const std::uint64_t word = WordOf(f, o, place);
        for (const std::uint8_t target : targets) {
          ASSERT_EQ(BytesEqualTo(word, target), FlagsOf(f, o, place, [target](std::uint8_t b) { return b == target; }))
              << "filler " << filler << ", byte " << odd << " at " << place << ", target " << unsigned{target};
        }
        ASSERT_EQ(TokenBytesOrMark(word), FlagsOf(f, o, place, IsTokenByteOrMark))
            << "filler " << filler << ", byte " << odd << " at " << place;
      }
    }
  }
}

}  // namespace
