// The input validator: says whether the test's input file on standard input
// is one that the protocol programs judge with.

#include <cstdint>
#include <exception>

#include "invocation.h"
#include "program_end.h"
#include "startup.h"
#include "validate_input.h"

// No exception leaves it: the library's strings and vectors raise only for
// memory, and that is the validator's own failure.
int main(int argc, char** argv) try {
  kit::program::StartProgram(argc, argv);
  kit::program::Stop(static_cast<std::uint16_t>(
      kit::input_validator::ValidateInput(kit::protocols::ArgumentsOf(argc, argv))));
} catch (const std::exception&) {
  kit::program::Stop(static_cast<std::uint16_t>(kit::input_validator::ValidationRanOutOfMemory()));
}
