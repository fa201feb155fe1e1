# Sourced by the database tests: a MariaDB server with a data folder of its own and a private
# socket, without networking.
#   start_mariadb_server <work folder> [pid]
#       starts it and sets mariadb_client to reach it as root; it stops when the process `pid`
#       (this shell when none is given) ends, at the latest
#   stop_mariadb_server                  stops it, if this shell started it and it runs
#   use_mariadb_server <work folder>     sets mariadb_client to reach a server started there
mariadb_server_pid=
mariadb_watchdog_pid=
mariadb_client=()

stop_mariadb_server() {
  [[ -n $mariadb_watchdog_pid ]] && kill "$mariadb_watchdog_pid" 2>/dev/null
  if [[ -n $mariadb_server_pid ]]; then
    mariadb-admin --no-defaults --socket="$mariadb_work/sock" -uroot shutdown >/dev/null 2>&1 ||
      kill "$mariadb_server_pid" 2>/dev/null || true
    wait "$mariadb_server_pid" 2>/dev/null || true
  fi
  mariadb_server_pid=
  mariadb_watchdog_pid=
}

use_mariadb_server() {
  mariadb_work=$1
  mariadb_client=(mariadb --no-defaults --socket="$mariadb_work/sock" -uroot)
}

start_mariadb_server() {
  mariadb_work=$1
  local watched=${2:-$$}
  mariadb-install-db --no-defaults --datadir="$mariadb_work/data" --user=root \
    --auth-root-authentication-method=normal --skip-test-db >"$mariadb_work/install.log" 2>&1 || {
    cat "$mariadb_work/install.log"
    return 1
  }
  mariadbd --no-defaults --datadir="$mariadb_work/data" --socket="$mariadb_work/sock" \
    --skip-networking --user=root --pid-file="$mariadb_work/mariadbd.pid" \
    --log-error="$mariadb_work/mariadbd.err" </dev/null >/dev/null 2>&1 &
  mariadb_server_pid=$!
  # Should the test be killed outright (a timeout), the server goes with it. Neither keeps the
  # test's output open, which ctest reads to its end.
  (
    while kill -0 "$watched" 2>/dev/null; do sleep 1; done
    kill "$mariadb_server_pid" 2>/dev/null
  ) </dev/null >/dev/null 2>&1 &
  mariadb_watchdog_pid=$!
  use_mariadb_server "$mariadb_work"
  for _ in $(seq 1 120); do
    mariadb-admin --no-defaults --socket="$mariadb_work/sock" -uroot ping >/dev/null 2>&1 && return 0
    if ! kill -0 "$mariadb_server_pid" 2>/dev/null; then
      cat "$mariadb_work/mariadbd.err"
      return 1
    fi
    sleep 0.5
  done
  echo "the MariaDB server did not answer"
  return 1
}
