#pragma once
// A text file, or standard input, read as a stream of single bytes through a
// window of one block with one byte of look-ahead: the operations of a
// program's read statements on a ByteWindow's bytes.
//
// Byte classes (byte_classes.h): a blank is any byte from 00h to 20h except
// 1Ah; 1Ah ends input for good: every operation stops in front of it and none
// consumes it; every byte from 21h to FFh is a token byte. Which blanks end a
// line is the reader's line-end rule (line_end_rule.h): a CR, together with
// one LF directly behind it, under either rule, and an LF that no CR precedes
// under the LF rule alone.
//
// End of input is a source that gives no more bytes, or the 1Ah in front of
// the read position; it is no state of its own: every later operation asks
// the source again. A failed read sets the system's code and counts as end of
// input for the operation that met it. No operation examines more than one
// byte beyond the last byte it consumes, but for the three bytes at the start
// that may be a byte-order mark.
//
// How the reader takes its source (reader_options.h) is chosen when it is
// made: which byte ends a line, the size of a block, and whether a
// byte-order mark at the start is skipped. Under any choice blanks, 1Ah and
// tokens are the same.
//
// Every reading operation does nothing while IoErrorCode holds a code (the
// number reads then give 0, the seeks true); on a closed reader it sets 104.
// Failures are left there for the caller's EndStatement. Reading allocates
// nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "byte_classes.h"
#include "byte_window.h"
#include "byte_words.h"
#include "deferred_real.h"
#include "expected_token.h"
#include "file_binding.h"
#include "host.h"
#include "io_error.h"
#include "line_batch.h"
#include "optional.h"
#include "reader_options.h"
#include "short_decimal.h"
#include "text_view.h"
#include "token_bytes.h"

namespace kit {
namespace text {

class TextReader {
 public:
  static constexpr std::size_t IntegerTokenLimit = 32;
  static constexpr std::size_t RealTokenLimit = TokenBytes::Capacity;

  // Binds the reader to `name` (as FileBinding takes a name); the empty name
  // stands for standard input. Touches no file.
  explicit TextReader(TextView name, const ReaderOptions& options = {})
      : file_(name), window_(options) {}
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
  // where ReadInteger gives 0. The conversion is left until the real's value
  // is wanted.
  DeferredReal ReadDeferredReal();
  // ReadDeferredReal where the caller expects the token `expected` above
  // all others: where the token is exactly its bytes, it is read as
  // ReadDeferredReal reads it (into LastToken, the read position behind it)
  // and the result is met, with nothing more decided. Otherwise the result
  // is the real that ReadDeferredReal gives, with all its effects.
  struct ExpectedRead {
    bool met;
    DeferredReal real;  // where not met
  };
  ExpectedRead ReadExpectedReal(const ExpectedToken& expected);
  // Two ReadDeferredReal and an EndReadLine at once, where a line has the
  // commonest form of a judgement's files: the token `first` at the read
  // position, one space, a short decimal of at most eight bytes, and the
  // line's end directly behind it (CR LF, or under the LF rule an LF), all
  // in the data read. Gives the second real's digits, not yet valued, with
  // both tokens read as the two reads would read them (the second in
  // LastToken) and the line end consumed; otherwise nothing, having read
  // nothing. On such a line a SeekEndOfLine in front of the line end would
  // have stopped at once, and the values stood on the line before
  // LineNumber().
  Optional<DecimalLanes> ReadCommonLine(const ExpectedToken& first);
  // A batch of common lines at once (line_batch.h), in two steps, so that a
  // caller may take from two readers only the lines that both have.
  // MatchBatch tests the lines of `layout` at the read position, with the
  // line end that the first of them has (CR LF, or under the LF rule an
  // LF), in the data read, and gives how many of them, from the first, are
  // lines that ReadCommonLine would take with each one's hour expected, and
  // the digits of their loads in `loads` (room for MostBatchLines); it reads
  // and consumes nothing, and finds no line under a pending code or on a
  // closed reader. TakeBatch then takes the first `lines` of them (1 to
  // those found), as ReadCommonLine would one by one: the last load in
  // LastToken, the line ends counted.
  struct BatchMatch {
    std::size_t lines;
    // The bytes of a line, and where in it the load starts.
    std::size_t width;
    std::size_t loadOffset;
  };
  BatchMatch MatchBatch(BatchLayout layout, std::uint64_t* loads) const;
  void TakeBatch(const BatchMatch& match, std::size_t lines);
  // Consumes everything up to and including the next line end (a CR and one
  // LF directly behind it, or under the LF rule a lone LF); stops without
  // error at the end of input.
  void EndReadLine();
  // Skips blanks up to the next line end; true when it stopped there (in
  // front of its CR or lone LF) or at the end of input, false at a token
  // byte (which stays unconsumed).
  bool SeekEndOfLine();
  // Skips blanks, line ends included; true at the end of input, false at a
  // token byte (which stays unconsumed).
  bool SeekEndOfFile();
  // Releases the file (standard input stays open); code 103 when not open.
  void Close();

