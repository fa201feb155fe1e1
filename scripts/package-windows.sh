#!/usr/bin/env bash
# Packs the Windows build into one zip for Windows users: a folder "Tavrine" holding the
# programs, the sample settings and data, and a README.txt. tavrine-cli.exe must be there;
# Tavrine.exe (the window) must be there whenever the build defines it.
#   bash scripts/package-windows.sh [build folder, default build-windows] [zip, default dist/Tavrine-windows-x64.zip]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-windows}
zip_path=${2:-dist/Tavrine-windows-x64.zip}
bin=$build/bin

programs=(tavrine-cli.exe)
# One question to the build with one answer ("ninja -t query" fails only for an output the build
# does not have): a listing piped into a reader that stops early can fail half-way, and the window
# would then be left out as if it were not built.
if ninja -C "$build" -t query bin/Tavrine.exe >/dev/null 2>&1; then
  programs+=(Tavrine.exe)
fi
for program in "${programs[@]}"; do
  if [[ ! -f $bin/$program ]]; then
    echo "No $bin/$program: build it first (bash scripts/build-windows.sh)" >&2
    exit 1
  fi
done

stage=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-package-XXXXXX")
trap 'rm -rf "$stage"' EXIT
folder=$stage/Tavrine
mkdir "$folder"
cp "${programs[@]/#/$bin/}" "$folder/"
# The sample files as the repository holds them, not as a run beside the build may have left them
# (the window rewrites the override file).
cp data/Tavrine.defaults data/Tavrine.overrides data/VehicleSpecs.txt data/dynamic_vehicles.sqf \
  data/world_objects.sql data/map_mask.png data/map_image.png data/spawn_spots.txt "$folder/"
# Notepad of older Windows shows a file of LF line ends on one line.
sed 's/$/\r/' docs/windows/README.txt >"$folder/README.txt"

mkdir -p "$(dirname "$zip_path")"
zip_path=$(realpath "$zip_path")
rm -f "$zip_path"
# Fixed times and no extra attributes: the same build gives the same zip.
find "$folder" -exec touch -d '2026-01-01 00:00:00' {} +
(cd "$stage" && find Tavrine | LC_ALL=C sort | zip -q -X "$zip_path" -@)
echo "$zip_path: $(printf '%s ' "${programs[@]}")and the sample files"
