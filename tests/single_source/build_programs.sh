#!/bin/sh
# build_programs.sh SOURCES OUTDIR SUFFIX COMPILER [OPTION...]
# Builds each program of the amalgamation in SOURCES as a test system would:
# the file alone, copied into an empty folder, with the warnings that the
# single sources are held to and nothing else on the command line but the
# OPTIONs (a target, -static, another -std= than C++14, which comes later and
# so wins). The programs go to OUTDIR/<program>SUFFIX.
set -eu
sources=$1 outdir=$2 suffix=$3 compiler=$4
shift 4
mkdir -p "$outdir"
outdir=$(cd "$outdir" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for source in "$sources"/*.cpp; do
  program=$(basename "$source" .cpp)
  mkdir "$work/$program"
  cp "$source" "$work/$program/"
  # The compilers run side by side; their messages come after them, in order.
  (cd "$work/$program" &&
     "$compiler" -std=c++14 -O2 -Wall -Wextra -pedantic-errors -Werror "$@" \
       -o "$outdir/$program$suffix" "$program.cpp" >messages 2>&1 || echo failed >status) &
done
wait
for source in "$sources"/*.cpp; do
  program=$(basename "$source" .cpp)
  if [ -e "$work/$program/status" ]; then
    echo "build_programs: $compiler${*:+ $*}: $program.cpp does not compile alone:" >&2
    cat "$work/$program/messages" >&2
    status=1
  fi
done
[ "$status" = 0 ] && echo "built $(ls "$sources"/*.cpp | wc -l) programs with $compiler${*:+ $*} into $outdir"
exit "$status"
