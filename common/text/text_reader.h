#pragma once
// A text file, or standard input, read as a stream of single bytes through a
// 128-byte buffer with one byte of look-ahead.
//
// Byte classes: a blank is any byte from 00h to 20h except 1Ah; a line ends at
// CR, together with one LF directly behind it (an LF alone ends no line); 1Ah
// ends input for good: every operation stops in front of it and none consumes
// it; every byte from 21h to FFh is a token byte.
//
// End of input is a source that gives no more bytes, or the 1Ah in front of
// the read position; it is no state of its own: every later operation asks
// the source again. A failed read sets the system's code and counts as end of
// input for the operation that met it. No operation examines more than one
// byte beyond the last byte it consumes.
//
// Which byte ends a line is the reader's rule, chosen when it is made. Under
// the old rule an LF alone ends no line. Under the rule for files written on
// systems whose lines end in LF, a reader reads any bytes exactly as the old
// rule reads the same bytes with every LF that no CR precedes turned into
// CR LF: everything else (blanks, 1Ah, tokens) is the same.
//
// Every reading operation does nothing while IoErrorCode holds a code (the
// number reads then give 0, the seeks true); on a closed reader it sets 104.
// Failures are left there for the caller's IoCheck. Reading allocates
// nothing.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "byte_words.h"
#include "deferred_real.h"
#include "extended.h"
#include "host.h"
#include "io_error.h"
#include "short_decimal.h"

enum class LineEndRule : bool {
  // CR, with one LF directly behind it; an LF alone is a blank like any other.
  CarriageReturn,
  // As above, and an LF that no CR precedes ends a line by itself.
  CarriageReturnOrLineFeed,
};

class TextReader {
 public:
  static constexpr std::size_t BufferSize = 128;
  static constexpr std::size_t IntegerTokenLimit = 32;
  static constexpr std::size_t RealTokenLimit = 64;

