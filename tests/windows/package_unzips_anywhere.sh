#!/usr/bin/env bash
# The zip for Windows users, unpacked into a folder whose name holds blanks and characters
# outside ASCII, works there: tavrine-cli.exe run under Wine in that folder writes its SQL file
# beside itself, byte for byte what this system's tavrine-cli writes for the same seed and time.
#   package_unzips_anywhere.sh <linux tavrine-cli> <Windows build folder> <wine runner>
set -euo pipefail

linux_cli=$1
build=$2
wine_run=$3
source_root=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-package-test-XXXXXX")
trap 'rm -rf "$work"' EXIT

bash "$source_root/scripts/package-windows.sh" "$build" "$work/Tavrine-windows-x64.zip"
unpacked="$work/Mé soubory/Vozidla für 車両"
mkdir -p "$unpacked"
unzip -q "$work/Tavrine-windows-x64.zip" -d "$unpacked"
folder="$unpacked/Tavrine"
for file in tavrine-cli.exe README.txt Tavrine.defaults Tavrine.overrides VehicleSpecs.txt \
  dynamic_vehicles.sqf world_objects.sql map_mask.png map_image.png spawn_spots.txt; do
  [[ -f $folder/$file ]] || { echo "missing from the zip: $file"; exit 1; }
done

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
