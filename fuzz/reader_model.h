#pragma once
// A second reader of text files, written for plainness instead of speed: the
// whole file is one string, and a position moves over it by the reading
// rules, under the same options as a real reader (the line-end rule, the
// block size, whether a byte-order mark at the start is skipped). It keeps
// its pending code in a variable of the caller's, so that two models can
// share one as two readers share IoErrorCode.
//
// Given a ReadPlan it also works out when a real reader's buffer of one
// block is used up and the host is asked for more, and what the host then
// gives: the offset of every read, and the one read that the plan makes
// fail. Without a plan it reads the file straight.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "extended.h"
#include "host_codes.h"
#include "parse_integer.h"
#include "parse_real.h"
#include "reader_options.h"

namespace {

using namespace kit::host;
using namespace kit::extended;
using namespace kit::text;

}  // namespace

// How a host gives a file to a reader: the size of each read (the host gives
// at most this many bytes of the ones the reader asks for, cycling through
// the sizes by the number of the read), and at most one read that fails.
struct ReadPlan {
  static constexpr std::size_t MaxSizes = 4;
  std::size_t sizes[MaxSizes] = {128};
  std::size_t sizeCount = 1;
  // The first read at a file offset at or beyond this one fails, once.
  std::size_t failFrom = SIZE_MAX;
  std::uint16_t failureCode = 0;

  std::size_t SizeOfRead(std::size_t readNumber) const { return sizes[readNumber % sizeCount]; }
};

class ReaderModel {
 public:
  ReaderModel(kit::TextView file, std::uint16_t& code, const ReadPlan* plan = nullptr,
              const ReaderOptions& options = {})
      : file_(file), code_(code), plan_(plan), options_(options) {}

  // The file offsets of the reads the host was asked for since the last call.
  std::vector<std::size_t> TakeReads() { return std::exchange(reads_, {}); }
  std::size_t Position() const { return position_; }

  void Open(bool fileExists) {
    if (open_) Close();
    open_ = fileExists;
    position_ = 0;
    delivered_ = 0;
    atTheStart_ = options_.byteOrderMark == ByteOrderMark::SkippedAtStart;
    if (!fileExists) code_ = CodeNoSuchFile;
    // Read straight, the mark is skipped at once.
    if (plan_ == nullptr && atTheStart_) {
      if (file_.starts_with(ByteOrderMarkBytes)) position_ = ByteOrderMarkBytes.size();
      atTheStart_ = false;
    }
  }

  void Close() {
    if (!open_) {
      code_ = CodeFileNotOpen;
      return;
    }
    open_ = false;
  }

  std::int32_t ReadInteger() {
    if (!BeginOperation()) return 0;
    const std::string token = TakeToken(32);
    lastToken_ = token;
    if (token.empty()) return 0;
    const IntegerParse parse = ParseInteger(token);
    if (!parse.valid) code_ = CodeInvalidNumber;
    return parse.valid ? parse.value : 0;
  }

  // The value, and in RealText the token's bytes: none where the read found
  // no token or did nothing.
  Extended ReadReal() {
    realText_.clear();
    if (!BeginOperation()) return {};
    realText_ = TakeToken(64);
    lastToken_ = realText_;
    if (realText_.empty()) return {};
    const RealParse parse = ParseReal(realText_);
    if (!parse.valid) code_ = CodeInvalidNumber;
    return parse.valid ? parse.value : Extended{};
  }
  const std::string& RealText() const { return realText_; }
  // The token of the last read that collected one, whatever came after it;
  // a read that did nothing leaves it alone.
  const std::string& LastToken() const { return lastToken_; }

  void EndReadLine() {
    if (!BeginOperation()) return;
    int byte;
    while ((byte = Examine()) != EndOfInput && !EndsALineHere(byte)) ++position_;
    if (byte == EndOfInput) return;
    ++position_;
    if (byte == CarriageReturn && Examine() == LineFeed) ++position_;
  }

  bool SeekEndOfLine() {
    if (!BeginOperation()) return true;
    int byte;
    while ((byte = Examine()) != EndOfInput && byte <= 0x20 && !EndsALineHere(byte)) ++position_;
    return byte <= 0x20;
  }

  // The line of the position, counting from 1: one more than the line ends
  // in front of it, under the rule; a skipped mark holds none. A closed
  // reader is at line 1.
  std::int64_t LineNumber() const {
    if (!open_) return 1;
    std::int64_t ends = 0;
    for (std::size_t at = 0; at < position_; ++at) ends += EndsALineAt(at);
    return 1 + ends;
  }

  bool SeekEndOfFile() {
    if (!BeginOperation()) return true;
    int byte;
    while ((byte = Examine()) != EndOfInput && byte <= 0x20) ++position_;
    return byte <= 0x20;
  }

