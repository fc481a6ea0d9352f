#!/bin/sh
# The programs as a judge meets them with names in any script and deep
# folders: a Cyrillic and a CJK name for each file role, a score beyond
# ASCII, a name with a backslash in a message, and names past 300
# characters, absolute and relative. The expected bytes are those of the
# Linux programs, and the same script runs the Windows programs under Wine,
# once under each code page of CODE_PAGES: a name means the same file and
# shows as the same text whatever the machine's code page.
#
# usage: names_and_long_paths.sh CHECKER TESTLIB CMS EJUDGE CLICS SIO2 HUSTOJ LEMON
#   LOADER      the words that run a program (Wine's loader, an emulator), or
#               empty
#   CODE_PAGES  for Windows programs: "locale:code-page ..." to run under,
#   CODE_PAGE   and the program that prints the code page the locale gives
#   KIT_PROGRAM_DIR  where set, the programs of these names there instead
set -u
checker=$1 testlib=$2 cms=$3 ejudge=$4 clics=$5 sio2=$6 hustoj=$7 lemon=$8
if [ -n "${KIT_PROGRAM_DIR:-}" ]; then
  for role in checker testlib cms ejudge clics sio2 hustoj lemon; do
    eval "$role=\$KIT_PROGRAM_DIR/\$(basename \"\$$role\")"
  done
