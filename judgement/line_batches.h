#pragma once
// The batches of lines: the judgement's way through the hours whose lines in
// both files are the common shape, a decade of lines tested at once. Kept
// apart from the hour loop, so that the loop of a program that never takes
// a batch (the legacy checker) is compiled as if there were none.

#include <cstddef>
#include <cstdint>

#include "hour_range.h"
#include "hour_text.h"
#include "text_reader.h"

namespace kit {
namespace judgement {

// The smallest block in which batches of lines are looked for: a window
// that holds a few lines only would hardly ever hold a whole batch.
constexpr std::size_t SmallestBatchBlock = 4096;

// From the hour `next` (of the text `hourText`) on, the hours whose lines in
// both files are taken in batches (line_batch.h): the output's lines first,
// then as many of the answer's, then their loads compared as integers, each
// hour accepted where ReadCommonLine would have taken both lines and
// LanesSurelyWithinTolerance passed their loads, with the same reads. A
// batch ends at the decade's last hour; the first hour that does not fit is
// left to the general path, with both readers and the hour's text as that
// path would have left them, and the batches start again at the next
// decade. Gives the hour behind the last one taken.
HourRange::Iterator TakeBatches(text::TextReader& answer, text::TextReader& output, HourRange::Iterator next,
                                HourRange::Iterator end, std::int64_t remaining, HourText& hourText);

}  // namespace judgement
}  // namespace kit