 private:
  static constexpr int EndOfInput = -1;
  static constexpr int CarriageReturn = 0x0D;
  static constexpr int LineFeed = 0x0A;
  static constexpr std::uint8_t EndOfFileMark = 0x1A;
  static constexpr kit::TextView ByteOrderMarkBytes = "\xEF\xBB\xBF";

  // Whether `byte`, at the position, ends a line: a CR, and under the LF
  // rule an LF that no CR precedes in the file.
  bool EndsALineHere(int byte) const {
    if (byte == CarriageReturn) return true;
    return options_.lineEnds == LineEndRule::CarriageReturnOrLineFeed && byte == LineFeed &&
           (position_ == 0 || file_[position_ - 1] != '\r');
  }
  // The same for the file's byte at `at`.
  bool EndsALineAt(std::size_t at) const {
    if (file_[at] == '\r') return true;
    return options_.lineEnds == LineEndRule::CarriageReturnOrLineFeed && file_[at] == '\n' &&
           (at == 0 || file_[at - 1] != '\r');
  }

  enum class Delivery { Bytes, EndOfInput, Failed };
  // One read of the host, as the reader makes it when its buffer is used up:
  // at most a block, at most the plan's size for the read.
  Delivery Deliver() {
    reads_.push_back(delivered_);
    const std::size_t readNumber = readCount_++;
    if (!failed_ && delivered_ >= plan_->failFrom) {
      failed_ = true;
      code_ = plan_->failureCode;
      inputEnded_ = true;
      return Delivery::Failed;
    }
    const std::size_t count = std::min({options_.blockSize, plan_->SizeOfRead(readNumber), file_.size() - delivered_});
    delivered_ += count;
    return count != 0 ? Delivery::Bytes : Delivery::EndOfInput;
  }

  // The reads at the start where the mark is skipped: they go on while the
  // bytes given so far only begin the mark. A whole mark is consumed; bytes
  // that begin it and then end, or meet a failed read, are data, and a
  // source that has given nothing yet is still at its start. False where
  // the operation meets the end of input.
  bool DeliverTheStart() {
    for (;;) {
      const std::size_t held = delivered_;
      const Delivery delivery = Deliver();
      if (delivery != Delivery::Bytes) {
        atTheStart_ = held == 0;
        return delivery == Delivery::EndOfInput && held != 0;
      }
      const std::size_t compared = std::min(delivered_, ByteOrderMarkBytes.size());
      if (file_.substr(0, compared) != ByteOrderMarkBytes.substr(0, compared)) break;
      if (compared == ByteOrderMarkBytes.size()) {
        atTheStart_ = false;
        position_ = compared;
        return delivered_ != position_ || Deliver() == Delivery::Bytes;
      }
    }
    atTheStart_ = false;
    return true;
  }

  // The pending-error rule, then the state test; a failed read of the
  // operation before does not end this one.
  bool BeginOperation() {
    inputEnded_ = false;
    if (code_ != 0) return false;
    if (!open_) {
      code_ = CodeNotOpenForInput;
      return false;
    }
    return true;
  }

  // The byte at the position, unconsumed; EndOfInput at the end of the file,
  // in front of the end-of-file mark, and for the rest of an operation that
  // met a failed read.
  int Examine() {
    if (inputEnded_) return EndOfInput;
    if (plan_ != nullptr && position_ == delivered_) {
      // The buffer is used up: the reader asks the host for more.
      if (atTheStart_) {
        if (!DeliverTheStart()) return EndOfInput;
      } else if (Deliver() == Delivery::Failed) {
        return EndOfInput;
      }
    }
    if (position_ >= file_.size()) return EndOfInput;
    const auto byte = static_cast<std::uint8_t>(file_[position_]);
    return byte == EndOfFileMark ? EndOfInput : byte;
  }

  std::string TakeToken(std::size_t limit) {
    int byte;
    while ((byte = Examine()) != EndOfInput && byte <= 0x20) ++position_;
    // Each byte is examined once, as the reader looks at it once: at the end
    // of the file a second look would be a second read.
    std::string token;
    while (byte > 0x20) {
      token += static_cast<char>(byte);
      ++position_;
      if (token.size() == limit) break;
      byte = Examine();
    }
    return token;
  }

  kit::TextView file_;
  std::uint16_t& code_;
  const ReadPlan* plan_;
  ReaderOptions options_;
  bool open_ = false;
  // Where the mark is skipped: no byte given since Open but the start of the
  // mark.
  bool atTheStart_ = false;
  std::size_t position_ = 0;
  std::string realText_;
  std::string lastToken_;
  // Bytes the host has given since the last Open; the reader's buffer holds
  // those from position_ on.
  std::size_t delivered_ = 0;
  std::size_t readCount_ = 0;
  bool failed_ = false;
  bool inputEnded_ = false;
  std::vector<std::size_t> reads_;
};
