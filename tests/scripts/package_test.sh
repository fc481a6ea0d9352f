#!/usr/bin/env bash
# package_test.sh SOURCE_DIR PROGRAM_DIR WORK
# Runs scripts/package with the programs in PROGRAM_DIR (static builds of
# those it copies, where PROGRAM_DIR's are not) and holds each layout to what
# its system's loader reads (names, exec bits, the pairing of tests and
# answers), then judges every test of each package through the packaged
# checker as that system calls it; and refuses a broken answer before
# anything is written. package_test.py holds the files' keys and types.
set -euo pipefail
source_dir=$1 programs=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
programs=$("$(dirname "$0")/static_programs.sh" "$source_dir" "$programs" "$work/static")
cd "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# An answer for the generated test: the kit cannot make the real one, and any
# answer of the right shape serves, since the checkers compare against it.
for hour in $(seq 1 999); do printf '%d 0.%06d\n' "$hour" "$hour"; done >answer.txt
sed '500s/ .*/ 0.9/' answer.txt >wrong-output.txt
package() {
  "$source_dir/scripts/package" --programs "$programs" "$@"
}

# --- Refusals: one line naming the file and its line; the folder as it was.
mkdir kept && echo mine >kept/own.txt
sed '3s/^3 /4 /' answer.txt >misnumbered.txt
head -n 998 answer.txt >short.txt
sed '7s/$/ 1/' answer.txt >three-values.txt
for broken in misnumbered.txt:'line 3' short.txt:'line 999' three-values.txt:'line 7' missing.txt:'no file'; do
  file=${broken%%:*} says=${broken#*:}
  status=0
  package --answer "$file" kept >stdout 2>stderr || status=$?
  [ "$status" = 1 ] || fail "a broken answer $file: status $status"
  [ "$(wc -l <stderr)" = 1 ] || fail "a broken answer $file: not one line: $(cat stderr)"
  grep -q "^package: .*$file.*$says" stderr || fail "a broken answer $file: the line does not say '$says': $(cat stderr)"
  [ "$(ls -A kept)" = own.txt ] && [ "$(cat kept/own.txt)" = mine ] || fail "a broken answer $file touched the folder"
done

# --- Without a sample, a statement or a solution: one line for the sample,
# and one for each system that needs a part; the generated test alone.
package --answer answer.txt --name testprob out >stdout 2>stderr || fail "package: status $?: $(cat stderr)"
for needs in 'no sample is shipped' 'kattis-2023-07/testprob needs a statement' \
             'kattis-legacy/testprob needs a statement' 'domjudge/testprob.zip has no statement' \
             'cms/testprob has no statement' 'sio2/testprob has no statement' 'boca/testprob.zip has no statement'; do
  grep -q "^package: $needs" stderr || fail "no line saying: $needs"
done
[ "$(wc -l <stderr)" = 7 ] || fail "more than one line for each system: $(cat stderr)"
[ "$(ls out | tr '\n' ' ')" = "boca cms dmoj domjudge ejudge hoj hustoj hydro judgels kattis-2023-07 kattis-legacy lemon pc2 polygon sio2 testlib uoj " ] ||
  fail "out/ holds $(ls out | tr '\n' ' ')"
[ "$(ls out/kattis-legacy/testprob/data/secret)" = "$(printf '1.ans\n1.in')" ] && [ ! -e out/kattis-legacy/testprob/data/sample ] ||
  fail "without a sample, the package holds more than the generated test"
# No file of a package is one of the kit's examples.
! grep -qxF -f <(cd "$source_dir/examples" && sha256sum -- * | cut -d' ' -f1) \
    <(find out -type f ! -name '*.zip' -exec sha256sum {} + | cut -d' ' -f1) ||
  fail "an example of the kit went into a package"

# --- With two samples (the examples, any accepted pair serves here), the
# statement and the solution: the runs below judge every test.
samples=(--sample "$source_dir/examples/input.txt" "$source_dir/examples/answer.txt"
         --sample "$source_dir/examples/input.txt" "$source_dir/examples/answer.txt")
printf '\\problemname{Hourly load}\n' >problem.en.tex
printf 'int main() {}\n' >solution.cpp
rm -rf out
package --answer answer.txt "${samples[@]}" --statement problem.en.tex --solution solution.cpp --name testprob out \
  >stdout 2>stderr || fail "package with samples: status $?: $(cat stderr)"
! grep -q kattis stderr || fail "a note for Kattis with both parts given: $(cat stderr)"

# pairs DIR IN ANS: every DIR/*IN has its DIR/*ANS and back; prints the stems.
pairs() {
  local dir=$1 in=$2 ans=$3 file stem
  for file in "$dir"/*"$in"; do
    stem=${file%"$in"}
    [ -f "$stem$ans" ] || fail "$file has no ${stem##*/}$ans"
    echo "$stem"
  done
  for file in "$dir"/*"$ans"; do
    [ -f "${file%"$ans"}$in" ] || fail "$file has no test"
  done
}
"$programs/generator" >generated.txt
# mode FILE: its permission bits, as octal.
mode() { stat -c %a "$1"; }

# --- Kattis, both layouts.
new=out/kattis-2023-07/testprob legacy=out/kattis-legacy/testprob
grep -qx 'problem_format_version: 2023-07-draft' "$new/problem.yaml" || fail "newer problem.yaml: no 2023-07-draft"
grep -qx 'validation: custom' "$legacy/problem.yaml" || fail "legacy problem.yaml: no validation: custom"
grep -qE '^uuid: [0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' "$legacy/problem.yaml" ||
  fail "legacy problem.yaml: no uuid"
for folder in "$new/output_validator" "$legacy/output_validators/testprob" "$new/input_validators/input-validator" \
              "$legacy/input_validators/input-validator"; do
  [ "$(mode "$folder/build")" = 755 ] || fail "$folder/build is not executable"
  [ -n "$(ls "$folder"/*.cpp)" ] || fail "$folder has no source"
done
[ ! -e "$new/output_validators" ] && [ ! -e "$legacy/output_validator" ] || fail "a validator folder of the other layout"
for package_dir in "$new" "$legacy"; do
  [ "$(pairs "$package_dir/data/sample" .in .ans | wc -l)" = 2 ] || fail "$package_dir: not two samples"
  [ "$(pairs "$package_dir/data/secret" .in .ans | wc -l)" = 1 ] || fail "$package_dir: not one secret test"
  cmp -s generated.txt "$package_dir/data/secret/3.in" || fail "$package_dir: the secret test is not the generator's"
  cmp -s answer.txt "$package_dir/data/secret/3.ans" || fail "$package_dir: the secret answer is not the one given"
  [ "$(ls "$package_dir/data")" = "$(printf 'sample\nsecret')" ] || fail "$package_dir: data groups $(ls "$package_dir/data")"
done
cmp -s "$new/output_validator/checker-clics.cpp" "$legacy/output_validators/testprob/checker-clics.cpp" ||
  fail "the two layouts' validators differ"

# The validator folders as the Kattis tools run them: only build executable,
# build, then run on each test; the input validator on each input.
validators=$work/validators
mkdir -p "$validators"
for kind in output:"$new/output_validator" input:"$new/input_validators/input-validator"; do
  cp -R "${kind#*:}" "$validators/${kind%%:*}"
  find "$validators/${kind%%:*}" -type f ! -name build -exec chmod a-x {} +
  (cd "$validators/${kind%%:*}" && ./build >/dev/null 2>&1) || fail "the ${kind%%:*} validator's build failed"
done
mkdir -p feedback
for stem in $(pairs "$new/data/sample" .in .ans) $(pairs "$new/data/secret" .in .ans); do
  status=0
  "$validators/output/run" "$stem.in" "$stem.ans" feedback <"$stem.ans" || status=$?
  [ "$status" = 42 ] || fail "Kattis: $stem judged against itself: $status"
  status=0
  "$validators/input/run" <"$stem.in" 2>/dev/null || status=$?
  [ "$status" = 42 ] || fail "Kattis: the input validator on $stem.in: $status"
done
status=0
"$validators/output/run" "$new/data/secret/3.in" "$new/data/secret/3.ans" feedback <wrong-output.txt || status=$?
[ "$status" = 43 ] || fail "Kattis: a wrong output: $status"
grep -q 'hour 500' feedback/judgemessage.txt || fail "Kattis: judgemessage.txt: $(cat feedback/judgemessage.txt)"
status=0
printf '1 0\n' | "$validators/input/run" 2>/dev/null || status=$?
[ "$status" = 43 ] || fail "Kattis: the input validator on a short input: $status"

# --- DOMjudge: the legacy package at the zip's root with its .timelimit; the
# exec bit on build alone.
mkdir domjudge && (cd domjudge && unzip -q ../out/domjudge/testprob.zip)
diff -r -x .timelimit "$legacy" domjudge >/dev/null || fail "domjudge/testprob.zip is not the legacy package"
while read -r permissions name; do
  case $name in
    */build) [ "$permissions" = -rwxr-xr-x ] || fail "domjudge zip: $name is $permissions" ;;
    *) [ "$permissions" = -rw-r--r-- ] || fail "domjudge zip: $name is $permissions" ;;
  esac
