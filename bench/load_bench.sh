#!/usr/bin/env bash
# Builds vehicles with the sample settings and loads them into the databases as a user does: a
# private MariaDB server started with its stock settings (no option file, max_allowed_packet as
# shipped) and SQLite. For each statement size it prints the build time, each load time, rows per
# second and the file size; beside them the same rows as one statement, into the stock server
# (which refuses it) and with max_allowed_packet raised to 1 GiB on the server and the client.
# Every round builds and loads each size once, so that the load of a busy machine falls on all of
# them alike; the figures are medians over the rounds, the ratios medians of each round's ratio
# to the one statement. Nothing here fails on a time.
#   bench/load_bench.sh <tavrine-cli> [vehicles (1000000)] [rounds (3)] [rows per statement ...]
set -euo pipefail

cli=$1
vehicles=${2:-1000000}
rounds=${3:-3}
shift $(($# < 3 ? $# : 3))
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(500 1000 5000)
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/data
one_statement=2147483647
raised=1073741824

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-load-bench-XXXXXX")
source "$root/tests/db/mariadb_server.sh"
source "$root/tests/db/world_database.sh"
cleanup() {
  stop_mariadb_server
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# seconds <figure file> <command ...>: runs it, adds its wall time to the file, or "fails".
seconds() {
  local file=$1 start
  shift
  start=$(now)
  if "$@" 2>>"$work/errors"; then
    echo "$(now) - $start" | bc >>"$file"
  else
    echo fails >>"$file"
  fi
}

build() {
  "$cli" --settings "$data/Tavrine.defaults" --distribution "$data/dynamic_vehicles.sqf" \
    --count "$vehicles" --seed 20141 --time "2026-12-15 10:30:00" --quiet \
    --rows-per-statement "$1" --output "$work/rows.sql"
}

# load <database> <target> [client option ...]: the file, then every row must be there.
load() {
  world_database_load "$@" <"$work/rows.sql" || return 1
  local held
  held=$(world_database_rows "$1" "$2" "object_id" | wc -l)
  [[ $held -eq $vehicles ]] || {
    echo "$1 holds $held rows of $vehicles" >&2
    exit 1
  }
}

# One configuration: label, rows per statement, server packet size, client options.
labels=()
for size in "${sizes[@]}"; do labels+=("$(printf "%'d" "$size")"); done
labels+=("all in one" "all in one")
statement_sizes=("${sizes[@]}" "$one_statement" "$one_statement")
packets=()
for _ in "${sizes[@]}"; do packets+=(stock); done
packets+=(stock "$raised")
last=$((${#labels[@]} - 1))

start_mariadb_server "$work"
stock=$("${mariadb_client[@]}" -B -N -e "SELECT @@global.max_allowed_packet")
for round in $(seq 1 "$rounds"); do
  for i in $(seq 0 "$last"); do
    client=()
    if [[ ${packets[$i]} == stock ]]; then
      "${mariadb_client[@]}" -e "SET GLOBAL max_allowed_packet = $stock"
    else
      "${mariadb_client[@]}" -e "SET GLOBAL max_allowed_packet = ${packets[$i]}"
      client=(--max-allowed-packet="${packets[$i]}")
    fi
    seconds "$work/build.$i" build "${statement_sizes[$i]}"
    stat -c %s "$work/rows.sql" >"$work/bytes.$i"
    world_database_create mariadb bench "$data"
    seconds "$work/mariadb.$i" load mariadb bench "${client[@]}"
    rm -f "$work/world.sqlite"
    world_database_create sqlite "$work/world.sqlite" "$data"
    seconds "$work/sqlite.$i" load sqlite "$work/world.sqlite"
  done
  echo "round $round of $rounds done" >&2
done

# Each round's time over the same round's one statement at 1 GiB, then the median.
ratio() {
  paste "$1" "$2" | awk '$1 == "fails" || $2 == "fails" { print "fails"; next } { print $1 / $2 }' |
    { grep -v fails || echo fails; } | median
}
shown() {
  if grep -q fails "$1"; then echo fails; else printf "%.2f s" "$(median <"$1")"; fi
}
per_second() {
  if grep -q fails "$1"; then echo "-"; else printf "%.0f" "$(echo "$vehicles / $(median <"$1")" | bc -l)"; fi
}
times_shown() {
  if grep -q fails "$1"; then echo "-"; else printf "%.2f ×" "$(ratio "$1" "$2")"; fi
}

echo "$vehicles vehicles, sample settings, medians of $rounds rounds; $(nproc) cores, load average" \
  "$(cut -d' ' -f1-3 /proc/loadavg); stock max_allowed_packet $stock bytes"
echo
echo "| rows per statement | max_allowed_packet | build | file | MariaDB load | rows/s | × one statement | SQLite load | rows/s | × one statement |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for i in $(seq 0 "$last"); do
  packet=$([[ ${packets[$i]} == stock ]] && echo "stock" || echo "1 GiB")
  printf "| %s | %s | %s | %.0f MB | %s | %s | %s | %s | %s | %s |\n" "${labels[$i]}" "$packet" \
    "$(shown "$work/build.$i")" "$(echo "$(cat "$work/bytes.$i") / 1000000" | bc -l)" \
    "$(shown "$work/mariadb.$i")" "$(per_second "$work/mariadb.$i")" \
    "$(times_shown "$work/mariadb.$i" "$work/mariadb.$last")" \
    "$(shown "$work/sqlite.$i")" "$(per_second "$work/sqlite.$i")" \
    "$(times_shown "$work/sqlite.$i" "$work/sqlite.$last")"
done
echo
echo "Refused: $(grep -m1 -o 'ERROR.*' "$work/errors" | cut -c1-100 || echo nothing)"
