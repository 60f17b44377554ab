#!/usr/bin/env python3
"""Runs the same inputs through two builds of Borlex and Dravix and prints
every output that differs, with the values, texts or pattern bands that
changed.

    tools/compare_builds.py [--before COMMIT] [--fixtures DIR ...] [--jobs N]

"This" is the working tree as it stands (built in build/, as ./run builds
it); "before" is COMMIT (default main) checked out into a temporary worktree
under build-compare/ and built there. Every input is played through a
--script run of each program, each run on a drive C of its own holding the
data folder of its own tree:

- Borlex opens and saves every exchange file and every log it opens (the
  hub), every management file, soil-test list and data sheet (their
  dialogs), the default answer given to every question;
- Dravix converts every log it reads into every kind: the five simplified
  logs, the styled log in each of the five log kinds, the log data files
  .zqw and .bor.

For each run the transcripts (messages included) and the files written are
compared; XML by element path and value, DXF by text (with its place) and by
the bands each layer covers, other text files line by line.
"""
from __future__ import annotations

import argparse
import concurrent.futures as cf
import difflib
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
from collections import Counter, defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

LOG_EXTS = {".zqw", ".jdw", ".gdw", ".bdw", ".hdw", ".sdw", ".cdw", ".bor", ".gan", ".db"}
# Dravix's kinds: radio id, name, output extension, 柱状図種類 radio (styled log only).
DRAVIX_KINDS = [(1000, "soil", ".dxf", None), (1001, "rock", ".dxf", None),
                (1002, "slide", ".dxf", None), (1003, "sounding", ".dxf", None),
                (1004, "cone", ".dxf", None)] + \
               [(1007, f"styled{k}", ".dxf", 1000 + k - 1) for k in range(1, 6)] + \
               [(1010, "zqw", ".zqw", None), (1011, "bor", ".bor", None)]
# Dravix's source signatures in the order it tries them, and the kinds whose
# styled log takes a 柱状図種類 (button 1053 is enabled after their open only).
SIGNATURES = [("DTD_version=\"4.00\"", 204), ("DTD_version=\"3.00\"", 203), ("DTD_version=\"2.10\"", 202),
              ("DTD_version=\"2.01\"", 201), ("DTD_version=\"2.00\"", 200), ("ボーリング情報 DTD", 209),
              ("$$_JAPAW1", 510), ("$$_JASTL1", 509), ("$$_JPAWLG5", 500), ("$$_PGPAWLG5", 480),
              ("$$_BPAWLG1", 490), ("$$_HPAWLG1", 600), ("TPJ", 2), ("GTJ", 3)]
LOG_KIND_SOURCES = {2, 3, 480, 490, 500}


def source_kind(path: Path) -> int:
    """The kind Dravix finds in the first six lines (0: none of the above)."""
    for raw in path.read_bytes().split(b"\n")[:6]:
        line = raw.rstrip(b"\r").decode("cp932", "replace")
        if not 4 <= len(raw.rstrip(b"\r")) <= 127:
            continue
        for sig, kind in SIGNATURES:
            if sig in line:
                return kind
    return 0
# Borlex's menu command for each kind of XML file.
BORLEX_MENUS = {"bed": 32771, "boring": 32774, "corepic": 32775, "grndtst": 32776,
                "othrfls": 32777, "soiltest": 32778, "datasheet": 32782}
LIMIT = 30  # lines printed of one file's differences
IN, OUT = "C:\\in\\", "C:\\out\\"  # the folders of drive C the runs read and write


