#!/usr/bin/env bash
# A world of earlier builds loaded into a database whose table holds a unique key on the object
# UID and the instance beside its primary key on the object ID, as world tables commonly do; then
# a new build made beside that world with --world, loaded after it. The new file must load
# without a key clash. The same new build without --world must clash, or the test shows nothing.
#   world_fit_into_database.sh sqlite|mariadb <tavrine-cli> <data directory>
set -euo pipefail

database=$1
cli=$2
data=$3

source "$(dirname "$0")/mariadb_server.sh"
source "$(dirname "$0")/world_database.sh"
source "$(dirname "$0")/database_work.sh"
begin_database_work "$database" tavrine-world-db


# Four digits leave 10,000 UIDs: two builds of 3,000 meet on some of them unless kept apart, and
# so do the rows of one build. The first build, beside an empty world, repeats none of its own.
run=("$cli" --settings "$data/Tavrine.defaults" --distribution "$data/dynamic_vehicles.sqf"
  --uid-digits 4 --time "2026-12-15 10:30:00" --quiet)
: >"$work/empty.sql"
"${run[@]}" --count 3000 --seed 11 --world "$work/empty.sql" --output "$work/world.sql"
"${run[@]}" --count 3000 --seed 12 --world "$work/world.sql" --output "$work/beside.sql"
"${run[@]}" --count 3000 --seed 12 --start-id 3001 --output "$work/blind.sql"

fresh_table() {
  world_database_create "$database" "$1" "$data"
  echo "CREATE UNIQUE INDEX object_uid_instance ON world_objects (object_uid, instance_id);" |
    world_database_load "$database" "$1"
  world_database_load "$database" "$1" <"$work/world.sql"
}
case $database in
  sqlite) beside=$work/beside.sqlite blind=$work/blind.sqlite ;;
  mariadb) beside=tavrine_beside blind=tavrine_blind ;;
esac

fresh_table "$beside"
world_database_load "$database" "$beside" <"$work/beside.sql"
count=$(world_database_rows "$database" "$beside" "object_id" | wc -l)
[[ $count -eq 6000 ]] || {
  echo "expected the world's 3000 rows and the new 3000, found $count"
  exit 1
}
echo "The build made beside the world loaded after it into $database: $count rows, no key clash."

fresh_table "$blind"
if world_database_load "$database" "$blind" <"$work/blind.sql" 2>"$work/blind.err"; then
  echo "the build made without the world loaded too: the table's keys were not tested"
  exit 1
fi
echo "The same build made without the world clashed, as expected: $(head -1 "$work/blind.err")"
