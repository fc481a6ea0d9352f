#!/bin/sh
# amalgamation_test.sh TREE VERSION OUTDIR WORK
# The amalgamation of TREE into OUTDIR, then:
#   - a second run, from a copy of the tree in another folder, writes the
#     same bytes, so that what a release ships matches its sources;
#   - every program of KIT_PROGRAMS has its file, and every file stands
#     alone: no quoted include, the version in it;
#   - two files of one namespace that keep the same private name, which one
#     translation unit cannot hold apart, stop the run on one line that
#     names both files, and nothing is written.
set -eu
tree=$1 version=$2 outdir=$3 work=$4
rm -rf "$outdir" "$work"
mkdir -p "$work/elsewhere/copy"
"$tree/scripts/amalgamate" "$outdir" >/dev/null

(cd "$tree" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$work/elsewhere/copy"
"$work/elsewhere/copy/scripts/amalgamate" "$work/again" >/dev/null
diff -r "$outdir" "$work/again" >&2 || { echo "FAIL: a second amalgamation differs" >&2; exit 1; }

copy=$work/elsewhere/copy
repeated='namespace kit {
namespace generator {
namespace {
constexpr int Repeated = 0;
}  // namespace
}  // namespace generator
}  // namespace kit'
for file in generator/random.cpp generator/write_test.cpp; do
  printf '\n%s\n' "$repeated" >>"$copy/$file"
done
if "$copy/scripts/amalgamate" "$work/clash" >/dev/null 2>"$work/clash-messages"; then
  echo "FAIL: a private name kept by two files of kit::generator did not stop the amalgamation" >&2
  exit 1
fi
if [ "$(wc -l <"$work/clash-messages")" != 1 ] || [ -e "$work/clash" ] ||
   ! grep -q 'generator/random.cpp.*Repeated.*generator/write_test.cpp' "$work/clash-messages"; then
  echo "FAIL: the clash is not told on one line naming both files, or files were written:" >&2
  cat "$work/clash-messages" >&2
  exit 1
fi

# Every program of KIT_PROGRAMS, the one list of what ships.
programs=$(sed -n 's/^set(KIT_PROGRAMS \(.*\))$/\1/p' "$tree/CMakeLists.txt")
[ -n "$programs" ] || { echo "FAIL: no KIT_PROGRAMS in $tree/CMakeLists.txt" >&2; exit 1; }
failures=0
for program in $programs; do
  file=$outdir/$program.cpp
  if [ ! -f "$file" ]; then
    echo "FAIL: no $program.cpp" >&2
    failures=$((failures + 1))
    continue
  fi
  if grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" >&2; then
    echo "FAIL: $program.cpp includes a file of the kit" >&2
    failures=$((failures + 1))
  fi
  head -n 1 "$file" | grep -qF " kit $version:" || { echo "FAIL: $program.cpp does not name version $version" >&2; failures=$((failures + 1)); }
done
[ "$failures" = 0 ] || exit 1
echo "the amalgamation repeats byte for byte, each file standing alone"
