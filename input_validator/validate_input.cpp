#include "validate_input.h"

#include <cstdint>
#include <string>

#include "describe.h"
#include "host_codes.h"
#include "invocation.h"
#include "judge_files.h"
#include "protocol_io.h"
#include "variant.h"

namespace kit {
namespace input_validator {

using kit::host::CodeInvalidNumber;
using kit::host::StandardErrorHandle;
using kit::judgement::Failure;
using kit::judgement::HourCountResult;
using kit::judgement::JuryFileFault;
using kit::judgement::Outcome;
using kit::protocols::AnsweredHelpOrVersion;
using kit::protocols::DescribeForJudge;
using kit::protocols::FileNames;
using kit::protocols::Message;
using kit::protocols::PlaceEnd;
using kit::protocols::ReadInputFile;
using kit::protocols::StandardInputName;
using kit::protocols::WriteAll;

namespace {

constexpr TextView ProgramName = "input-validator";
constexpr TextView ProgramUsage =
    "usage: input-validator [flags...] < input\n"
    "Checks the test's input file on standard input as the checker-* programs read it:\n"
    "three integers, the third the hour count, not negative; an LF alone ends a line too,\n"
    "and a byte-order mark at the start is skipped. The flags are ignored.\n"
    "Exit status: 42 valid, 43 invalid, 1 failure of the validator itself.\n"
    "The reason goes to standard error as one line.\n";

// The words that start the line on standard error.
constexpr TextView ValidWord = "valid input: ";
constexpr TextView InvalidWord = "invalid input: ";
constexpr TextView FailureWord = "input validator failure: ";

// The input file as the messages name it.
// Only the input has a name: the file that it comes from.
constexpr FileNames InputShown{StandardInputName, {}, {}};

// A fault of the bytes themselves, which no other run of the validator on
// them can mend: the jury's checks of the input file, and a token that is no
// number. Any other failure is one of reading them.
bool FaultOfTheInput(const HourCountResult& read) {
  const auto* failure = GetIf<Failure>(&read);
  return HoldsAlternative<JuryFileFault>(read) || (failure != nullptr && failure->code == CodeInvalidNumber);
}

// The outcome that ends the judgement at the input file.
Outcome OutcomeOf(const HourCountResult& read) {
  if (const auto* fault = GetIf<JuryFileFault>(&read)) return *fault;
  return Get<Failure>(read);
}

}  // namespace

int ValidateInput(Span<const TextView> arguments) {
  if (AnsweredHelpOrVersion(arguments, ProgramName, ProgramUsage)) return 0;
  const HourCountResult read = ReadInputFile({});
  if (!HoldsAlternative<std::int32_t>(read)) {
    const bool invalid = FaultOfTheInput(read);
    const Message message = DescribeForJudge(OutcomeOf(read), InputShown);
    (void)WriteAll(StandardErrorHandle,
                   {invalid ? InvalidWord : FailureWord, message.place, PlaceEnd(message), message.text, "\n"});
    return invalid ? InvalidInput : ValidatorFailure;
  }
  (void)WriteAll(StandardErrorHandle,
                 ToString(ValidWord) + "the hour count is " + std::to_string(Get<std::int32_t>(read)) + "\n");
  return ValidInput;
}

int ValidationRanOutOfMemory() {
  (void)WriteAll(StandardErrorHandle, ToString(FailureWord) + "out of memory\n");
  return ValidatorFailure;
}

}  // namespace input_validator
}  // namespace kit
