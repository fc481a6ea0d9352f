#!/usr/bin/env bash
# How a script of the kit meets its command line, before it does any work:
#
#   script_answers.sh SOURCE_DIR SCRIPT help
#     SCRIPT --help ends with status 0 and prints its usage, which names
#     SCRIPT, on standard output, and nothing on standard error.
#   script_answers.sh SOURCE_DIR SCRIPT bad ARGUMENT...
#     SCRIPT ARGUMENT... fails at once: nothing on standard output, and one
#     line "NAME: reason" on standard error, which holds $EXPECT if that is set.
#
# With $ABSENT set, the case needs that tool to be missing (status 77, a skip,
# where it is installed).
set -euo pipefail
source_dir=$1 script=$2 mode=$3
shift 3
if [ -n "${ABSENT-}" ] && command -v "$ABSENT" >/dev/null 2>&1; then
  echo "skip: $ABSENT is installed here"
  exit 77
fi
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
if [ "$mode" = help ]; then
  timeout 60 "$source_dir/$script" --help >"$out" 2>"$err" </dev/null || status=$?
  [ "$status" = 0 ] || { echo "FAIL: $script --help: status $status"; cat "$err"; exit 1; }
  [ ! -s "$err" ] || { echo "FAIL: $script --help wrote to standard error:"; cat "$err"; exit 1; }
  grep -qF "$script" "$out" || { echo "FAIL: $script --help does not name $script:"; cat "$out"; exit 1; }
  echo "ok: $script --help"
  exit 0
fi
timeout 60 "$source_dir/$script" "$@" >"$out" 2>"$err" </dev/null || status=$?
name=$(basename "$script")
[ "$status" != 0 ] || { echo "FAIL: $script $*: status 0"; exit 1; }
[ ! -s "$out" ] || { echo "FAIL: $script $*: wrote to standard output:"; head -n 20 "$out"; exit 1; }
[ "$(wc -l <"$err")" = 1 ] || { echo "FAIL: $script $*: not one line on standard error:"; cat "$err"; exit 1; }
line=$(cat "$err")
case "$line" in
  "$name: "* | "${script}: "*) ;;
  *) echo "FAIL: $script $*: the line does not start with '$name: ': $line"; exit 1 ;;
esac
if [ -n "${EXPECT-}" ] && [[ "$line" != *"$EXPECT"* ]]; then
  echo "FAIL: $script $*: the line does not say '$EXPECT': $line"
  exit 1
fi
echo "ok: $script $*: status $status, $line"
