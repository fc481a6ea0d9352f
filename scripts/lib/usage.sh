# A script's usage is the comment at its head, from its second line (behind
# the #! line) to the line `set -euo pipefail`, so that what --help prints
# and what a reader of the file sees are one text. Sourced by each shell
# script of the kit, after that line.

# usage: prints the head comment of the script that runs ("$0"), each line
# without its "# ".
usage() {
  sed -n '2,/^set -euo pipefail$/{/^set -euo/d; s/^# \{0,1\}//; p}' "$0"
}