  // Binds the reader to `name`, whole up to any NUL byte; the empty name
  // stands for standard input. Touches no file.
  explicit constexpr TextReader(std::string_view name, LineEndRule rule = LineEndRule::CarriageReturn)
      : name_(name.substr(0, name.find('\0'))), lineFeedEndsLines_(rule == LineEndRule::CarriageReturnOrLineFeed) {}
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Opens the existing file for reading only (an open reader is closed
  // first). On refusal the code is set (2, 3, 4, 5 or the system's) and the
  // reader stays closed. Nothing is read before the first reading operation.
  void Open();
  // Skips blanks (line ends included), collects a token of at most 32 bytes
  // and converts it. A longer run of token bytes is split at the limit, with
  // no look at the byte behind it: its rest begins the next token. An empty
  // token (end of input) gives 0 with no error; an invalid one gives 0 and
  // code 106 (over a code that a failed read has just set), its bytes
  // consumed.
  std::int32_t ReadInteger();
  // The same for reals, with tokens of at most 64 bytes; the value is +0.0
  // where ReadInteger gives 0. The real carries its token's bytes, and its
  // conversion is left until its value is wanted.
  DeferredReal ReadDeferredReal();
  // Consumes everything up to and including the next CR and one LF directly
  // behind it; stops without error at the end of input.
  void EndReadLine();
  // Skips blanks other than CR; true when it stopped at CR or the end of
  // input, false at a token byte (which stays unconsumed).
  bool SeekEndOfLine();
  // Skips blanks, line ends included; true at the end of input, false at a
  // token byte (which stays unconsumed).
  bool SeekEndOfFile();
  // Releases the file (standard input stays open); code 103 when not open.
  void Close();

  bool IsOpen() const { return open_; }
  const std::string& Name() const { return name_; }

  // The bytes of the token that the last ReadInteger or ReadDeferredReal collected,
  // as the file holds them; empty when it found none at the end of input. A
  // read that does nothing under a pending code leaves it alone, so after a
  // failed statement it holds the token that failed.
  std::string_view LastToken() const { return {tokens_[current_], tokenLengths_[current_]}; }
  // The token of the read before that, kept alike: a caller that reads two
  // values in one statement has both texts without copying either.
  std::string_view PreviousToken() const { return {tokens_[current_ ^ 1], tokenLengths_[current_ ^ 1]}; }
  // Collects the next token as ReadDeferredReal does, without converting it, and
  // gives its bytes (at most 64). For telling what stands where a line or the
  // file should have ended; never part of a judgement.
  std::string_view SkimToken();
  // The line of the read position, counting from 1: one more than the line
  // ends consumed since Open, under the reader's rule.
  std::int64_t LineNumber() const;

 private:
  // What the byte-examining helpers give at the end of input: a source that
  // gave no bytes or failed to read. The end-of-file mark comes back as
  // itself, and callers treat it alike.
  static constexpr int EndOfInput = -1;

  // The operations of the same names in full, for every case that their
  // inline paths below leave to them.
  void ReadDeferredRealSlowly(DeferredReal& real);
  // Where the token at `at` (a place in the data read, or one beyond it,
  // which is refused) is at most eight bytes long, ends in the data read and
  // has the common shape: true, with `real` its digits and text, read as
  // ReadDeferredReal reads it (the token stored, the read position behind
  // it). Otherwise false, and nothing changes but `real`.
  bool TakeShortReal(std::size_t at, DeferredReal& real);
  void EndReadLineSlowly();
  bool SeekEndOfLineSlowly();

  // Consumes bytes up to the first for which `stopsAt` holds and gives that
  // byte unconsumed, or EndOfInput.
  template <typename StopTest>
  int SkipUntil(StopTest stopsAt);
  // Skips blanks and collects the token behind them into `token`; gives its
  // length, 0 at the end of input.
  std::size_t TakeToken(char* token, std::size_t limit);
  // Collects token bytes from the read position on behind the `length`
  // bytes already in `token`, up to `limit`; gives the new length.
  std::size_t CollectToken(char* token, std::size_t length, std::size_t limit);
  // ParseReal's value of a collected token; 0 and code 106 where it has
  // none.
  Extended Converted(std::string_view token);
  // The byte at the read position, unconsumed, or EndOfInput.
  int Peek();
  // One read of up to BufferSize bytes, behind the bytes not yet consumed
  // (at most WordBytes of them), which move to the buffer's front first.
  // False when it gave no bytes: at the end of input, also after a failed
  // read, whose code is then pending.
  bool Refill();
  // The line ends among the buffer's bytes from `from` up to `to`.
  std::int64_t LineEndsIn(std::size_t from, std::size_t to) const;

  std::string name_;
  bool lineFeedEndsLines_;
  bool open_ = false;
  HostHandle handle_ = -1;
  // The bytes from position_ to end_ have been read and not yet consumed;
  // none while the reader is closed.
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  // The buffer, in a window with the last byte consumed before the buffer's
  // first in front of it (0 before the first read), so that every byte of
  // the buffer has a byte in front, and behind it room for a look at nine
  // bytes from any place in it, and at a word from one place beyond its end.
  // A read fills BufferSize bytes at most, behind at most WordBytes kept
  // ones.
  static constexpr std::size_t WordBytes = 8;
  static constexpr std::size_t WordPadding = WordBytes + 1;
  // Every byte from here up is a token byte; every byte below is a blank or
  // the end-of-file mark.
  static constexpr std::uint8_t FirstTokenByte = 0x21;
  static constexpr std::uint8_t CarriageReturn = 0x0D;
  static constexpr std::uint8_t LineFeed = 0x0A;
  std::uint8_t window_[1 + WordBytes + BufferSize + WordPadding] = {};
  std::uint8_t* Buffer() { return window_ + 1; }
  const std::uint8_t* Buffer() const { return window_ + 1; }
  // Line ends in every byte read since Open, the unconsumed ones included.
  std::int64_t linesRead_ = 0;
  // Two token stores, used in turn by the reads.
  char tokens_[2][RealTokenLimit] = {};
  std::size_t tokenLengths_[2] = {};
  unsigned current_ = 0;
};

// The operations that a judgement makes for every line, inline: the common
// case touches only the buffer, and anything else (a pending code, a closed
// reader, a refill, an uncommon byte or token) goes to the full operation,
// which starts over from the same state. So each inline path may only give
// what the full operation would give, and only where it is sure of it. A
// closed reader holds no data read, so the test for data stands for the test
// for an open reader as well.

[[gnu::always_inline]] inline bool TextReader::TakeShortReal(std::size_t at, DeferredReal& real) {
  // A word of the token's first eight bytes, and the byte behind them, tell
  // where it ends and whether it has the common shape. The padding behind
  // the buffer makes the loads safe at every place; bytes beyond the data
  // read are never used.
  const std::uint64_t word = LoadLowFirst(Buffer() + at);
  const std::uint64_t ends = FirstByteBelow(word, FirstTokenByte);
  const std::size_t length = FirstFlaggedByte(ends);
  if (length == 0 || at + length >= end_ || (length == WordBytes && Buffer()[at + WordBytes] >= FirstTokenByte)) {
    return false;
  }
  const std::optional<DecimalDigits> decided = ShortDecimalOfWord(word, length);
  if (!decided) return false;
  // Every load is made before the first store of a byte, which may alias
  // anything.
  const unsigned slot = current_ ^ 1;
  current_ = slot;
  tokenLengths_[slot] = length;
  position_ = at + length;
  real.SetShortDecimal(*decided);
  StoreLowFirst(word, reinterpret_cast<std::uint8_t*>(tokens_[slot]));
  real.text_.AssignShort(word, length);
  return true;
}

[[gnu::always_inline]] inline DeferredReal TextReader::ReadDeferredReal() {
  // A short token at the read position or behind one blank.
  // The byte at end_ is one of the window's, stale or 0, and a blank there
  // only takes `at` one beyond the data read, where TakeShortReal refuses it.
  std::size_t at = position_;
  if (Buffer()[at] == ' ') ++at;
  DeferredReal real;
  if (IoErrorCode != 0 || !TakeShortReal(at, real)) [[unlikely]] ReadDeferredRealSlowly(real);
  return real;
}

inline void TextReader::EndReadLine() {
  // The line's CR LF at the read position, both read.
  const std::size_t at = position_;
  if (IoErrorCode == 0 && at + 1 < end_ && Buffer()[at] == CarriageReturn && Buffer()[at + 1] == LineFeed) [[likely]] {
    position_ = at + 2;
    return;
  }
  EndReadLineSlowly();
}

inline bool TextReader::SeekEndOfLine() {
  // The CR of the line's end at the read position (under either rule the
  // seek stops there).
  if (IoErrorCode == 0 && position_ < end_ && Buffer()[position_] == CarriageReturn) [[likely]] return true;
  return SeekEndOfLineSlowly();
}
