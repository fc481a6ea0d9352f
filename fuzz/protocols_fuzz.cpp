// The four protocol programs against the legacy checker, in memory. For any
// answer and output:
//   - the judgement under the LF rule reaches exactly the outcome that the
//     legacy checker's judgement reaches on the same bytes with every LF that
//     no CR precedes made CR LF: the same verdict with the same hour, line
//     and texts, or the same failure at the same statement and line;
//   - every protocol accepts exactly when the legacy checker does on those
//     bytes, and ends with its status for that outcome's ruling;
//   - no protocol creates any file but its report or feedback file, writes
//     anywhere else but to the standard streams, deletes anything, or leaves
//     a file open.
//
// Input: as for judgement_fuzz: byte 0 the hour count (-2 to 40); byte 1
// where the rest is split into answer and output, as a fraction of it; byte 2
// which file is missing (bits 0-2: 4 input, 5 answer, 6 output, mostly none);
// byte 3 the most bytes one read gives (0: no limit); the rest the two files.

#include <cstdint>
#include <string>
#include <string_view>

#include "arguments.h"
#include "fake_host.h"
#include "frame.h"
#include "fuzz_bytes.h"
#include "fuzz_failure.h"
#include "judge_files.h"
#include "judgement.h"
#include "lone_line_feeds.h"
#include "protocols.h"
#include "run_protocol.h"
#include "ruling.h"

