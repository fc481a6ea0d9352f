#!/bin/sh
# older_standard_test.sh SOURCES COMPILER
# A single source compiled in C++11 mode or older stops on one error, the
# first line of the compiler's messages, that says C++14 is needed and names
# the option to give: -std=c++14, or /std:c++14 where the compiler is MSVC,
# which tells its mode by _MSVC_LANG (defined here by hand, or by clang as
# MSVC's driver) and leaves __cplusplus at 199711L. In C++14 mode and later
# the code is read.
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
    *": error: "*"C++14 is needed: compile with $option") ;;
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
  if grep -q 'C++14 is needed' "$work/messages"; then
    echo "FAIL: $(basename "$file") $*: stops at the check" >&2
    failures=$((failures + 1))
  fi
}

for file in "$sources"/*.cpp "$sources"/clics-validator/*.cpp; do
  stops "$file" -std=c++14 -std=c++11
  stops "$file" -std=c++14 -std=c++98
  stops "$file" /std:c++14 -std=c++11 -D_MSVC_LANG=201103L
  # MSVC's value decides, whatever __cplusplus says.
  stops "$file" /std:c++14 -std=c++14 -D_MSVC_LANG=201103L
  passes "$file" -std=c++14
  passes "$file" -std=c++17
done

file=$sources/checker.cpp
# MSVC in C++14 mode, whose __cplusplus tells an older standard: the code is
# read (and fails in C++11 mode, which alone would show the check's message).
passes "$file" -std=c++11 -D_MSVC_LANG=201402L
# clang as MSVC's driver: /std:c++14, MSVC's oldest mode, goes on into the
# code (which then needs MSVC's library).
if "$compiler" --version 2>/dev/null | grep -q clang; then
  passes "$file" --driver-mode=cl /std:c++14 --
fi
[ "$failures" = 0 ] || exit 1
echo "$compiler: every single source stops before C++14 on one line naming the option"
