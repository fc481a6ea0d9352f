#!/bin/sh
# install_names_test.sh BUILD_DIR PREFIX COMMAND_PREFIX PROGRAM...
# `cmake --install` of the build under PREFIX: each program and its manual
# page carry the kit's COMMAND_PREFIX (KIT_COMMAND_PREFIX, hourly-load- as in
# hourly-load-checker), since an install under a prefix shares bin/ with
# other software; no short name lands there.
set -eu
build=$1 prefix=$2 kit=$3
shift 3
[ -n "$kit" ] || { echo "FAIL: an empty command prefix"; exit 1; }
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
failures=0
for program in "$@"; do
  [ -x "$prefix/bin/$kit$program" ] || { echo "FAIL: no bin/$kit$program"; failures=$((failures + 1)); }
  [ -f "$prefix/share/man/man1/$kit$program.1.gz" ] ||
    { echo "FAIL: no share/man/man1/$kit$program.1.gz"; failures=$((failures + 1)); }
done
for file in "$prefix"/bin/* "$prefix"/share/man/man1/*; do
  case $(basename "$file") in
    "$kit"*) ;;
    *) echo "FAIL: $file has no prefix"; failures=$((failures + 1)) ;;
  esac
done
[ "$failures" = 0 ] || exit 1
echo "ok: $# programs and their pages installed as $kit<program>"
