#include "text_reader.h"

#include <algorithm>
#include <cstring>

#include "host_codes.h"
#include "io_error.h"
#include "parse_integer.h"
#include "parse_real.h"
#include "short_decimal.h"

namespace {

constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t EndOfFileMark = 0x1A;

// Every blank and the end-of-file mark lie at or below 20h, so this one
// comparison also tells where a token ends.
constexpr bool IsTokenByte(int byte) { return byte > 0x20; }

constexpr auto IsTokenByteOrMark = [](std::uint8_t byte) { return IsTokenByte(byte) || byte == EndOfFileMark; };

}  // namespace

// Kept out of line so that the byte loops around it stay small.
[[gnu::noinline]] bool TextReader::Refill() {
  linesBefore_ += LineEndsIn(buffer_, end_, byteBefore_);
  if (end_ != 0) byteBefore_ = buffer_[end_ - 1];
  position_ = 0;
  end_ = 0;
  const HostOutcome outcome = CurrentHost().Read(handle_, buffer_, BufferSize);
  if (outcome.error != 0) {
    SetIoError(outcome.error);
    return false;
  }
  end_ = static_cast<std::size_t>(outcome.value);
  return end_ != 0;
}

namespace {

constexpr std::uint64_t EveryByte = 0x0101010101010101u;
constexpr std::uint64_t HighBits = 0x8080808080808080u;

// The high bit of each byte of `word` that equals `byte`, the others 0.
constexpr std::uint64_t BytesEqual(std::uint64_t word, std::uint8_t byte) {
  const std::uint64_t x = word ^ (EveryByte * byte);
  return ~(((x & ~HighBits) + ~HighBits) | x) & HighBits;
}

// The eight bytes from `bytes` with the first as the lowest, on every byte
// order, so that "the byte in front" is always the next lower byte. Compilers
// make one load of it where the processor's own order is this one.
inline std::uint64_t LoadLowFirst(const std::uint8_t* bytes) {
  return std::uint64_t{bytes[0]} | std::uint64_t{bytes[1]} << 8 | std::uint64_t{bytes[2]} << 16 |
         std::uint64_t{bytes[3]} << 24 | std::uint64_t{bytes[4]} << 32 | std::uint64_t{bytes[5]} << 40 |
         std::uint64_t{bytes[6]} << 48 | std::uint64_t{bytes[7]} << 56;
}

constexpr std::int64_t HighBitCount(std::uint64_t highBits) {
  return static_cast<std::int64_t>(((highBits >> 7) * EveryByte) >> 56);
}

}  // namespace

// A word at a time, since every refill passes the whole buffer once more.
std::int64_t TextReader::LineEndsIn(const std::uint8_t* bytes, std::size_t count, std::uint8_t before) const {
  std::int64_t ends = 0;
  std::size_t i = 0;
  bool carriageReturnBefore = before == CarriageReturn;
  for (; i + 8 <= count; i += 8) {
    const std::uint64_t word = LoadLowFirst(bytes + i);
    const std::uint64_t carriageReturns = BytesEqual(word, CarriageReturn);
    std::uint64_t lineEnds = carriageReturns;
    if (lineFeedEndsLines_) {
      // An LF whose byte in front (the lower byte, or the last one before
      // the word) is no CR; no byte is both, so one count takes them all.
      const std::uint64_t crInFront = (carriageReturns << 8) | (carriageReturnBefore ? 0x80u : 0u);
      lineEnds |= BytesEqual(word, LineFeed) & ~crInFront;
    }
    ends += HighBitCount(lineEnds);
    carriageReturnBefore = (carriageReturns >> 63) != 0;
  }
  for (; i < count; ++i) {
    ends += bytes[i] == CarriageReturn;
    if (lineFeedEndsLines_) ends += bytes[i] == LineFeed && !carriageReturnBefore;
    carriageReturnBefore = bytes[i] == CarriageReturn;
  }
  return ends;
}

std::int64_t TextReader::LineNumber() const { return 1 + linesBefore_ + LineEndsIn(buffer_, position_, byteBefore_); }

int TextReader::Peek() {
  if (position_ == end_ && !Refill()) return EndOfInput;
  return buffer_[position_];
}

template <typename StopTest>
int TextReader::SkipUntil(StopTest stopsAt) {
  for (;;) {
    // Locals, so that the loop keeps the positions in registers.
    std::size_t at = position_;
    const std::size_t end = end_;
    for (; at != end; ++at) {
      const std::uint8_t byte = buffer_[at];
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
      const std::uint8_t byte = buffer_[at];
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

Extended TextReader::ReadReal() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return {};
  current_ ^= 1;
  char* const token = tokens_[current_];
  tokenLengths_[current_] = 0;
  if (!IsTokenByte(SkipUntil(IsTokenByteOrMark))) return {};

  // Where the whole token already lies in the buffer, as nearly every token
  // does, one pass finds its end and decides the common shape; its bytes are
  // then copied to the store at once.
  const std::size_t start = position_;
  const std::size_t bound = std::min(end_, start + RealTokenLimit);
  ShortDecimal shortDecimal;
  std::size_t at = start;
  for (; at != bound && IsTokenByte(buffer_[at]); ++at) shortDecimal.Take(buffer_[at]);
  const std::size_t length = at - start;
  std::size_t whole = length;
  if (at != end_ || length == RealTokenLimit) [[likely]] {
    // A fixed length where the buffer allows it, which compiles to a move
    // or two: the bytes beyond the token are never looked at.
    constexpr std::size_t ShortCopy = 16;
    if (length <= ShortCopy && start + ShortCopy <= BufferSize) [[likely]] {
      std::memcpy(token, buffer_ + start, ShortCopy);
    } else {
      std::memcpy(token, buffer_ + start, length);
    }
    position_ = at;
    tokenLengths_[current_] = length;
    if (shortDecimal.Fits()) return shortDecimal.Value();
  } else {
    // The token runs on past the buffer: collected across the refill.
    whole = CollectToken(token, 0, RealTokenLimit);
    tokenLengths_[current_] = whole;
  }
  const RealParse parse = ParseReal({token, whole});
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

void TextReader::EndReadLine() {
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
bool TextReader::SeekEndOfLine() {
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
  linesBefore_ = 0;
  byteBefore_ = 0;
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
