#pragma once
// A value that may be missing, with the shape of the standard's optional,
// which the language versions that judges compile with do not all have.
// Every file of the kit uses this one.
//
// The value is held beside a flag rather than in raw storage: the kit's
// optional values are small records that default-construct cheaply, and held
// so an `Optional<T>` of a trivially copyable T is trivially copyable too,
// passed and returned as plainly as the record itself. A missing value is a
// default-constructed T that no caller can reach.

#include <type_traits>
#include <utility>

namespace kit {

// The missing value, as in `return NoValue;`.
struct NoValueType {
  explicit constexpr NoValueType(int) {}
};
constexpr NoValueType NoValue{0};

template <class T>
class Optional {
  static_assert(std::is_default_constructible<T>::value, "an Optional holds a default-constructible record");

 public:
  constexpr Optional() : value_(), present_(false) {}
  constexpr Optional(NoValueType) : value_(), present_(false) {}
  constexpr Optional(const T& value) : value_(value), present_(true) {}
  constexpr Optional(T&& value) : value_(std::move(value)), present_(true) {}

  constexpr bool has_value() const { return present_; }
  constexpr explicit operator bool() const { return present_; }

  // The value; only where there is one.
  constexpr const T& operator*() const { return value_; }
  constexpr T& operator*() { return value_; }
  constexpr const T* operator->() const { return &value_; }
  constexpr T* operator->() { return &value_; }
  constexpr const T& value() const { return value_; }
  constexpr T& value() { return value_; }

  constexpr void reset() {
    value_ = T();
    present_ = false;
  }
  template <class... Arguments>
  T& emplace(Arguments&&... arguments) {
    value_ = T(std::forward<Arguments>(arguments)...);
    present_ = true;
    return value_;
  }

 private:
  T value_;
  bool present_;
};

}  // namespace kit
