#include "generate_hour.h"

#include <algorithm>
#include <cstring>

#include "random.h"
#include "text_writer.h"

namespace kit {
namespace generator {

using kit::runtime::EndStatement;
using kit::runtime::ErrorPlace;
using kit::runtime::SourceUnit;
using kit::runtime::StatementFailure;
using kit::text::StandardOutput;
using kit::text::TextWriter;

namespace {
constexpr SourceUnit HourUnit{0x0002};
constexpr ErrorPlace EventLineWritten = HourUnit.At(0x001F);
}  // namespace

Optional<StatementFailure> GenerateHour(std::int32_t BaseSecond, std::int16_t RemovalPerMille) {
  std::int16_t seconds[SecondsPerHour];
  for (std::int16_t i = 0; i < SecondsPerHour; ++i) seconds[i] = i;
  std::int16_t count = SecondsPerHour;

  // Outside 0 to 1000 the count means nothing; held to what the list can
  // give, it cannot run the list below empty.
  const std::int32_t removals =
      std::min(std::max(RemovalPerMille * SecondsPerHour / 1000, 0), std::int32_t{SecondsPerHour});
  for (std::int32_t k = 0; k < removals; ++k) {
    const std::uint16_t drawn = RandomBelow(static_cast<std::uint16_t>(count));
    --count;
    // One block move keeps the list ascending.
    std::memmove(seconds + drawn, seconds + drawn + 1,
                 static_cast<std::size_t>(count - drawn) * sizeof seconds[0]);
  }

  TextWriter& out = StandardOutput();
  for (std::int16_t i = 0; i < count; ++i) {
    out.WriteInteger(BaseSecond + seconds[i]);
    out.WriteString(" 1 1");
    out.EndWriteLine();
    if (auto failed = EndStatement(EventLineWritten)) return failed;
  }
  return NoValue;
}

}  // namespace generator
}  // namespace kit
