#pragma once
// The bytes of a source, read in blocks into a window and consumed through a
// pair of positions, with the count of the line ends read. It knows nothing
// of tokens or numbers; a reader's inline paths work on its bytes directly
// and call Refill only where they run out.

#include <cstddef>
#include <cstdint>

#include "host.h"
#include "line_count.h"
#include "line_end_rule.h"

// One read asks the source for Block bytes. The storage and the line count
// take the size from there alone; byte_window.cpp makes the windows of the
// sizes in use.
template <std::size_t Block>
class BasicByteWindow {
 public:
  static constexpr std::size_t BlockSize = Block;
  // A refill keeps at most this many unconsumed bytes, a word of them, in
  // front of the new ones.
  static constexpr std::size_t WordBytes = 8;

  explicit constexpr BasicByteWindow(LineEndRule rule) : rule_(rule) {}
  BasicByteWindow(const BasicByteWindow&) = delete;
  BasicByteWindow& operator=(const BasicByteWindow&) = delete;

  // The bytes from Position() to End() have been read and not yet consumed.
  // Bytes() reaches one byte in front of the first (the last byte consumed
  // before it, 0 before the first read) and, behind any place up to one
  // beyond End(), far enough for a look at nine bytes; those beyond End()
  // are stale or 0 and mean nothing.
  const std::uint8_t* Bytes() const { return storage_ + 1; }
  std::size_t Position() const { return position_; }
  std::size_t End() const { return end_; }
  // Consumes the bytes up to `position` (at most End()).
  void MoveTo(std::size_t position) { position_ = position; }

  // Forgets every byte and line end: for a source opened or released.
  void Clear();
  // One read of up to BlockSize bytes from `handle`, behind the bytes not yet
  // consumed (at most WordBytes of them), which move to the front first.
  // False when it gave no bytes: at the end of input, also after a failed
  // read, whose code it sets.
  bool Refill(HostHandle handle);
  // The line of the read position, counting from 1: one more than the line
  // ends consumed since Clear, under the window's rule.
  std::int64_t LineNumber() const;

 private:
  static constexpr std::size_t Padding = WordBytes + 1;

  LineEndRule rule_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  // Line ends in every byte read since Clear, the unconsumed ones included:
  // counted once, as the bytes arrive, a whole block at a time.
  std::int64_t linesRead_ = 0;
  std::uint8_t storage_[1 + WordBytes + BlockSize + Padding] = {};
};

// The old programs' reads: 128-byte blocks.
using ByteWindow = BasicByteWindow<128>;
extern template class BasicByteWindow<128>;
