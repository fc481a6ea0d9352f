#include "text_reader.h"

#include <algorithm>
#include <cstring>

#include "byte_words.h"
#include "host_codes.h"
#include "io_error.h"
#include "parse_integer.h"
#include "parse_real.h"
#include "short_decimal.h"

namespace {

constexpr std::uint8_t EndOfFileMark = 0x1A;

// Every blank and the end-of-file mark lie at or below 20h, so this one
// comparison also tells where a token ends.
constexpr bool IsTokenByte(int byte) { return byte > 0x20; }

constexpr auto IsTokenByteOrMark = [](std::uint8_t byte) { return IsTokenByte(byte) || byte == EndOfFileMark; };

}  // namespace

// Kept out of line so that the byte loops around it stay small.
[[gnu::noinline]] bool TextReader::Refill() {
  const std::size_t kept = end_ - position_;
  if (position_ != 0) window_[0] = Buffer()[position_ - 1];
  // At most WordBytes bytes are kept: one word moves them, read whole before
  // it is written, and the padding behind the data makes that safe.
  std::uint8_t keptBytes[WordBytes];
  std::memcpy(keptBytes, Buffer() + position_, WordBytes);
  std::memcpy(Buffer(), keptBytes, WordBytes);
  position_ = 0;
  end_ = kept;
  const HostOutcome outcome = CurrentHost().Read(handle_, Buffer() + kept, BufferSize);
  if (outcome.error != 0) {
    SetIoError(outcome.error);
    return false;
  }
  const auto got = static_cast<std::size_t>(outcome.value);
  end_ = kept + got;
  // Counted once, as the bytes arrive: a whole block at a time.
  linesRead_ += LineEndsIn(kept, end_);
  return got != 0;
}

// Every refill passes its block once more, so the loops are kept plain
// enough for a compiler to take many bytes at a step: each byte is tested
// against the one in front of it. With at most WordBytes + BufferSize bytes
// the count fits 8 bits.
std::int64_t TextReader::LineEndsIn(std::size_t from, std::size_t to) const {
  static_assert(WordBytes + BufferSize < 256);
  const std::uint8_t* const bytes = Buffer();
  const std::uint8_t* const inFront = window_;  // inFront[i] lies in front of bytes[i]
  std::uint8_t ends = 0;
  if (lineFeedEndsLines_) {
    for (std::size_t i = from; i < to; ++i) {
      ends = static_cast<std::uint8_t>(
          ends + ((bytes[i] == CarriageReturn) | ((bytes[i] == LineFeed) & (inFront[i] != CarriageReturn))));
    }
  } else {
    const auto carriageReturns = [&](std::size_t count) {
      for (std::size_t i = 0; i < count; ++i) ends = static_cast<std::uint8_t>(ends + (bytes[from + i] == CarriageReturn));
    };
    // A whole block, as nearly every refill brings, is a count of known
    // length, which the compiler lays out without a loop's edges.
    if (to - from == BufferSize) {
      carriageReturns(BufferSize);
    } else {
      carriageReturns(to - from);
    }
  }
  return ends;
}

std::int64_t TextReader::LineNumber() const { return 1 + linesRead_ - LineEndsIn(position_, end_); }

int TextReader::Peek() {
  if (position_ == end_ && !Refill()) return EndOfInput;
  return Buffer()[position_];
}

template <typename StopTest>
int TextReader::SkipUntil(StopTest stopsAt) {
  for (;;) {
    // Locals, so that the loop keeps the positions in registers.
    std::size_t at = position_;
    const std::size_t end = end_;
    for (; at != end; ++at) {
      const std::uint8_t byte = Buffer()[at];
      if (stopsAt(byte)) {
        position_ = at;
        return byte;
      }
    }
    position_ = at;
    if (!Refill()) return EndOfInput;
  }
}

std::size_t TextReader::TakeToken(char* token, std::size_t limit) {
  if (!IsTokenByte(SkipUntil(IsTokenByteOrMark))) return 0;
  return CollectToken(token, 0, limit);
}

std::size_t TextReader::CollectToken(char* token, std::size_t length, std::size_t limit) {
  for (;;) {
    std::size_t at = position_;
    // Bounded by the limit as well, so that a token that reaches it ends
    // there without a look at the byte behind it, and without a refill.
    const std::size_t end = std::min(end_, at + (limit - length));
    for (; at != end; ++at) {
      const std::uint8_t byte = Buffer()[at];
      if (!IsTokenByte(byte)) break;
      token[length++] = static_cast<char>(byte);
    }
    position_ = at;
    if (at != end || length == limit) return length;
    if (!Refill()) return length;
  }
}

std::int32_t TextReader::ReadInteger() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return 0;
  current_ ^= 1;
  char* const token = tokens_[current_];
  const std::size_t length = TakeToken(token, IntegerTokenLimit);
  tokenLengths_[current_] = length;
  if (length == 0) return 0;
  const IntegerParse parse = ParseInteger({token, length});
  if (!parse.valid) {
    SetIoError(CodeInvalidNumber);
    return 0;
  }
  return parse.value;
}

