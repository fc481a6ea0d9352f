# debian_mirror SUITE DEFAULT: the first URI that the host's apt sources (the
# deb822 .sources files, then the one-line .list files) give for SUITE
# (bookworm, bookworm-security), or DEFAULT when none does. Sourced by
# scripts/install-deps and .ci/fresh-machine, which make Debian systems with
# debootstrap from the mirror that the host already uses.
debian_mirror() {
  local found
  found=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
            awk -v want="$1" '/^URIs:/ { uri = $2 }
                              /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == want) { print uri; exit } }')
  [ -n "$found" ] || found=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
                               awk -v want="$1" '$1 == "deb" && $3 == want { print $2; exit }')
  echo "${found:-$2}"
}
