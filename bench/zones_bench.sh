#!/usr/bin/env bash
# Times tavrine-cli from outside, as a user runs it: 1,000,000 vehicles of the sample distribution
# with the sample mask, its airfield and harbour zones, a spacing of 5 and at most 50
# helicopters, against the same build without any of them. With hyperfine on PATH (Debian's
# package) it prints hyperfine's mean wall, user and system times and the ratio of the walls;
# else it runs the two in turn (A B A B ...) under /usr/bin/time, so that a busy machine falls on
# both alike, and prints wall and processor (user + system) medians and their ratio. Nothing
# here fails on a time.
#   bench/zones_bench.sh <tavrine-cli> [vehicles (1000000)] [runs (5)]
set -euo pipefail

cli=$(realpath "$1")
vehicles=${2:-1000000}
runs=${3:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-zones-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

for run in plain zoned; do
  mkdir "$work/$run"
  cp "$root"/data/{Tavrine.defaults,VehicleSpecs.txt,dynamic_vehicles.sqf,map_mask.png} "$work/$run/"
done
printf '// none\n' >"$work/plain/Tavrine.overrides"
printf '%s\n' '[MAP_MASK_FILE] = map_mask.png' '[MAP_ZONES] = 2' '[TYPE_LIMITS] = HELI=50' \
  '[MIN_VEHICLE_SPACING] = 5' >"$work/zoned/Tavrine.overrides"

build() {
  echo "$cli --settings $work/$1/Tavrine.defaults --distribution $work/$1/dynamic_vehicles.sqf" \
    "--count $vehicles --seed 52207 --quiet --output $work/$1/out.sql"
}

if command -v hyperfine >/dev/null; then
  hyperfine --style basic --runs "$runs" --warmup 1 -n plain "$(build plain)" \
    -n zoned "$(build zoned)"
  exit 0
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for ((i = 0; i < runs; ++i)); do
  for run in zoned plain; do
    # shellcheck disable=SC2046
    /usr/bin/time -f "%e $(printf '%s' "%U %S" )" -o "$work/time" $(build $run)
    read -r wall user system <"$work/time"
    echo "$wall" >>"$work/$run.wall"
    echo "$user + $system" | bc >>"$work/$run.cpu"
  done
done
for figure in wall cpu; do
  zoned=$(median <"$work/zoned.$figure")
  plain=$(median <"$work/plain.$figure")
  printf '%-5s zoned %6.2f s  plain %6.2f s  ratio %.2f x\n' "$figure" "$zoned" "$plain" \
    "$(echo "$zoned / $plain" | bc -l)"
done
