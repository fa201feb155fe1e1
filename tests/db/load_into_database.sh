#!/usr/bin/env bash
# Loads the SQL file that the sample settings and data produce into a database, reads the rows
# back and compares them with what the file says.
#   load_into_database.sh sqlite|mariadb <write_sample_sql> <data directory>
# For MariaDB the test makes a data directory of its own and runs a server on a private socket,
# without networking, which it stops on every way out.
set -euo pipefail

database=$1
writer=$2
data=$3
vehicles=2500

source "$(dirname "$0")/mariadb_server.sh"
source "$(dirname "$0")/world_database.sh"
source "$(dirname "$0")/database_work.sh"
begin_database_work "$database" tavrine-db

module=$work/module/
mkdir -p "$module"
cp "$data/Tavrine.defaults" "$data/Tavrine.overrides" "$data/VehicleSpecs.txt" \
  "$data/dynamic_vehicles.sqf" "$module"
sql=$("$writer" "$module" "$vehicles" "$work/expected.tsv")
echo "Generated $(wc -l <"$work/expected.tsv") rows into $(basename "$sql")"

columns="object_id, object_uid, class_name, created_at, last_updated, worldspace, hitpoints"

case $database in
  sqlite) target=$work/world.sqlite ;;
  mariadb) target=tavrine ;;
esac
world_database_create "$database" "$target" "$data"
world_database_load "$database" "$target" <"$sql"
world_database_rows "$database" "$target" "$columns" >"$work/actual.tsv"

if ! diff "$work/expected.tsv" "$work/actual.tsv" >"$work/diff.txt"; then
  echo "Rows read back from $database differ from the SQL file:"
  head -40 "$work/diff.txt"
  exit 1
fi
echo "All $vehicles rows read back from $database as written, the class $(grep -o "[^	]*'[^	]*" "$work/expected.tsv" | sort -u | awk 'NR == 1') among them."
