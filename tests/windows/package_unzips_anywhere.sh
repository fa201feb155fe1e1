#!/usr/bin/env bash
# The zip for Windows users, unpacked into a folder whose name holds blanks and characters
# outside ASCII, works there: the window Tavrine.exe (whenever the build has it) starts from that
# folder, SELECT reads the sample distribution and DONE ends it; tavrine-cli.exe writes its SQL
# file beside itself, byte for byte what this system's tavrine-cli writes for the same seed and
# time.
#   package_unzips_anywhere.sh <linux tavrine-cli> <Windows build folder> <wine runner> [drive_tavrine.exe]
set -euo pipefail

linux_cli=$1
build=$2
wine_run=$3
driver=${4:-}
source_root=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-package-test-XXXXXX")
# A prefix and display of the test's own: the window is found by its caption, which the in-process
# window tests running beside it share.
source "$source_root/tests/win32/wine_desktop.sh" 1280x1024
trap 'stop_wine_desktop; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT

bash "$source_root/scripts/package-windows.sh" "$build" "$work/Tavrine-windows-x64.zip"
window_built=false
if ninja -C "$build" -t query bin/Tavrine.exe >/dev/null 2>&1; then window_built=true; fi
listing=$(unzip -Z1 "$work/Tavrine-windows-x64.zip")
expected=(Tavrine/tavrine-cli.exe Tavrine/README.txt Tavrine/Tavrine.defaults
  Tavrine/Tavrine.overrides Tavrine/VehicleSpecs.txt Tavrine/dynamic_vehicles.sqf
  Tavrine/world_objects.sql Tavrine/map_mask.png Tavrine/map_image.png Tavrine/spawn_spots.txt)
$window_built && expected+=(Tavrine/Tavrine.exe)
for entry in "${expected[@]}"; do
  grep -qxF -e "$entry" <<<"$listing" || { echo "missing from the zip: $entry"; exit 1; }
done

# Under drive C: of the prefix, so that the window's own file dialog reaches it by a plain path.
unpacked="$WINEPREFIX/drive_c/Mé soubory/Vozidla für 車両"
unpacked_windows='C:\Mé soubory\Vozidla für 車両'
mkdir -p "$unpacked"
unzip -q "$work/Tavrine-windows-x64.zip" -d "$unpacked"
folder="$unpacked/Tavrine"

if $window_built; then
  [[ -n $driver ]] || { echo "the build has Tavrine.exe but no driver was named to start it"; exit 1; }
  drive() {
    local output
    output=$(wine "$driver" "$@" 2>&1 | tr -d '\r') || { echo "drive_tavrine $*: $output" >&2; exit 1; }
    printf '%s' "$output"
  }
  (cd "$folder" && exec wine ./Tavrine.exe >/dev/null 2>&1) &
  window_pid=$!
  drive wait-ready
  drive post-click 1001
  drive choose-file "$unpacked_windows\\Tavrine\\dynamic_vehicles.sqf"
  drive wait-last-line "Completed verifying each distribution vehicle in spec data."
  lines=$(drive lines)
  selected=$'Success reading 26 vehicle data lines in type distribution file.\n \nCompleted loading vehicle specification file.'
  [[ ${lines:0:${#selected}} == "$selected" ]] || {
    echo "the unzipped Tavrine.exe told other lines on SELECT:"
    printf '%s\n' "$lines"
    exit 1
  }
  drive post-click 1
  for _ in $(seq 1 100); do
    kill -0 "$window_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$window_pid" 2>/dev/null; then echo "DONE did not end the unzipped Tavrine.exe"; exit 1; fi
  wait "$window_pid" || { echo "the unzipped Tavrine.exe ended with a failure status"; exit 1; }
  echo "the unzipped Tavrine.exe opened, read the sample distribution and ended on DONE"
fi

time_stamp="2026-12-15 10:30:00"
(cd "$folder" && "$wine_run" ./tavrine-cli.exe --distribution dynamic_vehicles.sqf --count 300 \
  --seed 52207 --time "$time_stamp" --quiet)
# The sample settings name the output tavrine_spawn: it lies beside the executable.
written="$folder/tavrine_spawn.sql"
[[ -f $written ]] || { echo "no SQL file beside the unzipped tavrine-cli.exe"; ls -la "$folder"; exit 1; }
"$linux_cli" --quiet --settings "$source_root/data/Tavrine.defaults" \
  --distribution "$source_root/data/dynamic_vehicles.sqf" --count 300 --seed 52207 \
  --time "$time_stamp" --output "$work/expected.sql"
if ! cmp "$work/expected.sql" "$written"; then
  echo "the unzipped program wrote other bytes than the Linux build"
  exit 1
fi
echo "unzipped into \"$unpacked\": $(wc -c <"$written") bytes of SQL, the Linux build's bytes"
# Nothing else appeared beside it: no file left in progress.
extra=$(cd "$folder" && ls | grep -v -x -F -e tavrine_spawn.sql -e tavrine-cli.exe -e Tavrine.exe \
  -e README.txt -e Tavrine.defaults -e Tavrine.overrides -e VehicleSpecs.txt \
  -e dynamic_vehicles.sqf -e world_objects.sql -e map_mask.png -e map_image.png \
  -e spawn_spots.txt || true)
[[ -z $extra ]] || { echo "left beside the program: $extra"; exit 1; }
