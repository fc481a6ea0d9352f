#pragma once
// One value out of a fixed set of record types, with the shape of the
// standard's variant (the alternative held, asked by type), which the
// language versions that judges compile with do not all have. Every file of
// the kit uses this one.
//
// A variant always holds one of its types: it is made from a value of one of
// them, and copying, moving and assigning keep that rule. Each type appears
// once in the list, and is asked for by its name:
//
//   if (const Failure* failure = GetIf<Failure>(&outcome)) ...
//   if (HoldsAlternative<Accepted>(outcome)) ...

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace kit {

namespace variant_detail {

// The place of T in the list, and the list's length where T is not in it.
template <class T, class... Types>
struct IndexOf;
template <class T>
struct IndexOf<T> : std::integral_constant<std::size_t, 0> {};
template <class T, class... Rest>
struct IndexOf<T, T, Rest...> : std::integral_constant<std::size_t, 0> {};
template <class T, class First, class... Rest>
struct IndexOf<T, First, Rest...> : std::integral_constant<std::size_t, 1 + IndexOf<T, Rest...>::value> {};

constexpr std::size_t Largest(std::initializer_list<std::size_t> sizes) {
  std::size_t largest = 0;
  for (const std::size_t size : sizes) largest = size > largest ? size : largest;
  return largest;
}

// What a variant does with the value it holds, by the type's place in the
// list; `index` is always a place of the list.
template <class... Types>
struct Operations;
template <>
struct Operations<> {
  static void Destroy(std::size_t, void*) {}
  static void Copy(std::size_t, const void*, void*) {}
  static void Move(std::size_t, void*, void*) {}
};
template <class First, class... Rest>
struct Operations<First, Rest...> {
  static void Destroy(std::size_t index, void* value) {
    if (index == 0) {
      static_cast<First*>(value)->~First();
    } else {
      Operations<Rest...>::Destroy(index - 1, value);
    }
  }
  static void Copy(std::size_t index, const void* from, void* to) {
    if (index == 0) {
      ::new (to) First(*static_cast<const First*>(from));
    } else {
      Operations<Rest...>::Copy(index - 1, from, to);
    }
  }
  static void Move(std::size_t index, void* from, void* to) {
    if (index == 0) {
      ::new (to) First(std::move(*static_cast<First*>(from)));
    } else {
      Operations<Rest...>::Move(index - 1, from, to);
    }
  }
};

}  // namespace variant_detail

template <class... Types>
class Variant {
  using Held = variant_detail::Operations<Types...>;

  template <class T>
  using IndexOf = variant_detail::IndexOf<std::decay_t<T>, Types...>;

 public:
  // A variant of a value of one of its types.
  template <class T, class = std::enable_if_t<(IndexOf<T>::value < sizeof...(Types))>>
  Variant(T&& value) : index_(static_cast<std::uint8_t>(IndexOf<T>::value)) {
    ::new (static_cast<void*>(storage_)) std::decay_t<T>(std::forward<T>(value));
  }
  Variant(const Variant& other) : index_(other.index_) { Held::Copy(index_, other.storage_, storage_); }
  Variant(Variant&& other) noexcept : index_(other.index_) { Held::Move(index_, other.storage_, storage_); }
  Variant& operator=(const Variant& other) {
    if (this != &other) {
      Held::Destroy(index_, storage_);
      index_ = other.index_;
      Held::Copy(index_, other.storage_, storage_);
    }
    return *this;
  }
  Variant& operator=(Variant&& other) noexcept {
    if (this != &other) {
      Held::Destroy(index_, storage_);
      index_ = other.index_;
      Held::Move(index_, other.storage_, storage_);
    }
    return *this;
  }
  ~Variant() { Held::Destroy(index_, storage_); }

  // The place in the list of the type held.
  std::size_t index() const { return index_; }

  template <class T>
  bool Holds() const {
    static_assert(IndexOf<T>::value < sizeof...(Types), "the type is not one of the variant's");
    return index_ == IndexOf<T>::value;
  }
  // The value held, if it is a T; null otherwise.
  template <class T>
  const T* If() const {
    return Holds<T>() ? static_cast<const T*>(static_cast<const void*>(storage_)) : nullptr;
  }
  template <class T>
  T* If() {
    return Holds<T>() ? static_cast<T*>(static_cast<void*>(storage_)) : nullptr;
  }

 private:
  static_assert(sizeof...(Types) < 256, "a variant of at most 255 types");

  alignas(Types...) unsigned char storage_[variant_detail::Largest({sizeof(Types)...})];
  std::uint8_t index_;
};

// The standard's spellings of the same questions.
template <class T, class... Types>
bool HoldsAlternative(const Variant<Types...>& variant) {
  return variant.template Holds<T>();
}
template <class T, class... Types>
const T* GetIf(const Variant<Types...>* variant) {
  return variant->template If<T>();
}
template <class T, class... Types>
T* GetIf(Variant<Types...>* variant) {
  return variant->template If<T>();
}
// The value held, which must be a T.
template <class T, class... Types>
const T& Get(const Variant<Types...>& variant) {
  return *variant.template If<T>();
}

}  // namespace kit
