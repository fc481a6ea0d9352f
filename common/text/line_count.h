#pragma once
// The count of line ends in a run of bytes, under a line-end rule.

#include <cstddef>
#include <cstdint>

#include "line_end_rule.h"

namespace kit {
namespace text {

// The length of a piece that the count takes at once: the old programs'
// block, so that a run of one such block, as nearly every refill of theirs
// brings, is one count of known length, which the compiler lays out without
// a loop's edges.
constexpr std::size_t LineCountPiece = 128;

// The line ends among bytes[0] to bytes[count - 1], at most LineCountPiece
// of them; bytes[-1], the byte in front of the first, must be readable (0
// where there is none).
//
// Every refill passes its bytes once more, so the loops are kept plain
// enough for a compiler to take many bytes at a step: each byte is tested
// against the one in front of it, and the count fits 8 bits.
inline std::uint8_t LineEndsInPiece(const std::uint8_t* bytes, std::size_t count, LineEndRule rule) {
  std::uint8_t ends = 0;
  if (LoneLineFeedEndsALine(rule)) {
    const std::uint8_t* const inFront = bytes - 1;  // inFront[i] lies in front of bytes[i]
    for (std::size_t i = 0; i < count; ++i) {
      ends = static_cast<std::uint8_t>(ends + EndsALine(bytes[i], inFront[i], rule));
    }
  } else {
    // Where no LF ends a line by itself, every CR is a line end, whatever
    // stands in front of it.
    for (std::size_t i = 0; i < count; ++i) ends = static_cast<std::uint8_t>(ends + (bytes[i] == CarriageReturnByte));
  }
  return ends;
}

// The same for a run longer than a piece.
std::int64_t LineEndsInPieces(const std::uint8_t* bytes, std::size_t count, LineEndRule rule);

// The same for any count.
inline std::int64_t LineEndsIn(const std::uint8_t* bytes, std::size_t count, LineEndRule rule) {
  if (count == LineCountPiece) return LineEndsInPiece(bytes, LineCountPiece, rule);
  if (count < LineCountPiece) return LineEndsInPiece(bytes, count, rule);
  return LineEndsInPieces(bytes, count, rule);
}

}  // namespace text
}  // namespace kit
