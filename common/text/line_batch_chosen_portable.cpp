// The batch test of a host with no vector unit of its own: the portable
// twin's.

#include "line_batch.h"

namespace kit {
namespace text {

std::size_t MatchBatchLines(const std::uint8_t* at, const BatchLayout& layout, std::uint64_t* loads) {
  return PortableMatchBatchLines(at, layout, loads);
}

}  // namespace text
}  // namespace kit
