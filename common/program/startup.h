#pragma once

namespace kit {
namespace program {
// The start-up that every program runs before any code of their own: no
// pending error, the keyboard interrupt led into the end sequence, a closed
// pipe made an ordinary write failure, the command line taken (where it is
// wanted), and standard output opened as a writer.

// Whether the program takes the command line for Argument(n). A program
// that reads its words from the process arguments itself takes none: a
// copy of a long command line costs memory that a sandbox may not give.
enum class CommandLine { Taken, NotTaken };

void StartProgram(int argumentCount, const char* const* arguments, CommandLine commandLine = CommandLine::Taken);

// Takes the command line for Argument(n), as StartProgram does with
// CommandLine::Taken: for a program that must do something first that takes
// no memory, since the copy may raise std::bad_alloc.
void TakeCommandLine(int argumentCount, const char* const* arguments);

}  // namespace program
}  // namespace kit
