#include "program_end.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "host.h"
#include "host_codes.h"
#include "integer_text.h"
#include "text_writer.h"

namespace kit {
namespace program {

using kit::host::CodeInterrupted;
using kit::host::CurrentHost;
using kit::host::StandardOutputHandle;
using kit::runtime::ErrorPlace;
using kit::runtime::StatementFailure;
using kit::text::WriteOutStandardOutputAtEnd;

namespace {

// Set when the end sequence begins; the keyboard interrupt leaves a program
// that is already ending alone.
volatile std::sig_atomic_t ending = 0;

void PutHex4(char* at, std::uint16_t value) {
  for (int i = 3; i >= 0; --i) {
    at[i] = HexDigit(value & 0xFu);
    value = static_cast<std::uint16_t>(value >> 4);
  }
}

[[noreturn]] void EndSequence(std::uint16_t exitCode, const ErrorPlace* place) {
  ending = 1;
  WriteOutStandardOutputAtEnd();
  if (place != nullptr) {
    char line[RunTimeErrorLineLength];
    FormatRunTimeErrorLine(exitCode, *place, line);
    // Byte by byte and unbuffered, and a failure is ignored: whatever of the
    // line the system takes is all that can be said.
    for (const char byte : line) {
      const auto value = static_cast<std::uint8_t>(byte);
      (void)CurrentHost().Write(StandardOutputHandle, &value, 1);
    }
  }
  CurrentHost().Exit(exitCode & 0xFF);
  std::abort();  // a host's Exit never returns
}

}  // namespace

void FormatRunTimeErrorLine(std::uint16_t code, ErrorPlace place, char (&line)[RunTimeErrorLineLength]) {
  std::memcpy(line, "Runtime error 000 at 0000:0000.\r\n", RunTimeErrorLineLength);
  const unsigned low = code & 0xFFu;
  line[14] = static_cast<char>('0' + low / 100);
  line[15] = static_cast<char>('0' + low / 10 % 10);
  line[16] = static_cast<char>('0' + low % 10);
  PutHex4(line + 21, place.unit);
  PutHex4(line + 26, place.line);
}

void Stop(std::uint16_t exitCode) { EndSequence(exitCode, nullptr); }

void RunTimeError(std::uint16_t code, ErrorPlace place) { EndSequence(code, &place); }

void EndProgram(const Optional<StatementFailure>& failure) {
  if (!failure) Stop(0);
  RunTimeError(failure->code, failure->place);
}

void EndByInterrupt() { EndSequence(CodeInterrupted, nullptr); }

bool EndSequenceStarted() { return ending != 0; }

}  // namespace program
}  // namespace kit
