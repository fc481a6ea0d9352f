#!/bin/sh
# ran_to_the_end.sh LAST-LINE COMMAND...: runs COMMAND and passes only when
# it exits with status 0 and the last line of its standard output is
# LAST-LINE. A long test is held to its own closing line as well as to its
# status: a process that an emulator's end kills on the way may still exit
# with 0, but it never prints the line that a finished run ends with.
set -u
if [ "$#" -ge 1 ] && [ "$1" = --help ]; then
  echo "usage: ran_to_the_end.sh LAST-LINE COMMAND..."
  exit 0
fi
if [ "$#" -lt 2 ]; then
  echo "usage: ran_to_the_end.sh LAST-LINE COMMAND..." >&2
  exit 2
fi
expected=$1
shift
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" >"$output"
status=$?
cat "$output"
last=$(tr -d '\r' <"$output" | sed -n '$p')
if [ "$status" -ne 0 ]; then
  echo "FAIL: status $status"
  exit 1
fi
if [ "$last" != "$expected" ]; then
  echo "FAIL: the run ended with \"$last\", not \"$expected\": it did not run to its end"
  exit 1
fi
