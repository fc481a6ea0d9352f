#include "byte_classes.h"
#include "byte_words.h"
#include "line_batch.h"
#include "short_decimal.h"

namespace kit {
namespace text {

std::size_t PortableMatchBatchLines(const std::uint8_t* at, const BatchLayout& layout, std::uint64_t* loads) {
  const std::size_t hourLength = layout.hourLength;
  const std::size_t width = layout.Width();
  const std::size_t lines = layout.lines < MostBatchLines ? layout.lines : MostBatchLines;
  const std::uint64_t unit = layout.lastDigitUnit;
  // The hour and the space behind it in one word where both fit; an hour of
  // eight digits has its space looked at apart.
  const bool spaceInWord = hourLength < WordBytes;
  const std::uint64_t hourMask = LowBytes(spaceInWord ? hourLength + 1 : WordBytes);
  std::uint64_t hour = layout.firstHour | (spaceInWord ? std::uint64_t{' '} << (8 * hourLength) : 0);
  // The line's end as the two bytes behind the load give it, lowest first,
  // and the mask of its length.
  const unsigned lineEnd = layout.lineEndLength == 2 ? (CarriageReturnByte | unsigned{LineFeedByte} << 8) : LineFeedByte;
  const unsigned lineEndMask = layout.lineEndLength == 2 ? 0xFFFF : 0xFF;
  const std::uint8_t* line = at;
  for (std::size_t i = 0; i < lines; ++i, line += width, hour += unit) {
    const std::uint8_t* const load = line + hourLength + 1;
    const std::uint64_t word = LoadLowFirst(load);
    if ((LoadLowFirst(line) & hourMask) != hour || load[-1] != ' ' || !IsUnitAndSixDecimals(word) ||
        ((load[8] | unsigned{load[9]} << 8) & lineEndMask) != lineEnd) {
      return i;
    }
    loads[i] = UnitAndSixDecimalsLanes(word).lanes;
  }
  return lines;
}

}  // namespace text
}  // namespace kit
