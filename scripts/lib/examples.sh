# How each program is called on a shipped example, as its test system calls
# it; sourced by scripts/run and scripts/check-release, so that both hold the
# programs to examples/expected.tsv in the same way.

# example_answer EXAMPLES OUTPUT: the answer that OUTPUT is judged against:
# answer-NAME.txt beside an output-NAME.txt, or else answer.txt.
example_answer() {
  local own=answer-${2#output-}
  if [ -f "$1/$own" ]; then echo "$own"; else echo answer.txt; fi
}

# judge_example PROGRAM BIN DIR OUTPUT STDOUT [EMULATOR...]: runs BIN/PROGRAM
# in DIR, which holds input.txt, answer.txt and OUTPUT, with its standard
# output in the file STDOUT and its standard error dropped; the exit status
# is the program's. checker-clics gets DIR/feedback as its feedback folder.
judge_example() {
  local program=$1 bin=$2 dir=$3 output=$4 stdout=$5
  shift 5
  case $program in
    checker)
      (cd "$dir" && exec "$@" "$bin/$program" input.txt answer.txt "$output" 10 >"$stdout" 2>/dev/null) ;;
    checker-testlib | checker-ejudge)
      (cd "$dir" && exec "$@" "$bin/$program" input.txt "$output" answer.txt >"$stdout" 2>/dev/null) ;;
    checker-clics)
      mkdir -p "$dir/feedback"
      (cd "$dir" && exec "$@" "$bin/$program" input.txt answer.txt feedback <"$output" >"$stdout" 2>/dev/null) ;;
    checker-cms | checker-hustoj)
      (cd "$dir" && exec "$@" "$bin/$program" input.txt answer.txt "$output" >"$stdout" 2>/dev/null) ;;
    checker-sio2 | checker-dmoj | checker-uoj | checker-hoj)
      (cd "$dir" && exec "$@" "$bin/$program" input.txt "$output" answer.txt >"$stdout" 2>/dev/null) ;;
    checker-boca)
      (cd "$dir" && exec "$@" "$bin/$program" "$output" answer.txt input.txt >"$stdout" 2>/dev/null) ;;
    checker-judgels)
      (cd "$dir" && exec "$@" "$bin/$program" input.txt answer.txt "$output" >"$stdout" 2>/dev/null) ;;
    checker-lemon)
      (cd "$dir" && exec "$@" "$bin/$program" input.txt "$output" answer.txt 10 score.txt message.txt \
                 >"$stdout" 2>/dev/null) ;;
    checker-syzoj)
      cp "$dir/input.txt" "$dir/input" && cp "$dir/answer.txt" "$dir/answer" && cp "$dir/$output" "$dir/user_out" &&
        : >"$dir/code"
      (cd "$dir" && exec "$@" "$bin/$program" >"$stdout" 2>/dev/null) ;;
    *)
      echo "examples/expected.tsv names $program, which judges no example" >&2
      return 125 ;;
  esac
}

# example_result PROGRAM DIR STDOUT RESULT: what examples/expected.tsv holds
# as the result of a run (see its head), written to RESULT: the checker's
# result file, or its standard output when it left none; checker-cms's and
# checker-syzoj's standard output, checker-sio2's and checker-judgels' first
# line of it and checker-lemon's score file, or - when there is none; - for
# the others.
example_result() {
  local program=$1 dir=$2 stdout=$3 result=$4
  case $program in
    checker)
      if [ -e "$dir/\$RESULT\$.TXT" ]; then cp "$dir/\$RESULT\$.TXT" "$result"; else cp "$stdout" "$result"; fi ;;
    checker-cms | checker-syzoj)
      if [ -s "$stdout" ]; then cp "$stdout" "$result"; else printf -- - >"$result"; fi ;;
    checker-sio2 | checker-judgels)
      if [ -s "$stdout" ]; then head -n 1 "$stdout" >"$result"; else printf -- - >"$result"; fi ;;
    checker-lemon)
      cp "$dir/score.txt" "$result" 2>/dev/null || printf -- - >"$result" ;;
    *) printf -- - >"$result" ;;
  esac
}

# expected_result PROGRAM TEXT RESULT: the table's TEXT as the bytes that the
# program writes, in RESULT (the checker's in code page 866).
expected_result() {
  if [ "$1" = checker ]; then
    printf '%b' "$2" | iconv -f UTF-8 -t CP866 >"$3"
  else
    printf '%b' "$2" >"$3"
  fi
}
