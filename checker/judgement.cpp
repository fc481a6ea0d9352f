/*
 * Judges one output by reading three files through readers that the object owns. Run takes the
 * hour count from the input, then hands over to CheckHours and passes its outcome on. Whatever is
 * still open then is closed by the destructor.
 */
#include "judgement.h"

#include "io_error.h"

Judgement::Judgement(std::string_view inputName, std::string_view answerName, std::string_view outputName,
                     const ReaderOptions& reading, ExtraText extraText, JuryFiles juryFiles)
    : input_(inputName, reading),
      answer_(answerName, reading),
      output_(outputName, reading),
      extraText_(extraText),
      juryFiles_(juryFiles) {}

Judgement::~Judgement() {
  // The outcome is decided: a failure to close changes nothing.
  const PendingCodeGuard guard;
  for (TextReader* reader : {&input_, &answer_, &output_}) {
    if (reader->IsOpen()) reader->Close();
  }
}

Outcome Judgement::Run() {
  hour_ = 0;
  const std::variant<std::int32_t, Failure> read = ReadHourCount(input_, juryFiles_);
  // Returned as it came: no hour count is known yet to add to it.
  if (const Failure* failure = std::get_if<Failure>(&read)) return *failure;
  hourCount_ = std::get<std::int32_t>(read);
  Outcome outcome = CheckHours();
  // Edits the failure inside `outcome`; a verdict passes through unchanged.
  if (auto* failure = std::get_if<Failure>(&outcome)) {
    failure->hour = hour_;
    failure->hourCount = hourCount_;
  }
  return outcome;
}

TokenBytes Judgement::ExtraTextOfOutput() {
  TokenBytes text;
  // Leaves before SkimToken, so without Kept the output is not read further.
  if (extraText_ != ExtraText::Kept) return text;
  const PendingCodeGuard guard;
  const std::string_view skimmed = output_.SkimToken();
  // A read that fails here only shortens the message.
  if (guard.Arisen() == 0) text.Assign(skimmed);
  return text;
}
