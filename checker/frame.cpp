#include "frame.h"

#include "arguments.h"
#include "file_binding.h"
#include "io_error.h"
#include "program_end.h"
#include "text_writer.h"

namespace {
constexpr std::string_view ResultFileName = "$RESULT$.TXT";
}  // namespace

std::string InputFileName;
std::string AnswerFileName;
std::string OutputFileName;

void StartFrame() {
  InputFileName = Argument(1);
  AnswerFileName = Argument(2);
  OutputFileName = Argument(3);
  FileBinding(ResultFileName).Delete();
  (void)TakeIoErrorCode();
}

void WriteVerdict(std::string_view Message, bool Accepted) {
  const std::string message(Message);
  TextWriter result(ResultFileName);
  result.Open();
  IoCheck();
  if (Accepted) {
    // The score is copied, never parsed: test systems pass any text here.
    result.WriteString(Argument(4));
  } else {
    result.WriteInteger(0);
  }
  result.EndWriteLine();
  IoCheck();
  result.WriteString(message);
  result.EndWriteLine();
  IoCheck();
  result.Close();
  IoCheck();
  Stop(0);
}
