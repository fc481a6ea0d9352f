#include "judgement.h"

#include "host_codes.h"
#include "io_error.h"

Judgement::Judgement(std::string_view inputName, std::string_view answerName, std::string_view outputName,
                     LineEndRule rule)
    : input_(inputName, rule), answer_(answerName, rule), output_(outputName, rule) {}

Judgement::~Judgement() {
  const std::uint16_t pending = TakeIoErrorCode();
  for (TextReader* reader : {&input_, &answer_, &output_}) {
    if (reader->IsOpen()) reader->Close();
  }
  (void)TakeIoErrorCode();
  if (pending != 0) SetIoError(pending);
}

Outcome Judgement::Run() {
  if (auto failure = ReadHourCount()) return *failure;
  return CheckHours();
}

std::string_view Judgement::ExtraText() {
  if (!output_.IsOpen() || IoErrorCode != 0) return {};
  const std::string_view text = output_.SkimToken();
  // A read that fails here only shortens the message.
  if (TakeIoErrorCode() != 0) return {};
  return text;
}

Failure Judgement::FailureOf(ErrorPlace place, FailedFile file, const TextReader* reader) {
  Failure failure;
  failure.code = TakeIoErrorCode();
  failure.place = place;
  failure.file = file;
  if (reader != nullptr) {
    failure.line = reader->LineNumber();
    if (failure.code == CodeInvalidNumber) failure.token = TokenText(reader->LastToken());
  }
  return failure;
}
