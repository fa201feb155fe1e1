#!/usr/bin/env bash
# Reading a world of 1,000,000 objects that tavrine-cli wrote (the sample settings, seed 5), the
# plain 1M build, and the 1M build made beside that world (--world: its IDs, UIDs and counts read
# and kept), timed from outside with hyperfine (or /usr/bin/time when it is not on PATH); then the
# peak memory of each with /usr/bin/time. Prints figures; fails on no time.
#   bench/world_bench.sh <tavrine-cli> <world_read> [objects (1000000)] [runs (5)]
set -euo pipefail

cli=$(realpath "$1")
reader=$(realpath "$2")
objects=${3:-1000000}
runs=${4:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-world-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

build="$cli --settings $root/data/Tavrine.defaults --distribution $root/data/dynamic_vehicles.sqf"
build+=" --count $objects --seed 5 --quiet --output $work/build.sql"
$build
cp "$work/build.sql" "$work/world.sql"
read_world="$reader $work/world.sql"
beside="$build --world $work/world.sql"
echo "world file: $(stat -c %s "$work/world.sql") bytes; $($read_world)"

if command -v hyperfine >/dev/null; then
  hyperfine --style basic --runs "$runs" --warmup 1 -n "build $objects" "$build" \
    -n "read the world of $objects" "$read_world" \
    -n "build $objects beside the world of $objects" "$beside"
else
  for command in "$build" "$read_world" "$beside"; do
    # shellcheck disable=SC2086
    /usr/bin/time -f "%e s wall, %U s user, %S s system: $command" $command >/dev/null
  done
fi
for command in "$build" "$read_world" "$beside"; do
  # shellcheck disable=SC2086
  /usr/bin/time -f "peak memory %M KiB: $command" $command >/dev/null
done
