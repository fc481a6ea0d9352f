// The checker: judges one contestant's output for one test.
//   checker <input> <answer> <output> <score>

#include <memory>

#include "frame.h"
#include "judgement.h"
#include "startup.h"

int main(int argc, char** argv) {
  // The command line is taken by the frame, once no old verdict is left.
  kit::program::StartProgram(argc, argv, kit::program::CommandLine::NotTaken);
  const kit::checker::CheckerArguments arguments = kit::checker::StartFrame(argc, argv);
  const std::unique_ptr<kit::judgement::Judgement> judgement = kit::checker::PrepareJudgement(arguments);
  kit::checker::EndChecker(kit::checker::WriteVerdict(judgement->Run(), arguments));
}
