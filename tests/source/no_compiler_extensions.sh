#!/bin/sh
# Fails where a kit source uses a compiler's extension instead of standard
# C++14, so that the kit builds with any conforming compiler and in one
# source file per program; and where it branches on the language version
# (__cplusplus, _MSVC_LANG) or includes a header of a later standard: one
# code path serves every standard from C++14 on, so that what a judge
# compiles in C++14 is what the tests ran.
#
#   no_compiler_extensions.sh ROOT [DIRECTORY...]
#
# Looks in the given directories under ROOT (by default the kit's sources:
# common, judgement, checker, generator, protocols and input_validator) at every C and C++ source and
# header, line comments left out. Two places may know of a compiler: the
# host layer (common/host/), which speaks to its system's API, and the one
# file of wide-integer primitives (common/extended/wide_integer.h), which
# takes a compiler's 128-bit type behind a feature test. The tests, the
# benchmarks and the fuzz harnesses are not the kit's sources: the x87
# reference needs the unit's instructions, and the harnesses the fuzzer's
# entry points.
set -eu

root="$1"
shift
[ $# -gt 0 ] || set -- common judgement checker generator protocols input_validator

word_start='(^|[^[:alnum:]_])'
word_end='([^[:alnum:]_]|$)'
# Keywords, types and attributes of a compiler, its built-in functions and
# predefined macros, and the macros that tell one compiler from another.
extensions="__int[0-9]+|__uint128|__builtin_|__sync_|__atomic_|__attribute__|__declspec|__extension__"
extensions="$extensions|\\[\\[[[:space:]]*(using[[:space:]]+)?(gnu|clang|msvc)[[:space:]]*:"
extensions="$extensions|${word_start}(__)?asm(__)?${word_end}|${word_start}(__)?typeof(__)?${word_end}"
extensions="$extensions|__forceinline|__restrict|__inline|__label__|__auto_type|_Pragma|__pragma"
extensions="$extensions|__PRETTY_FUNCTION__|__FUNCTION__|__FUNCSIG__|__COUNTER__|__BASE_FILE__|__FILE_NAME__"
extensions="$extensions|__INCLUDE_LEVEL__|__TIMESTAMP__|##[[:space:]]*__VA_ARGS__"
extensions="$extensions|__GNUC__|__clang__|_MSC_VER|__INTEL_COMPILER|__SIZEOF_INT128__|__has_builtin"
extensions="$extensions|${word_start}case[[:space:]][^:]*[^.]\\.\\.\\.[^.]"
extensions="$extensions|__cplusplus|_MSVC_LANG"
# The headers of the standard library newer than C++14, which some libraries
# offer in C++14 mode too, so that the compiler alone would not notice.
newer="any|barrier|bit|charconv|compare|concepts|coroutine|execution|expected|filesystem|flat_map|flat_set|format"
newer="$newer|generator|latch|mdspan|memory_resource|numbers|optional|print|ranges|semaphore|source_location|span"
newer="$newer|spanstream|stacktrace|stdfloat|stop_token|string_view|syncstream|variant|version"
extensions="$extensions|^[[:space:]]*#[[:space:]]*include[[:space:]]*<($newer)>"
extensions="$extensions|^[[:space:]]*#[[:space:]]*(include_next|import|warning|ident|sccs|assert|unassert)${word_end}"
pragma='^[[:space:]]*#[[:space:]]*pragma'
# The same line behind grep's line number.
numbered_pragma_once='^[0-9]+:[[:space:]]*#[[:space:]]*pragma[[:space:]]+once[[:space:]]*$'

found=0
for directory in "$@"; do
  [ -d "$root/$directory" ] || { echo "no_compiler_extensions.sh: no directory $root/$directory" >&2; exit 2; }
  for file in $(cd "$root" && find "$directory" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \
                  -o -name '*.cc' -o -name '*.c' -o -name '*.inc' -o -name '*.in' \) | sort); do
    case "$file" in
      common/host/* | common/extended/wide_integer.h) continue ;;
    esac
    hits="$(sed 's://.*$::' "$root/$file" |
      grep -nE -e "$extensions" -e "$pragma" | grep -vE "$numbered_pragma_once" || true)"
    if [ -n "$hits" ]; then
      echo "$hits" | sed "s|^|$file:|"
      found=1
    fi
  done
done
if [ "$found" -ne 0 ]; then
  echo "no_compiler_extensions.sh: the lines above use a compiler's extension; the kit's sources are standard C++14, one path for every language version" >&2
  exit 1
fi
