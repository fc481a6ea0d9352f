// The generator: writes the task's one test to standard output.

#include "generate_hour.h"
#include "io_error.h"
#include "program_end.h"
#include "startup.h"
#include "text_writer.h"

namespace {

constexpr std::int32_t FirstHour = 900;
constexpr std::int32_t LastHour = 998;
constexpr std::int32_t RemovalBase = 1000;

void WriteTest() {
  StandardOutput().WriteString("1 0 999");
  StandardOutput().EndWriteLine();
  IoCheck();
  for (std::int32_t hour = FirstHour; hour <= LastHour; ++hour) {
    GenerateHour(hour * SecondsPerHour, static_cast<std::int16_t>(RemovalBase - hour));
  }
}

}  // namespace

int main(int argc, char** argv) {
  StartProgram(argc, argv);
  WriteTest();
  Stop(0);
}
