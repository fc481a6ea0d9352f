#include "judge_files.h"

#include <utility>

#include "judgement.h"

Judged JudgeFiles(const FileNames& files, const FileNames& shown) {
  Judgement judgement(files.input, files.answer, files.output,
                      {.lineEnds = LineEndRule::CarriageReturnOrLineFeed,
                       .blockSize = 64 * 1024,
                       .byteOrderMark = ByteOrderMark::SkippedAtStart},
                      ExtraText::Kept, JuryFiles::Checked);
  const Outcome outcome = judgement.Run();
  std::string line = Describe(outcome, shown);
  line += '\n';
  return {RulingOf(outcome), std::move(line)};
}
