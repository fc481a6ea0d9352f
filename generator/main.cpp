// The generator: writes the task's one test to standard output.

#include "program_end.h"
#include "startup.h"
#include "write_test.h"

int main(int argc, char** argv) {
  StartProgram(argc, argv);
  EndProgram(WriteGeneratedTest());
}
