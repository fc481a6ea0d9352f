// A protocol program: the checker for one kind of test system. The build
// compiles this file once for each program, with KIT_PROTOCOL_PROGRAM set to
// the program's name, which picks its row of the table.

#include <cstdint>
#include <exception>

#include "invocation.h"
#include "program_end.h"
#include "protocols.h"
#include "run_protocol.h"
#include "startup.h"

namespace {

constexpr const kit::protocols::Protocol& ThisProtocol = kit::protocols::ProtocolNamed(KIT_PROTOCOL_PROGRAM);

}  // namespace

// No exception leaves it: the library's strings and vectors raise only for
// memory (an allocation that failed, or a text longer than any could be),
// and that is the judge's failure.
int main(int argc, char** argv) try {
  // The words are read from the process arguments (ArgumentsOf), so the
  // command line is not taken as well.
  kit::program::StartProgram(argc, argv, kit::program::CommandLine::NotTaken);
  kit::program::Stop(static_cast<std::uint16_t>(
      kit::protocols::RunProtocol(ThisProtocol, kit::protocols::ArgumentsOf(argc, argv))));
} catch (const std::exception&) {
  kit::program::Stop(static_cast<std::uint16_t>(kit::protocols::RanOutOfMemory(ThisProtocol)));
}
