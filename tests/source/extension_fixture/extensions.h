#pragma once
// A comment may name __int128, __builtin_clz and #pragma: only code counts.
unsigned __int128 wide;
int leading = __builtin_clz(1u);
[[gnu::always_inline]] inline void Inlined() {}
[[ clang::noinline ]] void NotInlined();
#pragma GCC optimize("O3")
__attribute__((noinline)) void Attributed();
__extension__ typedef long long Long;
asm("nop");
typeof(leading) copy;
#if defined(__GNUC__)
#if __cplusplus >= 201703L
#include <string_view>
#endif
#endif
  #  pragma once
[[nodiscard]] int Standard();
int typeofs = sizeof(int);  // a name that holds "typeof" is no keyword
