#include "text_reader.h"

#include <algorithm>
#include <cstring>

#include "host_codes.h"
#include "parse_integer.h"
#include "parse_real.h"

namespace kit::text {

using kit::host::CodeInvalidNumber;
using kit::host::CodeNotOpenForInput;
using kit::runtime::MayProceed;
using kit::runtime::SetIoError;

namespace {

// The length of the run of token bytes at `bytes`, at most `limit`, found a
// word at a time; the words may reach up to seven bytes beyond `limit`,
// which must be readable, and those bytes change nothing. Where `copy` is
// given, the words are stored there as they are read, with room for as many
// bytes.
inline std::size_t TokenRunLength(const std::uint8_t* bytes, std::size_t limit, std::uint8_t* copy = nullptr) {
  for (std::size_t length = 0; length < limit; length += ByteWindow::WordBytes) {
    const std::uint64_t word = LoadLowFirst(bytes + length);
    if (copy != nullptr) StoreLowFirst(word, copy + length);
    const std::uint64_t ends = FirstByteBelow(word, FirstTokenByte);
    if (ends != 0) return std::min(length + FirstFlaggedByte(ends), limit);
  }
  return limit;
}

// The stop tests of SkipUntil, each byte with the one in front of it; each
// a type of its own, so that every loop is made with its test inline.
template <LineEndRule Rule>
struct LineEndOrMark {
  bool operator()(std::uint8_t byte, std::uint8_t inFront) const {
    return EndsALine(byte, inFront, Rule) || byte == EndOfFileMark;
  }
};
template <LineEndRule Rule>
struct TokenLineEndOrMark {
  bool operator()(std::uint8_t byte, std::uint8_t inFront) const {
    return IsTokenByteOrMark(byte) || EndsALine(byte, inFront, Rule);
  }
};

// ParseReal's value of a collected token; 0 and code 106 where it has none.
Extended ValueOfToken(std::string_view token) {
  const RealParse parse = ParseReal(token);
  if (!parse.valid) {
    SetIoError(CodeInvalidNumber);
    return {};
  }
  return parse.value;
}

}  // namespace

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
    for (; at != end; ++at) {
      const std::uint8_t byte = *at;
      if (stopsAt(byte, at[-1])) {
        window_.MoveTo(at);
        return byte;
      }
    }
    window_.MoveTo(at);
    if (!Refill()) return EndOfInput;
  }
}

int TextReader::SkipBlanks() {
  for (;;) {
    const std::uint8_t* at = window_.Position();
    const std::uint8_t* const end = window_.End();
    // The words may reach into the padding behind the data, whose zeros
    // are blanks.
    for (; at < end; at += WordBytes) {
      const std::uint64_t stops = TokenBytesOrMark(LoadLowFirst(at));
      if (stops == 0) continue;
      at += FirstFlaggedByte(stops);
      if (at >= end) break;
      window_.MoveTo(at);
      return *at;
    }
    window_.MoveTo(end);
    if (!Refill()) return EndOfInput;
  }
}

std::size_t TextReader::TakeToken(TokenBytes& token, std::size_t limit) {
  std::size_t length = 0;
  if (IsTokenByte(SkipBlanks())) length = CollectToken(token.Data(), 0, limit);
  token.SetLength(length);
  return length;
}

std::size_t TextReader::CollectToken(std::uint8_t* token, std::size_t length, std::size_t limit) {
  for (;;) {
    const std::uint8_t* const at = window_.Position();
    // Bounded by the limit as well, so that a token that reaches it ends
    // there without a look at the byte behind it, and without a refill.
    const std::size_t room = std::min(static_cast<std::size_t>(window_.End() - at), limit - length);
    const std::size_t run = TokenRunLength(at, room, token + length);
    length += run;
    window_.MoveTo(at + run);
    if (run != room || length == limit) return length;
    if (!Refill()) return length;
  }
}

std::int32_t TextReader::ReadInteger() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return 0;
  TokenBytes& token = lastToken_;
  if (TakeToken(token, IntegerTokenLimit) == 0) return 0;
  const IntegerParse parse = ParseInteger(token.View());
  if (!parse.valid) {
    SetIoError(CodeInvalidNumber);
    return 0;
  }
  return parse.value;
}

void TextReader::ReadDeferredRealSlowly(DeferredReal& real) {
  real.text_ = TokenBytes();
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return real.SetValue({});

  // The token, which most often stands at the read position or behind one
  // blank, as the inline path looks for it.
  const std::uint8_t* const start = window_.Position();
  const std::uint8_t* const behindBlank = start + (start != window_.End() && *start == ' ');
  if (behindBlank != window_.End() && IsTokenByte(*behindBlank)) {
    window_.MoveTo(behindBlank);
  } else if (!IsTokenByte(SkipBlanks())) {
    lastToken_.SetLength(0);
    return real.SetValue({});
  }
  // A short token that reaches the end of the data read, as one in front of
  // nearly every refill does: the refill keeps its bytes and reads behind
  // them, so that the token is decided whole. Where the source gives nothing
  // more, the kept bytes are the whole token.
  const auto kept = static_cast<std::size_t>(window_.End() - window_.Position());
  if (kept <= WordBytes && TokenRunLength(window_.Position(), kept) == kept) {
    // Either way the refill moves the kept bytes to the read position.
    if (Refill()) {
      if (TakeShortReal(window_.Position(), LoadLowFirst(window_.Position()), real)) return;
    } else {
      const std::uint64_t word = LoadLowFirst(window_.Position());
      lastToken_.AssignShort(word, kept);
      window_.MoveTo(window_.Position() + kept);
      real.text_.AssignShort(word, kept);
      if (const std::optional<DecimalDigits> digits = ShortDecimalOfWord(word, kept)) return real.SetShortDecimal(*digits);
      return real.SetValue(ValueOfToken(real.Text()));
    }
  }

  // Any other token, found and copied a word at a time where it lies whole
  // in the data read, and collected across the refills where it runs on.
  TokenBytes& token = lastToken_;
  const std::uint8_t* const at = window_.Position();
  const std::size_t room = std::min(static_cast<std::size_t>(window_.End() - at), RealTokenLimit);
  std::size_t length = TokenRunLength(at, room, token.Data());
  window_.MoveTo(at + length);
  if (length == room && length != RealTokenLimit) length = CollectToken(token.Data(), length, RealTokenLimit);
  token.SetLength(length);
  real.text_ = token;
  real.SetValue(ValueOfToken(token.View()));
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
  std::size_t count = 0;
  while (TokenContinues()) {
    window_.MoveTo(window_.Position() + 1);
    ++count;
  }
  return count;
}

std::string_view TextReader::SkimToken() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return {};
  TokenBytes& token = lastToken_;
  TakeToken(token, RealTokenLimit);
  return token.View();
}

void TextReader::EndReadLineSlowly() {
  if (!MayProceed(file_.IsOpen(), CodeNotOpenForInput)) return;
  // The rule is tested once, outside the loop.
  const int stop = window_.LineEnds() == LineEndRule::CarriageReturnOrLineFeed
                       ? SkipUntil(LineEndOrMark<LineEndRule::CarriageReturnOrLineFeed>{})
                       : SkipUntil(LineEndOrMark<LineEndRule::CarriageReturn>{});
  if (stop != CarriageReturnByte && stop != LineFeedByte) return;
  // A lone LF stands for CR LF: both are consumed whole.
  window_.MoveTo(window_.Position() + 1);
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
  window_.Clear();
  endLookedAt_ = false;
  file_.OpenForReading();
}

void TextReader::Close() {
  file_.Close();
  window_.Clear();
}

}  // namespace kit::text
