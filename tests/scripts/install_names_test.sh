#!/bin/sh
# install_names_test.sh BUILD_DIR PREFIX PROGRAM...
# `cmake --install` of the build under PREFIX: each program and its manual
# page carry the kit's prefix (hourly-load-checker), since an install under
# a prefix shares bin/ with other software; no short name lands there.
set -eu
build=$1 prefix=$2
shift 2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
failures=0
for program in "$@"; do
  [ -x "$prefix/bin/hourly-load-$program" ] || { echo "FAIL: no bin/hourly-load-$program"; failures=$((failures + 1)); }
  [ -f "$prefix/share/man/man1/hourly-load-$program.1.gz" ] ||
    { echo "FAIL: no share/man/man1/hourly-load-$program.1.gz"; failures=$((failures + 1)); }
done
for file in "$prefix"/bin/* "$prefix"/share/man/man1/*; do
  case $(basename "$file") in
    hourly-load-*) ;;
    *) echo "FAIL: $file has no prefix"; failures=$((failures + 1)) ;;
  esac
done
[ "$failures" = 0 ] || exit 1
echo "ok: $# programs and their pages installed as hourly-load-<program>"
