#pragma once
// The bytes of a source, read in blocks into a window and consumed through a
// pair of positions, with the count of the line ends consumed. It knows
// nothing of tokens or numbers; a reader's inline paths work on its bytes
// directly and call Refill only where they run out.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host.h"
#include "line_end_rule.h"
#include "reader_options.h"
#include "token_bytes.h"

namespace kit {
namespace text {

class ByteWindow {
 public:
  // A refill keeps the unconsumed bytes in front of the new ones, so that a
  // token that the end of a block cuts lies whole in the window once the
  // refill is done. A reader refills in the middle of a token only while the
  // token is shorter than its limit, so it keeps at most one byte less than
  // the longest token.
  static constexpr std::size_t MostKeptBytes = TokenBytes::Capacity - 1;

  // Room for one block of `options` behind the kept bytes, the only storage
  // the window takes; it is taken here, once, so that reading allocates
  // nothing.
  explicit ByteWindow(const ReaderOptions& options);
  ByteWindow(const ByteWindow&) = delete;
  ByteWindow& operator=(const ByteWindow&) = delete;

  // The rule by which its lines end, which its reader follows too.
  LineEndRule LineEnds() const { return rule_; }

  // The bytes from Position() to End() have been read and not yet consumed.
  // The window reaches one byte in front of Position() (the last byte
  // consumed before it, 0 before the first read) and, behind any place up
  // to one beyond End(), far enough for a look at nine bytes; those beyond
  // End() are stale or 0 and mean nothing. Every place stays where it is
  // until the next refill.
  const std::uint8_t* Position() const { return position_; }
  const std::uint8_t* End() const { return end_; }
  // Consumes the bytes up to `position` (at most End()), none of which is a
  // line end, or as many line ends among them as the reader has counted
  // with CountLineEnds.
  void MoveTo(const std::uint8_t* position) { position_ = position; }
  // The reader counts the line ends it consumes, as it consumes them: most
  // lines end where the reader takes their line end, and a count then costs
  // one addition, while a count of every block would pass every byte again.
  void CountLineEnds(std::int64_t count) { lineEndsConsumed_ += count; }

  // Forgets every byte and line end: for a source opened or released.
  void Clear();
  // One read of up to a block from `handle`, behind the bytes not yet
  // consumed (at most MostKeptBytes of them), which move to the front first.
  // False when it gave no bytes: at the end of input, also after a failed
  // read, whose code it sets. Either way the kept bytes stay, from the new
  // Position().
  //
  // Where the byte-order mark is skipped, the first bytes of the source are
  // read until they show whether they are the mark (so, from a source that
  // gives a byte at a time, in up to three reads), and a mark is consumed.
  // Bytes that only begin the mark, the end of input or a failed read behind
  // them, are data.
  bool Refill(host::HostHandle handle) {
    if (atTheStart_) return RefillAtTheStart(handle);
    return ReadBlock(handle) == BlockRead::Bytes;
  }
  // The line of the read position, counting from 1: one more than the line
  // ends consumed since Clear.
  std::int64_t LineNumber() const { return 1 + lineEndsConsumed_; }

 private:
  // Behind the data: room for a look at nine bytes from one beyond End(),
  // kept 0 by every read, and for the one store that does it.
  static constexpr std::size_t Padding = 16;

  enum class BlockRead : std::uint8_t { Bytes, EndOfInput, Failed };
  // Refill's one read.
  BlockRead ReadBlock(host::HostHandle handle);
  // Refill while the bytes at the start may still be the mark.
  bool RefillAtTheStart(host::HostHandle handle);

  LineEndRule rule_;
  std::size_t blockSize_;
  ByteOrderMark byteOrderMark_;
  // Nothing but the start of the mark read yet, where it is skipped.
  bool atTheStart_ = false;
  // The bytes' own places, so that a look at the next byte needs nothing
  // else.
  const std::uint8_t* position_ = nullptr;
  const std::uint8_t* end_ = nullptr;
  std::int64_t lineEndsConsumed_ = 0;
  // The byte in front of the data, the kept bytes, a block and the padding,
  // exactly: a window that wrote one byte beyond them would write outside
  // its storage, where a checked build finds it. bytes_, where every refill
  // puts the data, points behind the first. Only what the window reads is
  // ever written or cleared, so that the pages of a large block that a short
  // file does not reach are never touched.
  std::unique_ptr<std::uint8_t[]> storage_;
  std::uint8_t* bytes_;
};

}  // namespace text
}  // namespace kit
