#!/bin/sh
# clics_validator_test.sh VALIDATOR EXAMPLES CHECKER-CLICS WORK
# Does with the validator directory what Kattis and DOMjudge do with one in
# a problem package: copy it, keep the executable bit on build and run only,
# run build there, then run `run <input> <answer> <feedback-dir> < output`
# from another folder. Each example must get the exit status of the CLICS
# protocol that the examples' table gives it and the judge message of the
# CMake-built checker-clics, byte for byte.
set -eu
validator=$1 examples=$2 built=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cp -R "$validator" "$work/validator"
find "$work/validator" -type f -exec chmod a-x {} +
chmod u+x "$work/validator/build"
(cd "$work/validator" && ./build) || { echo "FAIL: build failed" >&2; exit 1; }
[ -x "$work/validator/run" ] || { echo "FAIL: build made no executable run" >&2; exit 1; }

failures=0
judged=0
for output in "$examples"/output-*.txt; do
  name=$(basename "$output" .txt)
  name=${name#output-}
  # The status and the answer as the examples' table has them.
  expected=$(awk -F'\t' -v output="output-$name.txt" '$1 == output && $2 == "checker-clics" { print $3 }' \
               "$examples/expected.tsv")
  answer=$examples/answer-$name.txt
  [ -f "$answer" ] || answer=$examples/answer.txt
  for program in run built; do
    mkdir -p "$work/$program-$name/feedback"
    command=$work/validator/run
    [ "$program" = built ] && command=$built
    status=0
    (cd "$work/$program-$name" &&
       "$command" "$examples/input.txt" "$answer" feedback <"$output" >stdout 2>stderr) || status=$?
    if [ "$status" != "$expected" ]; then
      echo "FAIL: $program on $name: exit status $status, expected $expected" >&2
      failures=$((failures + 1))
    fi
  done
  if [ "$expected" != 42 ] && [ ! -s "$work/run-$name/feedback/judgemessage.txt" ]; then
    echo "FAIL: run on $name: no judgemessage.txt" >&2
    failures=$((failures + 1))
  fi
  if ! cmp "$work/run-$name/feedback/judgemessage.txt" "$work/built-$name/feedback/judgemessage.txt" >&2; then
    echo "FAIL: run on $name: judgemessage.txt differs from the CMake-built checker-clics's" >&2
    failures=$((failures + 1))
  fi
  judged=$((judged + 1))
done
[ "$judged" -gt 1 ] || { echo "FAIL: no examples in $examples" >&2; exit 1; }
[ "$failures" = 0 ] || exit 1
echo "the validator directory judged $judged examples as checker-clics does"
