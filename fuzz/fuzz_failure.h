#pragma once
// How a harness reports a broken invariant: a message naming what broke, then
// abort(), which libFuzzer records as a crash and saves the input for.
// (assert() would vanish in the fuzz build, which defines NDEBUG.)

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text_view.h"

[[gnu::format(printf, 2, 3)]] inline void Require(bool holds, const char* format, ...) {
  if (holds) [[likely]]
    return;
  std::fputs("invariant broken: ", stderr);
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  std::abort();
}

// `text` with every byte outside 20h to 7Eh written as \xNN, for messages.
inline std::string Printable(kit::TextView text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}