  bool IsOpen() const { return file_.IsOpen(); }

  // The bytes of the token that the last ReadInteger, ReadDeferredReal or
  // SkimToken collected, as the file holds them; empty when it found none at
  // the end of input. The eight bytes from its start may be loaded as one
  // word whatever its length; those beyond it mean nothing. A read that does
  // nothing under a pending code leaves it alone, so after a failed
  // statement it holds the token that failed.
  // The text stays as it is until the next of those reads: where the window
  // is refilled or the reader opened again meanwhile, the reader keeps a
  // copy of it first.
  TextView LastToken() const { return lastToken_; }
  // Collects the next token as ReadDeferredReal does, without converting it,
  // and gives its bytes (at most 64), as LastToken does. For telling what
  // stands where a line or the file should have ended; never part of a
  // judgement.
  TextView SkimToken();
  // The line of the read position, counting from 1: one more than the line
  // ends consumed since Open, under the reader's rule.
  std::int64_t LineNumber() const { return window_.LineNumber(); }
  // Whether a token byte stands at the read position: behind a token that
  // reached its limit, the rest of a longer run, which the next read takes
  // for a token of its own. A look that consumes nothing; at the end of the
  // bytes read it makes the read that the next operation would make, and at
  // the end of input that operation takes its answer rather than ask again.
  // False under a pending code, on a closed reader and at the end of input.
  bool TokenContinues();
  // Consumes the token bytes at the read position and gives their count:
  // the rest of a run that TokenContinues found, for telling its length.
  std::size_t SkipTokenRest();

 private:
  // What Peek, SkipBlanks and SkipUntil give where the data ends: the source
  // gave no more bytes, or its read failed. The EndOfFileMark byte is no
  // EndOfInput (they give it as the byte it is), but their callers treat
  // both alike.
  static constexpr int EndOfInput = -1;
  // How far behind a common line's start ReadCommonLine needs the data
  // read: both tokens of up to a word and the two bytes behind them.
  static constexpr std::size_t CommonLineReach = 2 * WordBytes + 3;

  // The operations of the same names in full, for every case that their
  // inline paths below leave to them.
  void ReadDeferredRealSlowly(DeferredReal& real);
  void EndReadLineSlowly();
  bool SeekEndOfLineSlowly();

