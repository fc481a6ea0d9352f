#pragma once
// Which bytes end a line, chosen when a reader is made. Under the old rule a
// line ends at CR, together with one LF directly behind it, and an LF alone
// ends no line. Under the rule for files written on systems whose lines end
// in LF, a reader reads any bytes exactly as the old rule reads the same
// bytes with every LF that no CR precedes turned into CR LF.

#include <cstdint>

#include "byte_classes.h"

namespace kit {
namespace text {

enum class LineEndRule : bool {
  // CR, with one LF directly behind it; an LF alone is a blank like any other.
  CarriageReturn,
  // As above, and an LF that no CR precedes ends a line by itself.
  CarriageReturnOrLineFeed,
};

// Whether an LF that no CR precedes, a lone LF, ends a line by itself under
// `rule`. Where it does, it is read exactly as a CR LF would be: one line
// end, consumed whole.
constexpr bool LoneLineFeedEndsALine(LineEndRule rule) { return rule == LineEndRule::CarriageReturnOrLineFeed; }

// Whether `byte`, with `inFront` the byte in front of it, is a lone LF. The
// LF behind a CR belongs to the CR's line end.
constexpr bool IsLoneLineFeed(std::uint8_t byte, std::uint8_t inFront) {
  return (byte == LineFeedByte) & (inFront != CarriageReturnByte);
}

// Whether `byte`, with `inFront` the byte in front of it, ends a line: every
// CR, and a lone LF where the rule says it does.
// Written without a branch, so that a count over many bytes can take several
// at a step. A reader that skips to a line's end stops where this holds, so
// the line ends it passes are those it counts.
constexpr bool EndsALine(std::uint8_t byte, std::uint8_t inFront, LineEndRule rule) {
  return (byte == CarriageReturnByte) | (int{LoneLineFeedEndsALine(rule)} & int{IsLoneLineFeed(byte, inFront)});
}

}  // namespace text
}  // namespace kit
