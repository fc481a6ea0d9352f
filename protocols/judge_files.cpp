#include "judge_files.h"

#include <utility>

namespace kit {
namespace protocols {

using kit::judgement::HourCountResult;
using kit::judgement::Outcome;
using kit::text::TextReader;
using kit::judgement::CloseLeftOpen;
using kit::judgement::ExtraText;
using kit::judgement::Judge;
using kit::judgement::JuryFiles;
using kit::judgement::ReadHourCount;

namespace {

// A fault of the jury's files is the judge's to mend, so it is named as one,
// never taken for the contestant's.
constexpr JuryFiles JuryChecks = JuryFiles::Checked;

}  // namespace

JudgedFiles JudgeFiles(const FileNames& files, const FileNames& shown, const VerdictWords& words) {
  const Outcome outcome = Judge(files.input, files.answer, files.output, ProtocolReading, ExtraText::Kept, JuryChecks);
  const Ruling ruling = RulingOf(outcome);
  Messages messages = DescribeForJudgeAndTeam(outcome, shown);
  return {ruling, words.Of(ruling), std::move(messages.judge), std::move(messages.team)};
}

HourCountResult ReadInputFile(TextView name) {
  TextReader input(name, ProtocolReading);
  HourCountResult read = ReadHourCount(input, JuryChecks);
  CloseLeftOpen(input);
  return read;
}

}  // namespace protocols
}  // namespace kit
