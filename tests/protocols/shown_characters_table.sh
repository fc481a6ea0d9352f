#!/usr/bin/env bash
# The committed table of shown characters is what scripts/shown-characters
# makes of the Unicode data installed here (Debian's unicode-data), so that
# nobody edits it by hand and it names the version it holds.
#
#   shown_characters_table.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1 scratch=$2
data=/usr/share/unicode
if [ ! -f "$data/UnicodeData.txt" ] || [ ! -f "$data/DerivedCoreProperties.txt" ]; then
  echo "skip: no Unicode data in $data (scripts/install-deps installs unicode-data)"
  exit 77
fi
mkdir -p "$scratch"
python3 "$source_dir/scripts/shown-characters" "$scratch/shown_characters_table.h"
committed=$source_dir/protocols/shown_characters_table.h
if ! cmp -s "$scratch/shown_characters_table.h" "$committed"; then
  echo "FAIL: $committed is not what scripts/shown-characters makes of $data:"
  diff "$committed" "$scratch/shown_characters_table.h" | head -n 20
  echo "(run scripts/shown-characters protocols/shown_characters_table.h to make it anew)"
  exit 1
fi
echo "ok: the table is Unicode $(sed -n 's/^constexpr char ShownCharactersUnicodeVersion\[\] = "\(.*\)";$/\1/p' "$committed")'s, made from $data"
