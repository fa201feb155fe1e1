#!/usr/bin/env bash
# Build SQL through the Win32 window against tavrine-cli, both under Wine, for the same form with
# the sample settings: each round builds the same count once in Tavrine.exe (driven by
# drive_tavrine.exe: from the click on Build SQL to the list's "Spawned" line) and once with
# tavrine-cli.exe (the whole run, the start of Wine included), and prints both times, their
# ratio and the window's peak memory (the process's VmHWM). Nothing here fails on a time.
#   bench/win32_window_bench.sh BUILD_DIR [vehicles (1000000) ...] [-- rounds (3)]
# BUILD_DIR is the Windows build (build-windows), with bin/Tavrine.exe, bin/tavrine-cli.exe and
# bin/drive_tavrine.exe.
set -euo pipefail
build=$(realpath "$1")
shift
counts=()
rounds=3
while [[ $# -gt 0 ]]; do
  if [[ $1 == -- ]]; then
    rounds=$2
    break
  fi
  counts+=("$1")
  shift
done
[[ ${#counts[@]} -gt 0 ]] || counts=(1000000)
root=$(cd "$(dirname "$0")/.." && pwd)

source "$root/tests/win32/wine_desktop.sh" 1280x1024
trap stop_wine_desktop EXIT
trap 'exit 143' TERM INT
export TZ=UTC

install_dir="$WINEPREFIX/drive_c/tavrine"
mkdir -p "$install_dir"
cp "$build/bin/Tavrine.exe" "$build/bin/tavrine-cli.exe" "$install_dir/"
for name in Tavrine.defaults Tavrine.overrides VehicleSpecs.txt dynamic_vehicles.sqf; do
  cp "$root/data/$name" "$install_dir/"
done
drive() { wine "$build/bin/drive_tavrine.exe" "$@" | tr -d '\r'; }

# The Linux process of the window: its peak resident memory is the window's.
window_process() {
  local pid
  for pid in $(pgrep -f 'Tavrine\.exe'); do
    if grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null; then
      echo "$pid"
      return
    fi
  done
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

printf '| vehicles | Tavrine.exe build | tavrine-cli.exe run | window / CLI | window peak memory |\n'
printf '|---|---|---|---|---|\n'
for count in "${counts[@]}"; do
  window_times=() cli_times=() ratios=() peak=0
  for ((round = 1; round <= rounds; round++)); do
    (cd "$install_dir" && exec wine ./Tavrine.exe >/dev/null 2>&1) &
    window_pid=$!
    drive wait-ready
    drive post-click 1001
    drive choose-file 'C:\tavrine\dynamic_vehicles.sqf'
    drive set-text 1004 "$count"
    window_ms=$(drive timed-click 1005 "Spawned $count vehicles.")
    process=$(window_process)
    if [[ -n "$process" ]]; then
      kb=$(awk '/VmHWM/ {print $2}' "/proc/$process/status")
      ((kb > peak)) && peak=$kb
    fi
    drive post-click 1
    wait "$window_pid" || true

    start=$(date +%s%N)
    (cd "$install_dir" && wine ./tavrine-cli.exe --distribution dynamic_vehicles.sqf \
      --count "$count" --quiet >/dev/null 2>&1)
    cli_ms=$((($(date +%s%N) - start) / 1000000))
    window_times+=("$window_ms")
    cli_times+=("$cli_ms")
    ratios+=("$(awk -v w="$window_ms" -v c="$cli_ms" 'BEGIN {printf "%.3f", w / c}')")
    rm -f "$install_dir"/*.sql
  done
  window=$(printf '%s\n' "${window_times[@]}" | median)
  cli=$(printf '%s\n' "${cli_times[@]}" | median)
  ratio=$(printf '%s\n' "${ratios[@]}" | median)
  printf '| %s | %.2f s | %.2f s | %.2f × | %d MB |\n' "$count" "$(awk -v v="$window" 'BEGIN {print v / 1000}')" \
    "$(awk -v v="$cli" 'BEGIN {print v / 1000}')" "$ratio" "$((peak / 1024))"
done