done < <(unzip -Z out/domjudge/testprob.zip | awk '$1 ~ /^-/ { print $1, $NF }')

# --- CMS: task.yaml's tests are the folder's, the comparator as CMS calls it.
cms=out/cms/testprob
n_input=$(sed -n 's/^n_input: \([0-9]*\)$/\1/p' "$cms/task.yaml")
grep -qx 'name: testprob' "$cms/task.yaml" || fail "cms: task.yaml names no testprob"
[ "$(ls "$cms/input" | wc -l)" = "$n_input" ] && [ "$(ls "$cms/output" | wc -l)" = "$n_input" ] ||
  fail "cms: n_input $n_input against $(ls "$cms/input" | wc -l) inputs"
[ "$(mode "$cms/check/checker")" = 755 ] || fail "cms: check/checker is not executable"
for k in $(seq 0 $((n_input - 1))); do
  score=$("$cms/check/checker" "$cms/input/input$k.txt" "$cms/output/output$k.txt" "$cms/output/output$k.txt" \
            2>/dev/null) || fail "cms: test $k: status $?"
  [ "$score" = 1.0 ] || fail "cms: test $k: score $score"
done
cmp -s generated.txt "$cms/input/input$((n_input - 1)).txt" || fail "cms: the last test is not the generator's"

