// The generator: writes the task's one test to standard output.

#include "program_end.h"
#include "startup.h"
#include "write_test.h"

int main(int argc, char** argv) {
  kit::program::StartProgram(argc, argv);
  kit::program::EndProgram(kit::generator::WriteGeneratedTest());
}