def sh(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build(src: Path, out: Path, jobs: int):
    out.mkdir(parents=True, exist_ok=True)
    sh(["cmake", "-S", str(src), "-B", str(out), "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
        "-DBORLEX_TESTS=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", str(out), "-j", str(jobs), "--target", "borlex", "dravix"],
       stdout=subprocess.DEVNULL)


def prepare_before(commit: str, jobs: int) -> Path:
    sha = subprocess.run(["git", "-C", str(ROOT), "rev-parse", "--short", commit + "^{commit}"],
                         check=True, capture_output=True, text=True).stdout.strip()
    base = ROOT / "build-compare" / sha
    src = base / "src"
    if not (src / "CMakeLists.txt").exists():
        sh(["git", "-C", str(ROOT), "worktree", "prune"])
        if src.exists():
            shutil.rmtree(src)
        sh(["git", "-C", str(ROOT), "worktree", "add", "--detach", str(src), sha],
           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    build(src, base / "build", jobs)
    return base


def xml_kind(path: Path, head: bytes) -> str:
    name = path.name.upper()
    for key, kind in (("BORING", "boring"), ("COREPIC", "corepic"), ("GRNDTST", "grndtst"),
                      ("OTHRFLS", "othrfls")):
        if name.startswith(key):
            return kind
    m = re.search(rb"<!DOCTYPE\s+([^\s>\[]+)", head)
    root = m.group(1) if m else b""
    if root.upper() == b"SOILTESTLIST" or re.match(r"ST[A-Z]?\d", name):
        return "soiltest"
    if re.match(r"TS\d", name) or b"T_" in head[:4000] and b"DTD" in head[:4000] and not b"BED" in head[:4000]:
        return "datasheet"
    return "bed"


def collect_inputs(dirs: list[Path]) -> list[tuple[str, Path]]:
    """(kind, path) for every input, one per distinct content."""
    seen = set()
    out = []
    for d in dirs:
        if not d.exists():
            continue
        for p in sorted(d.rglob("*")):
            if not p.is_file():
                continue
            if any(part.startswith("build") for part in p.relative_to(d).parts):
                continue
            ext = p.suffix.lower()
            if ext not in LOG_EXTS and ext != ".xml":
                continue
            data = p.read_bytes()
            digest = hashlib.sha1(data).hexdigest()
            if digest in seen:
                continue
            seen.add(digest)
            if ext == ".xml":
                out.append((xml_kind(p, data[:4000]), p))
            else:
                out.append(("log", p))
    return out


def q(s: str) -> str:
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def scripts_for(kind: str, path: Path) -> list[tuple[str, str, str]]:
    """(program, label, script) for one input."""
    name = path.name
    runs = []
    if kind == "log" or kind in BORLEX_MENUS:
        menu = BORLEX_MENUS["bed" if kind == "log" else kind]
        out_name = "BED0001.XML" if kind in ("log", "bed") else name
        # A log opens the header page first, to be confirmed before the save.
        header = ["click 1"] if kind == "log" else []
        runs.append(("borlex", "open-save", "\n".join([
            f"menu {menu}", "file " + q(IN + name), "click 1034", *header,
            "file " + q(OUT + out_name), "click 1", "menu 57665", ""])))
    if kind == "log":
        chooses_log_kind = source_kind(path) in LOG_KIND_SOURCES
        for radio, label, ext, log_kind in DRAVIX_KINDS:
            # The styled log of a log without a 柱状図種類 is drawn once.
            if log_kind is not None and not chooses_log_kind:
                if log_kind != 1000:
                    continue
                log_kind, label = None, "styled"
            lines = [f"click {radio}", "file " + q(IN + name), "click 1022"]
            if log_kind is not None:
                lines += ["click 1053", f"click {log_kind}", "click 1"]
            lines += ["file " + q(OUT + path.stem + "." + label + ext), "click 1023", "click 1", ""]
            runs.append(("dravix", label, "\n".join(lines)))
    return runs


def run_one(tree: Path, program: Path, src: Path, script: str, work: Path) -> tuple[str, dict]:
    if work.exists():
        shutil.rmtree(work)
    drive = work / "drive_c"
    home = drive / "PawlgGT" / "Borlex2026"
    shutil.copytree(tree / "data", home)
    (drive / "in").mkdir(parents=True)
    (drive / "out").mkdir()
    shutil.copy2(src, drive / "in" / src.name)
    # A data sheet is checked against the DTDs that lie beside it, as in its folder.
    for dtd in src.parent.glob("*.[dD][tT][dD]"):
        shutil.copy2(dtd, drive / "in" / dtd.name)
        shutil.copy2(dtd, drive / "out" / dtd.name)
    (work / "run.script").write_text(script, encoding="utf-8")
    env = dict(os.environ, BORLEX_DRIVE_C=str(drive))
    try:
        res = subprocess.run([str(program), "--script", str(work / "run.script")], cwd=work, env=env,
                             capture_output=True, timeout=120)
        transcript = res.stdout.decode("utf-8", "replace") + f"exit {res.returncode}\n"
    except subprocess.TimeoutExpired:
        transcript = "timed out\n"
    files = {}
    for p in sorted((drive / "out").rglob("*")):
        if p.is_file() and p.suffix.lower() != ".dtd":
            files[p.name] = p.read_bytes()
    return transcript, files


# ---------------------------------------------------------------- readings

def text(b: bytes) -> str:
    return b.decode("cp932", "replace")


TOKEN = re.compile(r"<(/?)([^\s>/!?]+)[^>]*?(/?)>|<[!?][^>]*>|([^<]+)")


def xml_values(b: bytes) -> list[tuple[str, str]]:
    """(element path with sibling numbers, text) of every text in the file."""
    out = []
    stack: list[str] = []
    counts: list[Counter] = [Counter()]
    for m in TOKEN.finditer(text(b)):
        close, name, empty, body = m.group(1), m.group(2), m.group(3), m.group(4)
        if name:
            if close:
                if stack:
                    stack.pop()
                    counts.pop()
                continue
            counts[-1][name] += 1
            label = f"{name}[{counts[-1][name]}]" if counts[-1][name] > 1 else name
            if empty:
                out.append(("/".join(stack + [label]), ""))
                continue
            stack.append(label)
            counts.append(Counter())
        elif body is not None and body.strip():
            out.append(("/".join(stack), body))
    return out


def dxf_entities(b: bytes):
    lines = text(b).splitlines()
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    in_entities = False
    ent = None
    for code, value in pairs:
        if code == "2" and value.strip() == "ENTITIES":
            in_entities = True
            continue
        if not in_entities:
            continue
        if code == "0":
            if ent:
                yield ent
            if value.strip() == "ENDSEC":
                return
            ent = {"type": value.strip(), "pts": []}
        elif ent is not None:
            if code == "8":
                ent["layer"] = value.strip()
            elif code in ("1", "3"):
                ent["text"] = ent.get("text", "") + value
            elif code in ("10", "11"):
                ent["x"] = float(value) if re.match(r"\s*-?[\d.]+", value) else 0.0
            elif code in ("20", "21"):
                try:
                    ent["pts"].append((ent.get("x", 0.0), float(value)))
                except ValueError:
                    pass
    if ent:
        yield ent


def dxf_summary(b: bytes):
    texts = Counter()
    bands: dict[str, list[tuple[float, float]]] = defaultdict(list)
    counts = Counter()
    for e in dxf_entities(b):
        layer = e.get("layer", "")
        if e["type"] in ("TEXT", "MTEXT"):
            x, y = (e["pts"][0] if e["pts"] else (0.0, 0.0))
            texts[(layer, e.get("text", ""), round(x, 1), round(y, 1))] += 1
            continue
        counts[(layer, e["type"])] += 1
        ys = [p[1] for p in e["pts"]]
        if ys:
            bands[layer].append((min(ys), max(ys)))
    merged = {}
    for layer, spans in bands.items():
        spans.sort()
        out = []
        for lo, hi in spans:
            if out and lo <= out[-1][1] + 0.5:
                out[-1][1] = max(out[-1][1], hi)
            else:
                out.append([lo, hi])
        merged[layer] = [(round(lo, 1), round(hi, 1)) for lo, hi in out]
    return texts, counts, merged


def limited(lines: list[str]) -> list[str]:
    if len(lines) <= LIMIT:
        return lines
    return lines[:LIMIT] + [f"... and {len(lines) - LIMIT} more"]


def diff_file(name: str, a: bytes | None, b: bytes | None) -> list[str]:
    if a == b:
        return []
    if a is None:
        return [f"  {name}: written only now ({len(b)} bytes)"]
    if b is None:
        return [f"  {name}: written only before ({len(a)} bytes)"]
    ext = Path(name).suffix.lower()
    out = [f"  {name}: differs ({len(a)} -> {len(b)} bytes)"]
    if ext == ".xml":
        va, vb = xml_values(a), xml_values(b)
        sm = difflib.SequenceMatcher(a=va, b=vb, autojunk=False)
        lines = []
        for tag, i1, i2, j1, j2 in sm.get_opcodes():
            if tag == "equal":
                continue
            for p, v in va[i1:i2]:
                lines.append(f"    - {p} = {v!r}")
            for p, v in vb[j1:j2]:
                lines.append(f"    + {p} = {v!r}")
        if not lines:
            lines.append("    (same values: layout or declaration only)")
        out += limited(lines)
    elif ext == ".dxf":
        ta, ca, ba = dxf_summary(a)
        tb, cb, bb = dxf_summary(b)
        lines = []
        gone = ta - tb
        new = tb - ta
        by_text_gone = defaultdict(list)
        for (layer, t, x, y), n in gone.items():
            by_text_gone[(layer, t)].append((x, y))
        for (layer, t, x, y), n in sorted(new.items()):
            was = by_text_gone.pop((layer, t), None)
            if was:
                lines.append(f"    ~ text {t!r} [{layer}] moved {was[0]} -> ({x}, {y})")
            else:
                lines.append(f"    + text {t!r} [{layer}] at ({x}, {y})")
        for (layer, t), places in sorted(by_text_gone.items()):
            for x, y in places:
                lines.append(f"    - text {t!r} [{layer}] at ({x}, {y})")
        for key in sorted(set(ca) | set(cb)):
            if ca[key] != cb[key]:
                lines.append(f"    # {key[1]} on layer {key[0]}: {ca[key]} -> {cb[key]}")
        for layer in sorted(set(ba) | set(bb)):
            if ba.get(layer) != bb.get(layer):
                lines.append(f"    | bands of layer {layer}: {ba.get(layer)} -> {bb.get(layer)}")
        if not lines:
            lines.append("    (same texts, entities and bands: handles or order only)")
        out += limited(lines)
    else:
        la, lb = text(a).splitlines(), text(b).splitlines()
        lines = [l for l in difflib.unified_diff(la, lb, lineterm="", n=0) if not l.startswith(("---", "+++", "@@"))]
        out += limited(["    " + l for l in lines] or ["    (line ends only)"])
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--before", default="main", help="the commit to compare with (default main)")
    ap.add_argument("--fixtures", action="append", type=Path,
                    help="folders of inputs (default: tests/ and ../shared/fixtures)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--only", help="a regular expression an input's path must match")
    args = ap.parse_args()

    dirs = args.fixtures or [ROOT / "tests", ROOT.parent / "shared" / "fixtures"]
    print(f"building this tree in build/ and {args.before} in build-compare/", file=sys.stderr)
    build(ROOT, ROOT / "build", args.jobs)
    before = prepare_before(args.before, args.jobs)
    trees = {"before": (before / "src", before / "build"), "now": (ROOT, ROOT / "build")}

    inputs = collect_inputs(dirs)
    if args.only:
        inputs = [(k, p) for k, p in inputs if re.search(args.only, str(p))]
    jobs = []
    for kind, path in inputs:
        for program, label, script in scripts_for(kind, path):
            jobs.append((kind, path, program, label, script))
    print(f"{len(inputs)} inputs, {len(jobs)} runs in each build", file=sys.stderr)

    scratch = Path(tempfile.mkdtemp(prefix="compare-", dir=ROOT / "build-compare"))

    def work(i_job):
        i, (kind, path, program, label, script) = i_job
        res = {}
        for side, (src, bld) in trees.items():
            exe = bld / program / program
            res[side] = run_one(src, exe, path, script, scratch / f"{i}-{side}")
            shutil.rmtree(scratch / f"{i}-{side}", ignore_errors=True)
        return i, res

    results = {}
    with cf.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for i, res in pool.map(work, enumerate(jobs)):
            results[i] = res
    shutil.rmtree(scratch, ignore_errors=True)

    same = 0
    differing = []
    for i, (kind, path, program, label, script) in enumerate(jobs):
        (ta, fa), (tb, fb) = results[i]["before"], results[i]["now"]
        report = []
        if ta != tb:
            report.append("  transcript:")
            report += limited(["    " + l for l in difflib.unified_diff(
                ta.splitlines(), tb.splitlines(), lineterm="", n=0)
                if not l.startswith(("---", "+++", "@@"))])
        for name in sorted(set(fa) | set(fb)):
            report += diff_file(name, fa.get(name), fb.get(name))
        if report:
            try:
                shown = path.relative_to(ROOT)
            except ValueError:
                shown = path
            differing.append(f"{shown} [{program} {label}]")
            print(f"== {shown} [{program} {label}]")
            print("\n".join(report))
        else:
            same += 1
    print(f"\n{len(jobs)} runs: {same} the same, {len(differing)} differ")
    data = subprocess.run(["git", "-C", str(ROOT), "diff", "--stat", args.before, "--", "data"],
                          capture_output=True, text=True).stdout
    if data.strip():
        print("shipped data folder changed:\n" + data)


if __name__ == "__main__":
    main()
