/*
 * Accepts runs of consecutive hours without judging each line separately. Each round builds a
 * layout from the current hour's text, matches it against the output, then the answer, and
 * compares the loads pairwise. Both readers, the hour text and the iterator then advance by the
 * same count, which keeps them in step.
 */
#include "line_batches.h"

#include "line_batch.h"
#include "load_comparison.h"

namespace kit {
namespace judgement {

using kit::text::BatchLayout;
using kit::text::ExpectedToken;
using kit::text::MostBatchLines;
using kit::text::TextReader;

namespace {

// The places of every load of a batch (d.dddddd): its loads compare as
// integers of millionths.
constexpr std::uint32_t BatchLoadPlaces = 6;

}  // namespace

HourRange::Iterator TakeBatches(TextReader& answer, TextReader& output, HourRange::Iterator next,
                                HourRange::Iterator end, std::int64_t remaining, HourText& hourText) {
  std::uint64_t juryLoads[MostBatchLines];
  std::uint64_t contestantLoads[MostBatchLines];
  while (next != end) {
    const ExpectedToken& hour = hourText.Expected();
    // An hour of more than eight digits is expected by no token.
    if (hour.length == 0) break;
    BatchLayout layout;
    layout.firstHour = hour.word;
    layout.hourLength = hour.length;
    const unsigned lastDigitPlace = static_cast<unsigned>(8 * (hour.length - 1));
    layout.lastDigitUnit = std::uint64_t{1} << lastDigitPlace;
    // The last digit sits in the word's highest used byte: for hour 47, place 8 gives 7, so
    // batches of ten leave three lines, 47 to 49.
    const auto lastDigit = static_cast<std::size_t>(((hour.word >> lastDigitPlace) & 0xFF) - '0');
    layout.lines = MostBatchLines - lastDigit;
    // The loop below steps next without testing end, so remaining must not exceed the hours left.
    if (static_cast<std::int64_t>(layout.lines) > remaining) layout.lines = static_cast<std::size_t>(remaining);
    const std::size_t wanted = layout.lines;
    const TextReader::BatchMatch contestant = output.MatchBatch(layout, contestantLoads);
    if (contestant.lines == 0) break;
    layout.lines = contestant.lines;
    const TextReader::BatchMatch jury = answer.MatchBatch(layout, juryLoads);
    std::size_t taken = 0;
    // A false result means undecided, not rejected.
    while (taken < jury.lines && LanesSurelyWithinTolerance({juryLoads[taken], BatchLoadPlaces},
                                                            {contestantLoads[taken], BatchLoadPlaces})) {
      ++taken;
    }
    if (taken == 0) break;
    answer.TakeBatch(jury, taken);
    output.TakeBatch(contestant, taken);
    remaining -= static_cast<std::int64_t>(taken);
    for (std::size_t i = 0; i < taken; ++i) {
      hourText.Next();
      ++next;
    }
    // Compared with wanted, since layout.lines may have shrunk to the output's matches.
    if (taken < wanted) break;
  }
  return next;
}


}  // namespace judgement
}  // namespace kit
