#!/usr/bin/env bash
# Writes, for each row of examples/expected.tsv, its result as the bytes
# that its program writes (the checker's in code page 866), to
# FOLDER/<the row's line>, through the examples' own harness
# (scripts/lib/examples.sh); the examples test compares its runs with them.
# FOLDER is made anew.
#
#   tests/examples/expected_results.sh TABLE FOLDER
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/usage.sh"
case "${1-}" in -h | --help) usage; exit 0 ;; esac
[ $# -eq 2 ] && [ -f "$1" ] ||
  { echo "expected_results.sh: takes TABLE FOLDER (see tests/examples/expected_results.sh --help)" >&2; exit 2; }
source "$(dirname "$0")/../../scripts/lib/examples.sh"
rm -rf "$2"
write_expected_results "$1" "$2"
