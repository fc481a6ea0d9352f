#!/bin/sh
# The keyboard interrupt of the Windows programs under Wine, which hands a
# SIGINT of its process to the program as Ctrl+C: the generator blocked on a
# slow reader, the checker blocked on a standard input that never delivers.
# Both must end with status 255, no run-time error line, and standard
# output's bytes written out.
# usage: interrupt_under_wine.sh LOADER GENERATOR CHECKER  (WINEPREFIX set)
set -u
loader=$1
generator=$2
checker=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

"$loader" "$generator" >"$dir/full" || fail "generator: status $? on a plain run"
mkfifo "$dir/out"
"$loader" "$generator" >"$dir/out" &
pid=$!
exec 3<"$dir/out"
# Take a little, so that the generator waits on a full pipe.
dd bs=4096 count=5 iflag=fullblock <&3 >"$dir/first" 2>/dev/null
sleep 0.3
kill -INT "$pid"
cat <&3 >"$dir/rest"
exec 3<&-
wait "$pid"
status=$?
[ "$status" -eq 255 ] || fail "generator: status $status after the interrupt, expected 255"
cat "$dir/first" "$dir/rest" >"$dir/got"
size=$(wc -c <"$dir/got")
[ "$size" -lt "$(wc -c <"$dir/full")" ] || fail "generator: the whole test arrived before the interrupt"
cmp -s -n "$size" "$dir/got" "$dir/full" || fail "generator: what arrived is not a prefix of the test"
if grep -q "Runtime error" "$dir/got"; then fail "generator: a run-time error line after the interrupt"; fi

# Without arguments the checker reads its input file from standard input.
mkdir "$dir/work"
printf 'stale\r\n' >"$dir/work/\$RESULT\$.TXT"
mkfifo "$dir/in"
(cd "$dir/work" && exec "$loader" "$checker") <"$dir/in" >"$dir/said" &
pid=$!
exec 4>"$dir/in"
# The start-up deletes the old result file before it reads anything.
tries=0
while [ -e "$dir/work/\$RESULT\$.TXT" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 300 ] || fail "checker: the old result file is still there after 30 s"
  sleep 0.1
done
sleep 0.3
kill -INT "$pid"
wait "$pid"
status=$?
exec 4>&-
[ "$status" -eq 255 ] || fail "checker: status $status after the interrupt, expected 255"
[ ! -s "$dir/said" ] || fail "checker: wrote $(wc -c <"$dir/said") bytes to standard output"
[ ! -e "$dir/work/\$RESULT\$.TXT" ] || fail "checker: a result file after the interrupt"
echo "the generator and the checker ended with 255 on the interrupt"
