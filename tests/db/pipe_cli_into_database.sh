#!/usr/bin/env bash
# Pipes tavrine-cli's rows from standard output straight into a database client, as an operator's
# script does, reads them back and compares them with the file that the same run writes.
#   pipe_cli_into_database.sh sqlite|mariadb <tavrine-cli> <data directory> [vehicles ...]
# Each count (400 when none is given) is built with the sample settings and loaded into a
# database of its own. The MariaDB server keeps its stock settings: a statement larger than its
# max_allowed_packet would end the load.
set -euo pipefail

database=$1
cli=$2
data=$3
shift 3
counts=("$@")
[[ ${#counts[@]} -gt 0 ]] || counts=(400)

source "$(dirname "$0")/mariadb_server.sh"
source "$(dirname "$0")/world_database.sh"
source "$(dirname "$0")/database_work.sh"
begin_database_work "$database" tavrine-cli-db

if [[ $database == mariadb ]]; then
  packet=$("${mariadb_client[@]}" -B -N -e "SELECT @@global.max_allowed_packet")
  echo "MariaDB server max_allowed_packet: $packet bytes"
  # The stock size or less: a load that passes here passes on a server as Debian ships it.
  [[ $packet -le 16777216 ]] || {
    echo "the server was started with a raised max_allowed_packet"
    exit 1
  }
fi

# What the database must give back for each row of an SQL file: object ID, object UID as the
# number it is written as, class (its doubled quotes single), worldspace, fuel with 5 decimals.
expected_rows() {
  sed -nE "s/^\t\(([0-9]+), 0*([0-9]+), 11, '((''|[^'])*)', '[^']*', '[^']*', 0, '([^']*)', .*, ([0-9.]+), 0\.00000\)[,;]\r$/\1\t\2\t\3\t\5\t\6/p" "$1" |
    sed "s/''/'/g" | awk -F'\t' -v OFS='\t' '{ $5 = sprintf("%.5f", $5); print }'
}

columns="object_id, object_uid, class_name, worldspace"
for vehicles in "${counts[@]}"; do
  run=("$cli" --settings "$data/Tavrine.defaults" --distribution "$data/dynamic_vehicles.sqf"
    --count "$vehicles" --seed 20141 --time "2026-12-15 10:30:00")
  "${run[@]}" --quiet --output "$work/expected.sql"
  expected_rows "$work/expected.sql" >"$work/expected.tsv"
  [[ $(wc -l <"$work/expected.tsv") -eq $vehicles ]] || {
    echo "expected $vehicles rows in the file, found $(wc -l <"$work/expected.tsv")"
    exit 1
  }
  statements=$(grep -c "^INSERT INTO" "$work/expected.sql")

  case $database in
    sqlite) target=$work/world_$vehicles.sqlite ;;
    mariadb) target=tavrine_$vehicles ;;
  esac
  world_database_create "$database" "$target" "$data"
  "${run[@]}" --quiet --output - | world_database_load "$database" "$target"
  world_database_rows "$database" "$target" "$columns" >"$work/actual.tsv"

  if ! diff "$work/expected.tsv" "$work/actual.tsv" >"$work/diff.txt"; then
    echo "Rows of $vehicles piped into $database differ from the file of the same run:"
    head -40 "$work/diff.txt"
    exit 1
  fi
  echo "All $vehicles rows ($statements statements) piped from tavrine-cli into $database read back as written; first and last:"
  sed -n '1p;$p' "$work/actual.tsv"
done
