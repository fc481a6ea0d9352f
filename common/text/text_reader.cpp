#include "text_reader.h"

#include <algorithm>
#include <cstring>

#include "host_codes.h"
#include "line_count.h"
#include "parse_integer.h"
#include "parse_real.h"

namespace kit {
namespace text {

using kit::host::CodeInvalidNumber;
using kit::host::CodeNotOpenForInput;
using kit::runtime::MayProceed;
using kit::runtime::SetIoError;

namespace {

// The length of the run of token bytes at `bytes`, at most `limit`, found a
// word at a time; the words may reach up to seven bytes beyond `limit`,
// which must be readable, and those bytes change nothing.
inline std::size_t TokenRunLength(const std::uint8_t* bytes, std::size_t limit) {
  for (std::size_t length = 0; length < limit; length += WordBytes) {
    const std::uint64_t ends = FirstByteBelow(LoadLowFirst(bytes + length), FirstTokenByte);
    if (ends != 0) return std::min(length + FirstFlaggedByte(ends), limit);
  }
  return limit;
}

// The bytes of `word` equal to `byte`, every flag exact: no byte's sum
// carries into the next, the high bits being set aside first.
constexpr std::uint64_t BytesEqualTo(std::uint64_t word, std::uint8_t byte) {
  constexpr std::uint64_t LowBits = ~HighBits;
  const std::uint64_t other = word ^ (EveryByte * byte);
  return ~(((other & LowBits) + LowBits) | other) & HighBits;
}

// The stop tests of SkipUntil, each byte with the one in front of it; each
// a type of its own, so that every loop is made with its test inline. Each
// also tells of a word of eight bytes whether it surely passes all of them:
// a quick test first, which the commonest runs meet (spaces, and for a line's
// end also the bytes of tokens), and where that fails, a test of every byte
// at which it may stop (where the byte in front is not known, any LF under
// the LF rule). So a run of blanks is passed a word at a time.
template <LineEndRule Rule>
struct LineEndOrMark {
  bool operator()(std::uint8_t byte, std::uint8_t inFront) const {
    return EndsALine(byte, inFront, Rule) || byte == EndOfFileMark;
  }
  bool Passes(std::uint64_t word) const {
    // Every byte at which it stops lies below the space.
    if (FirstByteBelow(word, ' ') == 0) return true;
    const std::uint64_t lineFeeds =
        Rule == LineEndRule::CarriageReturnOrLineFeed ? BytesEqualTo(word, LineFeedByte) : 0;
    return (BytesEqualTo(word, CarriageReturnByte) | BytesEqualTo(word, EndOfFileMark) | lineFeeds) == 0;
  }
};
template <LineEndRule Rule>
struct TokenLineEndOrMark {
  bool operator()(std::uint8_t byte, std::uint8_t inFront) const {
    return IsTokenByteOrMark(byte) || EndsALine(byte, inFront, Rule);
  }
  bool Passes(std::uint64_t word) const {
    if (word == EveryByte * ' ') return true;
    const std::uint64_t lineFeeds =
        Rule == LineEndRule::CarriageReturnOrLineFeed ? BytesEqualTo(word, LineFeedByte) : 0;
    return (TokenBytesOrMark(word) | BytesEqualTo(word, CarriageReturnByte) | lineFeeds) == 0;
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
    while (at != end) {
      // Whole words in which it cannot stop, then byte by byte to the end of
      // the word that may hold the stop.
      while (end - at >= static_cast<std::ptrdiff_t>(WordBytes) && stopsAt.Passes(LoadLowFirst(at))) {
        at += WordBytes;
      }
      const std::uint8_t* const stretch = end - at > static_cast<std::ptrdiff_t>(WordBytes) ? at + WordBytes : end;
      for (; at != stretch; ++at) {
        const std::uint8_t byte = *at;
        if (stopsAt(byte, at[-1])) {
          window_.MoveTo(at);
          return byte;
        }
      }
    }
    window_.MoveTo(at);
    if (!Refill()) return EndOfInput;
  }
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
  // The rule is tested once, outside the loop.
  const int stop = window_.LineEnds() == LineEndRule::CarriageReturnOrLineFeed
                       ? SkipUntil(LineEndOrMark<LineEndRule::CarriageReturnOrLineFeed>{})
                       : SkipUntil(LineEndOrMark<LineEndRule::CarriageReturn>{});
  if (stop != CarriageReturnByte && stop != LineFeedByte) return;
  // A lone LF stands for CR LF: both are consumed whole, one line end.
  window_.MoveTo(window_.Position() + 1);
  window_.CountLineEnds(1);
  if (stop == CarriageReturnByte && Peek() == LineFeedByte) window_.MoveTo(window_.Position() + 1);
}

bool TextReader::SeekEndOfLineSlowly() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return true;
  const int stop = window_.LineEnds() == LineEndRule::CarriageReturnOrLineFeed
                       ? SkipUntil(TokenLineEndOrMark<LineEndRule::CarriageReturnOrLineFeed>{})
                       : SkipUntil(TokenLineEndOrMark<LineEndRule::CarriageReturn>{});
  return !IsTokenByte(stop);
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
