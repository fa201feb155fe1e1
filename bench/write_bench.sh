#!/usr/bin/env bash
# The plain build against the cost of writing its file: tavrine-cli writing 1,000,000 vehicles
# of the sample settings (about 315 MB, flushed to the disk before it takes its name) beside a
# durable copy of the same bytes (cp, then sync of the copy), in alternating rounds timed by
# hyperfine, one run of each per round. Prints the medians of wall and processor time (user +
# system) and their ratios to the copy, and the processor time per row. More than one tavrine-cli
# may be named (an earlier build beside this one): each runs in every round. Prints figures;
# fails on no time.
#   bench/write_bench.sh <tavrine-cli> [<tavrine-cli>...] [-- vehicles (1000000) rounds (5)]
set -euo pipefail

clis=()
while (($# > 0)) && [[ $1 != -- ]]; do
  clis+=("$(realpath "$1")")
  shift
done
[[ ${1:-} == -- ]] && shift
vehicles=${1:-1000000}
rounds=${2:-5}
((${#clis[@]} > 0)) || { echo "usage: $0 <tavrine-cli>... [-- vehicles rounds]" >&2; exit 2; }
command -v hyperfine >/dev/null || { echo "hyperfine is not installed" >&2; exit 2; }

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-write-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

build() {
  echo "$1 --settings $root/data/Tavrine.defaults --distribution $root/data/dynamic_vehicles.sqf" \
    "--count $vehicles --seed 5 --time '2026-12-15 10:30:00' --quiet --output $2"
}
eval "$(build "${clis[0]}" "$work/source.sql")"
echo "file: $(stat -c %s "$work/source.sql") bytes, $vehicles vehicles; $rounds rounds"

commands=()
names=()
for i in "${!clis[@]}"; do
  commands+=("$(build "${clis[$i]}" "$work/build.sql")")
  names+=("build $((i + 1)): ${clis[$i]}")
done
commands+=("cp $work/source.sql $work/copy.sql && sync $work/copy.sql")
names+=("durable copy (cp + sync FILE)")

hyperfine_names=()
for name in "${names[@]}"; do hyperfine_names+=(-n "$name"); done
for ((round = 1; round <= rounds; ++round)); do
  hyperfine --style none --runs 1 --prepare "rm -f $work/copy.sql $work/build.sql" \
    --export-json "$work/round$round.json" "${hyperfine_names[@]}" "${commands[@]}" >/dev/null
done

python3 - "$vehicles" "$work"/round*.json <<'PYTHON'
import json, statistics, sys

vehicles = int(sys.argv[1])
wall, processor, user = {}, {}, {}
for path in sys.argv[2:]:
    for result in json.load(open(path))["results"]:
        name = result["command"]
        wall.setdefault(name, []).extend(result["times"])
        processor.setdefault(name, []).append(result["user"] + result["system"])
        user.setdefault(name, []).append(result["user"])

copy = next(name for name in wall if name.startswith("durable copy"))
copy_wall = statistics.median(wall[copy])
copy_processor = statistics.median(processor[copy])
print(f"{copy}: wall {copy_wall:.3f} s, processor {copy_processor:.3f} s")
for name in wall:
    if name == copy:
        continue
    w = statistics.median(wall[name])
    p = statistics.median(processor[name])
    u = statistics.median(user[name])
    print(f"{name}: wall {w:.3f} s ({w / copy_wall:.2f} x the copy), processor {p:.3f} s "
          f"({p / copy_processor:.2f} x the copy, {p / vehicles * 1e6:.3f} us a row; "
          f"user {u:.3f} s)")
PYTHON
