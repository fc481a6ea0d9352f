// The batch test of lines with the vector unit that every x86-64 processor
// has (SSE2, its baseline: the programs are built for generic x86-64 and
// linked statically, so a wider unit would need a test of the processor
// when the program starts, and a second path behind it). The lines' bytes
// are compared sixteen at a time with a template of the batch for its
// length of hour and of line end: the space, the point and the line end
// must be those bytes, and every other place a digit. The hours' own digits
// are then compared a word a line, and the loads taken, as the portable
// twin takes them, from the lines in front of the first that does not fit.

#include <emmintrin.h>


#include "byte_classes.h"
#include "byte_words.h"
#include "line_batch.h"
#include "short_decimal.h"

namespace kit {
namespace text {

namespace {

// The longest line: eight digits, the space, the load and CR LF.
constexpr std::size_t LongestLine = 8 + 1 + 8 + 2;
constexpr std::size_t Chunk = 16;
// Whole chunks over the longest batch.
constexpr std::size_t TemplateBytes = (MostBatchLines * LongestLine + Chunk - 1) / Chunk * Chunk;
constexpr std::size_t MostHourLength = 8;

// For each length of line end (1 or 2) and of hour (1 to 8), the bytes of a
// batch of MostBatchLines lines: in `bytes` the byte that a place must hold,
// or '0' where it must hold a digit, and in `limits` the most that the
// exclusive or of the place's byte with that may be: 0 for a byte that must
// be itself, 9 for a digit, since the exclusive or with '0' gives 0 to 9
// exactly for the ten digits.
struct Template {
  std::uint8_t bytes[TemplateBytes];
  std::uint8_t limits[TemplateBytes];
};
struct Templates {
  Template of[2][MostHourLength];
};

constexpr Templates MakeTemplates() {
  Templates made{};
  for (std::size_t lineEnd = 1; lineEnd <= 2; ++lineEnd) {
    for (std::size_t hourLength = 1; hourLength <= MostHourLength; ++hourLength) {
      Template& t = made.of[lineEnd - 1][hourLength - 1];
      const std::size_t width = hourLength + 1 + 8 + lineEnd;
      // Behind the lines any byte fits: a chunk that reaches beyond a whole
      // batch finds no fault there.
      for (std::size_t place = MostBatchLines * width; place < TemplateBytes; ++place) t.limits[place] = 0xFF;
      for (std::size_t place = 0; place < MostBatchLines * width; ++place) {
        const std::size_t inLine = place % width;
        std::uint8_t byte = 0;
        if (inLine == hourLength) byte = ' ';
        if (inLine == hourLength + 2) byte = '.';
        if (inLine == hourLength + 9) byte = lineEnd == 2 ? CarriageReturnByte : LineFeedByte;
        if (inLine == hourLength + 10) byte = LineFeedByte;
        t.bytes[place] = byte == 0 ? '0' : byte;
        t.limits[place] = byte == 0 ? 9 : 0;
      }
    }
  }
  return made;
}

constexpr Templates BatchTemplates = MakeTemplates();

}  // namespace

std::size_t MatchBatchLines(const std::uint8_t* at, const BatchLayout& layout, std::uint64_t* loads) {
  const std::size_t hourLength = layout.hourLength;
  const std::size_t width = layout.Width();
  const std::size_t lines = layout.lines < MostBatchLines ? layout.lines : MostBatchLines;
  const Template& batch = BatchTemplates.of[layout.lineEndLength - 1][hourLength - 1];
  const std::size_t total = lines * width;
  // Every chunk is tested, its faults kept as bits, before any is looked
  // at: a batch that fits, nearly every one, then takes no branch but the
  // loop's.
  constexpr std::size_t Chunks = TemplateBytes / Chunk;
  unsigned faults[Chunks];
  unsigned anyFault = 0;
  const std::size_t chunks = (total + Chunk - 1) / Chunk;
  for (std::size_t k = 0; k < chunks; ++k) {
    const std::size_t offset = k * Chunk;
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + offset));
    const __m128i want = _mm_loadu_si128(reinterpret_cast<const __m128i*>(batch.bytes + offset));
    const __m128i limits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(batch.limits + offset));
    const __m128i apart = _mm_xor_si128(bytes, want);
    const __m128i fits = _mm_cmpeq_epi8(_mm_min_epu8(apart, limits), apart);
    faults[k] = static_cast<unsigned>(~_mm_movemask_epi8(fits)) & 0xFFFFu;
    anyFault |= faults[k];
  }
  // A batch shorter than a decade has the template's next lines behind it,
  // in its last chunk, which are none of its.
  if (anyFault != 0) {
    const std::size_t inLastChunk = total - (chunks - 1) * Chunk;
    faults[chunks - 1] &= (1u << inLastChunk) - 1;
    anyFault = 0;
    for (std::size_t k = 0; k < chunks; ++k) anyFault |= faults[k];
  }
  std::size_t firstFault = total;
  if (anyFault != 0) {
    for (std::size_t k = 0; k < chunks; ++k) {
      if (faults[k] == 0) continue;
      unsigned place = 0;
      while ((faults[k] >> place & 1) == 0) ++place;
      firstFault = k * Chunk + place;
      break;
    }
  }
  // The lines in front of the first fault have their layout; of those, the
  // ones whose hour is the layout's, up to the first that is not.
  const std::size_t fitting = firstFault / width;
  const std::uint64_t hourMask = LowBytes(hourLength);
  std::uint64_t hour = layout.firstHour;
  const std::uint8_t* line = at;
  for (std::size_t i = 0; i < fitting; ++i, line += width, hour += layout.lastDigitUnit) {
    if ((LoadLowFirst(line) & hourMask) != hour) return i;
    loads[i] = UnitAndSixDecimalsLanes(LoadLowFirst(line + hourLength + 1)).lanes;
  }
  return fitting;
}

}  // namespace text
}  // namespace kit
