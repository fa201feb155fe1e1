# shellcheck shell=bash
# Sourced by the database tests, after mariadb_server.sh: the folder a test works in, removed on
# every way out. For MariaDB the test uses the server of the ctest run (mariadb_fixture.sh) when
# TAVRINE_MARIADB_FOLDER_FILE names the file that holds its folder, else a server of its own that
# goes with the folder.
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
  [[ $1 == mariadb ]] || return 0
  if [[ -n ${TAVRINE_MARIADB_FOLDER_FILE:-} ]]; then
    use_mariadb_server "$(cat "$TAVRINE_MARIADB_FOLDER_FILE")"
  else
    start_mariadb_server "$work"
  fi
}
