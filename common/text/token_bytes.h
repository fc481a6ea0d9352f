#pragma once
// The bytes of one token as the file holds them, in a store of its own, so
// that whatever is made from a token can carry its text on without the
// reader that found it. A real's token has at most 64 bytes, an integer's at
// most 32.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "byte_words.h"

namespace kit::text {

class TokenBytes {
 public:
  static constexpr std::size_t Capacity = 64;

  // No token: the text of a read that found none at the end of input.
  constexpr TokenBytes() : length_(0) {}
  // Nothing yet, for an owner that assigns every token it holds before any
  // use, and need not pay for an empty one first.
  struct Unset {};
  explicit constexpr TokenBytes(Unset) {}

  std::string_view View() const { return {reinterpret_cast<const char*>(bytes_), length_}; }

  // The token of `length` bytes (at most eight), the first `length` bytes of
  // `word` as LoadLowFirst gives them: a reader that has just looked at that
  // word holds it already, and one store moves them.
  void AssignShort(std::uint64_t word, std::size_t length) {
    length_ = static_cast<std::uint8_t>(length);
    StoreLowFirst(word, bytes_);
  }
  // For a token collected in place: its bytes at Data(), which has room for
  // Capacity + WordSlack bytes so that a collector may store whole words,
  // then its length.
  static constexpr std::size_t WordSlack = 7;
  std::uint8_t* Data() { return bytes_; }
  void SetLength(std::size_t length) { length_ = static_cast<std::uint8_t>(length); }
  // Any token of at most Capacity bytes.
  void Assign(std::string_view text) {
    text.copy(reinterpret_cast<char*>(bytes_), Capacity);
    length_ = static_cast<std::uint8_t>(text.size());
  }

 private:
  // Only the first length_ bytes mean anything; the rest are left as they
  // come, since a token is stored for every value read.
  std::uint8_t bytes_[Capacity + WordSlack];
  std::uint8_t length_;
};

}  // namespace kit::text
