#pragma once
// How a harness reports a broken invariant: a message naming what broke, then
// abort(), which libFuzzer records as a crash and saves the input for.
// (assert() would vanish in the fuzz build, which defines NDEBUG.)

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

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
