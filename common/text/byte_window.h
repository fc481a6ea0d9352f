#pragma once
// The bytes of a source, read in blocks into a window and consumed through a
// pair of positions, with the count of the line ends read. It knows nothing
// of tokens or numbers; a reader's inline paths work on its bytes directly
// and call Refill only where they run out.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host.h"
#include "line_count.h"
#include "reader_options.h"

namespace kit::text {

using kit::host::HostHandle;

class ByteWindow {
 public:
  // A refill keeps at most this many unconsumed bytes, a word of them, in
  // front of the new ones.
  static constexpr std::size_t WordBytes = 8;

  // Room for one block of `options`, the only storage the window takes; it
  // is taken here, once, so that reading allocates nothing.
  explicit ByteWindow(const ReaderOptions& options);
  ByteWindow(const ByteWindow&) = delete;
  ByteWindow& operator=(const ByteWindow&) = delete;

  // The rule by which its lines end, which its reader follows too.
  LineEndRule LineEnds() const { return rule_; }

  // The bytes from Position() to End() have been read and not yet consumed.
  // The window reaches one byte in front of Position() (the last byte
  // consumed before it, 0 before the first read) and, behind any place up
  // to one beyond End(), far enough for a look at nine bytes; those beyond
  // End() are stale or 0 and mean nothing.
  const std::uint8_t* Position() const { return position_; }
  const std::uint8_t* End() const { return end_; }
  // Consumes the bytes up to `position` (at most End()).
  void MoveTo(const std::uint8_t* position) { position_ = position; }

  // Forgets every byte and line end: for a source opened or released.
  void Clear();
  // One read of up to a block from `handle`, behind the bytes not yet
  // consumed (at most WordBytes of them), which move to the front first.
  // False when it gave no bytes: at the end of input, also after a failed
  // read, whose code it sets.
  //
  // Where the byte-order mark is skipped, the first bytes of the source are
  // read until they show whether they are the mark (so, from a source that
  // gives a byte at a time, in up to three reads), and a mark is consumed.
  // Bytes that only begin the mark, the end of input or a failed read behind
  // them, are data.
  bool Refill(HostHandle handle) {
    if (atTheStart_) [[unlikely]] return RefillAtTheStart(handle);
    return ReadBlock(handle) == BlockRead::Bytes;
  }
  // The line of the read position, counting from 1: one more than the line
  // ends consumed since Clear, under the window's rule.
  std::int64_t LineNumber() const;

 private:
  // Behind the data: room for a look at nine bytes from one beyond End(),
  // kept 0 by every read, and for the one store that does it.
  static constexpr std::size_t Padding = 16;

  enum class BlockRead : std::uint8_t { Bytes, EndOfInput, Failed };
  // Refill's one read.
  BlockRead ReadBlock(HostHandle handle);
  // Refill while the bytes at the start may still be the mark.
  bool RefillAtTheStart(HostHandle handle);

  LineEndRule rule_;
  std::size_t blockSize_;
  ByteOrderMark byteOrderMark_;
  // Nothing but the start of the mark read yet, where it is skipped.
  bool atTheStart_ = false;
  // The bytes' own places, so that a look at the next byte needs nothing
  // else.
  const std::uint8_t* position_ = nullptr;
  const std::uint8_t* end_ = nullptr;
  // Line ends in every byte read since Clear, the unconsumed ones included:
  // counted once, as the bytes arrive, a whole block at a time.
  std::int64_t linesRead_ = 0;
  // The byte in front of the data, a word of kept bytes, a block and the
  // padding: in the window itself for the old programs' blocks, so that
  // their reading takes no memory from the heap, and from the heap for
  // larger ones. bytes_, where every refill puts the data, points behind
  // the first. Only what the window reads is ever written or cleared, so
  // that the pages of a large block that a short file does not reach are
  // never touched.
  static constexpr std::size_t InlineBlock = ReaderOptions{}.blockSize;
  std::uint8_t inlineStorage_[1 + WordBytes + InlineBlock + Padding];
  std::unique_ptr<std::uint8_t[]> heapStorage_;
  std::uint8_t* bytes_;
};

}  // namespace kit::text