  // The first word of the token at the read position or behind one space
  // there, and where it starts. Most values stand so. The byte at End() is
  // one of the window's, stale or 0, and a space there only takes the start
  // one beyond the data read, which every caller's test of the bounds
  // refuses. The word is loaded first and again behind the space, which
  // compilers keep as a branch: the space stands in front of every other
  // value.
  struct TokenWord {
    const std::uint8_t* at;
    std::uint64_t word;
  };
  TokenWord WordOfNextToken() const {
    const std::uint8_t* const at = window_.Position();
    const std::uint64_t word = LoadLowFirst(at);
    if ((word & 0xFF) != ' ') return {at, word};
    return {at + 1, LoadLowFirst(at + 1)};
  }
  // Consumes the `length` bytes of a token found at `at` and makes them the
  // last token.
  void TakeTokenAt(const std::uint8_t* at, std::size_t length) {
    window_.MoveTo(at + length);
    lastToken_ = {reinterpret_cast<const char*>(at), length};
  }
  // The one way a token is read: skips blanks and collects the token behind
  // them, of at most `limit` bytes, into LastToken, where it lies whole in
  // the window; false, with LastToken empty, at the end of input.
  bool TakeToken(std::size_t limit);
  // The real of the collected token of 1 to 8 bytes whose first eight bytes
  // are `word`, as LoadLowFirst gives them (bytes beyond the token may be
  // anything), into `real`: its digits where it has the short shape,
  // otherwise its value.
  void DecideShortToken(std::uint64_t word, std::size_t length, DeferredReal& real) const {
    if (const Optional<DecimalDigits> digits = ShortDecimalOfWord(word, length)) {
      return real.SetDigits(*digits);
    }
    real.SetValue(ValueOfToken(lastToken_));
  }
  // ParseReal's value of the collected token; +0.0 and code 106 where it has
  // none. Given as the value alone, which leaves a call in registers.
  static extended::Extended ValueOfToken(TextView token);
  // Consumes bytes up to the first for which `stopsAt(byte, inFront)` holds,
  // with `inFront` the byte in front of it, and gives that byte unconsumed,
  // or EndOfInput. None of the bytes it consumes may end a line.
  template <typename StopTest>
  int SkipUntil(StopTest stopsAt);
  // SkipUntil with the stop test Stop<Rule> of the reader's rule, which is
  // tested once, outside the loop.
  template <template <LineEndRule> class Stop>
  int SkipUntilUnderItsRule();
  // SkipUntil for a token byte or the mark: consumes blanks, line ends
  // included (and counted), a word at a time.
  int SkipBlanks();
  // The byte at the read position, unconsumed, or EndOfInput.
  int Peek();
  // Every refill goes through here. The end of input that TokenContinues
  // met stands for the next refill's answer, which it takes in place of
  // asking the source again: a look makes no read of its own. The last
  // token's text is held apart before the window moves its bytes.
  bool Refill() {
    if (endLookedAt_) {
      endLookedAt_ = false;
      return false;
    }
    HoldLastToken();
    return window_.Refill(file_.Handle());
  }
  void HoldLastToken() {
    if (lastToken_.data() == heldToken_.View().data()) return;
    heldToken_.Assign(lastToken_);
    lastToken_ = heldToken_.View();
  }

