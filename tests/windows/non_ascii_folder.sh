#!/usr/bin/env bash
# Every input of a run read from a folder whose name is outside ASCII (and outside the ANSI code
# page): the Windows tavrine-cli.exe under Wine reads the settings, the spec file beside them,
# the distribution, a ground mask and a map image there, and writes the SQL there too, the same
# bytes and the same lines as this system's tavrine-cli for the same run. Once with the files on
# the command line, once with the mask named by the settings; then a world file there, named
# either way.
#   non_ascii_folder.sh <linux tavrine-cli> <tavrine-cli.exe> <data folder> <wine runner>
set -euo pipefail

linux_cli=$1
windows_cli=$2
data=$3
wine_run=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-windows-XXXXXX")
trap 'rm -rf "$work"' EXIT
folder="Karten – Übersicht"
mkdir -p "$work/$folder"
cp "$windows_cli" "$work/tavrine-cli.exe"
cp "$data/Tavrine.defaults" "$data/Tavrine.overrides" "$data/VehicleSpecs.txt" \
  "$data/dynamic_vehicles.sqf" "$work/$folder/"
cp "$data/map_mask.png" "$work/$folder/insel_maske.png"
cp "$data/map_image.png" "$work/$folder/karte.png"

failures=0
# run NAME ARGUMENTS...: the same run by both programs from $work, the SQL on standard output;
# the rows and the message lines must be the same bytes, and the mask must have been read.
run() {
  local name=$1
  shift
  local common=(--time "2026-12-15 10:30:00" --seed 4711 --count 400 --min-spacing 8
    --settings "$folder/Tavrine.defaults" --distribution "$folder/dynamic_vehicles.sqf" "$@")
  local status=0
  (cd "$work" && "$linux_cli" "${common[@]}" --output - >linux.sql 2>linux.txt) || status=$?
  if ((status != 0)); then
    echo "FAILED: $name: the Linux run ended with status $status"
    cat "$work/linux.txt"
    failures=$((failures + 1))
    return
  fi
  (cd "$work" && "$wine_run" tavrine-cli.exe "${common[@]}" --output - >windows.sql \
    2>windows.txt) || status=$?
  if ((status != 0)); then
    echo "FAILED: $name: the Windows run ended with status $status"
    cat "$work/windows.txt"
    failures=$((failures + 1))
  elif ! cmp -s "$work/linux.sql" "$work/windows.sql" ||
    ! cmp -s "$work/linux.txt" "$work/windows.txt"; then
    echo "DIFFERENT: $name"
    diff "$work/linux.txt" "$work/windows.txt" | head -5 || true
    failures=$((failures + 1))
  elif ! grep -q "^Ground mask $folder/insel_maske.png: land " "$work/windows.txt"; then
    echo "FAILED: $name: no line about the mask"
    cat "$work/windows.txt"
    failures=$((failures + 1))
  else
    echo "same bytes: $name ($(wc -c <"$work/windows.sql") bytes)"
  fi
}

run "mask and map image on the command line" \
  --mask "$folder/insel_maske.png" --map-image "$folder/karte.png"
printf '[MAP_MASK_FILE] = insel_maske.png\r\n[MAP_IMAGE_FILE] = karte.png\r\n[END]\r\n' \
  >"$work/$folder/Tavrine.overrides"
run "mask named by the settings, map image on the command line" --map-image "$folder/karte.png"

# The SQL file written into that folder, whole, beside its inputs.
(cd "$work" && "$wine_run" tavrine-cli.exe --quiet --time "2026-12-15 10:30:00" --seed 4711 \
  --count 400 --min-spacing 8 --settings "$folder/Tavrine.defaults" \
  --distribution "$folder/dynamic_vehicles.sqf" --map-image "$folder/karte.png" \
  --output "$folder/out.sql") || failures=$((failures + 1))
if cmp -s "$work/linux.sql" "$work/$folder/out.sql"; then
  echo "same bytes: the SQL file in that folder"
else
  echo "DIFFERENT: the SQL file in that folder"
  failures=$((failures + 1))
fi

# The world as it stands, read from that folder: a file this system's tavrine-cli wrote there,
# named on the command line, then by the settings; both programs must read all of it.
(cd "$work" && "$linux_cli" --quiet --time "2026-12-15 10:30:00" --seed 11 --count 300 \
  --settings "$folder/Tavrine.defaults" --distribution "$folder/dynamic_vehicles.sqf" \
  --output "$folder/welt.sql") || failures=$((failures + 1))
world_read() {
  if ! grep -q "^The world holds 300 objects in 1 file, object IDs 1 to 300," "$work/windows.txt"; then
    echo "FAILED: $1: no line about the world"
    cat "$work/windows.txt"
    failures=$((failures + 1))
  fi
}
run "world file on the command line" --mask "$folder/insel_maske.png" --world "$folder/welt.sql"
world_read "world file on the command line"
printf '[MAP_MASK_FILE] = insel_maske.png\r\n[WORLD_FILES] = 1\r\n[WORLD_FILE_1] = welt.sql\r\n[END]\r\n' \
  >"$work/$folder/Tavrine.overrides"
run "world file named by the settings"
world_read "world file named by the settings"

((failures == 0)) || { echo "$failures runs failed"; exit 1; }
