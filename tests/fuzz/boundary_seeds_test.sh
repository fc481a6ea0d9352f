#!/usr/bin/env bash
# Holds the committed boundary seeds (the "cut-" files of the text_reader,
# judgement and protocols corpora) to what fuzz/corpus/make_boundary_seeds.py
# writes today, and the protocols corpus' "batch-" files to
# fuzz/corpus/make_batch_seeds.py: the script run into an empty folder must give the same names
# with the same bytes, none missing and none more, so that a change to the
# script, or to a seed by hand, is seen before the seeds drift from what the
# script says they cover.
#
#   tests/fuzz/boundary_seeds_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/usage.sh"
case "${1-}" in -h | --help) usage; exit 0 ;; esac
[ $# -eq 1 ] || { echo "boundary_seeds_test.sh: takes SOURCE_DIR (see tests/fuzz/boundary_seeds_test.sh --help)" >&2; exit 2; }
corpus=$1/fuzz/corpus
[ -d "$corpus" ] || { echo "boundary_seeds_test.sh: no fuzz/corpus in $1" >&2; exit 2; }
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
python3 "$corpus/make_boundary_seeds.py" --into "$made" >/dev/null
python3 "$corpus/make_batch_seeds.py" --into "$made" >/dev/null
failures=0
for set in text_reader:cut- judgement:cut- protocols:cut- protocols:batch-; do
  harness=${set%%:*} prefix=${set#*:}
  committed=$(cd "$corpus/$harness" && ls -1 | grep "^$prefix" || true)
  written=$(cd "$made/$harness" && ls -1 | grep "^$prefix" || true)
  [ -n "$written" ] || { echo "FAIL: $harness: the script writes no seed"; failures=$((failures + 1)); continue; }
  while read -r name; do
    echo "FAIL: $harness/$name is committed, and the script no longer writes it"
    failures=$((failures + 1))
  done < <(comm -23 <(echo "$committed") <(echo "$written") | grep .)
  while read -r name; do
    echo "FAIL: $harness/$name is written by the script, and not committed"
    failures=$((failures + 1))
  done < <(comm -13 <(echo "$committed") <(echo "$written") | grep .)
  while read -r name; do
    cmp -s "$corpus/$harness/$name" "$made/$harness/$name" ||
      { echo "FAIL: $harness/$name differs from what the script writes"; failures=$((failures + 1)); }
  done < <(comm -12 <(echo "$committed") <(echo "$written") | grep .)
  echo "$harness: $(echo "$written" | wc -l) $prefix seeds written"
done
if [ "$failures" -ne 0 ]; then
  echo "$failures differences; run fuzz/corpus/make_boundary_seeds.py and make_batch_seeds.py, and commit what they write"
  exit 1
fi
echo "ok: every boundary seed is what its script writes"