  runtime::FileBinding file_;
  // No data read while the reader is closed.
  ByteWindow window_;
  // The last token's text: in the window, where it was read, or a copy in
  // heldToken_ once the window has moved on.
  TextView lastToken_;
  TokenBytes heldToken_;
  // TokenContinues met the end of input, and nothing has asked since.
  bool endLookedAt_ = false;
};

// The operations that a judgement makes for every line, inline: the common
// case touches only the window's bytes, and anything else (a pending code, a
// closed reader, a refill, an uncommon byte or token) goes to the full
// operation, which starts over from the same state. So each inline path may
// only give what the full operation would give, and only where it is sure of
// it. A closed reader holds no data read, so the test for data stands for
// the test for an open reader as well.

inline DeferredReal TextReader::ReadDeferredReal() {
  // Most values are short: that case alone is found inline, from one word
  // of bytes, where the byte behind the token lies in the data read.
  const TokenWord next = WordOfNextToken();
  const std::uint8_t* const at = next.at;
  const std::uint64_t word = next.word;
  // The commonest load first, whose test tells its length as well.
  DeferredReal real;
  if (IsUnitAndSixDecimals(word) && !IsTokenByte(at[WordBytes]) && at + WordBytes < window_.End() &&
      runtime::IoErrorCode == 0) {
    TakeTokenAt(at, WordBytes);
    real.SetDigits(DigitsOfLanes(UnitAndSixDecimalsLanes(word)));
    return real;
  }
  const std::size_t length = TokenLengthInWord(word);
  if (runtime::IoErrorCode != 0 || length == 0 || at + length >= window_.End() ||
      (length == WordBytes && IsTokenByte(at[WordBytes]))) {
    ReadDeferredRealSlowly(real);
    return real;
  }
  TakeTokenAt(at, length);
  DecideShortToken(word, length, real);
  return real;
}

inline TextReader::ExpectedRead TextReader::ReadExpectedReal(const ExpectedToken& expected) {
  // The token found as ReadDeferredReal finds it inline, the byte behind it
  // looked at in the data read.
  const TokenWord next = WordOfNextToken();
  const std::uint8_t* const at = next.at;
  const std::uint64_t word = next.word;
  if (runtime::IoErrorCode == 0 && (word & expected.mask) == expected.word && !IsTokenByte(at[expected.length]) &&
      at + expected.length < window_.End()) {
    TakeTokenAt(at, expected.length);
    return {true, DeferredReal()};
  }
  return {false, ReadDeferredReal()};
}

inline Optional<DecimalLanes> TextReader::ReadCommonLine(const ExpectedToken& first) {
  // One test of the bounds covers both tokens of up to a word and the two
  // bytes behind them; the first token and its blank in one word.
  const std::uint8_t* const at = window_.Position();
  if (runtime::IoErrorCode != 0 || at + CommonLineReach >= window_.End()) return NoValue;
  if ((LoadLowFirst(at) & first.mask) != first.word || at[first.length] != ' ') return NoValue;
  const std::uint8_t* const second = at + first.length + 1;
  const std::uint64_t word = LoadLowFirst(second);
  std::size_t length = WordBytes;
  DecimalLanes digits;
  if (IsUnitAndSixDecimals(word)) {
    digits = UnitAndSixDecimalsLanes(word);
  } else {
    length = TokenLengthInWord(word);
    if (length == 0 || length == WordBytes) return NoValue;
    const Optional<DecimalLanes> decided = ShortDecimalLanesOfWord(word, length);
    if (!decided) return NoValue;
    digits = *decided;
  }
  // The byte in front of an LF here is the load's last, never a CR: the LF
  // is a lone one. It is looked for first: the files that the LF rule is for
  // mostly end their lines so.
  const std::uint8_t* const behind = second + length;
  std::size_t lineEnd = 1;
  if (behind[0] == LineFeedByte) {
    if (!LoneLineFeedEndsALine(window_.LineEnds())) return NoValue;
  } else if ((behind[0] | unsigned{behind[1]} << 8) == (CarriageReturnByte | unsigned{LineFeedByte} << 8)) {
    lineEnd = 2;
  } else {
    return NoValue;
  }
  TakeTokenAt(second, length);
  window_.MoveTo(behind + lineEnd);
  window_.CountLineEnds(1);
  return digits;
}

inline TextReader::BatchMatch TextReader::MatchBatch(BatchLayout layout, std::uint64_t* loads) const {
  const std::uint8_t* const at = window_.Position();
  const std::uint8_t* const end = window_.End();
  const std::size_t hourLength = layout.hourLength;
  if (runtime::IoErrorCode != 0 || at + CommonLineReach >= end) return {0, 0, 0};
  // The first line's end decides the batch's; a line with the other one
  // ends the batch. A byte in front of an LF there is a load's, never a CR.
  if (at[hourLength + 1 + 8] == LineFeedByte) {
    if (window_.LineEnds() != LineEndRule::CarriageReturnOrLineFeed) return {0, 0, 0};
    layout.lineEndLength = 1;
  } else {
    layout.lineEndLength = 2;
  }
  // Only the lines that ReadCommonLine would find in the data read.
  const std::size_t width = layout.Width();
  const std::size_t fit = (static_cast<std::size_t>(end - at) - CommonLineReach - 1) / width + 1;
  if (fit < layout.lines) layout.lines = fit;
  return {MatchBatchLines(at, layout, loads), width, hourLength + 1};
}

inline void TextReader::TakeBatch(const BatchMatch& match, std::size_t lines) {
  const std::uint8_t* const at = window_.Position();
  const std::uint8_t* const lastLine = at + (lines - 1) * match.width;
  TakeTokenAt(lastLine + match.loadOffset, WordBytes);
  window_.MoveTo(at + lines * match.width);
  window_.CountLineEnds(static_cast<std::int64_t>(lines));
}

inline void TextReader::EndReadLine() {
  // The line's CR LF at the read position, both read, or under the LF rule
  // its lone LF.
  // Both bytes are taken at once.
  const std::uint8_t* const at = window_.Position();
  if (runtime::IoErrorCode == 0 && at + 1 < window_.End()) {
    const unsigned pair = at[0] | unsigned{at[1]} << 8;
    if (pair == (CarriageReturnByte | unsigned{LineFeedByte} << 8)) {
      window_.MoveTo(at + 2);
      window_.CountLineEnds(1);
      return;
    }
    if (LoneLineFeedEndsALine(window_.LineEnds()) && IsLoneLineFeed(at[0], at[-1])) {
      window_.MoveTo(at + 1);
      window_.CountLineEnds(1);
      return;
    }
  }
  EndReadLineSlowly();
}

inline bool TextReader::SeekEndOfLine() {
  // The line's end at the read position: its CR under either rule, or under
  // the LF rule its lone LF.
  const std::uint8_t* const at = window_.Position();
  if (runtime::IoErrorCode == 0 && at < window_.End()) {
    if (at[0] == CarriageReturnByte) return true;
    if (LoneLineFeedEndsALine(window_.LineEnds()) && IsLoneLineFeed(at[0], at[-1])) {
      return true;
    }
  }
  return SeekEndOfLineSlowly();
}

}  // namespace text
}  // namespace kit
