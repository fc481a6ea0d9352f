// The protocol programs against the legacy checker, in memory. For any
// input form, answer and output:
//   - the judgement as the protocol programs read (the LF rule, a leading
//     byte-order mark skipped), with the jury's files taken as they are,
//     reaches exactly the outcome that the legacy checker's judgement reaches
//     on the same bytes with one leading mark dropped and every LF that no
//     CR precedes made CR LF: the same verdict with the same hour, line and
//     texts, or the same failure at the same statement, line and hour;
//   - with the jury's files checked, as the protocol programs judge, it
//     reaches the same outcome, except where the judgement reaches a fault of
//     the jury's files before any other outcome: then it is that fault, on
//     the line and at the hour that a plain model of the input and the
//     answer finds it;
//   - every protocol accepts exactly when the legacy checker does on those
//     bytes, except on a fault of the jury's files, and ends with its status
//     for the checked outcome's ruling;
//   - every stream and file that a protocol writes holds nothing but line
//     ends and the characters that the table of shown characters shows, a
//     combining mark only behind a character that it is drawn on (testlib's
//     XML report read with its character references), so no text of the
//     files reaches a judge's screen unescaped;
//   - no protocol creates any file but its report, feedback, score or message
//     files, writes
//     anywhere else but to the standard streams, deletes anything, or leaves
//     a file open.
//
// Input: byte 0 the hour count (-2 to 40); byte 1 where the rest is split
// into answer and output, as a fraction of it; byte 2 which file is missing
// (bits 0-2: 4 input, 5 answer, 6 output, mostly none), how many of the
// input's three numbers "1 0 <count>" are dropped from its end (bits 3-4)
// and whether the input begins with a byte-order mark (bit 7); byte 3 the
// most bytes one read gives (0: no limit); the rest the two files.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "extended_compare.h"
#include "extended_from_integer.h"
#include "fake_host.h"
#include "frame.h"
#include "fuzz_bytes.h"
#include "fuzz_failure.h"
#include "judge_files.h"
#include "judgement.h"
#include "lone_line_feeds.h"
#include "protocols.h"
#include "reader_model.h"
#include "run_protocol.h"
#include "ruling.h"
#include "shown_characters.h"
#include "utf8_character.h"

