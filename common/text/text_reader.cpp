#include "text_reader.h"

#include <algorithm>
#include <cstring>

#include "host_codes.h"
#include "line_count.h"
#include "parse_integer.h"
#include "parse_real.h"
#include "run_of_bytes.h"

namespace kit {
namespace text {

using kit::extended::Extended;
using kit::host::CodeInvalidNumber;
using kit::host::CodeNotOpenForInput;
using kit::runtime::IoErrorCode;
using kit::runtime::MayProceed;
using kit::runtime::SetIoError;

namespace {

// The length of the run of token bytes at `bytes`, at most `limit`, found a
// word at a time; the words may reach up to seven bytes beyond `limit`,
// which must be readable, and those bytes change nothing.
inline std::size_t TokenRunLength(const std::uint8_t* bytes, std::size_t limit) {
  for (std::size_t length = 0; length < limit; length += WordBytes) {
    const std::uint64_t ends = TokenEnds(LoadLowFirst(bytes + length));
    if (ends != 0) return std::min(length + FirstFlaggedByte(ends), limit);
  }
  return limit;
}

// The stop tests of SkipUntil, each byte with the one in front of it; each
// a type of its own, so that every loop is made with its test inline, with
// the kind of run that PassRun passes for it.
template <LineEndRule Rule>
struct LineEndOrMark {
  static constexpr RunEnd Run = RunEnd::LineEndOrMark;
  static constexpr LineEndRule Ends = Rule;
  bool operator()(std::uint8_t byte, std::uint8_t inFront) const {
    return EndsALine(byte, inFront, Rule) || byte == EndOfFileMark;
  }
};
template <LineEndRule Rule>
struct TokenLineEndOrMark {
  static constexpr RunEnd Run = RunEnd::TokenLineEndOrMark;
  static constexpr LineEndRule Ends = Rule;
  bool operator()(std::uint8_t byte, std::uint8_t inFront) const {
    return IsTokenByteOrMark(byte) || EndsALine(byte, inFront, Rule);
  }
};

}  // namespace

Extended TextReader::ValueOfToken(TextView token) {
  const RealParse parse = ParseReal(token);
  if (!parse.valid) {
    SetIoError(CodeInvalidNumber);
    return {};
  }
  return parse.value;
}

int TextReader::Peek() {
  if (window_.Position() == window_.End() && !Refill()) return EndOfInput;
  return *window_.Position();
}

template <typename StopTest>
int TextReader::SkipUntil(StopTest stopsAt) {
  for (;;) {
    // Locals, so that the loop keeps the positions in registers.
    const std::uint8_t* at = window_.Position();
    const std::uint8_t* const end = window_.End();
    if (StopTest::Ends == LineEndRule::CarriageReturn) {
      // The old programs' reading, in blocks of 128 bytes, where a run
      // leaves little to pass a word at a time: a byte at a time, so that
      // their commonest call, which stops at its first byte, stays small.
      for (; at != end; ++at) {
        const std::uint8_t byte = *at;
        if (stopsAt(byte, at[-1])) {
          window_.MoveTo(at);
          return byte;
        }
      }
    } else {
      while (at != end) {
        // Most calls stop at their first byte (a line end that a refill had
        // parted from its line): that byte first, on its own; then the
        // whole words in which it cannot stop, and byte by byte to the end
        // of the word that may hold the stop.
        if (stopsAt(*at, at[-1])) {
          window_.MoveTo(at);
          return *at;
        }
        at = PassRun(at + 1, end, StopTest::Run, StopTest::Ends);
        const std::uint8_t* const stretch = end - at > static_cast<std::ptrdiff_t>(WordBytes) ? at + WordBytes : end;
        for (; at != stretch; ++at) {
          const std::uint8_t byte = *at;
          if (stopsAt(byte, at[-1])) {
            window_.MoveTo(at);
            return byte;
          }
        }
      }
    }
    window_.MoveTo(at);
    if (!Refill()) return EndOfInput;
  }
}

template <template <LineEndRule> class Stop>
int TextReader::SkipUntilUnderItsRule() {
  return LoneLineFeedEndsALine(window_.LineEnds()) ? SkipUntil(Stop<LineEndRule::CarriageReturnOrLineFeed>{})
                                                   : SkipUntil(Stop<LineEndRule::CarriageReturn>{});
}

int TextReader::SkipBlanks() {
  // The line ends among the blanks are counted once they are passed, a
  // stretch of the window at a time.
  const auto pass = [this](const std::uint8_t* from, const std::uint8_t* to) {
    window_.CountLineEnds(LineEndsIn(from, static_cast<std::size_t>(to - from), window_.LineEnds()));
    window_.MoveTo(to);
  };
  for (;;) {
    const std::uint8_t* const from = window_.Position();
    const std::uint8_t* const end = window_.End();
    // The words may reach into the padding behind the data, whose zeros
    // are blanks.
    for (const std::uint8_t* at = from; at < end; at += WordBytes) {
      const std::uint64_t stops = TokenBytesOrMark(LoadLowFirst(at));
      if (stops == 0) continue;
      at += FirstFlaggedByte(stops);
      if (at >= end) break;
      pass(from, at);
      return *at;
    }
    pass(from, end);
    if (!Refill()) return EndOfInput;
  }
}

bool TextReader::TakeToken(std::size_t limit) {
  // Most tokens stand at the read position or behind one space, which ends
  // no line: that case needs no skip of its own.
  const std::uint8_t* const at = window_.Position();
  const std::uint8_t* const behindSpace = at + (at != window_.End() && *at == ' ');
  if (behindSpace != window_.End() && IsTokenByte(*behindSpace)) {
    window_.MoveTo(behindSpace);
  } else if (!IsTokenByte(SkipBlanks())) {
    lastToken_ = {};
    return false;
  }
  // The token's run is looked for in the data read; where it reaches the
  // end of that data short of its limit, the refill keeps its bytes in
  // front of the next block and the search goes on behind them. At the end
  // of input (or a failed read) the kept bytes are the whole token. A token
  // that reaches its limit ends there, with no look behind it and no
  // refill.
  std::size_t length = 0;
  for (;;) {
    const std::uint8_t* const start = window_.Position();
    const std::size_t room = std::min(static_cast<std::size_t>(window_.End() - start), limit);
    length += TokenRunLength(start + length, room - length);
    if (length < room || length == limit || !Refill()) break;
  }
  TakeTokenAt(window_.Position(), length);
  return true;
}

std::int32_t TextReader::ReadInteger() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return 0;
  if (!TakeToken(IntegerTokenLimit)) return 0;
  const IntegerParse parse = ParseInteger(lastToken_);
  if (!parse.valid) {
    SetIoError(CodeInvalidNumber);
    return 0;
  }
  return parse.value;
}

void TextReader::ReadDeferredRealSlowly(DeferredReal& real) {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput) || !TakeToken(RealTokenLimit)) return real.SetValue({});
  // The window's padding lies behind a token that it holds whole.
  const std::size_t length = lastToken_.size();
  const auto* const token = reinterpret_cast<const std::uint8_t*>(lastToken_.data());
  if (length <= WordBytes) return DecideShortToken(LoadLowFirst(token), length, real);
  real.SetValue(ValueOfToken(lastToken_));
}

