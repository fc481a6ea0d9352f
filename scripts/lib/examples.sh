# How each program is called on a shipped example, as its test system calls
# it: the rows of example-calls.tsv beside this file, which the examples test
# reads as well; sourced by scripts/run, scripts/check-release and
# .ci/examples-table, so that all of them hold the programs to
# examples/expected.tsv in the same way.

example_calls=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/example-calls.tsv

# example_answer EXAMPLES OUTPUT: the answer that OUTPUT is judged against:
# answer-NAME.txt beside an output-NAME.txt, or else answer.txt.
example_answer() {
  local own=answer-${2#output-}
  if [ -f "$1/$own" ]; then echo "$own"; else echo answer.txt; fi
}

# example_call PROGRAM: PROGRAM's row of example-calls.tsv, as the words of
# call_files, call_arguments and call_result (arrays, empty for "-") and
# call_input and call_encoding; fails when PROGRAM has no row.
example_call() {
  local program files arguments input result encoding
  while IFS=$'\t' read -r program files arguments input result encoding; do
    case $program in '' | '#'*) continue ;; esac
    [ "$program" = "$1" ] || continue
    call_files=() call_arguments=() call_result=()
    [ "$files" = - ] || read -ra call_files <<<"$files"
    [ "$arguments" = - ] || read -ra call_arguments <<<"$arguments"
    read -ra call_result <<<"$result"
    call_input=$input call_encoding=$encoding
    return 0
  done <"$example_calls"
  return 1
}

# judge_example PROGRAM BIN DIR OUTPUT STDOUT [EMULATOR...]: runs BIN/PROGRAM
# in DIR, which holds input.txt, answer.txt and OUTPUT, as its row of
# example-calls.tsv calls it, with its standard output in the file STDOUT
# and its standard error in STDOUT.err; the exit status is the program's, or
# 125 when PROGRAM has no row.
judge_example() {
  local program=$1 bin=$2 dir=$3 output=$4 stdout=$5 word input=/dev/null
  shift 5
  example_call "$program" || { echo "examples/expected.tsv names $program, which judges no example" >&2; return 125; }
  local arguments=()
  for word in "${call_files[@]}"; do
    case $word in
      */) mkdir -p "$dir/$word" ;;
      *=) : >"$dir/${word%=}" ;;
      *) cp "$dir/$(example_word "${word#*=}" "$output")" "$dir/${word%%=*}" ;;
    esac
  done
  for word in "${call_arguments[@]}"; do arguments+=("$(example_word "$word" "$output")"); done
  [ "$call_input" = - ] || input=$dir/$(example_word "$call_input" "$output")
  (cd "$dir" && exec "$@" "$bin/$program" "${arguments[@]}" <"$input" >"$stdout" 2>"$stdout.err")
}

# example_word WORD OUTPUT: WORD of a row, with OUTPUT standing for the
# output's name.
example_word() {
  if [ "$1" = OUTPUT ]; then echo "$2"; else echo "$1"; fi
}

# example_result PROGRAM DIR STDOUT RESULT: what examples/expected.tsv holds
# as the result of a run, found where PROGRAM's row says, written to RESULT;
# STDOUT and STDOUT.err hold the run's standard streams.
example_result() {
  local program=$1 dir=$2 stdout=$3 result=$4 place last stream
  example_call "$program" || return 125
  last=${call_result[${#call_result[@]} - 1]}
  for place in "${call_result[@]}"; do
    stream=$stdout
    case $place in stderr*) stream=$stdout.err ;; esac
    if [ "$place" = - ]; then
      printf -- - >"$result"
    elif [[ $place =~ ^std(out|err)(-line)?$ ]]; then
      [ -s "$stream" ] || [ "$place" = "$last" ] || continue
      case $place in
        *-line) head -n 1 "$stream" >"$result" ;;
        *) cp "$stream" "$result" ;;
      esac
    elif [ -e "$dir/$place" ]; then
      cp "$dir/$place" "$result"
    elif [ "$place" = "$last" ]; then
      : >"$result"
    else
      continue
    fi
    return 0
  done
}

# expected_result PROGRAM TEXT RESULT: the table's TEXT (\r and \n standing
# for CR and LF) as the bytes that the program writes, in RESULT: in the
# encoding of PROGRAM's row.
expected_result() {
  example_call "$1" || return 125
  if [ "$call_encoding" = cp866 ]; then
    printf '%b' "$2" | iconv -f UTF-8 -t CP866 >"$3"
  else
    printf '%b' "$2" >"$3"
  fi
}

# write_expected_results TABLE FOLDER: for each row of TABLE (the rows of
# examples/expected.tsv), the bytes of its result as its program writes them
# in FOLDER/LINE, LINE being the row's line in TABLE; the examples test
# compares each run with these, so that the table's text is made bytes in one
# place.
write_expected_results() {
  local table=$1 folder=$2 number=0 output program status text
  mkdir -p "$folder"
  while IFS=$'\t' read -r output program status text; do
    number=$((number + 1))
    case $output in '' | '#'*) continue ;; esac
    expected_result "$program" "$text" "$folder/$number" ||
      { echo "$table, line $number: $program has no row in example-calls.tsv" >&2; return 1; }
  done <"$table"
}
