// The checker: judges one contestant's output for one test.
//   checker <input> <answer> <output> <score>

#include "check_hours.h"
#include "frame.h"
#include "program_end.h"
#include "startup.h"

int main(int argc, char** argv) {
  StartProgram(argc, argv);
  StartFrame();
  ReadHourCount();
  CheckHours();
}
