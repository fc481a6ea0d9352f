#!/bin/sh
# older_standard_test.sh SOURCES COMPILER
# A single source compiled in an older mode than C++20 stops on one error,
# the first line of the compiler's messages, that says C++20 is needed and
# names the option to give: -std=c++20, or /std:c++20 where the compiler is
# MSVC, which tells its mode by _MSVC_LANG (as here, defined by hand) and
# leaves __cplusplus at 199711L.
set -eu
sources=$1 compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# stops FILE OPTION DEFINITION...: compiling FILE with the DEFINITIONs fails
# with one error alone, the check's, naming OPTION.
stops() {
  file=$1 option=$2
  shift 2
  if "$compiler" -fsyntax-only "$@" "$file" >"$work/messages" 2>&1; then
    echo "FAIL: $(basename "$file") $*: compiles" >&2
    failures=$((failures + 1))
    return
  fi
  first=$(head -n 1 "$work/messages")
  errors=$(grep -c ': error:' "$work/messages" || true)
  case "$first" in
    *": error: "*"C++20 is needed: compile with $option") ;;
    *)
      echo "FAIL: $(basename "$file") $*: the first line is not the check's, naming $option:" >&2
      cat "$work/messages" >&2
      failures=$((failures + 1))
      return ;;
  esac
  if [ "$errors" != 1 ]; then
    echo "FAIL: $(basename "$file") $*: $errors errors, not the check's alone" >&2
    failures=$((failures + 1))
  fi
}

for file in "$sources"/*.cpp "$sources"/clics-validator/*.cpp; do
  stops "$file" -std=c++20 -std=c++17
  stops "$file" /std:c++20 -std=c++17 -D_MSVC_LANG=201703L
  # MSVC's value decides, whatever __cplusplus says.
  stops "$file" /std:c++20 -std=c++20 -D_MSVC_LANG=201703L
done
# MSVC in C++20 mode passes the check, though its __cplusplus tells an older
# standard: this compiler in C++17 mode, told that it is MSVC in C++20 mode,
# goes on to the code and fails there, not at the check.
file=$sources/checker.cpp
"$compiler" -fsyntax-only -std=c++17 -D_MSVC_LANG=202002L "$file" >"$work/messages" 2>&1 || true
if grep -q 'C++20 is needed' "$work/messages" || ! grep -q ': error:' "$work/messages"; then
  echo "FAIL: checker.cpp with _MSVC_LANG 202002L in C++17 mode does not pass the check into the code:" >&2
  head -n 5 "$work/messages" >&2
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] || exit 1
echo "$compiler: every single source stops before C++20 on one line naming the option"
