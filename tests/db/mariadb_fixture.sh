#!/usr/bin/env bash
# One MariaDB server for every MariaDB test of a ctest run, as a fixture: each test makes
# databases of its own names in it.
#   mariadb_fixture.sh start <folder file>   starts the server in a new folder, whose path it
#                                            writes to <folder file>, and leaves it running until
#                                            `stop`, or until ctest, which started it, ends
#   mariadb_fixture.sh stop <folder file>    stops it and removes its folder
set -euo pipefail
source "$(dirname "$0")/mariadb_server.sh"
folder_file=$2

case $1 in
  start)
    # Under /tmp, not the build folder: a socket's path must stay short.
    folder=$(mktemp -d "${TMPDIR:-/tmp}/tavrine-mariadb-XXXXXX")
    echo "$folder" >"$folder_file"
    start_mariadb_server "$folder" "$PPID"
    echo "$mariadb_server_pid $mariadb_watchdog_pid" >"$folder/pids"
    # Should ctest end without `stop` (interrupted, or the start run alone), the server's
    # watchdog stops it and this removes its folder.
    (
      while kill -0 "$PPID" 2>/dev/null; do sleep 1; done
      sleep 2
      rm -rf "$folder"
    ) </dev/null >/dev/null 2>&1 &
    ;;
  stop)
    [[ -f $folder_file ]] || exit 0
    folder=$(cat "$folder_file")
    read -r server watchdog <"$folder/pids" || true
    mariadb-admin --no-defaults --socket="$folder/sock" -uroot shutdown >/dev/null 2>&1 ||
      kill "${server:-}" 2>/dev/null || true
    for _ in $(seq 1 100); do
      kill -0 "${server:-}" 2>/dev/null || break
      sleep 0.2
    done
    kill "${watchdog:-}" 2>/dev/null || true
    rm -rf "$folder" "$folder_file"
    ;;
  *)
    echo "usage: mariadb_fixture.sh start|stop <folder file>" >&2
    exit 2
    ;;
esac
