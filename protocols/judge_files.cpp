/*
 * Runs one judgement over the three files and turns its outcome into a ruling and two finished
 * messages, for the judge and for the team, that open with the same verdict word.
 */
#include "judge_files.h"

#include <utility>

#include "judgement.h"

Judged JudgeFiles(const FileNames& files, const FileNames& shown, const VerdictWords& words) {
  Judgement judgement(files.input, files.answer, files.output, ProtocolReading, ExtraText::Kept, JuryFiles::Checked);
  const Outcome outcome = judgement.Run();
  const Ruling ruling = RulingOf(outcome);
  const std::string_view word = words.Of(ruling);
  std::string forJudge = DescribeForJudge(outcome, shown, word);
  // JudgeMessage cuts exactly one character from the end, so this line end must stay last.
  forJudge += '\n';
  std::string forTeam = DescribeForTeam(outcome, word);
  forTeam += '\n';
  return {ruling, std::move(forJudge), word.size(), std::move(forTeam)};
}
