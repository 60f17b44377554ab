#!/usr/bin/python3
"""Checks that no source converts a text by its first digits outside the rules.

Usage: first_digit_reads.py [SOURCE_ROOT]   (default: two folders above this file)

A count, a date or a number that a program writes or draws is read by the
rules in common/ (number_text, test_count, date_text), which read the whole
field and tell a text that is no value from an empty one. The C and C++ calls
that take a text's leading digits and stop at the first other character
(atoi, atof, atol, strtol, strtoul, strtod, strtof, stoi, stol, stod, stof,
sscanf), and the platform helpers built on them (plat::ParseInt,
plat::ParseNumber), may stand only:
  - in the rules' files and the helpers' own definitions (RULE_FILES);
  - at the places listed in ON_PURPOSE (calls and helpers together), each
    with the reason it reads by first digits and is no field of a log or a
    delivery file; a place whose uses fell below its number is reported so
    that the number is lowered.
Any other use fails the check, with its file and line.
"""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FOLDERS = ("platform", "common", "borlex", "dravix")

C_CALLS = re.compile(r"(?<![A-Za-z0-9_])(?:std::)?(atoi|atof|atol|atoll|strtol|strtoul|strtoll|strtoull|strtod|strtof|"
                     r"strtold|stoi|stol|stoll|stoul|stod|stof|stold|sscanf)\s*\(")
HELPERS = re.compile(r"(?<![A-Za-z0-9_])(?:plat::)?(ParseInt|ParseNumber)\s*\(")

# The rules and the helpers' definitions.
RULE_FILES = {
    "common/number_text.cpp",  # the number rule: strtod on a text it has checked whole
    "common/test_count.cpp",
    "common/date_text.cpp",
    "platform/text.cpp",       # ParseInt and ParseNumber themselves
    "platform/text.h",
}

# file -> (calls allowed, reason): reads by first digits on purpose.
ON_PURPOSE = {
    "platform/run_marker.cpp": (1, "the process id after \"pid \" in our own run marker; no value of a log"),
    "platform/screen/screen.cpp": (1, "BORLEX_SCALE from the environment, range-checked; no value of a file"),
    "platform/ui/dialog.cpp": (1, "a number typed into a dialog's edit: the whole text must be read, else the "
                                  "user is asked again"),
    "dravix/settings.cpp": (3, "a line of our own settings files (Sys, Sy1..Sy5, Ty2), read by its leading "
                               "number as the options file lays them out; no field of a log or a delivery file"),
}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def main():
    failures, stale = [], []
    seen = {}
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
                if rel in RULE_FILES:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    lines = strip_comments(f.read()).split("\n")
                calls = [(n + 1, m.group(1)) for n, l in enumerate(lines) for m in C_CALLS.finditer(l)]
                helpers = [(n + 1, m.group(1)) for n, l in enumerate(lines) for m in HELPERS.finditer(l)
                           if not re.search(r"(?:int|double)\s+(?:plat::)?" + m.group(1) + r"\s*\(", l)]
                # An on-purpose place may read by a C call or by the helpers.
                on_purpose = ON_PURPOSE.get(rel, (0, ""))[0]
                if len(calls) > on_purpose:
                    failures += [f"{rel}:{n}: {c} reads a text by its first digits" for n, c in calls]
                allowed = max(on_purpose - len(calls), 0)
                if len(helpers) > allowed:
                    failures += [f"{rel}:{n}: {c} reads a text by its first digits "
                                 f"({len(helpers)} in the file, {allowed} listed)" for n, c in helpers]
                elif len(calls) + len(helpers) < on_purpose:
                    stale.append(f"{rel}: {len(calls) + len(helpers)} uses left, {on_purpose} listed: lower the number")
                seen[rel] = True
    for rel in ON_PURPOSE:
        if rel not in seen:
            stale.append(f"{rel}: listed but gone: remove it")
    for f in failures:
        print(f)
    for s in stale:
        print(s)
    if failures or stale:
        print("Read a field through common/number_text.h, common/test_count.h or common/date_text.h.")
        return 1
    print("first-digit reads: none outside the rules and the listed places")
    return 0


if __name__ == "__main__":
    sys.exit(main())
