// Prints the code page that the system's "ANSI" calls use in this process,
// which Wine takes from the locale: the test of names in any script makes
// sure that each of its runs is under the code page it means.

#include <windows.h>

#include <cstdio>

int main() {
  std::printf("%u\n", ::GetACP());
  return 0;
}
