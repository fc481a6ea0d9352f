#pragma once
// The bytes of one token as the file holds them, in a store of its own, so
// that whatever is made from a token can carry its text on without the
// reader that found it. A real's token has at most 64 bytes, an integer's at
// most 32.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kit::text {

class TokenBytes {
 public:
  static constexpr std::size_t Capacity = 64;

  // No token: the text of a read that found none at the end of input.
  TokenBytes() = default;

  std::string_view View() const { return {reinterpret_cast<const char*>(bytes_), length_}; }

  // Any token of at most Capacity bytes; a longer text keeps its first
  // Capacity.
  void Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(text.copy(reinterpret_cast<char*>(bytes_), Capacity));
  }

 private:
  // Only the first length_ bytes mean anything; the rest are left as they
  // come, since a rejection makes several stores and fills few of them.
  std::uint8_t bytes_[Capacity];
  std::uint8_t length_ = 0;
};

}  // namespace kit::text
