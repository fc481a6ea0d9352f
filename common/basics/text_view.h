#pragma once
// A read-only view of characters: a pointer and a length, as the kit passes
// texts and the bytes of a token about. It has the shape of the standard's
// string view, which the language versions that judges compile with do not
// all have; every file of the kit uses this one, so there is one kind of
// view whatever the standard.
//
// It never owns its characters: a view is valid as long as what it was made
// from. Equal views hold the same bytes, whatever their addresses.

#include <cstddef>
#include <string>
#include <utility>

namespace kit {

class TextView {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  constexpr TextView() = default;
  constexpr TextView(const char* data, std::size_t size) : data_(data), size_(size) {}
  // A text that ends with its first NUL, such as a string literal.
  constexpr TextView(const char* text) : data_(text), size_(LengthOf(text)) {}
  // The characters of anything that holds them in one piece and says where
  // and how many: a std::string, a vector of char, the standard's own view.
  template <class Text, class = decltype(static_cast<const char*>(std::declval<const Text&>().data())),
            class = decltype(static_cast<std::size_t>(std::declval<const Text&>().size()))>
  constexpr TextView(const Text& text) : data_(text.data()), size_(text.size()) {}

  constexpr const char* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const char* begin() const { return data_; }
  constexpr const char* end() const { return data_ + size_; }
  constexpr char operator[](std::size_t at) const { return data_[at]; }
  constexpr char front() const { return data_[0]; }
  constexpr char back() const { return data_[size_ - 1]; }

  // The characters from `at` on (at most `count` of them); `at` past the end
  // gives an empty view at the end.
  constexpr TextView substr(std::size_t at, std::size_t count = npos) const {
    const std::size_t start = at < size_ ? at : size_;
    const std::size_t rest = size_ - start;
    return TextView(data_ + start, count < rest ? count : rest);
  }
  constexpr void remove_prefix(std::size_t count) {
    data_ += count;
    size_ -= count;
  }
  constexpr void remove_suffix(std::size_t count) { size_ -= count; }

  constexpr bool starts_with(TextView prefix) const {
    return prefix.size_ <= size_ && SameBytes(data_, prefix.data_, prefix.size_);
  }
  constexpr bool ends_with(TextView suffix) const {
    return suffix.size_ <= size_ && SameBytes(data_ + size_ - suffix.size_, suffix.data_, suffix.size_);
  }

  // The place of the first `character` from `at` on; npos where there is none.
  constexpr std::size_t find(char character, std::size_t at = 0) const {
    for (std::size_t i = at; i < size_; ++i) {
      if (data_[i] == character) return i;
    }
    return npos;
  }
  // The place of the first copy of `part` from `at` on; npos where there is none.
  constexpr std::size_t find(TextView part, std::size_t at = 0) const {
    for (std::size_t i = at; i <= size_ && part.size_ <= size_ - i; ++i) {
      if (SameBytes(data_ + i, part.data_, part.size_)) return i;
    }
    return npos;
  }

  friend constexpr bool operator==(TextView a, TextView b) {
    return a.size_ == b.size_ && SameBytes(a.data_, b.data_, a.size_);
  }
  friend constexpr bool operator!=(TextView a, TextView b) { return !(a == b); }
  // By bytes as unsigned values, a shorter text first where one begins the other.
  friend constexpr bool operator<(TextView a, TextView b) {
    const std::size_t common = a.size_ < b.size_ ? a.size_ : b.size_;
    for (std::size_t i = 0; i < common; ++i) {
      const auto x = static_cast<unsigned char>(a.data_[i]);
      const auto y = static_cast<unsigned char>(b.data_[i]);
      if (x != y) return x < y;
    }
    return a.size_ < b.size_;
  }

 private:
  static constexpr std::size_t LengthOf(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
  }
  static constexpr bool SameBytes(const char* a, const char* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

  const char* data_ = nullptr;
  std::size_t size_ = 0;
};

// A std::string with the view's characters.
inline std::string ToString(TextView text) { return std::string(text.data(), text.size()); }

// `text` appended to `to`.
inline std::string& Append(std::string& to, TextView text) { return to.append(text.data(), text.size()); }

}  // namespace kit
