#include "judge_files.h"

#include "judgement.h"

Judged JudgeFiles(const FileNames& files, const FileNames& shown) {
  Judgement judgement(files.input, files.answer, files.output, LineEndRule::CarriageReturnOrLineFeed,
                      ExtraText::Kept);
  const Outcome outcome = judgement.Run();
  return {RulingOf(outcome), Describe(outcome, shown)};
}
