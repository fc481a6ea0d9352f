// The checker: judges one contestant's output for one test.
//   checker <input> <answer> <output> <score>

#include "frame.h"
#include "judgement.h"
#include "startup.h"

int main(int argc, char** argv) {
  StartProgram(argc, argv);
  const CheckerArguments arguments = StartFrame();
  // Alive until the process ends, so that a rejection's files are still open
  // while its verdict is written, as they always were. The files are read as
  // the old programs read them, which ReaderOptions' defaults are.
  Judgement judgement(arguments.input, arguments.answer, arguments.output, ReaderOptions{});
  EndChecker(WriteVerdict(judgement.Run(), arguments));
}
