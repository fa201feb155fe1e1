#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly: wine-run.sh PROGRAM.exe ARGUMENTS...
# The prefix is WINEPREFIX when set (the test command makes a private one), else a prefix beside
# the program's build folder.
set -euo pipefail
if [[ -z "${WINEPREFIX:-}" ]]; then
  WINEPREFIX="$(cd "$(dirname "$1")/.." && pwd)/wine-prefix"
  export WINEPREFIX
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