namespace {

constexpr char InputName[] = "input.txt";
constexpr char AnswerName[] = "answer.txt";
constexpr char OutputName[] = "output.txt";
constexpr char ReportName[] = "report.xml";
constexpr char FeedbackDirectory[] = "feedback";
constexpr char FeedbackFile[] = "feedback/judgemessage.txt";

struct Files {
  std::string input;
  std::string answer;
  std::string output;
  int missing;  // 0 none, 4 input, 5 answer, 6 output
};

void PutFiles(FakeHost& host, const Files& files) {
  if (files.missing != 4) host.files[InputName] = files.input;
  if (files.missing != 5) host.files[AnswerName] = files.answer;
  if (files.missing != 6) host.files[OutputName] = files.output;
}

bool SameOutcome(const Outcome& a, const Outcome& b) {
  if (a.index() != b.index()) return false;
  if (const auto* x = std::get_if<Failure>(&a)) {
    const Failure& y = std::get<Failure>(b);
    return x->code == y.code && x->place == y.place && x->file == y.file && x->line == y.line &&
           x->token.View() == y.token.View();
  }
  if (const auto* x = std::get_if<Accepted>(&a)) return x->hourCount == std::get<Accepted>(b).hourCount;
  const Rejected& x = std::get<Rejected>(a);
  const Rejected& y = std::get<Rejected>(b);
  return x.hourCount == y.hourCount && x.check == y.check && x.hour == y.hour && x.outputLine == y.outputLine &&
         x.contestantHour.View() == y.contestantHour.View() && x.contestantLoad.View() == y.contestantLoad.View() &&
         x.juryLoad.View() == y.juryLoad.View();
}

std::string Describe(const Outcome& outcome) {
  if (const auto* failure = std::get_if<Failure>(&outcome)) {
    return "failure " + std::to_string(failure->code) + " in file " + std::to_string(static_cast<int>(failure->file)) +
           " on line " + std::to_string(failure->line);
  }
  if (std::holds_alternative<Accepted>(outcome)) return "accepted";
  const Rejected& rejected = std::get<Rejected>(outcome);
  return "rejection at check " + std::to_string(static_cast<int>(rejected.check)) + " at hour " +
         std::to_string(rejected.hour) + " on line " + std::to_string(rejected.outputLine);
}

// The legacy checker on `files`: its judgement, and whether it accepted.
Outcome LegacyJudgement(const Files& files, std::size_t readLimit, bool& accepted) {
  FakeHost host;
  PutFiles(host, files);
  host.readChunk = readLimit;
  const char* const arguments[] = {"checker", InputName, AnswerName, OutputName, "1"};
  SetCommandLine(5, arguments);
  const CheckerArguments checkerArguments = StartFrame();
  Judgement judgement(InputName, AnswerName, OutputName, LineEndRule::CarriageReturn);
  const Outcome outcome = judgement.Run();
  int status = -1;
  try {
    EndChecker(WriteVerdict(outcome, checkerArguments));
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  accepted = status == 0 && host.files["$RESULT$.TXT"] == "1\r\n\r\n";
  return outcome;
}

Outcome LineFeedJudgement(const Files& files, std::size_t readLimit) {
  FakeHost host;
  PutFiles(host, files);
  host.readChunk = readLimit;
  Judgement judgement(InputName, AnswerName, OutputName, LineEndRule::CarriageReturnOrLineFeed);
  return judgement.Run();
}

enum class Kind { Testlib, Ejudge, Clics, Cms };

int StatusFor(Kind protocol, Ruling ruling) {
  constexpr int statuses[4][4] = {{0, 1, 2, 3}, {0, 5, 4, 6}, {42, 43, 43, 1}, {0, 0, 0, 1}};
  return statuses[static_cast<int>(protocol)][static_cast<int>(ruling)];
}

void CheckProtocol(Kind protocol, const Files& files, std::size_t readLimit, bool legacyAccepted,
                   Ruling ruling) {
  FakeHost host;
  PutFiles(host, files);
  host.readChunk = readLimit;
  const char* allowedFile = nullptr;
  // Seen as each call is made, while its handle still names its file.
  std::string strayWrite;
  host.inject = [&](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write && call.handle > StandardErrorHandle &&
        (allowedFile == nullptr || host.NameOf(call.handle) != allowedFile)) {
      strayWrite = host.NameOf(call.handle);
    }
    return std::nullopt;
  };
  int status = -1;
  switch (protocol) {
    case Kind::Testlib: {
      const std::string_view arguments[] = {InputName, OutputName, AnswerName, ReportName, "-appes"};
      allowedFile = ReportName;
      status = RunProtocol(ProtocolNamed("checker-testlib"), arguments);
      break;
    }
    case Kind::Ejudge: {
      const std::string_view arguments[] = {InputName, OutputName, AnswerName};
      status = RunProtocol(ProtocolNamed("checker-ejudge"), arguments);
      break;
    }
    case Kind::Clics: {
      host.files.erase(OutputName);
      host.standardInput = files.output;
      const std::string_view arguments[] = {InputName, AnswerName, FeedbackDirectory, "ignored"};
      allowedFile = FeedbackFile;
      status = RunProtocol(ProtocolNamed("checker-clics"), arguments);
      break;
    }
    case Kind::Cms: {
      const std::string_view arguments[] = {InputName, AnswerName, OutputName};
      status = RunProtocol(ProtocolNamed("checker-cms"), arguments);
      break;
    }
  }
  const int name = static_cast<int>(protocol);
  bool accepted = status == StatusFor(protocol, Ruling::Accepted);
  if (protocol == Kind::Cms) accepted = status == 0 && host.standardOutput == "1.0\n";
  Require(accepted == legacyAccepted, "protocol %d ends with %d, and the legacy checker %s", name, status,
          legacyAccepted ? "accepts" : "does not accept");
  Require(status == StatusFor(protocol, ruling), "protocol %d ends with %d for ruling %d", name, status,
          static_cast<int>(ruling));
  if (protocol == Kind::Clics) {
    Require(host.standardOutput.empty(), "clics writes \"%s\" to standard output", Printable(host.standardOutput).c_str());
  }
  for (const HostCall& call : host.calls) {
    if (call.kind == HostCallKind::CreateForWriting) {
      Require(allowedFile != nullptr && call.name == allowedFile, "protocol %d creates \"%s\"", name,
              Printable(call.name).c_str());
    }
    Require(call.kind != HostCallKind::Remove, "protocol %d deletes \"%s\"", name, Printable(call.name).c_str());
  }
  Require(strayWrite.empty(), "protocol %d writes to \"%s\"", name, Printable(strayWrite).c_str());
  Require(host.OpenHandleCount() == 0, "protocol %d leaves %zu files open", name, host.OpenHandleCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const std::int32_t hourCount = bytes.Byte() % 43 - 2;
  const std::uint8_t split = bytes.Byte();
  const int missing = bytes.Byte() & 7;
  const std::uint8_t readLimit = bytes.Byte();
  const std::string_view rest = bytes.Rest();
  const std::string_view answer = rest.substr(0, rest.size() * split / 255);
  const std::string_view output = rest.substr(answer.size());
  const std::size_t chunk = readLimit == 0 ? SIZE_MAX : readLimit;

  const Files files{"1 0 " + std::to_string(hourCount) + "\n", std::string(answer), std::string(output),
                    missing >= 4 && missing <= 6 ? missing : 0};
  const Files legacyFiles{WithCarriageReturns(files.input), WithCarriageReturns(answer), WithCarriageReturns(output),
                          files.missing};

  bool legacyAccepted = false;
  const Outcome legacy = LegacyJudgement(legacyFiles, chunk, legacyAccepted);
  const Outcome lineFeed = LineFeedJudgement(files, chunk);
  Require(SameOutcome(legacy, lineFeed), "under the LF rule: %s; the legacy checker on CR LF: %s",
          Describe(lineFeed).c_str(), Describe(legacy).c_str());

  const Ruling ruling = RulingOf(lineFeed);
  for (const Kind protocol : {Kind::Testlib, Kind::Ejudge, Kind::Clics, Kind::Cms}) {
    if (protocol == Kind::Clics && files.missing == 6) continue;  // its output is standard input
    CheckProtocol(protocol, files, chunk, legacyAccepted, ruling);
  }
  return 0;
}
