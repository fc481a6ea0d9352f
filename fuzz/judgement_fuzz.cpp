// The checker's whole judgement in memory: the frame's start-up over a stale
// result file, the judgement, its verdict file and the checker's end on the
// fake host, for any answer and output, caught where the program would end.
//
// Whatever the files hold, the run ends in exactly one of two ways:
//   - status 0, standard output empty, and a result file of exactly two CR LF
//     lines holding one of the five verdicts (the score and an empty line, or
//     "0" and one of the four messages);
//   - a status from 2 to 255, no result file at all (the stale one deleted),
//     and on standard output exactly one well-formed run-time error line
//     naming that status.
// Beyond that, the verdict or the failure is the one that the same judgement
// reaches on the plain reader model of reader_model.h, computing with the x87
// unit's own arithmetic, with the hour count the judgement read and the unit
// of the failing statement in the error line.
//
// The jury's files are taken as they are: an input that ends before its
// third number gives 0 hours, a negative count gives none, and a value read
// at the end of the answer is 0.
//
// Input: byte 0 the hour count (-2 to 40); byte 1 where the rest is split
// into answer and output, as a fraction of it; byte 2 which file is missing
// or a directory (bits 0-2, mostly none), the score argument (bits 3-4) and
// how many of the input's three numbers "1 0 <count>" are dropped from its
// end (bits 5-6); byte 3 the most bytes one read gives (0: no limit); the
// rest the two files.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "arguments.h"
#include "arithmetic_fault.h"
#include "extended.h"
#include "extended_sign.h"
#include "fake_host.h"
#include "frame.h"
#include "judgement.h"
#include "fuzz_bytes.h"
#include "fuzz_failure.h"
#include "host_codes.h"
#include "messages.h"
#include "reader_model.h"
#include "x87_reference.h"

using namespace kit::test_support;

