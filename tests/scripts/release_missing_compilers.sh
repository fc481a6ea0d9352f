#!/usr/bin/env bash
# scripts/release on a PATH that holds every command of the machine but the
# cross compilers (aarch64-linux-gnu-*, x86_64-w64-mingw32-*): it must stop
# with status 1 and one line naming them, before dist/ changes.
#
#   release_missing_compilers.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null ||
  { echo "skip: $source_dir is no git work tree with a commit"; exit 77; }
farm=$(mktemp -d)
trap 'rm -rf "$farm"' EXIT
for directory in /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin; do
  [ -d "$directory" ] || continue
  for command in "$directory"/*; do
    name=$(basename "$command")
    case "$name" in aarch64-linux-gnu-* | x86_64-w64-mingw32-*) continue ;; esac
    [ -e "$farm/bin/$name" ] || { mkdir -p "$farm/bin"; ln -s "$command" "$farm/bin/$name"; }
  done
done
before=$(ls -la --full-time "$source_dir/dist" 2>&1 || true)
status=0
PATH=$farm/bin "$source_dir/scripts/release" >"$farm/stdout" 2>"$farm/stderr" </dev/null || status=$?
after=$(ls -la --full-time "$source_dir/dist" 2>&1 || true)
failed=0
[ "$status" = 1 ] || { echo "FAIL: status $status, not 1"; failed=1; }
mapfile -t lines < <(grep '^release: missing' "$farm/stderr")
if [ "${#lines[@]}" != 1 ]; then
  echo "FAIL: not one line naming what is missing"
  failed=1
else
  for compiler in aarch64-linux-gnu-g++ x86_64-w64-mingw32-g++-posix; do
    [[ " ${lines[0]} " == *" $compiler "* ]] || { echo "FAIL: the line does not name $compiler"; failed=1; }
  done
fi
[ "$before" = "$after" ] || { echo "FAIL: dist/ changed"; failed=1; }
ls -d "$source_dir"/.dist-new.* >/dev/null 2>&1 && { echo "FAIL: a .dist-new folder is left"; failed=1; }
if [ "$failed" != 0 ]; then
  echo "standard output:"; cat "$farm/stdout"; echo "standard error:"; cat "$farm/stderr"
  exit 1
fi
echo "ok: ${lines[0]}"
