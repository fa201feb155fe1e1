# shellcheck shell=bash
# Sourced by the database tests and the load benchmark, after mariadb_server.sh: the world_objects
# table of data/world_objects.sql in SQLite or in the test's MariaDB server, loaded and read back
# the same way for both.
#   world_database_create sqlite|mariadb <target> <data directory>
#       an empty table: <target> is the SQLite file, or the MariaDB database to make
#   world_database_load sqlite|mariadb <target> [client option ...]   the SQL on standard input
#   world_database_rows sqlite|mariadb <target> <columns>
#       the rows by object_id, tab-separated: the columns, then the fuel with five decimals

world_database_create() {
  case $1 in
    sqlite) sqlite3 -batch -bail "$2" <"$3/world_objects.sql" ;;
    mariadb)
      "${mariadb_client[@]}" -e "DROP DATABASE IF EXISTS $2; CREATE DATABASE $2"
      "${mariadb_client[@]}" "$2" <"$3/world_objects.sql"
      ;;
    *)
      echo "unknown database: $1" >&2
      return 2
      ;;
  esac
}

world_database_load() {
  local database=$1 target=$2
  shift 2
  case $database in
    sqlite) sqlite3 -batch -bail "$target" ;;
    mariadb) "${mariadb_client[@]}" "$@" "$target" ;;
  esac
}

world_database_rows() {
  case $1 in
    sqlite)
      sqlite3 -batch -bail -noheader -separator $'\t' "$2" \
        "SELECT $3, printf('%.5f', fuel) FROM world_objects ORDER BY object_id;"
      ;;
    mariadb)
      "${mariadb_client[@]}" -B -N --raw "$2" \
        -e "SELECT $3, CAST(fuel AS DECIMAL(10,5)) FROM world_objects ORDER BY object_id"
      ;;
  esac
}
