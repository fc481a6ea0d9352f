#pragma once
// How a reader takes its source, chosen once when it is made. The defaults
// are the old programs' reading, byte for byte: CR line ends, 128-byte
// blocks, every byte data. Files written on today's systems may end their
// lines in LF alone and begin with a byte-order mark; programs that read
// them choose the rules for them, and larger blocks, which change no result.

#include <cstddef>

#include "line_end_rule.h"

namespace kit {
namespace text {

// What the UTF-8 byte-order mark EF BB BF is at the very start of a source.
// Anywhere else those bytes are data under either choice.
enum class ByteOrderMark : bool {
  Data,
  // Skipped, as though the source began behind it. The mark holds no line
  // end, so the line count is the same with or without it.
  SkippedAtStart,
};

struct ReaderOptions {
  LineEndRule lineEnds = LineEndRule::CarriageReturn;
  // The most bytes one read asks the source for; at least 1. The reader's
  // window holds one block, so this is also its memory.
  std::size_t blockSize = 128;
  ByteOrderMark byteOrderMark = ByteOrderMark::Data;
};

}  // namespace text
}  // namespace kit
