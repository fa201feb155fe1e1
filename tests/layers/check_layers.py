#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it must not see.

    check_layers.py SOURCE_ROOT

Every file under a folder of the table below may include headers of the folders its row names,
its own folder's included. An include is read relative to the source root ("config/..."), or to
the including file's folder when it names a file there. Qt headers belong to the Qt window alone,
Cairo's to picture/, GDI+'s to picture/ and the Win32 window. Files are opened in config/ alone.
A file that declares anything opens namespace tavrine (or, beside an entry point that must keep
its global name, uses it); headers of macros alone need not.
Each break is printed as "path:line: ..." and makes the exit status 1.
"""
import os
import re
import sys

CORE = ["config", "map", "vehicles", "placement"]
# The front ends build through the session: where vehicles stand and the map's own vocabulary
# reach them only through it and the picture.
FRONT_END = ["config", "vehicles", "commands", "picture", "session"]
# Folder -> the folders whose headers it may include. The longest matching folder counts.
MAY_INCLUDE = {
    "config": ["config"],
    "map": ["config", "map"],
    "vehicles": ["config", "vehicles"],
    "world": ["config", "map", "vehicles", "world"],
    "placement": ["config", "map", "vehicles", "placement"],
    "commands": CORE + ["world", "commands"],
    "picture": ["config", "map", "vehicles", "picture"],
    "session": CORE + ["world", "commands", "picture", "session"],
    "cli": FRONT_END + ["cli"],
    "app": FRONT_END + ["app"],
    "app/qt": FRONT_END + ["app", "app/qt"],
    "app/win32": FRONT_END + ["app", "app/win32"],
    "bench": FRONT_END + ["app", "app/qt", "world", "bench"],
}
# Library headers that only these folders (and the tests) may include.
OWNED_HEADERS = [
    (re.compile(r"Q[A-Za-z]+(/|$)|Qt[A-Za-z]+/"), ["app/qt", "bench"], "Qt"),
    (re.compile(r"cairo"), ["picture"], "Cairo"),
    (re.compile(r"gdiplus", re.IGNORECASE), ["picture", "app/win32"], "GDI+"),
]
# Files are opened through config/'s platform seam alone, so that a path of the logic's bytes
# opens the same file on every system (on Windows only the wide-character calls take every name).
FILE_OWNERS = ["config"]
FILE_STREAM_HEADER = re.compile(r"fstream$")
FILE_OPENING = re.compile(
    r"\b(?:fopen|freopen|fdopen|_wfopen|_wfreopen|_wopen|_open|creat|CreateFile[AW]?|"
    r"(?:basic_)?[io]?fstream)\b|(?<![\w.>:])open\s*\(")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
IN_NAMESPACE = re.compile(r"^(?:using )?namespace tavrine\b")
NOT_CODE = re.compile(r"^\s*(?:$|//|#|/?\*)")


def folder_of(relative_path):
    """The table's folder that holds this file, or None when the table does not cover it."""
    best = None
    for folder in MAY_INCLUDE:
        if relative_path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def covers(folder, allowed):
    return any(folder == a for a in allowed)


def included_folder(root, including_dir, name):
    beside = os.path.normpath(os.path.join(including_dir, name))
    if os.path.isfile(os.path.join(root, beside)) and not beside.startswith(".."):
        return folder_of(beside), beside
    return folder_of(os.path.normpath(name)), os.path.normpath(name)


def check_file(root, relative_path, folder):
    breaks = []
    including_dir = os.path.dirname(relative_path)
    with open(os.path.join(root, relative_path), encoding="utf-8", errors="replace") as source:
        lines = source.readlines()
    first_code = next((n for n, line in enumerate(lines, 1) if not NOT_CODE.match(line)), None)
    if first_code is not None and not any(IN_NAMESPACE.match(line) for line in lines):
        breaks.append(f"{relative_path}:{first_code}: {folder}/ declares names outside"
                      " namespace tavrine")
    for number, line in enumerate(lines, 1):
        where = f"{relative_path}:{number}"
        match = INCLUDE.match(line)
        if not match:
            opening = FILE_OPENING.search(line.split("//")[0])
            if opening and not covers(folder, FILE_OWNERS):
                breaks.append(f"{where}: {folder}/ opens a file with {opening.group(0).strip()};"
                              " only config/ may, through its platform seam")
            continue
        quote, name = match.groups()
        if quote == "<":
            if FILE_STREAM_HEADER.match(name) and not covers(folder, FILE_OWNERS):
                breaks.append(f"{where}: {folder}/ includes <{name}>; only config/ opens"
                              " files")
            for pattern, owners, library in OWNED_HEADERS:
                if pattern.match(name) and not covers(folder, owners):
                    breaks.append(f"{where}: {folder}/ includes {library} header <{name}>;"
                                  f" only {', '.join(o + '/' for o in owners)} may")
            continue
        if name.startswith("../") or "/../" in name:
            breaks.append(f'{where}: "{name}" climbs out of its folder; name it from the'
                          " source root")
            continue
        target, target_path = included_folder(root, including_dir, name)
        if target is None:
            if target_path.split("/")[0] == "tests":
                breaks.append(f'{where}: {folder}/ includes the test helper "{name}"')
            continue
        allowed = MAY_INCLUDE[folder]
        if not covers(target, allowed):
            breaks.append(f'{where}: {folder}/ includes "{name}" of {target}/; it may'
                          f" include only {', '.join(a + '/' for a in allowed)}")
    return sorted(breaks, key=lambda found: int(found.split(":")[1]))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    breaks = []
    for top in sorted({folder.split("/")[0] for folder in MAY_INCLUDE}):
        for directory, _, files in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                relative_path = os.path.relpath(os.path.join(directory, name), root)
                breaks += check_file(root, relative_path, folder_of(relative_path))
    for line in breaks:
        print(line)
    if breaks:
        print(f"{len(breaks)} break(s) of the layers' rules; see the table of layers in"
              " docs/architecture.md")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
