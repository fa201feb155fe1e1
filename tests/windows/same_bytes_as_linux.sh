#!/usr/bin/env bash
# Runs the Windows tavrine-cli.exe under Wine with the sample data beside it and compares every
# file it writes byte for byte with what this system's tavrine-cli writes for the same seed and
# time: a fresh file, a second run to the same name, a run started from another folder (paths
# with backslashes, the output beside the executable), standard output, and a file name outside
# every ANSI code page. A pair of runs that must differ checks that the comparison can fail.
#   same_bytes_as_linux.sh <linux tavrine-cli> <tavrine-cli.exe> <data folder> <wine runner>
set -euo pipefail

linux_cli=$1
windows_cli=$2
data=$3
wine_run=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-windows-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The Windows program's folder: the executable and the sample settings and data beside it.
mkdir -p "$work/win" "$work/elsewhere" "$work/linux"
cp "$windows_cli" "$work/win/tavrine-cli.exe"
cp "$data/Tavrine.defaults" "$data/Tavrine.overrides" "$data/VehicleSpecs.txt" \
  "$data/dynamic_vehicles.sqf" "$work/win/"

time_stamp="2026-12-15 10:30:00"
failures=0

# linux OUTPUT SEED COUNT: this system's file for that seed and count.
linux() {
  "$linux_cli" --quiet --settings "$data/Tavrine.defaults" \
    --distribution "$data/dynamic_vehicles.sqf" --seed "$2" --count "$3" --time "$time_stamp" \
    --output "$1"
}
# windows FOLDER ARGUMENTS...: the Windows program run in FOLDER.
windows() {
  local folder=$1
  shift
  (cd "$folder" && "$wine_run" "$work/win/tavrine-cli.exe" --quiet --time "$time_stamp" "$@")
}
# same NAME EXPECTED ACTUAL: one comparison.
same() {
  if cmp -s "$2" "$3"; then
    echo "same bytes: $1 ($(wc -c <"$3") bytes)"
  else
    echo "DIFFERENT: $1"
    cmp "$2" "$3" | head -1 || true
    failures=$((failures + 1))
  fi
}

# name | seed | vehicles | folder to start in | arguments of the Windows run | file it writes
cases=(
  "fresh file|52207|1000|win|--distribution dynamic_vehicles.sqf --output fresh.sql|win/fresh.sql"
  "second run to the same name|52207|1000|win|--distribution dynamic_vehicles.sqf --output fresh.sql|win/fresh.sql"
  "larger run over the first|9001|50000|win|--distribution dynamic_vehicles.sqf --output fresh.sql|win/fresh.sql"
  "started from another folder|31337|2000|elsewhere|--distribution ..\\win\\dynamic_vehicles.sqf|win/tavrine_spawn.sql"
  "again from another folder, backslash output|4242|300|elsewhere|--distribution ../win/dynamic_vehicles.sqf --output ..\\win\\tavrine_spawn.sql|win/tavrine_spawn.sql"
  "name outside the ANSI code pages|777|500|win|--distribution dynamic_vehicles.sqf --output vozidla_Žluťoučký_車両.sql|win/vozidla_Žluťoučký_車両.sql"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name seed vehicles folder arguments written <<<"$entry"
  linux "$work/linux/expected.sql" "$seed" "$vehicles"
  # shellcheck disable=SC2086
  windows "$work/$folder" --seed "$seed" --count "$vehicles" $arguments
  same "$name" "$work/linux/expected.sql" "$work/$written"
done

# Standard output carries the same bytes, not a CR more.
linux "$work/linux/expected.sql" 2718 700
windows "$work/elsewhere" --seed 2718 --count 700 --distribution ../win/dynamic_vehicles.sqf \
  --output - >"$work/stdout.sql"
same "standard output" "$work/linux/expected.sql" "$work/stdout.sql"

# No temporary file was left beside the outputs.
leftovers=$(find "$work/win" "$work/elsewhere" -name '*.tmp*' | wc -l)
if ((leftovers > 0)); then
  echo "DIFFERENT: $leftovers temporary files were left behind"
  failures=$((failures + 1))
fi

# The comparison must see a difference where there is one: another seed gives other rows.
linux "$work/linux/expected.sql" 52207 1000
windows "$work/win" --seed 52208 --count 1000 --distribution dynamic_vehicles.sqf --output other.sql
if cmp -s "$work/linux/expected.sql" "$work/win/other.sql"; then
  echo "DIFFERENT: the comparison found no difference between two seeds"
  failures=$((failures + 1))
else
  echo "told apart: two seeds"
fi

((failures == 0)) || { echo "$failures comparisons failed"; exit 1; }
