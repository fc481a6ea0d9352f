#include "run_of_bytes.h"

#include <cstddef>

#include "byte_classes.h"
#include "byte_words.h"

namespace kit {
namespace text {

namespace {

// Whether a skip of `End` under `Rule` surely passes all eight bytes of
// `word`: a quick test first, which the commonest runs meet (spaces, and for
// a line's end also the bytes of tokens), then a test of every byte at which
// it may stop.
template <RunEnd End, LineEndRule Rule>
bool Passes(std::uint64_t word) {
  // Every byte at which EndReadLine's skip stops lies below the space.
  if (End == RunEnd::LineEndOrMark ? FirstByteBelow(word, ' ') == 0 : word == EveryByte * ' ') return true;
  const std::uint64_t lineFeeds = Rule == LineEndRule::CarriageReturnOrLineFeed ? BytesEqualTo(word, LineFeedByte) : 0;
  const std::uint64_t others = End == RunEnd::LineEndOrMark ? BytesEqualTo(word, EndOfFileMark) : TokenBytesOrMark(word);
  return (BytesEqualTo(word, CarriageReturnByte) | others | lineFeeds) == 0;
}

template <RunEnd End, LineEndRule Rule>
const std::uint8_t* PassWords(const std::uint8_t* at, const std::uint8_t* last) {
  while (last - at >= static_cast<std::ptrdiff_t>(WordBytes) && Passes<End, Rule>(LoadLowFirst(at))) at += WordBytes;
  return at;
}

}  // namespace

const std::uint8_t* PassRun(const std::uint8_t* at, const std::uint8_t* last, RunEnd end, LineEndRule rule) {
  const bool lineFeeds = rule == LineEndRule::CarriageReturnOrLineFeed;
  if (end == RunEnd::LineEndOrMark) {
    return lineFeeds ? PassWords<RunEnd::LineEndOrMark, LineEndRule::CarriageReturnOrLineFeed>(at, last)
                     : PassWords<RunEnd::LineEndOrMark, LineEndRule::CarriageReturn>(at, last);
  }
  return lineFeeds ? PassWords<RunEnd::TokenLineEndOrMark, LineEndRule::CarriageReturnOrLineFeed>(at, last)
                   : PassWords<RunEnd::TokenLineEndOrMark, LineEndRule::CarriageReturn>(at, last);
}

}  // namespace text
}  // namespace kit
