#!/usr/bin/env python3
"""Runs the same inputs through two builds of Borlex and Dravix and prints
every output that differs, with the values, attributes, texts, labels or
pattern bands that changed.

    tools/compare_builds.py [--before COMMIT | --before-build DIR] [--now-build DIR]
                            [--fixtures DIR ...] [--only REGEX] [--jobs N] [--build-jobs N]
                            [--keep DIR]
    tools/compare_builds.py --outputs BEFORE NOW

"Now" is the working tree as it stands, built in build/ as ./run builds it,
or the build tree given by --now-build; "before" is COMMIT (default main)
checked out into a worktree under build-compare/ and built there, or the build
tree given by --before-build. A build tree given is used as it is (it must
hold borlex/borlex and dravix/dravix); the data folder of the sources it was
configured from goes with it. Nothing is installed: a missing tool is named
and the comparison stops.

Every input is played through a --script run of each program, each run on a
drive C of its own holding the data folder of its own tree:

- Borlex opens and saves every exchange file and every log it opens (the
  hub), every management file, soil-test list and data sheet (their
  dialogs), the default answer given to every question;
- Dravix converts every log it reads into every kind: the five simplified
  logs, the styled log in each of the five log kinds, the log data files
  .zqw and .bor.

Each run's transcript (transcript.txt) and files land in a folder of their
own, BEFORE/<input>/<program>-<kind>/ and NOW/<same>; --keep DIR keeps them
as DIR/before and DIR/now, and --outputs compares two such folders (or any
two folders of outputs, files paired by relative name) without a run. How
files are compared: tools/output_diff.py and tools/README.md.
"""
from __future__ import annotations

import argparse
import concurrent.futures as cf
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from collections import Counter, defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(Path(__file__).resolve().parent))
from output_diff import diff_file, lost_values, named_in, read_targets, transcript_messages  # noqa: E402

TRANSCRIPT = "transcript.txt"
TARGETS = "label-targets.tsv"  # what each label of a run's drawings labels, as the drawer placed it
SHOWN_LOSSES = 60  # unnamed losses printed; the report holds them all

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
IN, OUT = "C:\\in\\", "C:\\out\\"  # the folders of drive C the runs read and write


def die(message: str):
    print(f"compare_builds: {message}", file=sys.stderr)
    sys.exit(2)


def need(*tools: str):
    missing = [t for t in tools if shutil.which(t) is None]
    if missing:
        die(f"needs {', '.join(missing)}, not found on PATH; install it, or give builds already made"
            " (--before-build, --now-build) or outputs already made (--outputs)")


def sh(cmd, **kw):
    try:
        return subprocess.run(cmd, check=True, **kw)
    except subprocess.CalledProcessError as e:
        die(f"{' '.join(map(str, cmd[:4]))} ... failed (exit {e.returncode})")


def build(src: Path, out: Path, jobs: int):
    need("cmake")
    out.mkdir(parents=True, exist_ok=True)
    sh(["cmake", "-S", str(src), "-B", str(out), "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
        "-DBORLEX_TESTS=OFF", "-DBORLEX_WERROR=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", str(out), "-j", str(jobs), "--target", "borlex", "dravix"],
       stdout=subprocess.DEVNULL)


