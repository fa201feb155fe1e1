#!/usr/bin/env python3
"""Writes the world fixtures that real database tools export, from one table of made-up rows:

    make_dump_fixtures.py OUT_FOLDER [MARIADB_DUMP_FILE]

OUT_FOLDER/world_rows.tsv    the rows as the tests expect them back (id, uid as stored, instance,
                             class, x, y), one a line, tab-separated, the class with \\n and \\t
OUT_FOLDER/sqlite_dump.sql   `sqlite3 DB .dump` of them in the table of data/world_objects.sql
stdin of mariadb             printed with --mariadb-load: the INSERTs that fill the MariaDB table,
                             whose dump (mariadb-dump) the caller keeps as mariadb_dump.sql

make_dump_fixtures.sh runs it with a private MariaDB server.
"""
import os
import sqlite3
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCHEMA = os.path.join(HERE, "..", "..", "data", "world_objects.sql")

# Class names that try the reader's strings: quotes, backslashes, a row break, a statement end
# and line ends inside.
ODD_CLASSES = ["O'Brien''s truck", "back\\slash\\", "Row),(Break", "Semi;colon", "Two\nlines",
               "Tab\there", "\\'escaped"]
CLASSES = ["Car_A", "Bike_C", "Heli_B"] + ODD_CLASSES


def rows():
    made = []
    for n in range(60):
        object_id = 5000 + n * 3 + (n % 2)
        # Some UIDs with leading zeros: stored as text, they keep them.
        uid = f"{(n * 7919) % 10000:04d}" if n % 5 else f"{n * 13 % 100:04d}"
        instance = 11 if n % 4 else 12
        cls = CLASSES[n % len(CLASSES)]
        x = round(100.0 + n * 37.25 - (n % 3) * 0.5, 2)
        y = round(-50.0 + n * 11.5, 2)
        made.append((object_id, uid, instance, cls, x, y, n))
    return made


def column_values(row):
    object_id, uid, instance, cls, x, y, n = row
    return (object_id, uid, instance, cls, "2014-08-26 09:05:03", "2014-08-26 09:05:03", 0,
            f"[{n * 6 % 360},[{x:.2f},{y:.2f},0.0]]", "[]" if n % 2 else "[[\"Tin\",1]]",
            '[["Engine",0.5]]', 0.5, 0.0)


def mysql_string(text):
    return "'" + text.replace("\\", "\\\\").replace("'", "\\'").replace("\n", "\\n") \
        .replace("\t", "\\t") + "'"


def mysql_value(value):
    return mysql_string(value) if isinstance(value, str) else repr(value)


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--mariadb-load":
        for row in rows():
            print("INSERT INTO world_objects VALUES (" +
                  ", ".join(mysql_value(v) for v in column_values(row)) + ");")
        return 0
    out = sys.argv[1]
    with open(os.path.join(out, "world_rows.tsv"), "w", encoding="utf-8", newline="\n") as tsv:
        for object_id, uid, instance, cls, x, y, _ in rows():
            shown = cls.replace("\n", "\\n").replace("\t", "\\t")
            tsv.write(f"{object_id}\t{uid}\t{instance}\t{shown}\t{x:.2f}\t{y:.2f}\n")
    database = os.path.join(out, "world.sqlite")
    if os.path.exists(database):
        os.remove(database)
    connection = sqlite3.connect(database)
    with open(SCHEMA, encoding="utf-8") as schema:
        connection.executescript(schema.read())
    connection.executemany("INSERT INTO world_objects VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
                           [column_values(row) for row in rows()])
    connection.commit()
    connection.close()
    dump = subprocess.run(["sqlite3", database, ".dump"], check=True, capture_output=True,
                          text=True).stdout
    os.remove(database)
    with open(os.path.join(out, "sqlite_dump.sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(dump)
    return 0


if __name__ == "__main__":
    sys.exit(main())
