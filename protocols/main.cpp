// A protocol program: the checker for one kind of test system. The build
// compiles this file once for each program, with KIT_PROTOCOL_PROGRAM set to
// the program's name, which picks its row of the table.

#include <cstdint>

#include "program_end.h"
#include "protocols.h"
#include "run_protocol.h"
#include "startup.h"

int main(int argc, char** argv) {
  StartProgram(argc, argv);
  constexpr const Protocol& protocol = ProtocolNamed(KIT_PROTOCOL_PROGRAM);
  Stop(static_cast<std::uint16_t>(RunProtocolProgram(protocol, argc, argv)));
}
