#!/usr/bin/env bash
# The Windows stage of the test command: cross-builds Tavrine.exe, tavrine-cli and the layers below
# them (scripts/build-windows.sh), runs their tests under Wine in a prefix of its own on a private
# X display (the window's tests need one), drives the real Tavrine.exe end to end, and compares the
# .exe's files byte for byte with those of the Linux tavrine-cli named. The prefix's server and
# the display are stopped and the prefix removed at the end, so that no pipe stays open.
#   bash scripts/test-windows.sh <linux tavrine-cli>
set -euo pipefail
cd "$(dirname "$0")/.."
native_cli=$(realpath "$1")

bash scripts/install-missing.sh xvfb xauth fonts-wine imagemagick
bash scripts/build-windows.sh -DTAVRINE_NATIVE_CLI="$native_cli"
# The prefix is made once here, not by the first tests that start at the same time.
source tests/win32/wine_desktop.sh 1280x1024
trap stop_wine_desktop EXIT
trap 'exit 143' TERM INT
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