void TextReader::ReadDeferredRealSlowly(DeferredReal& real) {
  const auto none = [&real] {
    real.SetValue({});
    real.text_ = TokenBytes();
  };
  if (!MayProceed(open_, CodeNotOpenForInput)) return none();
  if (!IsTokenByte(SkipUntil(IsTokenByteOrMark))) {
    current_ ^= 1;
    tokenLengths_[current_] = 0;
    return none();
  }

  // A short token that reaches the end of the data read, as one in front of
  // nearly every refill does: the refill keeps its bytes and reads behind
  // them, so that the token is decided whole. Where the source gives nothing
  // more, the kept bytes are the whole token.
  const std::size_t kept = end_ - position_;
  if (kept <= WordBytes && FirstByteBelow(LoadLowFirst(Buffer() + position_) | ~LowBytes(kept), FirstTokenByte) == 0) {
    if (Refill()) {
      if (TakeShortReal(0, real)) return;
    } else {
      current_ ^= 1;
      std::memcpy(tokens_[current_], Buffer(), WordBytes);
      tokenLengths_[current_] = kept;
      position_ = kept;
      real.text_.AssignShort(LoadLowFirst(Buffer()), kept);
      if (const std::optional<DecimalDigits> digits = ShortDecimalOfWord(LoadLowFirst(Buffer()), kept)) {
        real.SetShortDecimal(*digits);
        return;
      }
      real.SetValue(Converted({tokens_[current_], kept}));
      return;
    }
  }

  current_ ^= 1;
  char* const token = tokens_[current_];
  tokenLengths_[current_] = 0;
  const std::size_t start = position_;

  // Where the whole token lies in the buffer, one pass finds its end and
  // decides the common shape.
  const std::size_t bound = std::min(end_, start + RealTokenLimit);
  ShortDecimal shortDecimal;
  std::size_t at = start;
  for (; at != bound && IsTokenByte(Buffer()[at]); ++at) shortDecimal.Take(Buffer()[at]);
  const std::size_t length = at - start;
  if (at != end_ || length == RealTokenLimit) {
    std::memcpy(token, Buffer() + start, length);
    position_ = at;
    tokenLengths_[current_] = length;
    real.text_.Assign({token, length});
    real.SetValue(shortDecimal.Fits() ? shortDecimal.Value() : Converted({token, length}));
    return;
  }
  // A token that runs on past the data read even so, a longer one or one
  // that the source gives in pieces: collected across the refills.
  const std::size_t whole = CollectToken(token, 0, RealTokenLimit);
  tokenLengths_[current_] = whole;
  real.text_.Assign({token, whole});
  real.SetValue(Converted({token, whole}));
}

Extended TextReader::Converted(std::string_view token) {
  const RealParse parse = ParseReal(token);
  if (!parse.valid) {
    SetIoError(CodeInvalidNumber);
    return {};
  }
  return parse.value;
}

std::string_view TextReader::SkimToken() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return {};
  current_ ^= 1;
  tokenLengths_[current_] = TakeToken(tokens_[current_], RealTokenLimit);
  return LastToken();
}

void TextReader::EndReadLineSlowly() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return;
  const auto endsTheLineOrInput = [](std::uint8_t byte) { return byte == CarriageReturn || byte == EndOfFileMark; };
  // A lone LF stands for CR LF: both are consumed whole.
  const auto endsTheLineAtLineFeedToo = [](std::uint8_t byte) {
    return byte == CarriageReturn || byte == LineFeed || byte == EndOfFileMark;
  };
  const int stop = lineFeedEndsLines_ ? SkipUntil(endsTheLineAtLineFeedToo) : SkipUntil(endsTheLineOrInput);
  if (stop == LineFeed) {
    ++position_;
    return;
  }
  if (stop != CarriageReturn) return;
  ++position_;
  if (Peek() == LineFeed) ++position_;
}

// Under the LF rule a seek stops in front of a lone LF as it would in front
// of the CR that stands for it. An LF behind a CR is never met here: every
// operation that consumes a CR also consumes the LF behind it.
bool TextReader::SeekEndOfLineSlowly() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return true;
  const auto endsTheBlanks = [](std::uint8_t byte) { return IsTokenByteOrMark(byte) || byte == CarriageReturn; };
  const auto endsTheBlanksAtLineFeedToo = [](std::uint8_t byte) {
    return IsTokenByteOrMark(byte) || byte == CarriageReturn || byte == LineFeed;
  };
  const int stop = lineFeedEndsLines_ ? SkipUntil(endsTheBlanksAtLineFeedToo) : SkipUntil(endsTheBlanks);
  return !IsTokenByte(stop);
}

bool TextReader::SeekEndOfFile() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return true;
  return !IsTokenByte(SkipUntil(IsTokenByteOrMark));
}

void TextReader::Open() {
  if (open_) Close();
  position_ = 0;
  end_ = 0;
  linesRead_ = 0;
  window_[0] = 0;
  open_ = true;
  if (name_.empty()) {
    handle_ = StandardInputHandle;
    return;
  }
  const HostOutcome outcome = CurrentHost().OpenForReading(name_.c_str());
  if (outcome.error != 0) {
    SetIoError(outcome.error);
    open_ = false;
    return;
  }
  handle_ = static_cast<HostHandle>(outcome.value);
}

void TextReader::Close() {
  if (!open_) {
    SetIoError(CodeFileNotOpen);
    return;
  }
  // Told by the name, not the handle: a file opened while the process had no
  // standard input may well get handle 0, and must still be closed.
  if (!name_.empty()) {
    const std::uint16_t code = CurrentHost().Close(handle_);
    if (code != 0) SetIoError(code);
  }
  open_ = false;
  position_ = 0;
  end_ = 0;
}
