#!/usr/bin/env python3
"""The table of layers in docs/architecture.md, made from the rules of check_layers.py.

    layer_table.py --check DOC   fails, showing the table as it must stand, when DOC's is stale
    layer_table.py --write DOC   puts the table made from the rules into DOC
    layer_table.py               prints the table

The "may include" column comes from check_layers.MAY_INCLUDE and OWNED_HEADERS, the rules that
the check enforces; what lives in each folder is said below. A layer is added with a row in
MAY_INCLUDE and a line here, then --write.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# What lives in each folder of the rules, and in the folders that the rules leave alone.
WHAT_LIVES_THERE = {
    "config": "settings store, line reader and writer, random source, text and number"
              " formatting; the calls that differ between systems, each concern in a seam of two"
              " files (`*_posix.cpp`, `*_windows.cpp`): files that have no name until complete"
              " (`pending_file*`), file access, the executable's path, local time, temporary"
              " folders, the console",
    "map": "the map's own vocabulary: the map range, where a row put its vehicle"
           " (`VehiclePlacement`), RGBA images and PNG reading (stb_image)",
    "vehicles": "the vehicle data model, field splitting, the distribution and spec readers,"
                " and the text of a vehicle's SQL row (`sql_row_text.h`: its columns, quotes"
                " and separators)",
    "world": "the world as it stands: the rows of the world table read from SQL files (dumps,"
             " SQL clients' exports, Tavrine's own files) by a streaming scanner (a large file"
             " in two halves at once, the second kept only when the first reaches its start),"
             " and what the build needs of them (`World`: IDs, UIDs per instance, counts per class,"
             " positions), with the clash lookups",
    "placement": "where a vehicle may stand: the ground mask, water TYPEs, the spacing grid,"
                 " the checks before the first row, the placement settings and the rule that"
                 " Build SQL asks",
    "commands": "SELECT, Build SQL (the loop and the file), the row builders, the settings read"
                " and checked once (`RunSettings`), and the form rules (starting values, limits"
                " of each value) that the window and `tavrine-cli` share",
    "picture": "the map picture of a build: the model (placements collected in bounded memory,"
               " transform, marks, legend, hit-testing), the painter that places everything on a"
               " canvas, the SVG writer, and the raster renderer drawing the PNG or the window's"
               " image: Cairo on Linux, GDI+ on Windows (left out with"
               " `-DTAVRINE_PICTURE_RENDERER=OFF`)",
    "session": "one run of the tool as every front end makes it (`RunSession`): the settings"
               " loaded and checked once, SELECT with the data it loads, the run's random state,"
               " and each Build SQL (`BuildSession`): the settings' files placed, the world read"
               " from its files, the placement plan, the listener, the picture and its"
               " background",
    "cli": "`tavrine-cli`: options, reporting, exit status",
    "app": "the application, the dialog logic and the platform interface, plain C++",
    "app/qt": "the Qt window",
    "app/win32": "the Win32 window: the form's dialog resource and manifest, the message list,"
                 " the progress dialog, the chooser and the map window",
    "bench": "benchmarks that print figures, with their made-up input files; no test helper",
}
OTHER_FOLDERS = [
    ("tests", "unit, dialog, widget, end-to-end, database and Windows tests; the hostile-input"
              " table (`tests/hostile/`), the fuzz targets with their corpus (`tests/fuzz/`),"
              " the layer check (`tests/layers/`) and the helpers the tests share"
              " (`tests/support/`)", "anything"),
    ("data", "sample settings, spec file, distribution file, table schema, ground mask and map"
             " image, copied beside the executables by the build", ""),
    ("cmake", "the toolchain file of the Windows cross build and the Wine runner of its tests",
     ""),
    ("scripts", "set-up, test, fuzz, Windows build and packaging commands", ""),
]
BEGIN = "<!-- layer table: made by tests/layers/layer_table.py from the layer check's rules -->"
END = "<!-- end of layer table -->"


def owned_libraries(folder):
    return [library for _, owners, library in check_layers.OWNED_HEADERS if folder in owners]


def may_include(folder):
    others = [f"`{f}/`" for f in check_layers.MAY_INCLUDE[folder] if f != folder]
    text = ", ".join(others) if others else "—"
    libraries = owned_libraries(folder)
    if libraries:
        text += "; " + " and ".join(libraries)
    return text


def table():
    missing = [f for f in check_layers.MAY_INCLUDE if f not in WHAT_LIVES_THERE]
    if missing:
        raise SystemExit("layer_table.py: say what lives in " +
                         ", ".join(f + "/" for f in missing) + " (WHAT_LIVES_THERE)")
    lines = ["| folder | what lives there | may include |", "|---|---|---|"]
    for folder in check_layers.MAY_INCLUDE:
        lines.append(f"| `{folder}/` | {WHAT_LIVES_THERE[folder]} | {may_include(folder)} |")
    for folder, what, includes in OTHER_FOLDERS:
        lines.append(f"| `{folder}/` | {what} | {includes} |")
    return "\n".join(lines) + "\n"


def with_table(document):
    start = document.find(BEGIN)
    end = document.find(END)
    if start < 0 or end < start:
        raise SystemExit(f"layer_table.py: the document has no lines {BEGIN!r} ... {END!r}")
    return document[:start] + BEGIN + "\n\n" + table() + "\n" + document[end:]


def main():
    if len(sys.argv) == 1:
        sys.stdout.write(table())
        return 0
    if len(sys.argv) != 3 or sys.argv[1] not in ("--check", "--write"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    path = sys.argv[2]
    with open(path, encoding="utf-8") as doc:
        document = doc.read()
    wanted = with_table(document)
    if sys.argv[1] == "--write":
        with open(path, "w", encoding="utf-8") as doc:
            doc.write(wanted)
        return 0
    if wanted != document:
        print(f"{path}: the table of layers differs from the layer check's rules; run"
              f" python3 tests/layers/layer_table.py --write {path}. It must read:\n")
        sys.stdout.write(table())
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
