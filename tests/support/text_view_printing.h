#pragma once
// The kit's text views in the tests' messages: GoogleTest prints a value
// through operator<<, found beside its type, and shows a view's characters
// instead of its bytes in hexadecimal.

#include <ostream>

#include "text_view.h"

namespace kit {

inline std::ostream& operator<<(std::ostream& stream, TextView text) {
  return stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace kit
