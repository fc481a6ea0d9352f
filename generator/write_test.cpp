#include "write_test.h"

#include <cstdint>

#include "generate_hour.h"
#include "text_writer.h"

namespace kit {
namespace generator {

using kit::runtime::EndStatement;
using kit::runtime::ErrorPlace;
using kit::runtime::SourceUnit;
using kit::runtime::StatementFailure;
using kit::text::StandardOutput;

namespace {
constexpr SourceUnit TestUnit{0x0001};
constexpr ErrorPlace HeaderWritten = TestUnit.At(0x0013);
constexpr ErrorPlace TestWrittenOut = TestUnit.At(0x0017);

constexpr std::int32_t FirstHour = 900;
constexpr std::int32_t LastHour = 998;
constexpr std::int32_t RemovalBase = 1000;
}  // namespace

Optional<StatementFailure> WriteGeneratedTest() {
  // The checker keeps the third number, 999, as its hour count.
  StandardOutput().WriteString("1 0 999");
  StandardOutput().EndWriteLine();
  if (auto failed = EndStatement(HeaderWritten)) return failed;
  for (std::int32_t hour = FirstHour; hour <= LastHour; ++hour) {
    if (auto failed = GenerateHour(hour * SecondsPerHour, static_cast<std::int16_t>(RemovalBase - hour))) {
      return failed;
    }
  }
  // The last bytes leave the buffer in a checked statement of their own, so
  // that a test cut short there is never reported as written.
  StandardOutput().Close();
  return EndStatement(TestWrittenOut);
}

}  // namespace generator
}  // namespace kit
