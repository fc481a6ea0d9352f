// The checker: judges one contestant's output for one test.
//   checker <input> <answer> <output> <score>

#include "frame.h"
#include "judgement.h"
#include "startup.h"

int main(int argc, char** argv) {
  kit::program::StartProgram(argc, argv);
  const kit::checker::CheckerArguments arguments = kit::checker::StartFrame();
  // Alive until the process ends, so that a rejection's files are still open
  // while its verdict is written, as they always were. The files are read as
  // the old programs read them, which ReaderOptions' defaults are.
  kit::judgement::Judgement judgement(arguments.input, arguments.answer, arguments.output,
                                      kit::text::ReaderOptions{});
  kit::checker::EndChecker(kit::checker::WriteVerdict(judgement.Run(), arguments));
}
