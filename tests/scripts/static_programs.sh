#!/usr/bin/env bash
# static_programs.sh SOURCE_DIR PROGRAM_DIR OUT
# Prints a folder with the programs of PROGRAM_DIR in which those that the
# packages copy to judge hosts are statically linked, as scripts/package
# wants them: PROGRAM_DIR itself when they are (the release preset), else OUT
# with static builds of them from the single sources beside links to the rest
# (a debug build, whose programs link the host's libraries).
set -euo pipefail
source_dir=$1 programs=$2 out=$3
copied=(checker-cms checker-ejudge checker-hustoj checker-lemon checker-boca checker-clics)
dynamic=0
for program in "${copied[@]}"; do
  # A program interpreter in the program headers: linked against shared libraries.
  if LC_ALL=C readelf -l "$programs/$program" 2>/dev/null | grep -q 'Requesting program interpreter'; then
    dynamic=1
  fi
done
if [ "$dynamic" = 0 ]; then
  echo "$programs"
  exit 0
fi
rm -rf "$out"
mkdir -p "$out"
"$source_dir/scripts/amalgamate" "$out/sources" >/dev/null
for program in "$programs"/*; do
  ln -s "$(realpath "$program")" "$out/${program##*/}"
done
for program in "${copied[@]}"; do
  rm "$out/$program"
  g++ -std=c++14 -O2 -static -o "$out/$program" "$out/sources/$program.cpp" &
done
wait
echo "$out"
