#!/bin/sh
# The extension check against a fixture with one use of each kind of
# extension on lines 3 to 14, in code, and the same words in comments and
# inside longer names around them: it must name exactly those lines and fail.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
output="$(sh "$here/no_compiler_extensions.sh" "$here" extension_fixture 2>/dev/null)"
status=$?
expected="$(for line in 3 4 5 6 7 8 9 10 11 12 13 14; do
  sed -n "${line}p" "$here/extension_fixture/extensions.h" | sed "s|^|extension_fixture/extensions.h:$line:|"
done)"
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
  echo "the check exited with $status and reported:"
  echo "$output"
  echo "instead of failing with:"
  echo "$expected"
  exit 1
fi
