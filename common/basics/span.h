#pragma once
// A view of a run of values of one type: a pointer and a count, with the
// shape of the standard's span, which the language versions that judges
// compile with do not all have. Every file of the kit uses this one. It
// never owns the values; `Span<const T>` reads them, `Span<T>` may change
// them.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace kit {

template <class T>
class Span {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  constexpr Span() = default;
  constexpr Span(T* data, std::size_t size) : data_(data), size_(size) {}
  template <std::size_t N>
  constexpr Span(T (&values)[N]) : data_(values), size_(N) {}
  // The values of anything that holds them in one piece and says where and
  // how many: a vector, an array, a span of the same values.
  template <class Values, class = std::enable_if_t<std::is_convertible<
                              decltype(std::declval<Values&>().data()), T*>::value>,
            class = decltype(static_cast<std::size_t>(std::declval<Values&>().size()))>
  constexpr Span(Values& values) : data_(values.data()), size_(values.size()) {}
  template <class Values, class = std::enable_if_t<std::is_convertible<
                              decltype(std::declval<const Values&>().data()), T*>::value>,
            class = decltype(static_cast<std::size_t>(std::declval<const Values&>().size()))>
  constexpr Span(const Values& values) : data_(values.data()), size_(values.size()) {}

  constexpr T* data() const { return data_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr T* begin() const { return data_; }
  constexpr T* end() const { return data_ + size_; }
  constexpr T& operator[](std::size_t at) const { return data_[at]; }
  constexpr T& front() const { return data_[0]; }
  constexpr T& back() const { return data_[size_ - 1]; }

  // The values from `at` on (at most `count` of them); `at` must not pass the end.
  constexpr Span subspan(std::size_t at, std::size_t count = npos) const {
    const std::size_t rest = size_ - at;
    return Span(data_ + at, count < rest ? count : rest);
  }
  constexpr Span first(std::size_t count) const { return Span(data_, count); }

 private:
  T* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace kit
