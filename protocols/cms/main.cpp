// checker-cms: the checker for test systems of that protocol; see protocols.h.

#include <cstdint>

#include "invocation.h"
#include "program_end.h"
#include "protocols.h"
#include "startup.h"

int main(int argc, char** argv) {
  StartProgram(argc, argv);
  const int status = RunCmsProtocol(ArgumentsOf(argc, argv));
  Stop(static_cast<std::uint16_t>(status));
}