# --- ejudge: the tests as test_sfx and corr_sfx pair them, the checker as check_cmd names it.
ejudge=out/ejudge/testprob
for key in 'use_corr = 1' 'test_dir = "tests"' 'test_sfx = ".dat"' 'corr_dir = "tests"' 'corr_sfx = ".ans"' \
           'check_cmd = "checker-ejudge"' 'short_name = "testprob"'; do
  grep -qxF "$key" "$ejudge/serve.cfg.problem" || fail "ejudge: serve.cfg.problem lacks $key"
done
[ "$(mode "$ejudge/checker-ejudge")" = 755 ] || fail "ejudge: checker-ejudge is not executable"
for stem in $(pairs "$ejudge/tests" .dat .ans); do
  "$ejudge/checker-ejudge" "$stem.dat" "$stem.ans" "$stem.ans" 2>/dev/null || fail "ejudge: ${stem##*/}: status $?"
done
status=0
"$ejudge/checker-ejudge" "$ejudge/tests/003.dat" wrong-output.txt "$ejudge/tests/003.ans" 2>/dev/null || status=$?
[ "$status" = 5 ] || fail "ejudge: a wrong output: $status"

# --- testlib: check.cpp built as those systems build it, then the tests.
testlib=out/testlib/testprob
g++ -std=c++14 -O2 -o check "$testlib/check.cpp" || fail "testlib: check.cpp does not compile"
for test in "$testlib"/tests/[0-9][0-9]; do
  [ -f "$test.a" ] || fail "testlib: $test has no $test.a"
  ./check "$test" "$test.a" "$test.a" 2>/dev/null || fail "testlib: ${test##*/}: status $?"
done
status=0
./check "$testlib/tests/03" wrong-output.txt "$testlib/tests/03.a" 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "testlib: a wrong output: $status"

