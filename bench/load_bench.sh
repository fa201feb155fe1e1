#!/usr/bin/env bash
# Builds vehicles with the sample settings and loads them into the databases, as a user does:
# a private MariaDB server with its stock settings (no option file, max_allowed_packet as
# shipped) and SQLite. For each statement size it prints the build time, each load time, rows per
# second and the file size; beside them the same rows as one statement, into a server whose
# max_allowed_packet was raised to 1 GiB (and into the stock one, which refuses it). Medians of
# the runs; nothing here fails on a time.
#   bench/load_bench.sh <tavrine-cli> [vehicles (1000000)] [runs (3)] [rows per statement ...]
set -euo pipefail

cli=$1
vehicles=${2:-1000000}
runs=${3:-3}
shift $(($# < 3 ? $# : 3))
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(500 1000 5000)
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/data
one_statement=2147483647

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-load-bench-XXXXXX")
source "$root/tests/db/mariadb_server.sh"
cleanup() {
  stop_mariadb_server
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# build <rows per statement>: the file, and the build time on standard output.
build() {
  local start
  start=$(now)
  "$cli" --settings "$data/Tavrine.defaults" --distribution "$data/dynamic_vehicles.sqf" \
    --count "$vehicles" --seed 20141 --time "2026-12-15 10:30:00" --quiet \
    --rows-per-statement "$1" --output "$work/rows.sql"
  echo "$(now) - $start" | bc
}

# Load times, or "fails" when the database refused the file.
load_mariadb() {
  "${mariadb_client[@]}" -e "DROP DATABASE IF EXISTS bench; CREATE DATABASE bench"
  "${mariadb_client[@]}" bench <"$data/world_objects.sql"
  local start
  start=$(now)
  if ! "${mariadb_client[@]}" "$@" bench <"$work/rows.sql" 2>"$work/mariadb.err"; then
    echo fails
    return
  fi
  local seconds
  seconds=$(echo "$(now) - $start" | bc)
  local rows
  rows=$("${mariadb_client[@]}" -B -N bench -e "SELECT COUNT(*) FROM world_objects")
  [[ $rows -eq $vehicles ]] || { echo "MariaDB holds $rows rows of $vehicles" >&2; exit 1; }
  echo "$seconds"
}
load_sqlite() {
  rm -f "$work/world.sqlite"
  sqlite3 -batch -bail "$work/world.sqlite" <"$data/world_objects.sql"
  local start
  start=$(now)
  if ! sqlite3 -batch -bail "$work/world.sqlite" <"$work/rows.sql" 2>"$work/sqlite.err"; then
    echo fails
    return
  fi
  local seconds
  seconds=$(echo "$(now) - $start" | bc)
  local rows
  rows=$(sqlite3 -batch "$work/world.sqlite" "SELECT COUNT(*) FROM world_objects")
  [[ $rows -eq $vehicles ]] || { echo "SQLite holds $rows rows of $vehicles" >&2; exit 1; }
  echo "$seconds"
}

rate() { [[ $1 == fails ]] && echo "-" || printf "%.0f" "$(echo "$vehicles / $1" | bc -l)"; }
shown() { [[ $1 == fails ]] && echo "fails" || printf "%.2f s" "$1"; }
median_of() { if grep -q fails "$1"; then echo fails; else median <"$1"; fi; }

# measure <label> <rows per statement> <server> <client option ...>: one table line.
measure() {
  local label=$1 size=$2 server=$3
  shift 3
  : >"$work/build.t"
  : >"$work/mariadb.err"
  : >"$work/sqlite.err"
  : >"$work/maria.t"
  : >"$work/sqlite.t"
  for _ in $(seq 1 "$runs"); do
    build "$size" >>"$work/build.t"
    load_mariadb "$@" >>"$work/maria.t"
    load_sqlite >>"$work/sqlite.t"
  done
  local bytes maria sqlite
  bytes=$(stat -c %s "$work/rows.sql")
  maria=$(median_of "$work/maria.t")
  sqlite=$(median_of "$work/sqlite.t")
  printf "| %s | %s | %s | %.0f MB | %s | %s | %s | %s | %s |\n" "$label" "$server" \
    "$(printf "%.2f s" "$(median <"$work/build.t")")" "$(echo "$bytes / 1000000" | bc -l)" \
    "$(shown "$maria")" "$(rate "$maria")" "$(shown "$sqlite")" "$(rate "$sqlite")" \
    "$(cat "$work/mariadb.err" "$work/sqlite.err" | grep -m1 -o '\(ERROR\|Parse error\).*' | cut -c1-70 || true)"
}

echo "$vehicles vehicles, sample settings, medians of $runs runs; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| rows per statement | MariaDB server | build | file | MariaDB load | MariaDB rows/s | SQLite load | SQLite rows/s | refused with |"
echo "|---|---|---|---|---|---|---|---|---|"
mkdir -p "$work/stock" "$work/raised"
start_mariadb_server "$work/stock"
for size in "${sizes[@]}"; do
  measure "$(printf "%'d" "$size")" "$size" stock
done
measure "all in one" "$one_statement" stock
stop_mariadb_server
start_mariadb_server "$work/raised" --max-allowed-packet=1G
measure "all in one" "$one_statement" "max_allowed_packet 1 GiB" --max-allowed-packet=1G