fi
loader=${LOADER:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() {
  echo "FAIL ($where): $*"
  failures=$((failures + 1))
}

# The folder `$1` as the programs name it: as it is on Linux, with its drive
# and backslashes under Wine, which shows the file system's root as Z:.
windows=${CODE_PAGES:+yes}
native() {
  if [ -n "$windows" ]; then
    printf 'Z:%s' "$1" | tr / '\\'
  else
    printf '%s' "$1"
  fi
}
sep=/
[ -n "$windows" ] && sep='\'

# run PROGRAM ARGUMENTS...: in $work, with the output on standard input for
# checker-clics; $status, and $work/said and $work/err hold the streams.
run() {
  program=$1
  shift
  (cd "$work" && exec $loader "$program" "$@") <"$work/stdin" >"$work/said" 2>"$work/err"
  status=$?
}
# Line ends, for the texts that the programs are expected to write.
nl='
'
crlf=$(printf '\r.')
crlf=${crlf%.}$nl

# expect STATUS STDOUT STDERR: the status and the streams' exact bytes.
expect() {
  [ "$status" -eq "$1" ] || fail "status $status, expected $1"
  same "$work/said" "$2"
  same "$work/err" "$3"
}
# same FILE TEXT: FILE holds exactly the bytes of TEXT.
same() {
  if [ ! -f "$1" ]; then
    fail "no file $1"
    return
  fi
  printf '%s' "$2" >"$work/expected"
  cmp -s "$1" "$work/expected" || fail "$1 holds $(od -c "$1" | head -4)"
}

ok="all 2 hours, every load within 0.00100001 of the jury's"
team="every load within 0.00100001 of the jury's"

# judge IN ANS OUT REPORT FEEDBACK SCORE MISSING: every program, with the
# files named so relative to $work, the feedback folder made, and MISSING a
# name of no file, which the judge's message shows.
judge() {
  in=$1 ans=$2 out=$3 report=$4 feedback=$5 score=$6 missing=$7
  printf '1 0 2\r\n' >"$work/$in"
  printf '1 0.5\r\n2 0.25\r\n' >"$work/$ans"
  cp "$work/$ans" "$work/$out"
  mkdir -p "$work/$feedback"
  cp "$work/$out" "$work/stdin"
  # The old verdict's file is gone at start-up, also when the checker fails.
  printf 'stale\r\n' >"$work/\$RESULT\$.TXT"
  run "$checker" "$in" "$missing" "$out" "$score"
  expect 2 "Runtime error 002 at 0012:0021.$crlf" ""
  [ ! -e "$work/\$RESULT\$.TXT" ] || fail "an old result file left"
  run "$checker" "$in" "$ans" "$out" "$score"
  expect 0 "" ""
  same "$work/\$RESULT\$.TXT" "$score$crlf$crlf"

  run "$testlib" "$in" "$out" "$ans" "$report"
  expect 0 "" "ok $ok$nl"
  same "$work/$report" "ok $ok$nl"
  run "$testlib" "$in" "$out" "$missing"
  expect 3 "" "FAIL the answer file \`$missing\`: no such file (code 2)$nl"

  run "$cms" "$in" "$ans" "$out"
  expect 0 "1.0$nl" "translate:success${nl}ADMIN_MESSAGE: accepted: $ok$nl"
  run "$cms" "$in" "$missing" "$out"
  expect 1 "" "judge failure: the answer file \`$missing\`: no such file (code 2)$nl"

  run "$ejudge" "$in" "$out" "$ans"
  expect 0 "" "accepted: $ok$nl"
  run "$ejudge" "$in" "$out" "$missing"
  expect 6 "" "judge failure: the answer file \`$missing\`: no such file (code 2)$nl"

  run "$clics" "$in" "$ans" "$feedback"
  expect 42 "" ""
  same "$work/$feedback/judgemessage.txt" "accepted: $ok$nl"
  same "$work/$feedback/teammessage.txt" "accepted: $team$nl"
  run "$clics" "$in" "$missing" "$feedback"
  expect 1 "" "judge failure: the answer file \`$missing\`: no such file (code 2)$nl"
  same "$work/$feedback/judgemessage.txt" "judge failure: the answer file \`$missing\`: no such file (code 2)$nl"

  run "$sio2" "$in" "$out" "$ans"
  expect 0 "OK${nl}accepted: $team${nl}100$nl" ""
  run "$sio2" "$in" "$out" "$missing"
  expect 2 "" "judge failure: the answer file \`$missing\`: no such file (code 2)$nl"

  run "$hustoj" "$in" "$ans" "$out"
  expect 0 "accepted: $team$nl" "accepted: $team$nl"
  run "$hustoj" "$in" "$missing" "$out"
  jury="jury error, not the submission's (HUSTOJ shows it as a wrong answer, having no status for it): "
  expect 1 "${jury}the answer file \`$missing\`: no such file (code 2)$nl" \
    "${jury}the answer file \`$missing\`: no such file (code 2)$nl"

  # The report's name serves as the score file's, the output's with a
  # suffix as the message file's.
  run "$lemon" "$in" "$out" "$ans" 10 "$report" "$out.message"
  expect 0 "" "accepted: $ok$nl"
  same "$work/$report" "10$nl"
  same "$work/$out.message" "accepted: $team$nl"
  run "$lemon" "$in" "$out" "$missing" 10 "$report" "$out.message"
  expect 1 "" "judge failure: the answer file \`$missing\`: no such file (code 2)$nl"
  same "$work/$report" "0$nl"
}

# The names in each script, and a deep folder past MAX_PATH.
all_runs() {
  work="$dir/work"
  rm -rf "$work"
  mkdir "$work"
  where="Cyrillic names$1"
  judge вход.txt ответ.txt выход.txt отчёт.txt отзыв Оценка:10 '.\нет.txt'
  where="CJK names$1"
  judge 入力.txt 答え.txt 出力.txt 報告.txt 反馈 得点:10 '.\无.txt'

  # 5 folders of 60 characters below the scratch folder: each name is past
  # 300 characters, given absolute as a judge gives it, and relative.
  segment=dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd
  deep=$segment/$segment/$segment/$segment/$segment
  mkdir -p "$work/$deep"
  where="absolute names past 300 characters$1"
  long=$(native "$work/$deep")
  [ "${#long}" -gt 300 ] || fail "the long folder has only ${#long} characters"
  judge "$deep/in.txt" "$deep/ans.txt" "$deep/out.txt" "$deep/report.txt" "$deep/feedback" 10 "$deep/missing.txt"
  l=$long$sep
  # The files that judge() made, named absolute now.
  run "$checker" "${l}in.txt" "${l}ans.txt" "${l}out.txt" 10
  expect 0 "" ""
  same "$work/\$RESULT\$.TXT" "10$crlf$crlf"
  rm -f "$work/$deep/report.txt" "$work/$deep/feedback/judgemessage.txt"
  run "$testlib" "${l}in.txt" "${l}out.txt" "${l}ans.txt" "${l}report.txt"
  expect 0 "" "ok $ok$nl"
  same "$work/$deep/report.txt" "ok $ok$nl"
  run "$testlib" "${l}in.txt" "${l}out.txt" "${l}missing.txt"
  expect 3 "" "FAIL the answer file \`${l}missing.txt\`: no such file (code 2)$nl"
  run "$cms" "${l}in.txt" "${l}ans.txt" "${l}out.txt"
  expect 0 "1.0$nl" "translate:success${nl}ADMIN_MESSAGE: accepted: $ok$nl"
  run "$ejudge" "${l}in.txt" "${l}out.txt" "${l}ans.txt"
  expect 0 "" "accepted: $ok$nl"
  run "$clics" "${l}in.txt" "${l}ans.txt" "${l}feedback"
  expect 42 "" ""
  same "$work/$deep/feedback/judgemessage.txt" "accepted: $ok$nl"
  run "$sio2" "${l}in.txt" "${l}out.txt" "${l}ans.txt"
  expect 0 "OK${nl}accepted: $team${nl}100$nl" ""
  run "$hustoj" "${l}in.txt" "${l}ans.txt" "${l}out.txt"
  expect 0 "accepted: $team$nl" "accepted: $team$nl"
  rm -f "$work/$deep/report.txt"
  run "$lemon" "${l}in.txt" "${l}out.txt" "${l}ans.txt" 10 "${l}report.txt" "${l}feedback${sep}message.txt"
  expect 0 "" "accepted: $ok$nl"
  same "$work/$deep/report.txt" "10$nl"
}

if [ -z "$windows" ]; then
  all_runs ""
else
  for pair in $CODE_PAGES; do
    locale=${pair%%:*}
    page=${pair#*:}
    export LANG="$locale" LC_ALL="$locale"
    where="code page of $locale"
    given=$($loader "$CODE_PAGE" | tr -d '\r')
    if [ "$given" != "$page" ]; then
      fail "the code page is $given, not $page (is the locale $locale generated? scripts/install-deps --windows does it)"
      continue
    fi
    all_runs " under code page $page"
  done
fi
[ "$failures" -eq 0 ] || exit 1
echo "names in any script and past 300 characters: the same as on Linux"
