/*
 * Prepares the process before a program's own work and leads the keyboard interrupt into the
 * common end sequence.
 */
#include "startup.h"

#include "arguments.h"
#include "host.h"
#include "io_error.h"
#include "program_end.h"
#include "text_writer.h"

namespace kit {
namespace program {

using kit::host::CurrentHost;
using kit::runtime::IoErrorCode;
using kit::runtime::SetCommandLine;
using kit::text::StandardOutput;

namespace {

extern "C" void OnKeyboardInterrupt(int) {
  // A program already in its end sequence finishes that instead.
  if (EndSequenceStarted()) return;
  EndByInterrupt();
}

}  // namespace

void StartProgram(int argumentCount, const char* const* arguments, CommandLine commandLine) {
  // Cleared before the other steps, so that this reset cannot wipe out a code that one of them
  // sets.
  IoErrorCode = 0;
  CurrentHost().ReserveStandardHandles();
  CurrentHost().PrepareSignals(OnKeyboardInterrupt);
  if (commandLine == CommandLine::Taken) TakeCommandLine(argumentCount, arguments);
  StandardOutput().Open();
}

void TakeCommandLine(int argumentCount, const char* const* arguments) {
  // A null pointer selects the separate arguments, whose joined text no longer shows where each
  // one began.
  if (const char* whole = CurrentHost().RawCommandLine()) {
    SetCommandLine(whole);
  } else {
    SetCommandLine(argumentCount, arguments);
  }
}

}  // namespace program
}  // namespace kit
