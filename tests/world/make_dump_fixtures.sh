#!/usr/bin/env bash
# Makes the fixtures that real tools export (see make_dump_fixtures.py): the rows loaded into a
# private MariaDB server and dumped with mariadb-dump as an operator would, in statements of a
# few rows (a small network buffer), and the SQLite shell's dump of the same rows.
#   bash tests/world/make_dump_fixtures.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
work=$(mktemp -d)
# shellcheck source=../db/mariadb_server.sh
source "$root/tests/db/mariadb_server.sh"
trap 'stop_mariadb_server; rm -rf "$work"' EXIT
python3 "$here/make_dump_fixtures.py" "$here/fixtures"
start_mariadb_server "$work"
"${mariadb_client[@]}" -e "CREATE DATABASE game"
"${mariadb_client[@]}" game <"$root/data/world_objects.sql"
python3 "$here/make_dump_fixtures.py" --mariadb-load | "${mariadb_client[@]}" game
# The dump as it comes, without the line of its date, so that a new run changes nothing else.
mariadb-dump --no-defaults --socket="$work/sock" -uroot --net-buffer-length=4096 game world_objects |
  grep -v '^-- Dump completed on' >"$here/fixtures/mariadb_dump.sql"
# What --no-create-info writes must be what the full dump holds, less the table's definition.
mariadb-dump --no-defaults --socket="$work/sock" -uroot --net-buffer-length=4096 --no-create-info \
  game world_objects | grep -v '^-- Dump completed on' >"$work/rows_only.sql"
grep -q '^INSERT INTO `world_objects` VALUES' "$work/rows_only.sql"
diff <(grep '^INSERT' "$work/rows_only.sql") <(grep '^INSERT' "$here/fixtures/mariadb_dump.sql")
