#include "shown_characters.h"

#include <algorithm>
#include <cstddef>

#include "shown_characters_table.h"

namespace kit {
namespace protocols {

namespace {

// Whether one of `ranges`, in ascending order and apart, holds `code`.
template <std::size_t Count>
bool InRanges(const CodeRange (&ranges)[Count], char32_t code) {
  const CodeRange* const end = ranges + Count;
  const CodeRange* const after =
      std::upper_bound(ranges, end, code, [](char32_t value, const CodeRange& range) { return value < range.first; });
  return after != ranges && code <= (after - 1)->last;
}

}  // namespace

ShownAs ShownAsOf(char32_t code) {
  if (InRanges(ShownBases, code)) return ShownAs::Base;
  if (InRanges(ShownMarks, code)) return ShownAs::Mark;
  return ShownAs::Hex;
}

TextView ShownCharactersVersion() { return ShownCharactersUnicodeVersion; }

}  // namespace protocols
}  // namespace kit