namespace {

using namespace kit::host;
using namespace kit::extended;
using namespace kit::runtime;
using namespace kit::text;
using namespace kit::judgement;
using namespace kit::checker;
using namespace kit::protocols;

constexpr char InputName[] = "input.txt";
constexpr char AnswerName[] = "answer.txt";
constexpr char OutputName[] = "output.txt";
constexpr char ReportName[] = "report.xml";
constexpr char FeedbackDirectory[] = "feedback";
constexpr char JudgeFeedbackFile[] = "feedback/judgemessage.txt";
constexpr char TeamFeedbackFile[] = "feedback/teammessage.txt";
constexpr char JudgeErrorFile[] = "feedback/judgeerror.txt";
constexpr char JudgementFile[] = "feedback/judgement.txt";
constexpr char JudgementDetailsFile[] = "feedback/judgementdetails.txt";
constexpr char ScoreName[] = "score.txt";
constexpr char MessageName[] = "message.txt";
// checker-syzoj's files, which its system names.
constexpr char SyzojInput[] = "input";
constexpr char SyzojAnswer[] = "answer";
constexpr char SyzojOutput[] = "user_out";

struct Files {
  std::string input;
  std::string answer;
  std::string output;
  int missing;  // 0 none, 4 input, 5 answer, 6 output
};

void PutFiles(FakeHost& host, const Files& files, const char* input = InputName, const char* answer = AnswerName,
              const char* output = OutputName) {
  if (files.missing != 4) host.files[input] = files.input;
  if (files.missing != 5) host.files[answer] = files.answer;
  if (files.missing != 6) host.files[output] = files.output;
}

bool SameOutcome(const Outcome& a, const Outcome& b) {
  if (a.index() != b.index()) return false;
  if (const auto* x = kit::GetIf<Failure>(&a)) {
    const Failure& y = kit::Get<Failure>(b);
    return x->code == y.code && x->place == y.place && x->file == y.file && x->line == y.line &&
           x->hour == y.hour && x->hourCount == y.hourCount && x->token.View() == y.token.View();
  }
  if (const auto* x = kit::GetIf<JuryFileFault>(&a)) {
    const JuryFileFault& y = kit::Get<JuryFileFault>(b);
    return x->fault == y.fault && x->file == y.file && x->line == y.line && x->hour == y.hour &&
           x->hourCount == y.hourCount && x->token.View() == y.token.View() && x->numberLength == y.numberLength;
  }
  if (const auto* x = kit::GetIf<Accepted>(&a)) return x->hourCount == kit::Get<Accepted>(b).hourCount;
  const Rejected& x = kit::Get<Rejected>(a);
  const Rejected& y = kit::Get<Rejected>(b);
  return x.hourCount == y.hourCount && x.check == y.check && x.hour == y.hour && x.outputLine == y.outputLine &&
         x.contestantHour.View() == y.contestantHour.View() && x.contestantLoad.View() == y.contestantLoad.View() &&
         x.juryLoad.View() == y.juryLoad.View();
}

std::string Describe(const Outcome& outcome) {
  if (const auto* failure = kit::GetIf<Failure>(&outcome)) {
    return "failure " + std::to_string(failure->code) + " in file " + std::to_string(static_cast<int>(failure->file)) + " on line " + std::to_string(failure->line) +
           " at hour " + std::to_string(failure->hour) + ", token \"" + Printable(failure->token.View()) + "\"";
  }
  if (const auto* found = kit::GetIf<JuryFileFault>(&outcome)) {
    return "jury fault " + std::to_string(static_cast<int>(found->fault)) + " in file " +
           std::to_string(static_cast<int>(found->file)) + " on line " + std::to_string(found->line) + " at hour " +
           std::to_string(found->hour) + ", token \"" + Printable(found->token.View()) + "\"";
  }
  if (kit::HoldsAlternative<Accepted>(outcome)) return "accepted";
  const Rejected& rejected = kit::Get<Rejected>(outcome);
  return "rejection at check " + std::to_string(static_cast<int>(rejected.check)) + " at hour " +
         std::to_string(rejected.hour) + " on line " + std::to_string(rejected.outputLine);
}

// The legacy checker on `files`: its judgement, and whether it accepted.
Outcome LegacyJudgement(const Files& files, std::size_t readLimit, bool& accepted) {
  FakeHost host;
  PutFiles(host, files);
  host.readChunk = readLimit;
  const char* const arguments[] = {"checker", InputName, AnswerName, OutputName, "1"};
  const CheckerArguments checkerArguments = StartFrame(5, arguments);
  Judgement judgement(InputName, AnswerName, OutputName, ReaderOptions{});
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

Outcome LineFeedJudgement(const Files& files, std::size_t readLimit, JuryFiles juryFiles) {
  FakeHost host;
  PutFiles(host, files);
  host.readChunk = readLimit;
  Judgement judgement(InputName, AnswerName, OutputName, ProtocolReading, ExtraText::Unread, juryFiles);
  return judgement.Run();
}

// `bytes` as the legacy checker must see them: one byte-order mark at the
// start dropped, and every LF that no CR precedes made CR LF.
std::string AsLegacyBytes(kit::TextView bytes) {
  constexpr kit::TextView Mark = "\xEF\xBB\xBF";
  if (bytes.starts_with(Mark)) bytes.remove_prefix(Mark.size());
  return WithCarriageReturns(std::string_view(bytes.data(), bytes.size()));
}

// A fault of the jury's files as the models find it.
struct JuryFaultFound {
  JuryFault fault;
  FailedFile file;
  std::int64_t line;
  std::int32_t hour;
  std::string token;
  std::int64_t numberLength = 0;  // with NumberTooLong
};

// The input file of the form the harness builds: "1 0 <count>" and a line
// end, with `dropped` of its numbers taken from the end; and its fault.
std::string InputOfForm(int dropped, std::int32_t hourCount, std::optional<JuryFaultFound>& fault) {
  const std::string count = std::to_string(hourCount);
  fault.reset();
  switch (dropped) {
    case 1: fault = {JuryFault::InputEnds, FailedFile::Input, 2, 0, ""}; return "1 0\n";
    case 2: fault = {JuryFault::InputEnds, FailedFile::Input, 2, 0, ""}; return "1\n";
    case 3: fault = {JuryFault::InputEnds, FailedFile::Input, 1, 0, ""}; return "";
    default: break;
  }
  if (hourCount < 0) fault = {JuryFault::NegativeHourCount, FailedFile::Input, 1, 0, count};
  return "1 0 " + count + "\n";
}

// The first fault of the answer, read as the legacy checker reads
// `legacyAnswer` (its LF line ends made CR LF) on the plain reader model: in
// each hour its hour number, then its load, either found at the end of the
// file or the hour number of another hour. A token that is no number comes
// first (then there is none); the output is not looked at.
std::optional<JuryFaultFound> AnswerFault(kit::TextView legacyAnswer, std::int32_t hourCount) {
  std::uint16_t code = 0;
  ReaderModel reader(legacyAnswer, code);
  reader.Open(true);
  // The line ends behind the model's position are its CRs, whether an LF
  // follows or not; a read stops nowhere between a CR and its LF.
  const auto line = [&] {
    return 1 + std::count(legacyAnswer.begin(), legacyAnswer.begin() + static_cast<std::ptrdiff_t>(reader.Position()),
                          '\r');
  };
  // A number that fills the reader's 64 bytes with a token byte behind it.
  const auto tooLong = [&](std::int32_t hour) -> std::optional<JuryFaultFound> {
    if (reader.RealText().size() != 64) return std::nullopt;
    std::size_t end = reader.Position();
    while (end < legacyAnswer.size() && static_cast<unsigned char>(legacyAnswer[end]) > 0x20) ++end;
    if (end == reader.Position()) return std::nullopt;
    return JuryFaultFound{JuryFault::NumberTooLong, FailedFile::Answer, line(), hour, reader.RealText(),
                          static_cast<std::int64_t>(64 + end - reader.Position())};
  };
  for (std::int32_t hour = 1; hour <= hourCount; ++hour) {
    const Extended number = reader.ReadReal();
    if (code != 0) return std::nullopt;
    if (reader.RealText().empty()) return JuryFaultFound{JuryFault::AnswerEnds, FailedFile::Answer, line(), hour, ""};
    if (auto fault = tooLong(hour)) return fault;
    if (!IsEqual(number, ExtendedFromUnsigned(static_cast<std::uint64_t>(hour)))) {
      return JuryFaultFound{JuryFault::AnswerHourNumber, FailedFile::Answer, line(), hour, reader.RealText()};
    }
    (void)reader.ReadReal();
    if (code != 0) return std::nullopt;
    if (auto fault = tooLong(hour)) return fault;
    const bool loadMissing = reader.RealText().empty();
    reader.EndReadLine();
    if (loadMissing) return JuryFaultFound{JuryFault::AnswerEnds, FailedFile::Answer, line(), hour, ""};
  }
  return std::nullopt;
}

// The hour at which a judgement that takes the jury's files as they are
// stops: a rejection's or failure's hour; none for an acceptance.
std::int32_t HourReached(const Outcome& outcome) {
  if (const auto* rejected = kit::GetIf<Rejected>(&outcome)) return rejected->hour;
  if (const auto* failure = kit::GetIf<Failure>(&outcome)) return failure->hour;
  return INT32_MAX;
}

bool IsFault(const Outcome& outcome, const JuryFaultFound& found) {
  const auto* fault = kit::GetIf<JuryFileFault>(&outcome);
  return fault != nullptr && fault->fault == found.fault && fault->file == found.file && fault->line == found.line &&
         fault->hour == found.hour && fault->token.View() == found.token && fault->numberLength == found.numberLength;
}

// The first character of `text` that a message may not hold, as its offset,
// or npos: anything but a line end and a character that shows, a combining
// mark that stands behind no shown character but the blank, and in an XML
// report a reference that names such a character, or XML's own escapes
// aside, a reference of no code at all.
std::size_t FirstUnshown(std::string_view text, bool xml) {
  bool behindBase = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    char32_t code = 0;
    if (text[at] == '\n') {
      behindBase = false;
      ++at;
      continue;
    }
    if (xml && text[at] == '&') {
      const std::size_t end = text.find(';', at);
      if (end == std::string_view::npos) return start;
      const std::string_view name = text.substr(at + 1, end - at - 1);
      at = end + 1;
      if (name == "amp" || name == "lt" || name == "gt" || name == "quot") {
        behindBase = true;
        continue;
      }
      if (name.size() < 3 || name.size() > 8 || name.substr(0, 2) != "#x") return start;
      for (const char digit : name.substr(2)) {
        const bool decimal = digit >= '0' && digit <= '9';
        if (!decimal && !(digit >= 'a' && digit <= 'f')) return start;
        code = code * 16 + static_cast<char32_t>(decimal ? digit - '0' : digit - 'a' + 10);
      }
      if (code < 0x80 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return start;
    } else {
      const Utf8Character character = FirstCharacter(text.substr(at));
      if (character.length == 0) return start;
      code = character.code;
      at += character.length;
    }
    const ShownAs shown = ShownAsOf(code);
    if (shown == ShownAs::Hex || (shown == ShownAs::Mark && !behindBase)) return start;
    behindBase = code != ' ';
  }
  return std::string_view::npos;
}

enum class Kind { Testlib, Ejudge, Clics, Cms, Sio2, Hustoj, Lemon, Syzoj, Dmoj, Uoj, Boca, Judgels, Hoj };

int StatusFor(Kind protocol, Ruling ruling) {
  constexpr int statuses[13][4] = {{0, 1, 2, 3}, {0, 5, 4, 6}, {42, 43, 43, 1}, {0, 0, 0, 1},     {0, 0, 0, 2},
                                   {0, 1, 2, 1}, {0, 0, 0, 1}, {0, 0, 0, 1},    {0, 1, 1, 2},     {0, 1, 2, 3},
                                   {4, 6, 5, 1}, {0, 0, 0, 1}, {100, 102, 101, 103}};
  return statuses[static_cast<int>(protocol)][static_cast<int>(ruling)];
}

// `legacyAccepted`: whether the legacy checker accepts, where the protocol
// must decide alike (none on a fault of the jury's files).
void CheckProtocol(Kind protocol, const Files& files, std::size_t readLimit, std::optional<bool> legacyAccepted,
                   Ruling ruling) {
  FakeHost host;
  PutFiles(host, files);
  host.readChunk = readLimit;
  // The files the protocol may create and write.
  std::vector<kit::TextView> allowedFiles;
  const auto allowed = [&allowedFiles](kit::TextView file) {
    return std::find(allowedFiles.begin(), allowedFiles.end(), file) != allowedFiles.end();
  };
  // Seen as each call is made, while its handle still names its file.
  std::string strayWrite;
  host.inject = [&](const HostCall& call) -> std::optional<HostOutcome> {
    if (call.kind == HostCallKind::Write && call.handle > StandardErrorHandle && !allowed(host.NameOf(call.handle))) {
      strayWrite = host.NameOf(call.handle);
    }
    return std::nullopt;
  };
  int status = -1;
  switch (protocol) {
    case Kind::Testlib: {
      const kit::TextView arguments[] = {InputName, OutputName, AnswerName, ReportName, "-appes"};
      allowedFiles = {ReportName};
      status = RunProtocol(ProtocolNamed("checker-testlib"), arguments);
      break;
    }
    case Kind::Ejudge: {
      const kit::TextView arguments[] = {InputName, OutputName, AnswerName};
      status = RunProtocol(ProtocolNamed("checker-ejudge"), arguments);
      break;
    }
    case Kind::Clics: {
      host.files.erase(OutputName);
      host.standardInput = files.output;
      const kit::TextView arguments[] = {InputName, AnswerName, FeedbackDirectory, "ignored"};
      allowedFiles = {JudgeFeedbackFile, TeamFeedbackFile, JudgeErrorFile, JudgementFile, JudgementDetailsFile};
      status = RunProtocol(ProtocolNamed("checker-clics"), arguments);
      break;
    }
    case Kind::Cms: {
      const kit::TextView arguments[] = {InputName, AnswerName, OutputName};
      status = RunProtocol(ProtocolNamed("checker-cms"), arguments);
      break;
    }
    case Kind::Sio2: {
      const kit::TextView arguments[] = {InputName, OutputName, AnswerName};
      status = RunProtocol(ProtocolNamed("checker-sio2"), arguments);
      break;
    }
    case Kind::Hustoj: {
      const kit::TextView arguments[] = {InputName, AnswerName, OutputName};
      status = RunProtocol(ProtocolNamed("checker-hustoj"), arguments);
      break;
    }
    case Kind::Lemon: {
      const kit::TextView arguments[] = {InputName, OutputName, AnswerName, "1", ScoreName, MessageName};
      allowedFiles = {ScoreName, MessageName};
      status = RunProtocol(ProtocolNamed("checker-lemon"), arguments);
      break;
    }
    case Kind::Syzoj: {
      host.files.clear();
      PutFiles(host, files, SyzojInput, SyzojAnswer, SyzojOutput);
      status = RunProtocol(ProtocolNamed("checker-syzoj"), {});
      break;
    }
    case Kind::Dmoj: {
      const kit::TextView arguments[] = {InputName, OutputName, AnswerName};
      status = RunProtocol(ProtocolNamed("checker-dmoj"), arguments);
      break;
    }
    case Kind::Uoj: {
      const kit::TextView arguments[] = {InputName, OutputName, AnswerName};
      status = RunProtocol(ProtocolNamed("checker-uoj"), arguments);
      break;
    }
    case Kind::Boca: {
      const kit::TextView arguments[] = {OutputName, AnswerName, InputName};
      status = RunProtocol(ProtocolNamed("checker-boca"), arguments);
      break;
    }
    case Kind::Judgels: {
      const kit::TextView arguments[] = {InputName, AnswerName, OutputName};
      status = RunProtocol(ProtocolNamed("checker-judgels"), arguments);
      break;
    }
    case Kind::Hoj: {
      const kit::TextView arguments[] = {InputName, OutputName, AnswerName};
      status = RunProtocol(ProtocolNamed("checker-hoj"), arguments);
      break;
    }
  }
  const int name = static_cast<int>(protocol);
  bool accepted = status == StatusFor(protocol, Ruling::Accepted);
  switch (protocol) {
    case Kind::Cms: accepted = status == 0 && host.standardOutput == "1.0\n"; break;
    case Kind::Sio2: accepted = status == 0 && host.standardOutput.starts_with("OK\n"); break;
    case Kind::Lemon: accepted = status == 0 && host.files[ScoreName] == "1\n"; break;
    case Kind::Syzoj: accepted = status == 0 && host.standardOutput == "100\n"; break;
    // UOJ reads standard error's first word alone.
    case Kind::Uoj: accepted = host.standardError.starts_with("ok "); break;
    case Kind::Judgels: accepted = status == 0 && host.standardOutput.starts_with("AC\n"); break;
    default: break;
  }
  // The rows that cut their one line where their system would.
  const struct {
    Kind protocol;
    const std::string& text;
    std::size_t cut;
  } cuts[] = {{Kind::Dmoj, host.standardOutput, 50}, {Kind::Uoj, host.standardError, 100},
              {Kind::Boca, host.standardError, 200}};
  for (const auto& c : cuts) {
    if (c.protocol != protocol) continue;
    Require(c.text.size() <= c.cut + 1 && c.text.find('\n') + 1 == c.text.size(),
            "protocol %d writes more than one line of %zu bytes: \"%s\"", name, c.cut, Printable(c.text).c_str());
  }
  if (legacyAccepted) {
    Require(accepted == *legacyAccepted, "protocol %d ends with %d, and the legacy checker %s", name, status,
            *legacyAccepted ? "accepts" : "does not accept");
  }
  Require(status == StatusFor(protocol, ruling), "protocol %d ends with %d for ruling %d", name, status,
          static_cast<int>(ruling));
  if (protocol == Kind::Clics) {
    Require(host.standardOutput.empty(), "clics writes \"%s\" to standard output", Printable(host.standardOutput).c_str());
  }
  for (const HostCall& call : host.calls) {
    if (call.kind == HostCallKind::CreateForWriting) {
      Require(allowed(call.name), "protocol %d creates \"%s\"", name, Printable(call.name).c_str());
    }
    // A file of the row's own that the run does not write is removed.
    Require(call.kind != HostCallKind::Remove || allowed(call.name), "protocol %d deletes \"%s\"", name,
            Printable(call.name).c_str());
  }
  Require(strayWrite.empty(), "protocol %d writes to \"%s\"", name, Printable(strayWrite).c_str());
  std::vector<std::pair<std::string_view, std::string_view>> written{{"standard output", host.standardOutput},
                                                                     {"standard error", host.standardError}};
  for (const kit::TextView file : allowedFiles) {
    const auto found = host.files.find(kit::ToString(file));
    if (found != host.files.end()) written.emplace_back(std::string_view(file.data(), file.size()), found->second);
  }
  for (const auto& [channel, text] : written) {
    const bool xml = channel == std::string_view(ReportName);
    const std::size_t unshown = FirstUnshown(text, xml);
    Require(unshown == std::string_view::npos, "protocol %d writes to %s a character that does not show: \"%s\"",
            name, std::string(channel).c_str(), Printable(std::string(text)).c_str());
  }
  Require(host.OpenHandleCount() == 0, "protocol %d leaves %zu files open", name, host.OpenHandleCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const std::int32_t hourCount = bytes.Byte() % 43 - 2;
  const std::uint8_t split = bytes.Byte();
  const std::uint8_t settings = bytes.Byte();
  const int missing = settings & 7;
  const int numbersDropped = (settings >> 3) & 3;
  const std::uint8_t readLimit = bytes.Byte();
  const kit::TextView rest = bytes.Rest();
  const kit::TextView answer = rest.substr(0, rest.size() * split / 255);
  const kit::TextView output = rest.substr(answer.size());
  const std::size_t chunk = readLimit == 0 ? SIZE_MAX : readLimit;

  std::optional<JuryFaultFound> inputFault;
  // The mark holds no line end, so the input's fault stands on the same line.
  const std::string inputMark = (settings & 0x80) != 0 ? "\xEF\xBB\xBF" : "";
  const Files files{inputMark + InputOfForm(numbersDropped, hourCount, inputFault), kit::ToString(answer),
                    kit::ToString(output), missing >= 4 && missing <= 6 ? missing : 0};
  const Files legacyFiles{AsLegacyBytes(files.input), AsLegacyBytes(answer), AsLegacyBytes(output), files.missing};

  bool legacyAccepted = false;
  const Outcome legacy = LegacyJudgement(legacyFiles, chunk, legacyAccepted);
  const Outcome unchecked = LineFeedJudgement(files, chunk, JuryFiles::Unchecked);
  Require(SameOutcome(legacy, unchecked), "under the LF rule: %s; the legacy checker on CR LF: %s",
          Describe(unchecked).c_str(), Describe(legacy).c_str());

  // The first fault of the jury's files, wherever the judgement reaches it
  // before it stops for another reason.
  std::optional<JuryFaultFound> juryFault;
  if (files.missing != 4) juryFault = inputFault;
  if (!juryFault && files.missing != 4 && files.missing != 5) juryFault = AnswerFault(legacyFiles.answer, hourCount);
  if (juryFault && HourReached(unchecked) < juryFault->hour) juryFault.reset();
  const Outcome checked = LineFeedJudgement(files, chunk, JuryFiles::Checked);
  if (juryFault) {
    Require(IsFault(checked, *juryFault), "with the jury's files checked: %s; the models find fault %d in file %d on "
            "line %lld at hour %d, token \"%s\"", Describe(checked).c_str(), static_cast<int>(juryFault->fault),
            static_cast<int>(juryFault->file), static_cast<long long>(juryFault->line), juryFault->hour,
            Printable(juryFault->token).c_str());
  } else {
    Require(SameOutcome(checked, unchecked), "with the jury's files checked: %s; taken as they are: %s",
            Describe(checked).c_str(), Describe(unchecked).c_str());
  }

  const Ruling ruling = RulingOf(checked);
  for (const Kind protocol : {Kind::Testlib, Kind::Ejudge, Kind::Clics, Kind::Cms, Kind::Sio2, Kind::Hustoj,
                              Kind::Lemon, Kind::Syzoj, Kind::Dmoj, Kind::Uoj, Kind::Boca, Kind::Judgels, Kind::Hoj}) {
    if (protocol == Kind::Clics && files.missing == 6) continue;  // its output is standard input
    CheckProtocol(protocol, files, chunk, juryFault ? std::nullopt : std::optional<bool>(legacyAccepted), ruling);
  }
  return 0;
}
