# shellcheck shell=bash
# Sourced by the database tests, after mariadb_server.sh: the folder a test works in, removed on
# every way out together with the test's MariaDB server, which it starts when the database is
# MariaDB.
#   begin_database_work sqlite|mariadb <folder name prefix>   sets work
begin_database_work() {
  case $1 in
    sqlite | mariadb) ;;
    *)
      echo "unknown database: $1" >&2
      exit 2
      ;;
  esac
  work=$(mktemp -d "${TMPDIR:-/tmp}/$2-XXXXXX")
  trap 'stop_mariadb_server; rm -rf "$work"' EXIT
  if [[ $1 == mariadb ]]; then start_mariadb_server "$work"; fi
}
