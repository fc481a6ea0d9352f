#!/bin/sh
# older_standard_test.sh SOURCES COMPILER
# A single source compiled in C++17 mode or older stops on one error, the
# first line of the compiler's messages, that says C++20 is needed and names
# the option to give: -std=c++20, or /std:c++20 where the compiler is MSVC,
# which tells its mode by _MSVC_LANG (defined here by hand, or by clang as
# MSVC's driver) and leaves __cplusplus at 199711L.
set -eu
sources=$1 compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# stops FILE OPTION ARGUMENT...: compiling FILE with the ARGUMENTs fails with
# one error alone, the check's, naming OPTION.
stops() {
  file=$1 option=$2
  shift 2
  if "$compiler" -fsyntax-only "$@" "$file" >"$work/messages" 2>&1; then
    echo "FAIL: $(basename "$file") $*: compiles" >&2
    failures=$((failures + 1))
    return
  fi
  case "$(head -n 1 "$work/messages")" in
    *": error: "*"C++20 is needed: compile with $option") ;;
    *)
      echo "FAIL: $(basename "$file") $*: the first line is not the check's, naming $option:" >&2
      head -n 5 "$work/messages" >&2
      failures=$((failures + 1))
      return ;;
  esac
  errors=$(grep -c ': error:' "$work/messages" || true)
  if [ "$errors" != 1 ]; then
    echo "FAIL: $(basename "$file") $*: $errors errors, not the check's alone" >&2
    failures=$((failures + 1))
  fi
}

# passes FILE ARGUMENT...: compiling FILE so goes past the check: whether or
# not the code then compiles, no message is the check's.
passes() {
  file=$1
  shift
  "$compiler" -fsyntax-only "$@" "$file" >"$work/messages" 2>&1 || true
  if grep -q 'C++20 is needed' "$work/messages"; then
    echo "FAIL: $(basename "$file") $*: stops at the check" >&2
    failures=$((failures + 1))
  fi
}

for file in "$sources"/*.cpp "$sources"/clics-validator/*.cpp; do
  stops "$file" -std=c++20 -std=c++17
  stops "$file" /std:c++20 -std=c++17 -D_MSVC_LANG=201703L
  # MSVC's value decides, whatever __cplusplus says.
  stops "$file" /std:c++20 -std=c++20 -D_MSVC_LANG=201703L
done

file=$sources/checker.cpp
# MSVC in C++20 mode, whose __cplusplus tells an older standard: the code is
# read (and fails in C++17 mode, which alone would show the check's message).
passes "$file" -std=c++17 -D_MSVC_LANG=202002L
# The draft C++20 mode of an older MSVC was given the option: no message that
# tells it to give it.
passes "$file" -std=c++20 -D_MSVC_LANG=201705L
# clang as MSVC's driver: /std:c++17 stops, and /std:c++20 goes on into the
# code (which then needs MSVC's library).
if "$compiler" --version 2>/dev/null | grep -q clang; then
  stops "$file" /std:c++20 --driver-mode=cl /std:c++17 --
  passes "$file" --driver-mode=cl /std:c++20 --
fi
[ "$failures" = 0 ] || exit 1
echo "$compiler: every single source stops before C++20 on one line naming the option"
