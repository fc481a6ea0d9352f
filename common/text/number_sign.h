#pragma once
// The sign that may stand in front of a number's digits, integer or real.

#include <cstddef>

#include "text_view.h"

namespace kit {
namespace text {

// Moves `at` past a '+' or '-' at `at`, if one stands there; true for '-'.
constexpr bool TakeSign(TextView text, std::size_t& at) {
  if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return false;
  return text[at++] == '-';
}

}  // namespace text
}  // namespace kit
