#pragma once
// The two ways a program ends, and the keyboard interrupt that leads into the
// same end sequence. The sequence runs exactly once: standard output's
// pending bytes are written out (a failure there is not reported: the end is
// already decided, so a program whose output is its product writes it out
// itself, in a checked statement, before it ends), then, for a run-time
// error only, the line "Runtime error NNN at XXXX:XXXX." follows on standard
// output, and the process ends with the low 8 bits of the code as its
// status. Any other writer still open loses its pending bytes.

#include <cstdint>

#include "error_place.h"
#include "optional.h"
#include "statement_end.h"

namespace kit {
namespace program {

[[noreturn]] void Stop(std::uint16_t exitCode);
[[noreturn]] void RunTimeError(std::uint16_t code, runtime::ErrorPlace place);

// The end of a program's main: status 0 when its work met no failure, the
// run-time error of `failure` otherwise.
[[noreturn]] void EndProgram(const Optional<runtime::StatementFailure>& failure);

// Ends the program as a keyboard interrupt does: status 255, no error line.
// Safe to call from a signal handler.
[[noreturn]] void EndByInterrupt();

// True once Stop, RunTimeError or an interrupt has begun to end the program.
bool EndSequenceStarted();

// The 33 bytes of the run-time error line, CR LF included.
constexpr int RunTimeErrorLineLength = 33;
void FormatRunTimeErrorLine(std::uint16_t code, runtime::ErrorPlace place, char (&line)[RunTimeErrorLineLength]);

}  // namespace program
}  // namespace kit