# --- SIO2: in/ and out/ paired by name, the checker built from prog/ and
# run as ./chk in out hint; line 1 of standard output is the verdict. The
# zip holds the folder at its top. The checker is built as oioioi's bundled
# makefile builds it, with no makefile.in of the package's own.
sio2=out/sio2/testprob
mkdir sio2-zip && (cd sio2-zip && unzip -q ../out/sio2/testprob.zip)
diff -r "$sio2" sio2-zip/testprob >/dev/null || fail "sio2/testprob.zip does not hold sio2/testprob/ at its top"
g++ -Wall -lm -O3 -static -std=c++17 -Wno-unused-result -o chk "$sio2/prog/testprobchk.cpp" || fail "sio2: prog/testprobchk.cpp does not compile"
for test in "$sio2"/in/testprob*.in; do
  stem=$(basename "$test" .in)
  [ -f "$sio2/out/$stem.out" ] || fail "sio2: $stem.in has no out/$stem.out"
  # Read whole: a reader that leaves after the first line would make the
  # checker's later lines fail, a judge failure of its own.
  said=$(./chk "$test" "$sio2/out/$stem.out" "$sio2/out/$stem.out" 2>/dev/null) || fail "sio2: $stem: status $?"
  [ "${said%%$'\n'*}" = OK ] || fail "sio2: $stem: $said"
done
said=$(./chk "$sio2/in/testprob1a.in" wrong-output.txt "$sio2/out/testprob1a.out" 2>/dev/null) ||
  fail "sio2: a wrong output: status $?"
[ "${said%%$'\n'*}" = WRONG ] || fail "sio2: a wrong output: $said"

# --- HUSTOJ: spj <input> <answer> <output>, the exit status alone; spj.cc
# built as an HTTP-mode host builds it, in the compiler's default mode.
hustoj=out/hustoj/testprob
[ "$(mode "$hustoj/spj")" = 755 ] || fail "hustoj: spj is not executable"
g++ -o spj-built "$hustoj/spj.cc" || fail "hustoj: spj.cc does not compile"
for spj in "$hustoj/spj" ./spj-built; do
  for stem in $(pairs "$hustoj" .in .out); do
    "$spj" "$stem.in" "$stem.out" "$stem.out" >/dev/null 2>&1 || fail "hustoj: $spj ${stem##*/}: status $?"
  done
  ! "$spj" "$hustoj/3.in" "$hustoj/3.out" wrong-output.txt >/dev/null 2>&1 || fail "hustoj: $spj: a wrong output passes"
done

# --- Lemon: checker <input> <output> <answer> <full score> <score file> <message file>.
lemon=out/lemon/testprob
for stem in $(pairs "$lemon" .in .ans); do
  "$lemon/checker-lemon" "$stem.in" "$stem.ans" "$stem.ans" 10 score message 2>/dev/null ||
    fail "lemon: ${stem##*/}: status $?"
  [ "$(cat score)" = 10 ] || fail "lemon: ${stem##*/}: score $(cat score)"
done
"$lemon/checker-lemon" "$lemon/3.in" wrong-output.txt "$lemon/3.ans" 10 score message 2>/dev/null
[ "$(cat score)" = 0 ] || fail "lemon: a wrong output scores $(cat score)"

# --- Hydro's syzoj mode: config.yaml names the checker, which runs with no
# arguments beside input, user_out, answer and code; standard output the
# score. The zip holds the folder's files at its root. Hydro builds the
# checker as C++14, with its own command line.
syzoj=out/hydro/testprob
mkdir hydro-zip && (cd hydro-zip && unzip -q ../out/hydro/testprob.zip)
diff -r "$syzoj" hydro-zip >/dev/null || fail "hydro/testprob.zip does not hold hydro/testprob/'s files at its root"
cp "$syzoj/checker.cpp" syzoj-checker.cc
g++ -Wall -std=c++14 -o syzoj-checker syzoj-checker.cc -lm || fail "syzoj: checker.cpp does not compile"
for stem in $(pairs "$syzoj" .in .out); do
  for output in "$stem.out" wrong-output.txt; do
    rm -rf run && mkdir run && cp "$stem.in" run/input && cp "$stem.out" run/answer && cp "$output" run/user_out &&
      : >run/code
    score=$(cd run && ../syzoj-checker 2>/dev/null) || fail "syzoj: ${stem##*/}: status $?"
    case $output in
      wrong-output.txt) [ "$score" = 0 ] || fail "syzoj: a wrong output scores $score" ;;
      *) [ "$score" = 100 ] || fail "syzoj: ${stem##*/}: score $score" ;;
    esac
  done
