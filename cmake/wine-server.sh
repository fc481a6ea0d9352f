#!/bin/sh
# wine-server.sh start|stop: keeps one Wine server up for the prefix in
# WINEPREFIX over a whole test run. Wine's own services start with the first
# program and live as long as the server; started here, with no terminal and
# no pipe of the test runner as their output, they hold nothing open that the
# runner waits for.
set -eu
case "$1" in
  start)
    # A server left by an earlier run of this prefix, persistent or still
    # lingering, is ended first; the prefix belongs to this build alone.
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w
    "$WINESERVER" -p </dev/null >/dev/null 2>&1
    "$WINELOADER" wineboot </dev/null >/dev/null 2>&1
    ;;
  stop)
    # No server left is as good as one stopped.
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w
    ;;
esac
