#!/bin/sh
# The Windows checker over an old result file that the system will neither
# delete nor write, which is what a read-only file is on Windows. Wine run by
# root writes a file marked read-only all the same, so the file is made
# immutable instead, which stops root too. The deletion's refusal must be
# dropped and the create's must end the checker with 5, the old file kept.
# Exit status 77: this machine cannot make a file immutable.
# usage: read_only_result_under_wine.sh LOADER CHECKER  (WINEPREFIX set)
set -u
loader=$1
checker=$2
dir=$(mktemp -d)
result="$dir/\$RESULT\$.TXT"
trap 'chattr -i "$result" 2>/dev/null; rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

printf '1 0 1\r\n' >"$dir/in.txt"
printf '1 0.9\r\n' >"$dir/ans.txt"
printf '1 0.9\r\n' >"$dir/out.txt"
printf 'stale verdict\r\n' >"$result"
if ! chattr +i "$result" 2>/dev/null; then
  echo "cannot make a file immutable here (needs root and a file system that has the flag)"
  exit 77
fi
said=$(cd "$dir" && "$loader" "$checker" in.txt ans.txt out.txt 10)
status=$?
[ "$status" -eq 5 ] || fail "status $status, expected 5"
case "$said" in
  "Runtime error 005 at "*) ;;
  *) fail "standard output: $said" ;;
esac
[ "$(cat "$result")" = "$(printf 'stale verdict\r')" ] || fail "the old result file changed"
echo "refused with 5, the old result file kept"
