#include "generate_hour.h"

#include <cstring>

#include "io_error.h"
#include "random.h"
#include "text_writer.h"

void GenerateHour(std::int32_t BaseSecond, std::int16_t RemovalPerMille) {
  std::int16_t seconds[SecondsPerHour];
  for (std::int16_t i = 0; i < SecondsPerHour; ++i) seconds[i] = i;
  std::int16_t count = SecondsPerHour;

  const std::int32_t removals = RemovalPerMille * SecondsPerHour / 1000;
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
    IoCheck();
  }
}