done

# judge_build SYSTEM SOURCE PROGRAM: builds SOURCE with SYSTEM's own line
# from the single sources' table of judges' command lines, with the first of
# its compilers that is installed (plain g++ if none is).
judge_build() {
  local system=$1 source=$2 program=$3 line compiler candidate
  line=$(grep "^$system " "$source_dir/tests/single_source/judge_lines.txt") || {
    fail "no command line of $system in judge_lines.txt"
    return 1
  }
  compiler=g++
  for candidate in $(echo "$line" | cut -d'|' -f3); do
    if command -v "$candidate" >/dev/null; then compiler=$candidate && break; fi
  done
  [ "$compiler" != g++ ] || echo "note: $system's compilers ($(echo "$line" | cut -d'|' -f3)) are not installed; g++ builds its checker" >&2
  line=$(echo "$line" | cut -d'|' -f4- | sed 's/^ *[^ ]* //')
  line=${line//SRC/$source}
  # shellcheck disable=SC2086
  $compiler ${line//OUT/$program}
}

# --- DMOJ: checker.cpp built as CPP20, called as a bridged checker of the
# default type, <input> <output> <answer>: 0 accepted, 1 wrong; the site
# keeps 50 characters of standard output.
dmoj=out/dmoj/testprob
judge_build dmoj "$dmoj/checker.cpp" dmoj-checker || fail "dmoj: checker.cpp does not compile"
for stem in $(pairs "$dmoj" .in .out); do
  ./dmoj-checker "$stem.in" "$stem.out" "$stem.out" >/dev/null 2>&1 || fail "dmoj: ${stem##*/}: status $?"
done
status=0
./dmoj-checker "$dmoj/3.in" wrong-output.txt "$dmoj/3.out" >feedback.txt 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "dmoj: a wrong output: status $status"
head -c 50 feedback.txt | grep -q 500 || fail "dmoj: the shown feedback names no hour 500: $(cat feedback.txt)"

# --- UOJ: chk.cpp built as at data sync; the first word of standard error
# decides, ok or points 0, and 100 characters are shown.
uoj=out/uoj/testprob
judge_build uoj "$uoj/chk.cpp" uoj-chk || fail "uoj: chk.cpp does not compile"
for input in "$uoj"/input*.txt "$uoj"/ex_input*.txt; do
  name=${input##*/}
  answer=$uoj/${name/input/output}
  [ -f "$answer" ] || fail "uoj: $name has no ${answer##*/}"
  ./uoj-chk "$input" "$answer" "$answer" >/dev/null 2>said.txt || true
  head -n 1 said.txt | grep -q '^ok\( \|$\)' || fail "uoj: $name: $(cat said.txt)"
done
./uoj-chk "$uoj/input1.txt" wrong-output.txt "$uoj/output1.txt" >/dev/null 2>said.txt || true
grep -q '^points 0\( \|$\)' said.txt || fail "uoj: a wrong output scores more than 0: $(cat said.txt)"
head -c 100 said.txt | grep -q 500 || fail "uoj: the shown message names no hour 500: $(cat said.txt)"

# --- BOCA: the zip unpacked; every compare/<ext> the static checker, called
# compare <team output> <jury output> <input>: 4 accepted, 6 wrong, the last
# line of its output, at most 200 characters, the judges' text. A C++ and a
# Python submission through compile/, run/ and compare/ with limits/' limits.
mkdir boca && (cd boca && unzip -q ../out/boca/testprob.zip)
for ext in c cc cpp java kt py2 py3; do
  cmp -s boca/compare/cpp "boca/compare/$ext" || fail "boca: compare/$ext is not the checker"
  LC_ALL=C readelf -l "boca/compare/$ext" 2>/dev/null | grep -q 'Requesting program interpreter' &&
    fail "boca: compare/$ext is not statically linked"
  [ "$(boca/limits/$ext | tr '\n' ' ')" = "1 1 256 1024 " ] || fail "boca: limits/$ext says $(boca/limits/$ext)"
done
grep -qx basename=testprob boca/description/problem.info || fail "boca: problem.info: $(cat boca/description/problem.info)"
for file in boca/input/*; do
  name=${file##*/}
  [ -f "boca/output/$name" ] || fail "boca: input/$name has no output/$name"
  status=0
  boca/compare/cpp "boca/output/$name" "boca/output/$name" "$file" >compared.txt 2>&1 || status=$?
  [ "$status" = 4 ] || fail "boca: $name judged against itself: $status"
done
status=0
boca/compare/cpp wrong-output.txt boca/output/testprob_03 boca/input/testprob_03 >compared.txt 2>&1 || status=$?
[ "$status" = 6 ] || fail "boca: a wrong output: $status"
tail -n 1 compared.txt | grep -q 500 || fail "boca: the last line names no hour 500: $(cat compared.txt)"
[ "$(tail -n 1 compared.txt | wc -c)" -le 201 ] || fail "boca: the last line is longer than 200 characters"
# Submissions that print the jury's answer once they have read a whole
# input, and fail on an empty one: run/ must feed them the test. One for
# each language whose compiler this machine has.
printf '#include <stdio.h>\nint main(void) { long n = 0; int c; FILE *f;\n while (getchar() != EOF) n++;\n if (n == 0) return 3;\n f = fopen("%s", "rb");\n while ((c = getc(f)) != EOF) putchar(c);\n return 0; }\n' \
  "$work/answer.txt" >echo-answer.c
cp echo-answer.c echo-answer.cc && cp echo-answer.c echo-answer.cpp
printf 'import sys\nif not sys.stdin.read():\n    sys.exit(3)\nsys.stdout.write(open("%s").read())\n' "$work/answer.txt" >echo_answer.py
cp echo_answer.py echo_answer2.py
printf 'import java.nio.file.*;\npublic class EchoAnswer {\n  public static void main(String[] a) throws Exception {\n    if (System.in.readAllBytes().length == 0) System.exit(3);\n    System.out.write(Files.readAllBytes(Paths.get("%s")));\n    System.out.flush();\n  }\n}\n' \
  "$work/answer.txt" >EchoAnswer.java
printf 'fun main() {\n  if (System.`in`.readBytes().isEmpty()) kotlin.system.exitProcess(3)\n  System.out.write(java.io.File("%s").readBytes())\n  System.out.flush()\n}\n' \
  "$work/answer.txt" >echo-answer.kt
for submission in c:echo-answer.c:gcc cc:echo-answer.cc:g++ cpp:echo-answer.cpp:g++ java:EchoAnswer.java:javac \
                  kt:echo-answer.kt:kotlinc py2:echo_answer2.py:python2 py3:echo_answer.py:python3; do
  IFS=: read -r ext source compiler <<<"$submission"
  if ! "$compiler" --version >/dev/null 2>&1; then
    echo "note: no $compiler here, so BOCA's compile/$ext and run/$ext are not run" >&2
    continue
  fi
  rm -rf submission submission.*
  boca/compile/$ext "$source" submission 1 256 >compiled.txt 2>&1 || { fail "boca: compile/$ext: $(cat compiled.txt)"; continue; }
  status=0
  boca/run/$ext ./submission boca/input/testprob_03 10 1 256 1024 >team-output.txt 2>/dev/null || status=$?
  [ "$status" = 0 ] || fail "boca: run/$ext: status $status"
  status=0
  boca/compare/$ext team-output.txt boca/output/testprob_03 boca/input/testprob_03 >/dev/null 2>&1 || status=$?
  [ "$status" = 4 ] || fail "boca: a $ext submission through compile, run and compare: $status"
done

# --- PC²: checker-clics as the CLICS interface calls it,
# <input> <answer> <feedback dir> < team output, 42/43.
pc2=out/pc2/testprob
[ "$(mode "$pc2/checker-clics")" = 755 ] || fail "pc2: checker-clics is not executable"
# PC² takes the verdict from judgement.txt.
for stem in $(pairs "$pc2/data/sample" .in .ans) $(pairs "$pc2/data/secret" .in .ans); do
  rm -rf feedback && mkdir feedback
  status=0
  "$pc2/checker-clics" "$stem.in" "$stem.ans" feedback <"$stem.ans" || status=$?
  [ "$status" = 42 ] || fail "pc2: ${stem##*/} judged against itself: $status"
  [ "$(cat feedback/judgement.txt)" = accepted ] ||
    fail "pc2: ${stem##*/}: judgement.txt says $(cat feedback/judgement.txt)"
done
rm -rf feedback && mkdir feedback
status=0
"$pc2/checker-clics" "$pc2/data/secret/3.in" "$pc2/data/secret/3.ans" feedback <wrong-output.txt || status=$?
[ "$status" = 43 ] || fail "pc2: a wrong output: $status"
[ "$(cat feedback/judgement.txt)" = "Wrong Answer" ] ||
  fail "pc2: a wrong output: judgement.txt says $(cat feedback/judgement.txt)"

# --- Judgels: scorer.cpp built as Judgels builds it, <input> <jury output>
# <contestant output>; line 1 AC or WA.
judgels=out/judgels/testprob
judge_build judgels "$judgels/scorer.cpp" scorer || fail "judgels: scorer.cpp does not compile"
for stem in $(pairs "$judgels" .in .out); do
  said=$(./scorer "$stem.in" "$stem.out" "$stem.out" 2>/dev/null) || fail "judgels: ${stem##*/}: status $?"
  [ "${said%%$'\n'*}" = AC ] || fail "judgels: ${stem##*/}: $said"
done
said=$(./scorer "$judgels/3.in" "$judgels/3.out" wrong-output.txt 2>/dev/null) || fail "judgels: a wrong output: status $?"
[ "${said%%$'\n'*}" = WA ] || fail "judgels: a wrong output: $said"

# --- HOJ: spj.cpp built as HOJ builds it, <input> <user output> <answer>:
# 100 accepted, 102 wrong.
hoj=out/hoj/testprob
judge_build hoj "$hoj/spj.cpp" hoj-spj || fail "hoj: spj.cpp does not compile"
for stem in $(pairs "$hoj" .in .out); do
  status=0
  ./hoj-spj "$stem.in" "$stem.out" "$stem.out" >/dev/null 2>&1 || status=$?
  [ "$status" = 100 ] || fail "hoj: ${stem##*/}: status $status"
done
status=0
./hoj-spj "$hoj/3.in" wrong-output.txt "$hoj/3.out" >/dev/null 2>&1 || status=$?
[ "$status" = 102 ] || fail "hoj: a wrong output: status $status"

# --- Polygon: check.cpp built in the mode its source type names, and every
# test that problem.xml's patterns name, check <input> <output> <answer>.
polygon=out/polygon/testprob
cmp -s "$polygon/check.cpp" "$polygon/files/check.cpp" || fail "polygon: check.cpp is not files/check.cpp"
g++ -std=c++17 -O2 -o polygon-check "$polygon/files/check.cpp" || fail "polygon: check.cpp does not compile"
count=$(sed -n 's:.*<test-count>\([0-9]*\)</test-count>.*:\1:p' "$polygon/problem.xml")
[ "$count" = 3 ] || fail "polygon: test-count $count"
for k in $(seq -f %02g 1 "$count"); do
  ./polygon-check "$polygon/tests/$k" "$polygon/tests/$k.a" "$polygon/tests/$k.a" 2>/dev/null ||
    fail "polygon: test $k: status $?"
done
status=0
./polygon-check "$polygon/tests/03" wrong-output.txt "$polygon/tests/03.a" 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "polygon: a wrong output: $status"

[ "$failures" = 0 ] || { echo "package_test: $failures failures" >&2; exit 1; }
echo "ok: every package as its system reads it, each test judged by its packaged checker"
