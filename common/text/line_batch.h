#pragma once
// A batch of lines tested at once: the lines of a run of consecutive hours
// whose texts differ in their last digit alone (a decade of hours, or what
// is left of one), each of the commonest form of a judgement's files: the
// hour's plain text, one space, a load of a unit and six decimals
// (d.dddddd) and the line's end. Such lines have one length, so the batch
// has one layout: line i starts i widths behind the first, and its hour's
// text is the first one's with i more in the last digit.
//
// The test is made by the unit that the build chooses for the processor
// (a vector unit where it has one) and, on every host, by its portable twin,
// which gives the same result for the same bytes; the tests hold the two to
// each other.

#include <cstddef>
#include <cstdint>

namespace kit {
namespace text {

// The most lines of a batch: a decade of hours.
constexpr std::size_t MostBatchLines = 10;

struct BatchLayout {
  // The first line's hour text as LoadLowFirst gives its bytes (the bytes
  // beyond it 0), its length (1 to 8), and what one more in its last digit
  // adds to the word.
  std::uint64_t firstHour = 0;
  std::size_t hourLength = 0;
  std::uint64_t lastDigitUnit = 0;
  // The lines of the batch (1 to MostBatchLines; a test takes no more), and
  // the length of their line end: 2 for CR LF, 1 for an LF alone.
  std::size_t lines = 0;
  std::size_t lineEndLength = 0;

  // The bytes of one line.
  std::size_t Width() const { return hourLength + 1 + 8 + lineEndLength; }
};

// How many of the layout's lines, from the first, stand at `at` one behind
// the other, and the load of each of those in `loads`: its digits as
// UnitAndSixDecimalsLanes gives them (short_decimal.h), not yet valued, so
// that two loads are compared with one valuing of their difference. The bytes from `at` to 16 beyond the last
// line of the layout must be readable; what lies behind a line that does
// not fit changes nothing.
std::size_t MatchBatchLines(const std::uint8_t* at, const BatchLayout& layout, std::uint64_t* loads);

// The same, a word at a time in standard C++ alone: the twin that every
// host builds.
std::size_t PortableMatchBatchLines(const std::uint8_t* at, const BatchLayout& layout, std::uint64_t* loads);

}  // namespace text
}  // namespace kit
