#pragma once
// The count of line ends in a run of bytes, under a line-end rule.

#include <cstddef>
#include <cstdint>

#include "line_end_rule.h"

// The line ends among bytes[0] to bytes[count - 1]; bytes[-1], the byte in
// front of the first, must be readable (0 where there is none). At most 255
// bytes. A run of exactly `Block` bytes, as nearly every refill brings, is a
// count of known length, which the compiler lays out without a loop's edges.
//
// Every refill passes its block once more, so the loops are kept plain
// enough for a compiler to take many bytes at a step: each byte is tested
// against the one in front of it, and the count fits 8 bits.
template <std::size_t Block>
std::int64_t LineEndsIn(const std::uint8_t* bytes, std::size_t count, LineEndRule rule) {
  static_assert(Block < 256);
  std::uint8_t ends = 0;
  if (rule == LineEndRule::CarriageReturnOrLineFeed) {
    const std::uint8_t* const inFront = bytes - 1;  // inFront[i] lies in front of bytes[i]
    for (std::size_t i = 0; i < count; ++i) ends = static_cast<std::uint8_t>(ends + EndsALine(bytes[i], inFront[i], rule));
  } else {
    const auto carriageReturns = [&](std::size_t length) {
      for (std::size_t i = 0; i < length; ++i) ends = static_cast<std::uint8_t>(ends + (bytes[i] == CarriageReturnByte));
    };
    if (count == Block) {
      carriageReturns(Block);
    } else {
      carriageReturns(count);
    }
  }
  return ends;
}
