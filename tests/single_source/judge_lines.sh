#!/usr/bin/env bash
# tests/single_source/judge_lines.sh SOURCES OUTDIR [TABLE]
# Builds each single source in SOURCES (what scripts/amalgamate writes) with
# each command line of TABLE (judge_lines.txt beside this script when none is
# given), by each of that line's compilers: the file alone, copied into an
# empty folder, with the line as its test system gives it, compiled and
# linked. The programs go to OUTDIR/<line>/<compiler>/<program>, and the
# messages of a build that fails beside them (<program>.messages). Prints a
# table of each line and compiler with the programs that built and those that
# did not, and ends with status 1 if any build failed or a compiler of the
# table is not installed (scripts/install-deps --compilers installs them).
# The builds run side by side, $JOBS at a time (default: the processors).
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/usage.sh"
case "${1-}" in -h | --help) usage; exit 0 ;; esac
[ $# -eq 2 ] || [ $# -eq 3 ] ||
  { echo "judge_lines.sh: takes SOURCES OUTDIR [TABLE] (see tests/single_source/judge_lines.sh --help)" >&2; exit 2; }
sources=$(cd "$1" && pwd)
table=${3:-$(dirname "$0")/judge_lines.txt}
[ -f "$table" ] || { echo "judge_lines.sh: no table $table" >&2; exit 2; }
mkdir -p "$2"
outdir=$(cd "$2" && pwd)
programs=$(cd "$sources" && ls -- *.cpp | sed 's/\.cpp$//')
[ -n "$programs" ] || { echo "judge_lines.sh: no single source in $sources" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build_one LINE COMPILER PROGRAM: one program built by one compiler with one
# line, in a folder that holds its source alone; a build that fails leaves
# its messages in OUTDIR and a mark in the work folder.
build_one() {
  local line=$1 compiler=$2 program=$3 dir word
  local -a words=()
  dir=$work/$line/$compiler/$program
  mkdir -p "$dir"
  cp "$sources/$program.cpp" "$dir/"
  set -f
  for word in $(cat "$work/$line.line"); do
    case $word in
      SRC) word=$program.cpp ;;
      OUT) word=$program ;;
    esac
    words+=("$word")
  done
  set +f
  words[0]=$compiler
  if (cd "$dir" && "${words[@]}") >"$dir/messages" 2>&1 && [ -x "$dir/$program" ]; then
    mv "$dir/$program" "$outdir/$line/$compiler/$program"
  else
    cp "$dir/messages" "$outdir/$line/$compiler/$program.messages"
    : >"$work/$line/$compiler/$program.failed"
  fi
  rm -rf "$dir"
}
export -f build_one
export work sources outdir

# trim TEXT: TEXT without the blanks around it.
trim() { sed 's/^[[:blank:]]*//; s/[[:blank:]]*$//' <<<"$1"; }
lines=() compilers_of=() systems_of=()
while IFS='|' read -r line system compilers command; do
  line=$(trim "$line")
  case $line in '' | '#'*) continue ;; esac
  lines+=("$line")
  systems_of+=("$(trim "$system")")
  compilers_of+=("$(trim "$compilers")")
  echo "$command" >"$work/$line.line"
done <"$table"

missing=()
for i in "${!lines[@]}"; do
  line=${lines[i]}
  rm -rf "${outdir:?}/$line"
  for compiler in ${compilers_of[i]}; do
    mkdir -p "$outdir/$line/$compiler" "$work/$line/$compiler"
    if ! command -v "$compiler" >/dev/null 2>&1; then
      : >"$work/$line/$compiler/.missing"
      missing+=("$compiler")
      continue
    fi
    for program in $programs; do echo "$line $compiler $program"; done
  done
done >"$work/jobs"
xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'build_one "$@"' build_one <"$work/jobs"

passed=0 failed=0
printf '%-14s %-34s %-17s %s\n' line system compiler "programs built"
for i in "${!lines[@]}"; do
  line=${lines[i]}
  for compiler in ${compilers_of[i]}; do
    if [ -e "$work/$line/$compiler/.missing" ]; then
      shown="NOT INSTALLED"
      failed=$((failed + $(echo "$programs" | wc -w)))
    else
      failures=$(cd "$work/$line/$compiler" && ls -- *.failed 2>/dev/null | sed 's/\.failed$//' | paste -sd ' ' || true)
      count=$(echo "$failures" | wc -w)
      total=$(echo "$programs" | wc -w)
      passed=$((passed + total - count))
      failed=$((failed + count))
      shown="$((total - count)) of $total"
      [ -z "$failures" ] || [ "$count" = "$total" ] || shown+=", NOT: $failures"
    fi
    printf '%-14s %-34s %-17s %s\n' "$line" "${systems_of[i]}" "$compiler" "$shown"
  done
done
# The first messages of the first program that failed under each line and
# compiler; all of them are in OUTDIR.
for i in "${!lines[@]}"; do
  line=${lines[i]}
  for compiler in ${compilers_of[i]}; do
    first=$(cd "$outdir/$line/$compiler" && ls -- *.messages 2>/dev/null | head -n 1 || true)
    [ -n "$first" ] || continue
    echo "== $line, $compiler: ${first%.messages}.cpp ($outdir/$line/$compiler/$first):" >&2
    grep -m 5 -E 'error|warning' "$outdir/$line/$compiler/$first" >&2 || head -n 5 "$outdir/$line/$compiler/$first" >&2
  done
done
[ "${#missing[@]}" = 0 ] ||
  echo "judge_lines.sh: not installed: $(printf '%s\n' "${missing[@]}" | sort -u | paste -sd ' ')" \
       "(scripts/install-deps --compilers)" >&2
echo "judge_lines: $passed passed, $failed failed"
[ "$failed" = 0 ]
