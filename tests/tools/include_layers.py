#!/usr/bin/python3
"""Checks that every #include "..." of the sources runs downward.

Usage: include_layers.py [SOURCE_ROOT]   (default: two folders above this file)

The layers, from the bottom up:
  platform/            our stand-in for the system; knows no program
  common/              the logic both programs are built with
  borlex/, dravix/     the two programs; neither includes the other
Inside Borlex, from the bottom up:
  borlex/settings/     the data folder and the options file
  borlex/sections/     the section table's shape, record formats and codec,
                       the import writers' types, the work files
  borlex/grid/         the grid engine and the handlers the pages share
  borlex/pages/        the section pages
  borlex/import/       older files and other programs' logs, into work files
                       through the section table (it knows no page)
  borlex/ (top level)  app, hub, the section table's rows, the page runner and
                       the helpers its dialogs share; borlex/delivery/ beside it
Inside Dravix:
  dravix/dxf/          DXF files and the symbol patterns: knows no drawing,
                       reader, dialog nor program state
  dravix/ (top level)  settings, tables, conversion; dravix/readers/ beside it
  dravix/draw/         the drawings; they know no dialog
  dravix/dialogs/      the dialogs
  dravix/app, main and conversion_driver stand on top and may include every
  Dravix folder
tests/ and bench/ may include anything.

Each rule below names the files it binds and either the only places they may
include from ("only") or the places they must not include from ("never").
A pattern "x/**" is every file under x, "x/*" the files directly in x, any
other pattern a path with shell wildcards. Includes that name no file of the
tree (a system header written with quotes) are not checked.

Prints one line per offending include, "file:line: includes "path": rule",
and exits 1; exits 0 with no output when every include keeps to the rules.
"""

import fnmatch
import os
import re
import sys

BASE = ["common/**", "platform/**"]

# (files, kind, patterns, files exempt from the rule, why)
RULES = [
    ("platform/**", "only", ["platform/**"], [],
     "platform/ includes only platform/"),
    ("common/**", "only", BASE, [],
     "common/ includes only common/ and platform/"),
    ("borlex/**", "never", ["dravix/**"], [],
     "Borlex includes nothing of Dravix"),
    ("dravix/**", "never", ["borlex/**"], [],
     "Dravix includes nothing of Borlex"),
    ("borlex/settings/**", "only", ["borlex/settings/**"] + BASE, [],
     "borlex/settings/ includes only itself, common/ and platform/"),
    ("borlex/sections/**", "only", ["borlex/sections/**", "borlex/settings/**"] + BASE, [],
     "borlex/sections/ includes only itself, borlex/settings/, common/ and platform/"),
    ("borlex/grid/**", "only", ["borlex/grid/**", "borlex/sections/**", "borlex/settings/**"] + BASE, [],
     "borlex/grid/ includes only itself, borlex/sections/, borlex/settings/, common/ and platform/"),
    ("borlex/pages/**", "never",
     ["borlex/import/**", "borlex/delivery/**", "borlex/app.h", "borlex/exchange_hub.h",
      "borlex/header_page.h", "borlex/page_runner.h", "borlex/program_state.h",
      "borlex/bed_open.h", "borlex/bed_save.h"], [],
     "borlex/pages/ includes nothing from import/, delivery/ or the top-level files above the pages"),
    ("borlex/import/**", "never", ["borlex/grid/**", "borlex/pages/**", "borlex/delivery/**", "borlex/*"], [],
     "borlex/import/ includes nothing from grid/, pages/, delivery/ or Borlex's top level"),
    ("dravix/dxf/**", "never", ["dravix/draw/**", "dravix/dialogs/**", "dravix/readers/**", "dravix/*"], [],
     "dravix/dxf/ includes nothing from draw/, dialogs/, readers/ or Dravix's top level"),
    ("dravix/readers/**", "never", ["dravix/draw/**", "dravix/dialogs/**"], [],
     "dravix/readers/ includes nothing from draw/ or dialogs/"),
    ("dravix/*", "never", ["dravix/draw/**", "dravix/dialogs/**"],
     ["dravix/app.*", "dravix/main.*", "dravix/conversion_driver.*"],
     "Dravix's top level (but app, main, conversion_driver) includes nothing from draw/ or dialogs/"),
    ("dravix/draw/**", "never", ["dravix/dialogs/**"], [],
     "dravix/draw/ includes nothing from dialogs/"),
]

# The folders checked; tests/ and bench/ may include anything.
SOURCE_FOLDERS = ["platform", "common", "borlex", "dravix"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def matches(pattern, path):
    if pattern.endswith("/**"):
        return path.startswith(pattern[:-2])
    if pattern.endswith("/*"):
        return os.path.dirname(path) == pattern[:-2]
    return fnmatch.fnmatchcase(path, pattern)


def matches_any(patterns, path):
    return any(matches(p, path) for p in patterns)


def resolve(root, including, written):
    """The included file as a path from the root, None outside the tree."""
    if written.split("/", 1)[0] in SOURCE_FOLDERS + ["tests", "bench"]:
        return os.path.normpath(written)
    beside = os.path.normpath(os.path.join(os.path.dirname(including), written))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    return None


def offences(path, target):
    for files, kind, patterns, exempt, why in RULES:
        if not matches(files, path) or matches_any(exempt, path):
            continue
        hit = matches_any(patterns, target)
        if (kind == "only" and not hit) or (kind == "never" and hit):
            yield why


def source_files(root):
    for folder in SOURCE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    found = 0
    checked = 0
    for path in source_files(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = resolve(root, path, m.group(1))
                if target is None:
                    continue
                checked += 1
                for why in offences(path, target.replace(os.sep, "/")):
                    print('%s:%d: includes "%s": %s' % (path, number, m.group(1), why))
                    found += 1
    if checked == 0:
        print("no includes found under %s" % os.path.abspath(root))
        return 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