namespace {

using namespace kit::host;
using namespace kit::extended;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::judgement;
using namespace kit::checker;

constexpr char InputName[] = "input.txt";
constexpr char AnswerName[] = "answer.txt";
constexpr char OutputName[] = "output.txt";
constexpr char ResultName[] = "$RESULT$.TXT";
constexpr char StaleResult[] = "stale verdict\r\n";

// The error place's unit of each source file whose statements can fail here.
constexpr int CheckHoursUnit = 0x0012;
constexpr int FrameUnit = 0x0011;

// Written out again from its bits, so that the checker's own constant is
// held against it as well.
const Extended Tolerance = ExtendedFromBits(0x3FF5, 0x8312C47DC8D8A16C);

enum class FileSetting { AllPresent, InputMissing, AnswerMissing, OutputIsDirectory, ResultIsDirectory };

FileSetting FileSettingFrom(std::uint8_t bits) {
  switch (bits & 7) {
    case 4: return FileSetting::InputMissing;
    case 5: return FileSetting::AnswerMissing;
    case 6: return FileSetting::OutputIsDirectory;
    case 7: return FileSetting::ResultIsDirectory;
    default: return FileSetting::AllPresent;
  }
}

constexpr const char* Scores[] = {"10", "", "abc", "100"};

struct Expected {
  int status;
  std::string resultFile;  // with status 0
  int unit;                // of the error place, with any other status
};

Expected ExpectVerdict(kit::TextView score, kit::TextView message, FileSetting setting) {
  // A directory of the result file's name survives the deletion, and then
  // the verdict cannot be written.
  if (setting == FileSetting::ResultIsDirectory) return {CodeAccessDenied, {}, FrameUnit};
  return {0, kit::ToString(score) + "\r\n" + kit::ToString(message) + "\r\n", 0};
}
Expected ExpectFailure(int code) { return {code, {}, CheckHoursUnit}; }

// The judgement worked out on the models of the readers, statement by
// statement as the checker makes them.
Expected ExpectedJudgement(kit::TextView answer, kit::TextView output, std::int32_t hourCount,
                            FileSetting setting, kit::TextView score) {
  if (setting == FileSetting::InputMissing) return ExpectFailure(CodeNoSuchFile);
  std::uint16_t code = 0;
  ReaderModel answerReader(answer, code);
  answerReader.Open(setting != FileSetting::AnswerMissing);
  if (code != 0) return ExpectFailure(code);
  if (setting == FileSetting::OutputIsDirectory) return ExpectFailure(CodeAccessDenied);
  ReaderModel outputReader(output, code);
  outputReader.Open(true);

  for (std::int32_t hour = 1; hour <= hourCount; ++hour) {
    (void)answerReader.ReadReal();
    const Extended juryLoad = answerReader.ReadReal();
    answerReader.EndReadLine();
    if (code != 0) return ExpectFailure(code);
    const Extended contestantHour = outputReader.ReadReal();
    const Extended contestantLoad = outputReader.ReadReal();
    if (code != 0) return ExpectFailure(code);
    if (!outputReader.SeekEndOfLine()) return ExpectVerdict("0", ExtraInformationInLine, setting);
    outputReader.EndReadLine();
    if (X87Compare(contestantHour, X87FromUnsigned(static_cast<std::uint64_t>(hour))) != ExtendedOrder::Equal) {
      return ExpectVerdict("0", HourNumberingError, setting);
    }
    const ExtendedResult difference = X87Subtract(juryLoad, contestantLoad);
    if (difference.overflowed) return ExpectFailure(CodeFloatingOverflow);
    if (X87Compare(AbsoluteValue(difference.value), Tolerance) == ExtendedOrder::Greater) {
      return ExpectVerdict("0", WrongLoad, setting);
    }
  }
  if (!outputReader.SeekEndOfFile()) return ExpectVerdict("0", ExtraInformationInOutput, setting);
  return ExpectVerdict(score, "", setting);
}

bool IsUpperHex(kit::TextView text) {
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// One of the five verdicts, as the result file holds it.
bool IsLegalVerdict(kit::TextView file, kit::TextView score) {
  const std::string accepted = kit::ToString(score) + "\r\n\r\n";
  if (file == accepted) return true;
  for (const kit::TextView message :
       {ExtraInformationInLine, HourNumberingError, WrongLoad, ExtraInformationInOutput}) {
    if (file == "0\r\n" + kit::ToString(message) + "\r\n") return true;
  }
  return false;
}

// "Runtime error NNN at UUUU:LLLL." and CR LF, NNN the status; gives the
// unit UUUU, or -1 when the line is not of that form.
int UnitOfRunTimeErrorLine(kit::TextView line, int status) {
  char code[4];
  std::snprintf(code, sizeof code, "%03d", status);
  if (line.size() != 33 || line.substr(0, 14) != "Runtime error " || line.substr(14, 3) != code ||
      line.substr(17, 4) != " at " || !IsUpperHex(line.substr(21, 4)) || line[25] != ':' ||
      !IsUpperHex(line.substr(26, 4)) || line.substr(30) != ".\r\n") {
    return -1;
  }
  return std::stoi(kit::ToString(line.substr(21, 4)), nullptr, 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const std::int32_t hourCount = bytes.Byte() % 43 - 2;
  const std::uint8_t split = bytes.Byte();
  const std::uint8_t settings = bytes.Byte();
  const std::uint8_t readLimit = bytes.Byte();
  const kit::TextView files = bytes.Rest();
  const kit::TextView answer = files.substr(0, files.size() * split / 255);
  const kit::TextView output = files.substr(answer.size());
  const FileSetting setting = FileSettingFrom(settings);
  const char* const score = Scores[(settings >> 3) & 3];
  const int numbersDropped = (settings >> 5) & 3;
  constexpr const char* ShortInputs[] = {"1 0\r\n", "1\r\n", ""};
  const std::string input =
      numbersDropped == 0 ? "1 0 " + std::to_string(hourCount) + "\r\n" : ShortInputs[numbersDropped - 1];
  // The count that a read at the end of the input gives.
  const std::int32_t hourCountOfInput = numbersDropped == 0 ? hourCount : 0;

  const Expected expected = ExpectedJudgement(answer, output, hourCountOfInput, setting, score);

  FakeHost host;
  if (setting != FileSetting::InputMissing) host.files[InputName] = input;
  if (setting != FileSetting::AnswerMissing) host.files[AnswerName] = kit::ToString(answer);
  if (setting == FileSetting::OutputIsDirectory) {
    host.directories.insert(OutputName);
  } else {
    host.files[OutputName] = kit::ToString(output);
  }
  if (setting == FileSetting::ResultIsDirectory) {
    host.directories.insert(ResultName);
  } else {
    host.files[ResultName] = StaleResult;
  }
  if (readLimit != 0) host.readChunk = readLimit;

  const char* const arguments[] = {"checker", InputName, AnswerName, OutputName, score};
  int status = -1;
  std::int32_t hourCountRead = INT32_MIN;
  const CheckerArguments checkerArguments = StartFrame(5, arguments);
  {
    Judgement judgement(checkerArguments.input, checkerArguments.answer, checkerArguments.output, ReaderOptions{});
    const CheckerEnd end = WriteVerdict(judgement.Run(), checkerArguments);
    if (const auto* accepted = kit::GetIf<Accepted>(&end.outcome)) hourCountRead = accepted->hourCount;
    if (const auto* rejected = kit::GetIf<Rejected>(&end.outcome)) hourCountRead = rejected->hourCount;
    try {
      EndChecker(end);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
  }

  const auto result = host.files.find(ResultName);
  const bool hasResult = result != host.files.end();
  const std::string& standardOutput = host.standardOutput;
  if (status == 0) {
    Require(hasResult, "status 0 without a result file");
    Require(IsLegalVerdict(result->second, score), "status 0 with the result file \"%s\"",
            Printable(result->second).c_str());
    Require(standardOutput.empty(), "status 0, and standard output holds \"%s\"", Printable(standardOutput).c_str());
  } else {
    Require(status >= 2 && status <= 255, "the checker ended with status %d", status);
    Require(!hasResult, "status %d, and a result file \"%s\" is left", status,
            hasResult ? Printable(result->second).c_str() : "");
    Require(UnitOfRunTimeErrorLine(standardOutput, status) >= 0,
            "status %d, and standard output holds \"%s\" instead of its run-time error line", status,
            Printable(standardOutput).c_str());
  }

  if (status == 0) {
    Require(hourCountRead == hourCountOfInput, "the hour count is %d after reading \"%s\"", hourCountRead,
            Printable(input).c_str());
  }
  Require(status == expected.status, "the checker ends with status %d, the model with %d", status, expected.status);
  if (status == 0) {
    Require(result->second == expected.resultFile, "the checker writes \"%s\", the model \"%s\"",
            Printable(result->second).c_str(), Printable(expected.resultFile).c_str());
  } else {
    const int unit = UnitOfRunTimeErrorLine(standardOutput, status);
    Require(unit == expected.unit, "the run-time error is placed in unit %04X, the model's in %04X", unit,
            expected.unit);
  }
  return 0;
}
