#include "line_count.h"

namespace kit {
namespace text {

namespace {

// The line ends in one whole piece, a count of known length under a rule
// known here, so that the compiler takes many bytes at a step.
template <LineEndRule Rule>
std::uint8_t LineEndsInWholePiece(const std::uint8_t* bytes) {
  const std::uint8_t* const inFront = bytes - 1;  // inFront[i] lies in front of bytes[i]
  std::uint8_t ends = 0;
  for (std::size_t i = 0; i < LineCountPiece; ++i) {
    ends = static_cast<std::uint8_t>(ends + EndsALine(bytes[i], inFront[i], Rule));
  }
  return ends;
}

template <LineEndRule Rule>
std::int64_t LineEndsInWholePieces(const std::uint8_t*& bytes, std::size_t& count) {
  std::int64_t ends = 0;
  for (; count > LineCountPiece; bytes += LineCountPiece, count -= LineCountPiece) {
    ends += LineEndsInWholePiece<Rule>(bytes);
  }
  return ends;
}

}  // namespace

std::int64_t LineEndsInPieces(const std::uint8_t* bytes, std::size_t count, LineEndRule rule) {
  const std::int64_t ends = LoneLineFeedEndsALine(rule)
                                ? LineEndsInWholePieces<LineEndRule::CarriageReturnOrLineFeed>(bytes, count)
                                : LineEndsInWholePieces<LineEndRule::CarriageReturn>(bytes, count);
  return ends + LineEndsInPiece(bytes, count, rule);
}

}  // namespace text
}  // namespace kit
