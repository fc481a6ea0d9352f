#include "byte_window.h"

#include <algorithm>
#include <cstring>

#include "byte_words.h"
#include "io_error.h"

namespace kit {
namespace text {

using kit::host::CurrentHost;
using kit::host::HostHandle;
using kit::host::HostOutcome;
using kit::runtime::SetIoError;

namespace {

constexpr std::uint8_t ByteOrderMarkBytes[] = {0xEF, 0xBB, 0xBF};
constexpr std::size_t ByteOrderMarkLength = sizeof ByteOrderMarkBytes;

}  // namespace

ByteWindow::ByteWindow(const ReaderOptions& options)
    : rule_(options.lineEnds),
      blockSize_(options.blockSize),
      byteOrderMark_(options.byteOrderMark),
      storage_(new std::uint8_t[1 + MostKeptBytes + options.blockSize + Padding]),
      bytes_(storage_.get() + 1) {
  // The byte in front, and the padding behind the empty data.
  std::memset(bytes_ - 1, 0, 1 + Padding);
  Clear();
}

void ByteWindow::Clear() {
  position_ = bytes_;
  end_ = bytes_;
  lineEndsConsumed_ = 0;
  bytes_[-1] = 0;
  atTheStart_ = byteOrderMark_ == ByteOrderMark::SkippedAtStart;
}

ByteWindow::BlockRead ByteWindow::ReadBlock(HostHandle handle) {
  // Locals, since every byte stored could alias the members for all the
  // compiler knows.
  std::uint8_t* const bytes = bytes_;
  const std::uint8_t* const position = position_;
  const auto kept = static_cast<std::size_t>(end_ - position);
  // The byte in front moves along; before the first read it is 0 already.
  bytes[-1] = position[-1];
  // The kept bytes move to the front a word at a time, each word read whole
  // before it is written: the front lies below them, so no word written
  // reaches one still to be read, and the padding behind the data and the
  // room for the kept bytes take the last word's excess.
  for (std::size_t moved = 0; moved < kept; moved += WordBytes) {
    StoreLowFirst(LoadLowFirst(position + moved), bytes + moved);
  }
  position_ = bytes;
  end_ = bytes + kept;
  const HostOutcome outcome = CurrentHost().Read(handle, bytes + kept, blockSize_);
  if (outcome.error != 0) {
    std::memset(bytes + kept, 0, Padding);
    SetIoError(outcome.error);
    return BlockRead::Failed;
  }
  const auto got = static_cast<std::size_t>(outcome.value);
  end_ = bytes + kept + got;
  std::memset(bytes + kept + got, 0, Padding);
  return got != 0 ? BlockRead::Bytes : BlockRead::EndOfInput;
}

bool ByteWindow::RefillAtTheStart(HostHandle handle) {
  // Nothing is consumed while the start is undecided: every byte read so far
  // lies in the window from its front, and begins the mark.
  for (;;) {
    const auto held = static_cast<std::size_t>(end_ - bytes_);
    const BlockRead read = ReadBlock(handle);
    if (read != BlockRead::Bytes) {
      // Bytes that only began the mark are data; with none, the start is
      // still to come. A failed read ends the operation that met it, whatever
      // is held.
      atTheStart_ = held == 0;
      return read == BlockRead::EndOfInput && held != 0;
    }
    const std::size_t compared = std::min(static_cast<std::size_t>(end_ - bytes_), ByteOrderMarkLength);
    if (std::memcmp(bytes_, ByteOrderMarkBytes, compared) != 0) break;
    if (compared == ByteOrderMarkLength) {
      atTheStart_ = false;
      position_ = bytes_ + ByteOrderMarkLength;
      return end_ != position_ || ReadBlock(handle) == BlockRead::Bytes;
    }
  }
  atTheStart_ = false;
  return true;
}

}  // namespace text
}  // namespace kit
