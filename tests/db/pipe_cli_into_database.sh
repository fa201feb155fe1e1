#!/usr/bin/env bash
# Pipes tavrine-cli's rows from standard output straight into a database client, as an operator's
# script does, reads them back and compares them with the file that the same run writes.
#   pipe_cli_into_database.sh sqlite|mariadb <tavrine-cli> <data directory>
set -euo pipefail

database=$1
cli=$2
data=$3
vehicles=400

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-cli-db-XXXXXX")
source "$(dirname "$0")/mariadb_server.sh"
cleanup() {
  stop_mariadb_server
  rm -rf "$work"
}
trap cleanup EXIT

run=("$cli" --settings "$data/Tavrine.defaults" --distribution "$data/dynamic_vehicles.sqf"
  --count "$vehicles" --seed 20141 --time "2026-12-15 10:30:00")
"${run[@]}" --quiet --output "$work/expected.sql"
# Object ID and class of each row, as the database must give them back: the class name unquoted,
# its doubled quotes single.
sed -nE "s/^\t\(([0-9]+), [0-9]+, 11, '((''|[^'])*)', .*/\1\t\2/p" "$work/expected.sql" |
  sed "s/''/'/g" >"$work/expected.tsv"
[[ $(wc -l <"$work/expected.tsv") -eq $vehicles ]] || {
  echo "expected $vehicles rows in the file, found $(wc -l <"$work/expected.tsv")"
  exit 1
}

query="SELECT object_id, class_name FROM world_objects ORDER BY object_id"
case $database in
  sqlite)
    db=$work/world.sqlite
    sqlite3 -batch -bail "$db" <"$data/world_objects.sql"
    "${run[@]}" --output - | sqlite3 -batch -bail "$db"
    sqlite3 -batch -bail -noheader -separator $'\t' "$db" "$query;" >"$work/actual.tsv"
    ;;
  mariadb)
    start_mariadb_server "$work"
    "${mariadb_client[@]}" -e "CREATE DATABASE tavrine"
    "${mariadb_client[@]}" tavrine <"$data/world_objects.sql"
    "${run[@]}" --output - | "${mariadb_client[@]}" tavrine
    "${mariadb_client[@]}" -B -N --raw tavrine -e "$query" >"$work/actual.tsv"
    ;;
  *)
    echo "unknown database: $database" >&2
    exit 2
    ;;
esac

if ! diff "$work/expected.tsv" "$work/actual.tsv" >"$work/diff.txt"; then
  echo "Rows piped into $database differ from the file of the same run:"
  head -40 "$work/diff.txt"
  exit 1
fi
echo "All $vehicles rows piped from tavrine-cli into $database read back as written."
