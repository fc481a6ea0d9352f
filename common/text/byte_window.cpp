#include "byte_window.h"

#include <cstring>

#include "io_error.h"

template <std::size_t Block>
void BasicByteWindow<Block>::Clear() {
  position_ = 0;
  end_ = 0;
  linesRead_ = 0;
  storage_[0] = 0;
}

template <std::size_t Block>
bool BasicByteWindow<Block>::Refill(HostHandle handle) {
  std::uint8_t* const bytes = storage_ + 1;
  const std::size_t kept = end_ - position_;
  if (position_ != 0) storage_[0] = bytes[position_ - 1];
  // At most WordBytes bytes are kept: one word moves them, read whole before
  // it is written, and the padding behind the data makes that safe.
  std::uint8_t keptBytes[WordBytes];
  std::memcpy(keptBytes, bytes + position_, WordBytes);
  std::memcpy(bytes, keptBytes, WordBytes);
  position_ = 0;
  end_ = kept;
  const HostOutcome outcome = CurrentHost().Read(handle, bytes + kept, BlockSize);
  if (outcome.error != 0) {
    SetIoError(outcome.error);
    return false;
  }
  const auto got = static_cast<std::size_t>(outcome.value);
  end_ = kept + got;
  linesRead_ += LineEndsIn<BlockSize>(bytes + kept, got, rule_);
  return got != 0;
}

template <std::size_t Block>
std::int64_t BasicByteWindow<Block>::LineNumber() const {
  return 1 + linesRead_ - LineEndsIn<BlockSize>(Bytes() + position_, end_ - position_, rule_);
}

template class BasicByteWindow<128>;
