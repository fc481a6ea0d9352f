#pragma once
// The bytes of one token as the file holds them, in a store of its own, so
// that whatever is made from a token can carry its text on without the
// reader that found it. A real's token has at most 64 bytes, an integer's at
// most 32.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "text_view.h"

namespace kit {
namespace text {

class TokenBytes {
 public:
  static constexpr std::size_t Capacity = 64;

  // No token: the text of a read that found none at the end of input.
  TokenBytes() = default;

  TextView View() const { return {reinterpret_cast<const char*>(bytes_), length_}; }

  // Any token of at most Capacity bytes; a longer text keeps its first
  // Capacity.
  void Assign(TextView text) {
    const std::size_t kept = text.size() < Capacity ? text.size() : Capacity;
    if (kept != 0) std::memcpy(bytes_, text.data(), kept);
    length_ = static_cast<std::uint8_t>(kept);
  }

 private:
  // Only the first length_ bytes mean anything; the rest are left as they
  // come, since a rejection makes several stores and fills few of them.
  std::uint8_t bytes_[Capacity];
  std::uint8_t length_ = 0;
};

}  // namespace text
}  // namespace kit
