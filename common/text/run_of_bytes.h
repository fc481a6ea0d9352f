#pragma once
// Passing a long run of bytes a word at a time, for the reader's skips to a
// line's end: the run stops only at bytes that a word test finds, so the
// words in which none of them stands are passed whole.
//
// Kept apart from the reader, in a unit of its own, so that the skips'
// commonest case, a stop at their first byte, stays as small as it was:
// only a skip that meets a run calls in here.

#include <cstdint>

#include "line_end_rule.h"

namespace kit {
namespace text {

// The bytes at which a skip may stop: a line end or the end-of-file mark
// (EndReadLine's skip), or also a token byte (SeekEndOfLine's).
enum class RunEnd : std::uint8_t { LineEndOrMark, TokenLineEndOrMark };

// The first place from `at` where a word of eight bytes may hold a byte at
// which a skip of `end` under `rule` stops, where the byte in front is not
// known (so under the LF rule any LF); or the first place with fewer than
// eight bytes before `last`. Every byte in front of it is one at which the
// skip does not stop, and none of them ends a line.
const std::uint8_t* PassRun(const std::uint8_t* at, const std::uint8_t* last, RunEnd end, LineEndRule rule);

}  // namespace text
}  // namespace kit
