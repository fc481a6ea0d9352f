#pragma once
// A value that may be missing, with the shape of the standard's optional,
// which the language versions that judges compile with do not all have.
// Every file of the kit uses this one.
//
// The value lies in storage of its own beside a flag, as in the standard's:
// a missing value constructs no T at all, which a loop that makes one for
// every line would pay for. An `Optional` of a trivially copyable record is
// trivially copyable too, passed and returned as plainly as the record.

#include <new>
#include <type_traits>
#include <utility>

namespace kit {

// The missing value, as in `return NoValue;`.
struct NoValueType {
  explicit constexpr NoValueType(int) {}
};
constexpr NoValueType NoValue{0};

namespace optional_detail {

// What the storage holds while there is no value: nothing to initialise.
struct Nothing {};

// The value's storage and its lifetime: for a trivially copyable and
// destructible T all of it is the compiler's, and otherwise written out.
template <class T, bool Trivial = std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value>
struct Storage {
  constexpr Storage() : nothing(), present(false) {}
  constexpr Storage(const T& held) : value(held), present(true) {}

  union {
    Nothing nothing;
    T value;
  };
  bool present;
};

template <class T>
struct Storage<T, false> {
  Storage() : nothing(), present(false) {}
  Storage(const T& held) : value(held), present(true) {}
  Storage(T&& held) : value(std::move(held)), present(true) {}
  Storage(const Storage& other) : nothing(), present(false) {
    if (other.present) Construct(other.value);
  }
  Storage(Storage&& other) noexcept(std::is_nothrow_move_constructible<T>::value) : nothing(), present(false) {
    if (other.present) Construct(std::move(other.value));
  }
  Storage& operator=(const Storage& other) {
    if (this != &other) {
      Destroy();
      if (other.present) Construct(other.value);
    }
    return *this;
  }
  Storage& operator=(Storage&& other) noexcept(std::is_nothrow_move_constructible<T>::value) {
    if (this != &other) {
      Destroy();
      if (other.present) Construct(std::move(other.value));
    }
    return *this;
  }
  ~Storage() { Destroy(); }

  template <class... Arguments>
  void Construct(Arguments&&... arguments) {
    ::new (static_cast<void*>(&value)) T(std::forward<Arguments>(arguments)...);
    present = true;
  }
  void Destroy() {
    if (present) value.~T();
    present = false;
  }

  union {
    Nothing nothing;
    T value;
  };
  bool present;
};

}  // namespace optional_detail

template <class T>
class Optional {
 public:
  constexpr Optional() = default;
  constexpr Optional(NoValueType) {}
  constexpr Optional(const T& value) : storage_(value) {}

  constexpr bool has_value() const { return storage_.present; }
  constexpr explicit operator bool() const { return storage_.present; }

  // The value; only where there is one.
  constexpr const T& operator*() const { return storage_.value; }
  constexpr T& operator*() { return storage_.value; }
  constexpr const T* operator->() const { return &storage_.value; }
  constexpr T* operator->() { return &storage_.value; }
  constexpr const T& value() const { return storage_.value; }
  constexpr T& value() { return storage_.value; }

 private:
  optional_detail::Storage<T> storage_;
};

}  // namespace kit