bool TextReader::TokenContinues() {
  if (IoErrorCode != 0 || !file_.IsOpen()) return false;
  if (window_.Position() == window_.End() && !Refill()) {
    endLookedAt_ = IoErrorCode == 0;
    return false;
  }
  return IsTokenByte(*window_.Position());
}

std::size_t TextReader::SkipTokenRest() {
  // A word at a time through the data read, and on through each refill.
  std::size_t count = 0;
  while (TokenContinues()) {
    const std::uint8_t* const at = window_.Position();
    const std::size_t run = TokenRunLength(at, static_cast<std::size_t>(window_.End() - at));
    window_.MoveTo(at + run);
    count += run;
  }
  return count;
}

TextView TextReader::SkimToken() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return {};
  TakeToken(RealTokenLimit);
  return lastToken_;
}

void TextReader::EndReadLineSlowly() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return;
  const int stop = SkipUntilUnderItsRule<LineEndOrMark>();
  if (stop != CarriageReturnByte && stop != LineFeedByte) return;
  // An LF that stopped the skip is a lone one, consumed whole as a CR LF is.
  window_.MoveTo(window_.Position() + 1);
  window_.CountLineEnds(1);
  if (stop == CarriageReturnByte && Peek() == LineFeedByte) window_.MoveTo(window_.Position() + 1);
}

bool TextReader::SeekEndOfLineSlowly() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return true;
  return !IsTokenByte(SkipUntilUnderItsRule<TokenLineEndOrMark>());
}

bool TextReader::SeekEndOfFile() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return true;
  return !IsTokenByte(SkipBlanks());
}

void TextReader::Open() {
  if (file_.IsOpen()) Close();
  // The window's bytes are read anew: the last token's text is held first.
  HoldLastToken();
  window_.Clear();
  endLookedAt_ = false;
  file_.OpenForReading();
}

void TextReader::Close() {
  file_.Close();
  window_.Clear();
}

}  // namespace text
}  // namespace kit
