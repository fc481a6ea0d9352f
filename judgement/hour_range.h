#pragma once
// The hours a judgement walks: first to last, both included, and none when
// last lies below first. Counted in a wider integer than an hour, so that the
// count ends after the last hour for every last hour an input can give,
// 2147483647 included, instead of stepping past it.

#include <cstdint>

namespace kit {
namespace judgement {

class HourRange {
 public:
  constexpr HourRange(std::int32_t first, std::int32_t last)
      : first_(first), end_(last < first ? first : std::int64_t{last} + 1) {}

  class Iterator {
   public:
    constexpr explicit Iterator(std::int64_t hour) : hour_(hour) {}
    constexpr std::int32_t operator*() const { return static_cast<std::int32_t>(hour_); }
    constexpr Iterator& operator++() {
      ++hour_;
      return *this;
    }
    constexpr bool operator!=(const Iterator& other) const { return hour_ != other.hour_; }

   private:
    std::int64_t hour_;
  };

  constexpr Iterator begin() const { return Iterator(first_); }
  constexpr Iterator end() const { return Iterator(end_); }

 private:
  std::int64_t first_;
  std::int64_t end_;
};

}  // namespace judgement
}  // namespace kit
