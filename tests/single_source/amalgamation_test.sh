#!/bin/sh
# amalgamation_test.sh TREE VERSION OUTDIR WORK
# The amalgamation of TREE into OUTDIR, then:
#   - a second run, from a copy of the tree in another folder, writes the
#     same bytes, so that what a release ships matches its sources;
#   - every file stands alone: no quoted include, the version in it.
set -eu
tree=$1 version=$2 outdir=$3 work=$4
rm -rf "$outdir" "$work"
mkdir -p "$work/elsewhere/copy"
"$tree/scripts/amalgamate" "$outdir" >/dev/null

(cd "$tree" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$work/elsewhere/copy"
"$work/elsewhere/copy/scripts/amalgamate" "$work/again" >/dev/null
diff -r "$outdir" "$work/again" >&2 || { echo "FAIL: a second amalgamation differs" >&2; exit 1; }

failures=0
for program in checker generator checker-testlib checker-ejudge checker-clics checker-cms checker-sio2 checker-hustoj \
  checker-lemon checker-syzoj; do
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
