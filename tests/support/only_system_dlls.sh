#!/bin/sh
# only_system_dlls.sh OBJDUMP PROGRAM...: each Windows program imports no DLL
# but those that every Windows system has, so it runs where it is copied.
set -u
objdump=$1
shift
status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ -n "$imports" ] || { echo "FAIL: $program: no imports found"; status=1; }
  for dll in $imports; do
    case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
      kernel32.dll | msvcrt.dll) ;;
      *) echo "FAIL: $program needs $dll"; status=1 ;;
    esac
  done
  echo "$program: $(echo $imports)"
done
exit $status
