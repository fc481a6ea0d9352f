#pragma once
// The fuzzer's bytes taken from the front, a few at a time, as the settings of
// one run; past the end every setting reads as 0, so that any input is a run.

#include <cstddef>
#include <cstdint>
#include <string_view>

class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

  // `count` bytes, least significant first.
  std::uint64_t Unsigned(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(Byte()) << (8 * i);
    return value;
  }

  // Everything not yet taken.
  std::string_view Rest() const {
    return {reinterpret_cast<const char*>(data_) + at_, size_ - at_};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};
