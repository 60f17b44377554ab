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
  - at the places listed in ON_PURPOSE, each with the reason it reads by
    first digits and is no field of a log or a delivery file;
  - in the files of NOT_YET_MOVED, at most as often as listed there. That
    list is a debt, not a permission: it may only shrink. A file whose uses
    fell below its number is reported so that the number is lowered.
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
}

# file -> uses of ParseInt/ParseNumber not yet moved onto the rules. Only shrinks.
NOT_YET_MOVED = {
    "borlex/bed_save.cpp": 4,
    "borlex/delivery/boring_mgmt_dlg.cpp": 4,
    "borlex/delivery/boring_xml.cpp": 5,
    "borlex/delivery/corepic_dlg.cpp": 9,
    "borlex/delivery/corepic_xml.cpp": 6,
    "borlex/delivery/data_sheet_dlg.cpp": 2,
    "borlex/delivery/grndtst_mgmt_dlg.cpp": 1,
    "borlex/delivery/imported_log_fields.cpp": 6,
    "borlex/delivery/soil_chart_reader.cpp": 1,
    "borlex/delivery/soil_test_data_dlg.cpp": 1,
    "borlex/delivery/soil_test_list_dlg.cpp": 2,
    "borlex/delivery/soil_test_sub_dlgs.cpp": 1,
    "borlex/delivery/test_info_dlg.cpp": 7,
    "borlex/dxf_pattern_dialog.cpp": 2,
    "borlex/dxf_pattern_file.cpp": 3,
    "borlex/grid/grid_page.cpp": 7,
    "borlex/grid/grid_page_values.cpp": 15,
    "borlex/hub_save_check.cpp": 1,
    "borlex/import/exchange_version.cpp": 1,
    "borlex/import/field_test_readers.cpp": 2,
    "borlex/import/old_bed_close.cpp": 12,
    "borlex/import/old_bed_mapping.cpp": 1,
    "borlex/import/old_value_converters.cpp": 7,
    "borlex/import/own_judgement_codes.cpp": 1,
    "borlex/import/section_writer.cpp": 14,
    "borlex/pages/date_column.cpp": 2,
    "borlex/pages/eng_geo_name_page.cpp": 1,
    "borlex/pages/geology_class_page.cpp": 3,
    "borlex/pages/gw_logging_page.cpp": 1,
    "borlex/pages/judge_table_master.cpp": 4,
    "borlex/pages/judge_table_section.cpp": 1,
    "borlex/pages/lugeon_detail_page.cpp": 17,
    "borlex/pages/pq_graph.cpp": 3,
    "borlex/pages/row_number.cpp": 1,
    "borlex/pages/sampling_page.cpp": 2,
    "borlex/pages/spt_detail_page.cpp": 13,
    "borlex/pages/spt_page.cpp": 5,
    "borlex/pages/title_page.cpp": 1,
    "borlex/pages/tracer_detail_page.cpp": 12,
    "borlex/pages/water_level_page.cpp": 1,
    "borlex/settings/options.cpp": 3,
    "borlex/settings_dialogs.cpp": 1,
    "common/geology_names.cpp": 1,
    "common/import_post.cpp": 10,
    "common/log_readers.cpp": 1,
    "common/strings.cpp": 1,
    "dravix/conversion_driver.cpp": 2,
    "dravix/dialogs/dialog_kit.cpp": 2,
    "dravix/dialogs/item_dialogs.cpp": 4,
    "dravix/dialogs/main_dialog_options.cpp": 2,
    "dravix/draw/drawing_files.cpp": 2,
    "dravix/draw/geology_column.cpp": 10,
    "dravix/draw/geology_group.cpp": 2,
    "dravix/draw/section/section_blocks.cpp": 4,
    "dravix/draw/section/section_drawing.cpp": 4,
    "dravix/draw/simple_log/landslide_log.cpp": 8,
    "dravix/draw/simple_log/simple_log.cpp": 6,
    "dravix/draw/simple_log/simple_log_frame.cpp": 10,
    "dravix/draw/strips/strip_fault_zones.cpp": 2,
    "dravix/draw/strips/strip_layer_depths.cpp": 2,
    "dravix/draw/strips/strip_rock_class.cpp": 1,
    "dravix/draw/strips/strip_samples.cpp": 7,
    "dravix/draw/strips/strip_water_levels.cpp": 1,
    "dravix/draw/styled_columns/styled_core_recovery.cpp": 7,
    "dravix/item_table_file.cpp": 2,
    "dravix/pattern_map.cpp": 4,
    "dravix/post_process.cpp": 2,
    "dravix/readers/gtj_reader.cpp": 2,
    "dravix/readers/stelvo_file.cpp": 8,
    "dravix/readers/tivra_file.cpp": 1,
    "dravix/readers/tpj_reader.cpp": 10,
    "dravix/settings.cpp": 3,
    "platform/ui/script.cpp": 12,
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
                allowed_calls = ON_PURPOSE.get(rel, (0, ""))[0]
                if len(calls) > allowed_calls:
                    failures += [f"{rel}:{n}: {c} reads a text by its first digits" for n, c in calls]
                allowed = NOT_YET_MOVED.get(rel, 0)
                if len(helpers) > allowed:
                    failures += [f"{rel}:{n}: {c} reads a text by its first digits "
                                 f"({len(helpers)} in the file, {allowed} listed)" for n, c in helpers]
                elif len(helpers) < allowed:
                    stale.append(f"{rel}: {len(helpers)} uses left, {allowed} listed: lower the number")
                seen[rel] = True
    for rel in NOT_YET_MOVED:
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
