#include "text_reader.h"

#include <algorithm>

#include "host_codes.h"
#include "io_error.h"
#include "parse_integer.h"
#include "parse_real.h"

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
  std::size_t length = 0;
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
  char token[IntegerTokenLimit];
  const std::size_t length = TakeToken(token, IntegerTokenLimit);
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
  char token[RealTokenLimit];
  const std::size_t length = TakeToken(token, RealTokenLimit);
  if (length == 0) return {};
  const RealParse parse = ParseReal({token, length});
  if (!parse.valid) {
    SetIoError(CodeInvalidNumber);
    return {};
  }
  return parse.value;
}

void TextReader::EndReadLine() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return;
  const auto endsTheLineOrInput = [](std::uint8_t byte) { return byte == CarriageReturn || byte == EndOfFileMark; };
  if (SkipUntil(endsTheLineOrInput) != CarriageReturn) return;
  ++position_;
  if (Peek() == LineFeed) ++position_;
}

bool TextReader::SeekEndOfLine() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return true;
  const auto endsTheBlanks = [](std::uint8_t byte) { return IsTokenByteOrMark(byte) || byte == CarriageReturn; };
  return !IsTokenByte(SkipUntil(endsTheBlanks));
}

bool TextReader::SeekEndOfFile() {
  if (!MayProceed(open_, CodeNotOpenForInput)) return true;
  return !IsTokenByte(SkipUntil(IsTokenByteOrMark));
}

void TextReader::Open() {
  if (open_) Close();
  position_ = 0;
  end_ = 0;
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