def prepare_before(commit: str, jobs: int) -> Path:
    """The build tree of COMMIT, checked out and built under build-compare/."""
    need("git")
    res = subprocess.run(["git", "-C", str(ROOT), "rev-parse", "--short", commit + "^{commit}"],
                         capture_output=True, text=True)
    if res.returncode != 0:
        die(f"no commit {commit!r} in {ROOT}")
    sha = res.stdout.strip()
    base = ROOT / "build-compare" / sha
    src = base / "src"
    if not (src / "CMakeLists.txt").exists():
        sh(["git", "-C", str(ROOT), "worktree", "prune"])
        if src.exists():
            shutil.rmtree(src)
        sh(["git", "-C", str(ROOT), "worktree", "add", "--detach", str(src), sha],
           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    build(src, base / "build", jobs)
    return base / "build"


def tree_of(build_dir: Path) -> tuple[Path, Path]:
    """(data folder, build tree) of a build tree made from this project's sources."""
    build_dir = build_dir.resolve()
    for program in ("borlex/borlex", "dravix/dravix"):
        if not os.access(build_dir / program, os.X_OK):
            die(f"{build_dir} holds no {program}: build it first (cmake --build {build_dir}"
                " --target borlex dravix)")
    source = None
    try:
        for line in (build_dir / "CMakeCache.txt").read_text(errors="replace").splitlines():
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                source = Path(line.split("=", 1)[1])
    except OSError:
        pass
    if source is None or not (source / "data").is_dir():
        die(f"cannot find the data folder of the sources {build_dir} was built from"
            " (CMAKE_HOME_DIRECTORY in its CMakeCache.txt)")
    return source / "data", build_dir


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


def run_one(data: Path, program: Path, src: Path, script: str, work: Path, keep: Path):
    """Plays one script on a drive C of its own; the transcript and the files
    written go into keep."""
    if work.exists():
        shutil.rmtree(work)
    drive = work / "drive_c"
    home = drive / "PawlgGT" / "Borlex2026"
    shutil.copytree(data, home)
    (drive / "in").mkdir(parents=True)
    (drive / "out").mkdir()
    shutil.copy2(src, drive / "in" / src.name)
    # A data sheet is checked against the DTDs that lie beside it, as in its folder.
    for dtd in src.parent.glob("*.[dD][tT][dD]"):
        shutil.copy2(dtd, drive / "in" / dtd.name)
        shutil.copy2(dtd, drive / "out" / dtd.name)
    (work / "run.script").write_text(script, encoding="utf-8")
    env = dict(os.environ, BORLEX_DRIVE_C=str(drive), DRAVIX_LABEL_TARGETS=str(work / TARGETS))
    try:
        res = subprocess.run([str(program), "--script", str(work / "run.script")], cwd=work, env=env,
                             capture_output=True, timeout=120)
        transcript = res.stdout.decode("utf-8", "replace") + f"exit {res.returncode}\n"
    except subprocess.TimeoutExpired:
        transcript = "timed out\n"
    if keep.exists():
        shutil.rmtree(keep)
    keep.mkdir(parents=True)
    (keep / TRANSCRIPT).write_text(transcript, encoding="utf-8")
    for p in sorted((drive / "out").rglob("*")):
        if p.is_file() and p.suffix.lower() != ".dtd":
            shutil.copy2(p, keep / p.name)
    if (work / TARGETS).is_file():
        shutil.copy2(work / TARGETS, keep / TARGETS)
    shutil.rmtree(work, ignore_errors=True)


def shown(path: Path) -> str:
    """An input's name in the report and in the folders of outputs."""
    for base in (ROOT, ROOT.parent):
        try:
            return path.resolve().relative_to(base).as_posix()
        except ValueError:
            pass
    return path.resolve().as_posix().lstrip("/")


class Comparison:
    """What two folders of outputs show: the report's lines folder by folder,
    the counts, and every value lost with whether the new run names it."""

    def __init__(self):
        self.tally: Counter = Counter()
        self.lines: list[str] = []
        self.same = self.differ = self.empty = 0
        self.empty_runs: list[str] = []
        self.unnamed: list[str] = []
        self.named: list[str] = []


def compare_folders(before: Path, now: Path, c: Comparison):
    """Every folder of outputs, files paired by relative name: a folder whose
    runs wrote no file on either side is counted apart from those the same."""
    def files(root: Path) -> dict[str, Path]:
        return {p.relative_to(root).as_posix(): p for p in root.rglob("*") if p.is_file()}

    fa, fb = files(before), files(now)
    groups: dict[str, list[str]] = defaultdict(list)
    for name in set(fa) | set(fb):
        groups[name.rpartition("/")[0]].append(name)
    for group in sorted(groups):
        names = sorted(groups[group])
        base = lambda n: n.rpartition("/")[2]
        outputs = [n for n in names if base(n) not in (TRANSCRIPT, TARGETS)]
        read = lambda side, n: side[n].read_bytes() if n in side else None
        targets = [read_targets(read(side, f"{group}/{TARGETS}" if group else TARGETS) or b"")
                   for side in (fa, fb)]
        messages = transcript_messages(read(fb, f"{group}/{TRANSCRIPT}" if group else TRANSCRIPT))
        report = []
        for name in names:
            if base(name) == TARGETS:
                continue
            a, b = read(fa, name), read(fb, name)
            report += diff_file(base(name), a, b, c.tally,
                                (targets[0].get(base(name)), targets[1].get(base(name))))
            for field, value in lost_values(base(name), a, b):
                line = f"{group}/{base(name)}: {field} {value!r}"
                (c.named if named_in(field, value, messages) else c.unnamed).append(line)
        if not outputs:
            c.empty += 1
            c.empty_runs.append(group or ".")
            if report:
                c.lines += [f"== {group or '.'} (wrote nothing before or now)"] + report
        elif report:
            c.differ += 1
            c.lines += [f"== {group or '.'}"] + report
        else:
            c.same += 1


def data_changes(before: Path, now: Path) -> list[str]:
    """The files of the shipped data folder that differ between the trees."""
    def sums(root: Path) -> dict[str, str]:
        return {p.relative_to(root).as_posix(): hashlib.sha1(p.read_bytes()).hexdigest()
                for p in root.rglob("*") if p.is_file()}

    a, b = sums(before), sums(now)
    out = [f"  changed {n}" for n in sorted(set(a) & set(b)) if a[n] != b[n]]
    out += [f"  only before {n}" for n in sorted(set(a) - set(b))]
    out += [f"  only now {n}" for n in sorted(set(b) - set(a))]
    return out


def summary(runs: str, c: Comparison) -> list[str]:
    out = [f"{c.same + c.differ + c.empty} {runs}: {c.same} the same, {c.differ} differ,"
           f" {c.empty} wrote nothing before or now"]
    out += [f"  {what}: {n}" for what, n in sorted(c.tally.items())]
    out.append(f"  values lost that no message of the new run names: {len(c.unnamed)}")
    out.append(f"  values lost and named by a message of the new run: {len(c.named)}")
    return out


def finish(runs: str, c: Comparison, report: Path, extra: list[str] | None = None):
    """Writes the whole report to `report` and prints the summary and the
    losses no message names, those first."""
    head = summary(runs, c)
    body = head + (extra or []) + ["", f"== values lost that no message of the new run names ({len(c.unnamed)})"]
    body += c.unnamed + ["", f"== values lost and named by a message of the new run ({len(c.named)})"] + c.named
    body += ["", f"== runs that wrote nothing before or now ({len(c.empty_runs)})"] + c.empty_runs + [""]
    body += c.lines
    report.parent.mkdir(parents=True, exist_ok=True)
    report.write_text("\n".join(body) + "\n", encoding="utf-8")
    if c.unnamed:
        print(f"values lost that no message of the new run names ({len(c.unnamed)}):")
        print("\n".join("  " + l for l in c.unnamed[:SHOWN_LOSSES]))
        if len(c.unnamed) > SHOWN_LOSSES:
            print(f"  ... and {len(c.unnamed) - SHOWN_LOSSES} more in the report")
        print()
    print("\n".join(head + (extra or [])))
    print(f"whole report: {report}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--before", help="the commit to build and compare with (default main)")
    ap.add_argument("--before-build", type=Path, help="a build tree to compare with, used as it is")
    ap.add_argument("--now-build", type=Path, help="the build tree of now, used as it is (default: build/)")
    ap.add_argument("--outputs", nargs=2, type=Path, metavar=("BEFORE", "NOW"),
                    help="compare two folders of outputs already made; nothing is built or run")
    ap.add_argument("--keep", type=Path, help="keep the outputs of the runs in DIR/before and DIR/now")
    ap.add_argument("--report", type=Path, help="the file of the whole report (default: DIR/report.txt with"
                    " --keep, else compare-report.txt in the system's temporary folder)")
    ap.add_argument("--fixtures", action="append", type=Path,
                    help="folders of inputs (default: tests/ and the nearest shared/fixtures above)")
    ap.add_argument("--only", help="a regular expression an input's path must match")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="runs at once")
    ap.add_argument("--build-jobs", type=int, default=os.cpu_count() or 2, help="compilers at once")
    args = ap.parse_args()
    started = time.monotonic()
    comparison = Comparison()
    report = (args.report or (args.keep / "report.txt" if args.keep
                              else Path(tempfile.gettempdir()) / "compare-report.txt")).resolve()

    if args.outputs:
        for d in args.outputs:
            if not d.is_dir():
                die(f"no folder {d}")
        compare_folders(*args.outputs, comparison)
        finish("folders of outputs", comparison, report)
        return
    if args.before and args.before_build:
        die("give --before or --before-build, not both")

    if args.now_build:
        now = tree_of(args.now_build)
    else:
        print("building this tree in build/", file=sys.stderr)
        build(ROOT, ROOT / "build", args.build_jobs)
        now = (ROOT / "data", ROOT / "build")
    if args.before_build:
        before = tree_of(args.before_build)
    else:
        print(f"building {args.before or 'main'} in build-compare/", file=sys.stderr)
        before = tree_of(prepare_before(args.before or "main", args.build_jobs))
    trees = {"before": before, "now": now}

    # The shared public files lie beside the checkout, or beside the folder of worktrees.
    shared = [p / "shared" / "fixtures" for p in ROOT.parents if (p / "shared" / "fixtures").is_dir()][:1]
    dirs = args.fixtures or [ROOT / "tests"] + shared
    inputs = collect_inputs(dirs)
    if args.only:
        inputs = [(k, p) for k, p in inputs if re.search(args.only, str(p))]
    jobs = []
    for kind, path in inputs:
        for program, label, script in scripts_for(kind, path):
            jobs.append((path, program, label, script))
    print(f"{len(inputs)} inputs, {len(jobs)} runs in each build", file=sys.stderr)

    # Scratch drives in the system's temporary folder, never in the source tree.
    scratch = Path(tempfile.mkdtemp(prefix="compare-"))
    kept = args.keep.resolve() if args.keep else scratch / "outputs"
    for side in trees:
        if (kept / side).exists():
            shutil.rmtree(kept / side)

    def work(i_job):
        i, (path, program, label, script) = i_job
        for side, (data, bld) in trees.items():
            run_one(data, bld / program / program, path, script, scratch / f"{i}-{side}",
                    kept / side / shown(path) / f"{program}-{label}")

    with cf.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        list(pool.map(work, enumerate(jobs)))

    compare_folders(kept / "before", kept / "now", comparison)
    shutil.rmtree(scratch, ignore_errors=True)
    data = data_changes(before[0], now[0])
    finish("runs", comparison, report, ["shipped data folder changed:"] + data if data else [])
    if args.keep:
        print(f"outputs kept: compare again with --outputs {kept / 'before'} {kept / 'now'}")
    print(f"took {time.monotonic() - started:.0f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
