#!/usr/bin/env bash
# The Windows stage of the test command: cross-builds tavrine-cli and the layers below the window
# (scripts/build-windows.sh), runs their tests under Wine in a prefix of its own, and compares the
# .exe's files byte for byte with those of the Linux tavrine-cli named. The prefix's server is
# stopped and the prefix removed at the end, so that no pipe stays open.
#   bash scripts/test-windows.sh <linux tavrine-cli>
set -euo pipefail
cd "$(dirname "$0")/.."
native_cli=$(realpath "$1")

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-wine-XXXXXX")
export WINEPREFIX WINEDEBUG=-all
stop_wine() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT

bash scripts/build-windows.sh -DTAVRINE_NATIVE_CLI="$native_cli"
# The prefix is made once here, not by the first tests that start at the same time.
cmake/wine-run.sh wineboot --init
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
wineserver -w
