#!/usr/bin/env bash
# Drives the real Tavrine executable as a person would: on its own Xvfb display, inside its own
# session bus (for the accessibility bus that reads the window), from a private copy of the
# executable's directory. Usage: run_e2e.sh <Tavrine executable> <sample data dir> <artifact dir>
set -euo pipefail

executable=$(realpath "$1")
data_dir=$(realpath "$2")
artifact_dir=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d /tmp/tavrine-e2e.XXXXXX)
xvfb_pid=""
session_pid=""
cleanup() {
  # The session runs in its own process group: the bus, the accessibility services and any
  # Tavrine left behind by a failed run go with it.
  if [[ -n "$session_pid" ]]; then
    kill -- "-$session_pid" 2>/dev/null || true
    wait "$session_pid" 2>/dev/null || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the descriptor we hand it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/config" "$artifact_dir"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb

setsid dbus-run-session -- /usr/bin/python3 "$here/drive_tavrine.py" \
  "$executable" "$data_dir" "$work/runs" "$artifact_dir" &
session_pid=$!
status=0
wait "$session_pid" || status=$?
exit "$status"
