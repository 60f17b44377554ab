"""What differs between two versions of one output file, in lines a reader can
judge: XML by element path, attribute and value; DXF by text (every copy
paired), by moved labels measured against what they label, and by the pattern
strokes of each column's depth bands; other files line by line.

Only the standard library is used, and every reader survives any bytes.
"""
from __future__ import annotations

import csv
import difflib
import math
import re
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

def text(b: bytes) -> str:
    return b.decode("cp932", "replace")


XML_ENCODING = re.compile(rb"""^\s*<\?xml[^>]*?encoding\s*=\s*["']([A-Za-z0-9_.:-]+)["']""")


def xml_text(b: bytes) -> str:
    """An XML file's text in the encoding it declares (a byte-order mark first,
    then the declaration); Shift_JIS when it declares none or one not known."""
    for bom, codec in ((b"\xef\xbb\xbf", "utf-8"), (b"\xff\xfe", "utf-16-le"), (b"\xfe\xff", "utf-16-be")):
        if b.startswith(bom):
            return b[len(bom):].decode(codec, "replace")
    m = XML_ENCODING.match(b[:200])
    codec = m.group(1).decode("ascii").lower() if m else ""
    if codec in ("utf-8", "utf8"):
        return b.decode("utf-8", "replace")
    return text(b)


# ---------------------------------------------------------------- XML

XML_TOKEN = re.compile(
    r"<!--(?P<comment>.*?)-->"
    r"|<!\[CDATA\[(?P<cdata>.*?)\]\]>"
    r"|<\?(?P<pi>.*?)\?>"
    r"|<!(?P<decl>DOCTYPE[^\[>]*(?:\[.*?\])?\s*)>"
    r"|<!(?P<other>[^>]*)>"
    r"|<(?P<close>/?)(?P<name>[^\s>/]+)(?P<attrs>[^>]*?)(?P<empty>/?)>"
    r"|(?P<body>[^<]+)"
    r"|(?P<stray><)",
    re.S)
XML_ATTR = re.compile(r"""([^\s=/]+)\s*=\s*(?:"([^"]*)"|'([^']*)')""")


def squeeze(s: str) -> str:
    return " ".join(s.split())


def xml_values(b: bytes) -> list[tuple[str, str]]:
    """(place, value) of every declaration, attribute and text of the file, in
    file order. An element's place is its path with sibling numbers (a/b[2]),
    an attribute's the element's place and @name."""
    out: list[tuple[str, str]] = []
    stack: list[str] = []
    counts: list[Counter] = [Counter()]
    for m in XML_TOKEN.finditer(xml_text(b)):
        if m.group("pi") is not None:
            out.append(("<?" + m.group("pi").split(None, 1)[0] + "?>" if m.group("pi").strip() else "<??>",
                        squeeze(m.group("pi"))))
        elif m.group("decl") is not None:
            out.append(("<!DOCTYPE>", squeeze(m.group("decl"))))
        elif m.group("other") is not None:
            out.append(("<!>", squeeze(m.group("other"))))
        elif m.group("comment") is not None:
            out.append(("/".join(stack + ["<!--->"]), squeeze(m.group("comment"))))
        elif m.group("cdata") is not None:
            out.append(("/".join(stack), m.group("cdata")))
        elif m.group("name") is not None:
            name = m.group("name")
            if m.group("close"):
                if stack:
                    stack.pop()
                    counts.pop()
                continue
            counts[-1][name] += 1
            label = f"{name}[{counts[-1][name]}]" if counts[-1][name] > 1 else name
            place = "/".join(stack + [label])
            attrs = m.group("attrs")
            for a in XML_ATTR.finditer(attrs):
                value = a.group(2) if a.group(2) is not None else a.group(3)
                out.append((f"{place}/@{a.group(1)}", value))
            if m.group("empty"):
                out.append((place, ""))
                continue
            stack.append(label)
            counts.append(Counter())
        elif m.group("body") is not None and m.group("body").strip():
            out.append(("/".join(stack), m.group("body")))
        elif m.group("stray") is not None:
            out.append(("/".join(stack), "<"))
    return out


def diff_xml(a: bytes, b: bytes) -> list[str]:
    va, vb = xml_values(a), xml_values(b)
    lines = []
    sm = difflib.SequenceMatcher(a=va, b=vb, autojunk=False)
    for tag, i1, i2, j1, j2 in sm.get_opcodes():
        if tag == "equal":
            continue
        lines += [f"    - {p} = {v!r}" for p, v in va[i1:i2]]
        lines += [f"    + {p} = {v!r}" for p, v in vb[j1:j2]]
    if lines:
        return lines
    if a.replace(b"\r\n", b"\n") == b.replace(b"\r\n", b"\n"):
        return ["    (same declarations, attributes and values: line ends only)"]
    return ["    (same declarations, attributes and values: white space between elements only)"]


# ---------------------------------------------------------------- DXF reading

def _num(s: str) -> float | None:
    try:
        v = float(s.strip())
    except ValueError:
        return None
    return v if math.isfinite(v) else None


@dataclass
class Entity:
    kind: str
    layer: str = ""
    codes: list[tuple[int, str]] = field(default_factory=list)
    points: list[tuple[float, float]] = field(default_factory=list)  # vertices of a POLYLINE

    def first(self, code: int, default: float | None = None) -> float | None:
        for c, v in self.codes:
            if c == code:
                n = _num(v)
                return default if n is None else n
        return default

    def all(self, code: int) -> list[str]:
        return [v for c, v in self.codes if c == code]

    def pairs(self, xcode: int = 10) -> list[tuple[float, float]]:
        """Every (x, y) given by codes xcode/xcode+10, in order."""
        out, x = [], None
        for c, v in self.codes:
            if c == xcode:
                x = _num(v)
            elif c == xcode + 10 and x is not None:
                y = _num(v)
                if y is not None:
                    out.append((x, y))
                x = None
        return out


def dxf_entities(b: bytes) -> list[Entity]:
    """The entities of the ENTITIES section; a POLYLINE carries its VERTEXes."""
    lines = text(b).splitlines()
    out: list[Entity] = []
    in_entities = False
    ent: Entity | None = None
    polyline: Entity | None = None
    for i in range(0, len(lines) - 1, 2):
        try:
            code = int(lines[i].strip())
        except ValueError:
            continue
        value = lines[i + 1]
        if code == 2 and value.strip() == "ENTITIES":
            in_entities = True
            continue
        if not in_entities:
            continue
        if code == 0:
            kind = value.strip()
            if ent is not None:
                if ent.kind == "VERTEX" and polyline is not None:
                    polyline.points += ent.pairs()[:1]
                elif ent.kind != "SEQEND":
                    out.append(ent)
                    if ent.kind == "POLYLINE":
                        polyline = ent
            if kind == "SEQEND":
                polyline = None
            if kind in ("ENDSEC", "EOF"):
                return out
            ent = Entity(kind)
        elif ent is not None:
            if code == 8:
                ent.layer = value.strip()
            ent.codes.append((code, value))
    if ent is not None and ent.kind not in ("VERTEX", "SEQEND"):
        out.append(ent)
    return out


@dataclass
class Text:
    s: str
    layer: str
    x: float  # the point the text hangs from: the alignment point when aligned
    y: float
    h: float
    rot: float
    wf: float  # width factor
    box: tuple[float, float, float, float]  # (x0, y0, x1, y1), upright bounds
    handle: int = -1  # the entity's handle (group code 5), -1 when it has none

    @property
    def centre(self) -> tuple[float, float]:
        return ((self.box[0] + self.box[2]) / 2, (self.box[1] + self.box[3]) / 2)

    def key(self):
        return (self.s, self.layer, round(self.x, 1), round(self.y, 1), round(self.h, 2), round(self.rot, 1),
                round(self.wf, 2))


def char_width(s: str) -> float:
    """A text's width in text heights: a full-width character is one, others half."""
    return sum(1.0 if ord(c) > 0xFF and not 0xFF61 <= ord(c) <= 0xFF9F else 0.5 for c in s)


def as_text(e: Entity) -> Text | None:
    if e.kind == "TEXT":
        s = "".join(e.all(1))
        halign, valign = int(e.first(72, 0) or 0), int(e.first(73, 0) or 0)
        pts = e.pairs(10)
        align = e.pairs(11)
        x, y = (align[0] if (halign or valign) and align else pts[0] if pts else (0.0, 0.0))
    elif e.kind == "MTEXT":
        s = "".join(e.all(3)) + "".join(e.all(1))
        attach = int(e.first(71, 1) or 1)
        halign, valign = (attach - 1) % 3, 3 - (attach - 1) // 3
        pts = e.pairs(10)
        x, y = pts[0] if pts else (0.0, 0.0)
    else:
        return None
    h = e.first(40, 1.0) or 1.0
    wf = e.first(41, 1.0) or 1.0 if e.kind == "TEXT" else 1.0
    rot = e.first(50, 0.0) or 0.0
    w = char_width(s) * h * wf
    dx = {0: 0.0, 1: -w / 2, 2: -w, 4: -w / 2}.get(halign, 0.0)
    dy = -h / 2 if halign == 4 or valign == 2 else -h if valign == 3 else 0.0
    corners = [(dx, dy), (dx + w, dy), (dx + w, dy + h), (dx, dy + h)]
    c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    placed = [(x + px * c - py * sn, y + px * sn + py * c) for px, py in corners]
    xs, ys = [p[0] for p in placed], [p[1] for p in placed]
    handles = e.all(5)
    try:
        handle = int(handles[0].strip(), 16) if handles else -1
    except ValueError:
        handle = -1
    return Text(s, e.layer, x, y, h, rot, wf, (min(xs), min(ys), max(xs), max(ys)), handle)


@dataclass
class Stroke:
    """A drawn thing other than a text: its segments (none for a circle or a
    point) and its extent."""
    kind: str
    layer: str
    segments: list[tuple[tuple[float, float], tuple[float, float]]]
    extent: tuple[float, float, float, float]

    def signature(self):
        return (self.kind,) + tuple(round(v, 1) for v in self.extent)


def as_stroke(e: Entity) -> Stroke | None:
    if e.kind in ("TEXT", "MTEXT", "ATTRIB", "ATTDEF"):
        return None
    segs = []
    if e.kind == "LINE":
        a, b = e.pairs(10), e.pairs(11)
        if a and b:
            segs = [(a[0], b[0])]
        pts = a[:1] + b[:1]
    elif e.kind in ("LWPOLYLINE", "POLYLINE"):
        pts = e.pairs(10) if e.kind == "LWPOLYLINE" else e.points
        segs = list(zip(pts, pts[1:]))
        if int(e.first(70, 0) or 0) & 1 and len(pts) > 2:
            segs.append((pts[-1], pts[0]))
    elif e.kind in ("CIRCLE", "ARC"):
        c = e.pairs(10)
        r = abs(e.first(40, 0.0) or 0.0)
        pts = [(c[0][0] - r, c[0][1] - r), (c[0][0] + r, c[0][1] + r)] if c else []
    elif e.kind == "ELLIPSE":
        c, m = e.pairs(10), e.pairs(11)
        r = math.hypot(*m[0]) if m else 0.0
        pts = [(c[0][0] - r, c[0][1] - r), (c[0][0] + r, c[0][1] + r)] if c else []
    else:  # POINT, SOLID, HATCH, SPLINE, INSERT ...: every point it gives
        pts = [p for code in (10, 11, 12, 13) for p in e.pairs(code)]
    if not pts:
        return None
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return Stroke(e.kind, e.layer, segs, (min(xs), min(ys), max(xs), max(ys)))


@dataclass
class Drawing:
    texts: list[Text]
    strokes: list[Stroke]
    counts: Counter  # (type, layer) -> entities


def read_drawing(b: bytes) -> Drawing:
    texts, strokes, counts = [], [], Counter()
    for e in dxf_entities(b):
        counts[(e.kind, e.layer)] += 1
        t = as_text(e)
        if t is not None:
            texts.append(t)
            continue
        s = as_stroke(e)
        if s is not None:
            strokes.append(s)
    return Drawing(texts, strokes, counts)


# ---------------------------------------------------------------- what a label labels

LEADER_GAP = 1.0   # a leader starts this near a label's box
BESIDE = 10.0      # a row line or mark this far left or right of a label is beside it
MARK_SIZE = 3.0    # a mark fits in a square this wide


def _seg_distance(p, a, b) -> float:
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    n = dx * dx + dy * dy
    t = 0.0 if n == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / n))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def _box_distance(box, p) -> float:
    x0, y0, x1, y1 = box
    return math.hypot(max(x0 - p[0], 0.0, p[0] - x1), max(y0 - p[1], 0.0, p[1] - y1))


@dataclass
class Anchor:
    """What a label labels: the end of its leader, a row line or a mark."""
    what: str
    segment: tuple[tuple[float, float], tuple[float, float]]  # a point is a segment of length 0

    def distance(self, t: Text) -> float:
        if self.what == "leader end":
            return _box_distance(t.box, self.segment[0])
        return _seg_distance(t.centre, *self.segment)

    def __str__(self):
        (ax, ay), (bx, by) = self.segment
        if self.what == "row line":
            return f"row line y {ay:.1f}"
        return f"{self.what} ({ax:.1f}, {ay:.1f})"


def labelled(t: Text, d: Drawing) -> Anchor | None:
    """The leader's far end when a slanted line starts at the label's box;
    otherwise the nearest row line (a horizontal line) or mark (a thing at most
    MARK_SIZE wide) whose extent comes within BESIDE of the label's left or right."""
    x0, y0, x1, y1 = t.box
    best = None
    for s in d.strokes:
        for a, b in s.segments:
            if abs(a[0] - b[0]) <= 0.05 or abs(a[1] - b[1]) <= 0.05:
                continue
            for near, far in ((a, b), (b, a)):
                gap = _box_distance(t.box, near)
                if gap <= LEADER_GAP and _box_distance(t.box, far) > LEADER_GAP and (best is None or gap < best[0]):
                    best = (gap, Anchor("leader end", (far, far)))
    if best:
        return best[1]
    for s in d.strokes:
        ex0, ey0, ex1, ey1 = s.extent
        if ex1 < x0 - BESIDE or ex0 > x1 + BESIDE:
            continue
        candidates = []
        if ex1 - ex0 <= MARK_SIZE and ey1 - ey0 <= MARK_SIZE:
            mid = ((ex0 + ex1) / 2, (ey0 + ey1) / 2)
            candidates.append(Anchor("mark", (mid, mid)))
        else:
            candidates += [Anchor("row line", (a, b)) for a, b in s.segments
                           if abs(a[1] - b[1]) <= 0.01 and abs(a[0] - b[0]) > MARK_SIZE]
        for c in candidates:
            dist = c.distance(t)
            if best is None or dist < best[0] - 1e-9:
                best = (dist, c)
    return best[1] if best else None


# ---------------------------------------------------------------- what the drawer says a label labels

# A label's own target as the drawer placed it: (left, bottom, right, top) of
# its row's band, a mark's point (left == right, bottom == top) or a depth's
# line (bottom == top). Read from the lines Dravix writes to the file named by
# DRAVIX_LABEL_TARGETS: "drawing handle left bottom right top", tab-separated.
Target = tuple[float, float, float, float]


def read_targets(b: bytes) -> dict[str, dict[int, Target]]:
    """Targets by drawing file name (the last part of its path) and handle."""
    out: dict[str, dict[int, Target]] = {}
    for line in b.decode("utf-8", "replace").splitlines():
        f = line.split("\t")
        if len(f) != 6:
            continue
        try:
            handle = int(f[1], 16)
            box = tuple(float(v) for v in f[2:])
        except ValueError:
            continue
        if not all(math.isfinite(v) for v in box):
            continue
        name = re.split(r"[\\/]", f[0])[-1]
        out.setdefault(name, {})[handle] = (min(box[0], box[2]), min(box[1], box[3]),
                                            max(box[0], box[2]), max(box[1], box[3]))
    return out


def target_gap(box, target: Target) -> float:
    """How far a text's box stands from its target: 0 when it touches it."""
    x0, y0, x1, y1 = box
    l, b, r, t = target
    return math.hypot(max(l - x1, 0.0, x0 - r), max(b - y1, 0.0, y0 - t))


def describe_target(target: Target) -> str:
    l, b, r, t = target
    if l == r and b == t:
        return f"its mark ({l:.1f}, {b:.1f})"
    if b == t:
        return f"its line y {b:.1f}"
    return f"its band y {b:.1f}-{t:.1f}"


# ---------------------------------------------------------------- DXF texts

def pair_texts(ta: list[Text], tb: list[Text]):
    """Texts left after the equal ones, paired copy by copy: of the copies of
    one string, the nearest before and now are paired first; a copy left over
    is lost (before) or new (now). Returns (pairs, lost, new)."""
    left_b = Counter(t.key() for t in tb)
    left_a = Counter(t.key() for t in ta)
    ra, rb = [], []
    for t in ta:
        if left_b[t.key()] > 0:
            left_b[t.key()] -= 1
        else:
            ra.append(t)
    for t in tb:
        if left_a[t.key()] > 0:
            left_a[t.key()] -= 1
        else:
            rb.append(t)
    by_a: dict[str, list[Text]] = {}
    by_b: dict[str, list[Text]] = {}
    for t in ra:
        by_a.setdefault(t.s, []).append(t)
    for t in rb:
        by_b.setdefault(t.s, []).append(t)
    pairs, lost, new = [], [], []
    for s in sorted(set(by_a) | set(by_b)):
        a, b = by_a.get(s, []), by_b.get(s, [])
        order = sorted((math.hypot(p.x - q.x, p.y - q.y), i, j)
                       for i, p in enumerate(a) for j, q in enumerate(b))
        used_a, used_b = set(), set()
        for _, i, j in order:
            if i not in used_a and j not in used_b:
                used_a.add(i)
                used_b.add(j)
                pairs.append((a[i], b[j]))
        lost += [t for i, t in enumerate(a) if i not in used_a]
        new += [t for j, t in enumerate(b) if j not in used_b]
    return pairs, lost, new


def _at(t: Text) -> str:
    return f"({t.x:.1f}, {t.y:.1f})"


TOGETHER = 3      # this many texts moved by one step are reported as one line
TOGETHER_GAP = 1.0  # ... when none of them ends farther than this from what it labels


@dataclass
class Described:
    line: str
    step: tuple[float, float]  # how far it moved (x, y), rounded
    farther: float             # how much farther from what it labels (0: nothing labelled)
    plain: bool                # moved and nothing else changed


def describe_pair(a: Text, b: Text, da: Drawing, db: Drawing, targets_a: dict[int, Target] | None = None,
                  targets_b: dict[int, Target] | None = None) -> Described:
    changes = []
    moved = math.hypot(a.x - b.x, a.y - b.y)
    step = (round(b.x - a.x, 1), round(b.y - a.y, 1))
    for name, va, vb in (("layer", a.layer, b.layer), ("height", a.h, b.h), ("rotation", a.rot, b.rot),
                         ("width factor", a.wf, b.wf)):
        if va != vb:
            changes.append(f"{name} {va} -> {vb}")
    if moved < 0.05:
        return Described(f"    ~ text {a.s!r} at {_at(a)}: " + ", ".join(changes), step, 0.0, False)
    line = f"    ~ text {a.s!r} moved {_at(a)} -> {_at(b)} by {moved:.1f}"
    if changes:
        line += " (" + ", ".join(changes) + ")"
    # The drawer's own target, where the run recorded it: the row the label
    # names, the same before and now unless the rows themselves moved.
    ta = (targets_a or {}).get(a.handle) or (targets_b or {}).get(b.handle)
    tb = (targets_b or {}).get(b.handle) or ta
    if ta is not None:
        farther = target_gap(b.box, tb) - target_gap(a.box, ta)
        line += f"; from what it labels, {describe_target(tb)}: {target_gap(a.box, ta):.1f} -> {target_gap(b.box, tb):.1f}"
        if tb != ta:
            line += f" (before {describe_target(ta)})"
        return Described(line, step, farther, not changes)
    was = labelled(a, da)
    now = labelled(b, db)
    farther = 0.0
    if was is not None:
        farther = was.distance(b) - was.distance(a)
        line += f"; from what it labels, {was}: {was.distance(a):.1f} -> {was.distance(b):.1f}"
        if now is not None and str(now) != str(was):
            line += f"; nearest now {now}: {now.distance(b):.1f}"
    elif now is not None:
        line += f"; labels nothing before, now {now}: {now.distance(b):.1f}"
    return Described(line, step, farther, not changes)


def describe_pairs(pairs, da: Drawing, db: Drawing, targets_a: dict[int, Target] | None = None,
                   targets_b: dict[int, Target] | None = None) -> list[str]:
    """One line per pair, those that went farthest from what they label first;
    TOGETHER or more texts moved by one step, none farther than TOGETHER_GAP
    from what it labels, are one line."""
    described = [describe_pair(a, b, da, db, targets_a, targets_b) for a, b in pairs]
    steps = Counter(d.step for d in described if d.plain and d.step != (0.0, 0.0))
    groups: dict[tuple[float, float], list[str]] = {}
    for d, (a, _) in zip(described, pairs):
        if steps[d.step] >= TOGETHER and d.plain:
            groups.setdefault(d.step, []).append(a.s)
    for d in described:
        if d.step in groups and d.plain and abs(d.farther) > TOGETHER_GAP:
            groups.pop(d.step)
    single = sorted((d for d in described if not (d.plain and d.step in groups)),
                    key=lambda d: (-abs(d.farther), d.line))
    out = [d.line for d in single]
    for (dx, dy), names in sorted(groups.items(), key=lambda g: -len(g[1])):
        shown = ", ".join(repr(n) for n in names[:3]) + (", ..." if len(names) > 3 else "")
        out.append(f"    ~ {len(names)} texts moved together by ({dx:+.1f}, {dy:+.1f}), none more than"
                   f" {TOGETHER_GAP:.1f} farther from what it labels: {shown}")
    return out


# ---------------------------------------------------------------- DXF pattern bands

RULE_SHARE = 0.5   # a column edge is a vertical line at least this share of the longest
ROW_SHARE = 0.9    # a row line crosses at least this share of its column


def _is_vertical(a, b) -> bool:
    return abs(a[0] - b[0]) <= 0.01 and abs(a[1] - b[1]) > 0.01


def column_edges(drawings: list[Drawing]) -> list[float]:
    """x of every column edge: the vertical lines at least RULE_SHARE as long as
    the longest vertical line of the drawings."""
    verticals = [(a[0], abs(a[1] - b[1])) for d in drawings for s in d.strokes
                 for a, b in s.segments if _is_vertical(a, b)]
    if not verticals:
        return []
    longest = max(v[1] for v in verticals)
    return sorted({round(x, 1) for x, length in verticals if length >= RULE_SHARE * longest})


def _columns(edges: list[float]) -> list[tuple[float, float]]:
    bounds = [-math.inf] + edges + [math.inf]
    return [(lo, hi) for lo, hi in zip(bounds, bounds[1:]) if hi - lo >= 0.5]


def _row_lines(d: Drawing, lo: float, hi: float) -> set[float]:
    width = hi - lo
    rows = set()
    if not math.isfinite(width):
        return rows
    for s in d.strokes:
        for a, b in s.segments:
            if abs(a[1] - b[1]) <= 0.01:
                cover = min(max(a[0], b[0]), hi) - max(min(a[0], b[0]), lo)
                if cover >= ROW_SHARE * width:
                    rows.add(round(a[1], 1))
    return rows


def _joined(spans: list[tuple[float, float]], gap: float = 0.5) -> list[tuple[float, float]]:
    """The spans joined where they overlap or lie within gap of each other."""
    out: list[list[float]] = []
    for lo, hi in sorted(spans):
        if out and lo <= out[-1][1] + gap:
            out[-1][1] = max(out[-1][1], hi)
        else:
            out.append([lo, hi])
    return [(lo, hi) for lo, hi in out]


def _union_length(spans: list[tuple[float, float]]) -> float:
    total, end = 0.0, -math.inf
    for lo, hi in sorted(spans):
        if hi > end:
            total += hi - max(lo, end)
            end = hi
    return total


def _cell_strokes(d: Drawing, lo: float, hi: float, edges: set[float], rows: set[float]):
    """The strokes inside column lo..hi but its edges and its row lines."""
    out = []
    for s in d.strokes:
        x0, y0, x1, y1 = s.extent
        if x1 <= lo + 0.05 or x0 >= hi - 0.05:
            if not (x0 == x1 and lo < x0 < hi):
                continue
        if s.segments and all(_is_vertical(a, b) and round(a[0], 1) in edges for a, b in s.segments):
            continue
        if s.segments and all(abs(a[1] - b[1]) <= 0.01 and round(a[1], 1) in rows for a, b in s.segments):
            continue
        out.append(s)
    return out


def _fmt(v: float) -> str:
    return "..." if not math.isfinite(v) else f"{v:.1f}"


def band_changes(da: Drawing, db: Drawing) -> list[str]:
    """Per column (between two edges) and depth band (between two of its row
    lines, those of either drawing): the strokes of each side by kind and the
    depth they cover, where they differ; and the row lines lost or new."""
    edges = column_edges([da, db])
    edge_set = set(edges)
    rows_lines: dict[str, list[str]] = {}
    out = []
    for lo, hi in _columns(edges):
        ra, rb = _row_lines(da, lo, hi), _row_lines(db, lo, hi)
        if ra != rb:
            msg = []
            if ra - rb:
                msg.append("lost at y " + ", ".join(_fmt(y) for y in sorted(ra - rb)))
            if rb - ra:
                msg.append("new at y " + ", ".join(_fmt(y) for y in sorted(rb - ra)))
            rows_lines.setdefault("; ".join(msg), []).append(f"{_fmt(lo)}-{_fmt(hi)}")
        rows = ra | rb
        sa = _cell_strokes(da, lo, hi, edge_set, rows)
        sb = _cell_strokes(db, lo, hi, edge_set, rows)
        if sorted(s.signature() for s in sa) == sorted(s.signature() for s in sb):
            continue
        ys = sorted(rows)
        bands = list(zip([-math.inf] + ys, ys + [math.inf]))
        for blo, bhi in bands:
            cells = []
            for strokes in (sa, sb):
                inside = [s for s in strokes if s.extent[3] > blo and s.extent[1] < bhi
                          or s.extent[1] == s.extent[3] and blo <= s.extent[1] < bhi]
                spans = [(max(s.extent[1], blo), min(s.extent[3], bhi)) for s in inside]
                cells.append((inside, Counter(s.kind for s in inside), _union_length(spans)))
            (ia, ca, cova), (ib, cb, covb) = cells
            if sorted(s.signature() for s in ia) == sorted(s.signature() for s in ib):
                continue
            kinds = lambda c: ", ".join(f"{n} {k}" for k, n in sorted(c.items())) or "none"
            what = f"{kinds(ca)} -> {kinds(cb)}" if ca != cb else f"{kinds(ca)} placed differently"
            if not (math.isfinite(blo) and math.isfinite(bhi)):
                ext = [s.extent for s in ia + ib]
                blo, bhi = max(blo, min(e[1] for e in ext)), min(bhi, max(e[3] for e in ext))
            line = f"    | strokes x {_fmt(lo)}-{_fmt(hi)}, y {_fmt(blo)}-{_fmt(bhi)}: {what}; cover {cova:.1f} -> {covb:.1f}"
            ga, gb = Counter(s.signature() for s in ia), Counter(s.signature() for s in ib)
            for side, only, strokes in (("before", ga - gb, ia), ("now", gb - ga, ib)):
                spans = _joined([(max(s.extent[1], blo), min(s.extent[3], bhi)) for s in strokes
                                 if only[s.signature()] > 0])
                if spans:
                    line += f"; only {side} at y " + ", ".join(f"{a:.1f}-{b:.1f}" for a, b in spans[:3])
                    line += ", ..." if len(spans) > 3 else ""
            out.append(line)
    rows_out = [f"    | row lines of x {', '.join(cols)}: {msg}" for msg, cols in rows_lines.items()]
    return rows_out + out


# ---------------------------------------------------------------- DXF as a whole

def diff_dxf(a: bytes, b: bytes, tally: Counter | None = None, targets_a: dict[int, Target] | None = None,
             targets_b: dict[int, Target] | None = None) -> list[str]:
    da, db = read_drawing(a), read_drawing(b)
    pairs, lost, new = pair_texts(da.texts, db.texts)
    moved = [(p, q) for p, q in pairs if math.hypot(p.x - q.x, p.y - q.y) >= 0.05]
    bands = band_changes(da, db)
    counts = [f"    # {k[0]} on layer {k[1]}: {da.counts[k]} -> {db.counts[k]}"
              for k in sorted(set(da.counts) | set(db.counts)) if da.counts[k] != db.counts[k]]
    if tally is not None:
        tally["texts moved"] += len(moved)
        tally["texts changed in place"] += len(pairs) - len(moved)
        tally["texts lost"] += len(lost)
        tally["texts new"] += len(new)
        tally["stroke bands and row lines changed"] += len(bands)
    lines = [f"    - text {t.s!r} [{t.layer}] lost at {_at(t)}" for t in lost]
    lines += [f"    + text {t.s!r} [{t.layer}] new at {_at(t)}" for t in new]
    lines += describe_pairs(pairs, da, db, targets_a, targets_b)
    lines += counts + bands
    if not lines:
        return ["    (same texts, entities and strokes: handles or order only)"]
    head = (f"    texts: {len(moved)} moved, {len(pairs) - len(moved)} changed in place, {len(lost)} lost,"
            f" {len(new)} new; {len(bands)} stroke bands or row lines changed")
    return [head] + lines


# ---------------------------------------------------------------- values lost

def _field_of(place: str) -> str:
    """The name an XML value is known by: its element, or element and @attribute."""
    parts = [re.sub(r"\[\d+\]$", "", p) for p in place.split("/")]
    if parts and parts[-1].startswith("@") and len(parts) > 1:
        return parts[-2] + "/" + parts[-1]
    return parts[-1] if parts else place


def _record_fields(line: str) -> list[str]:
    """The fields of a line of a log data file: comma-separated (quotes as CSV
    writes them) or, without a comma, blank-separated."""
    if "," in line:
        return [f.strip() for f in next(csv.reader([line]), [])]
    return line.split()


def lost_values(name: str, a: bytes | None, b: bytes | None) -> list[tuple[str, str]]:
    """(field, value) of every value file `name` held before and holds no more:
    an XML text or attribute, a drawn text (every copy), a field of a log data
    file's line. A value changed is the old value lost."""
    if a is None or a == b:
        return []
    ext = Path(name).suffix.lower()
    if ext == ".xml":
        def values(x):
            return Counter((re.sub(r"\[\d+\]", "", p), v.strip()) for p, v in xml_values(x)
                           if not p.startswith("<") and not p.endswith("<!--->") and v.strip())
        left = values(a) - (values(b) if b is not None else Counter())
        return [(_field_of(p), v) for (p, v), n in sorted(left.items()) for _ in range(n)]
    if ext == ".dxf":
        ta = read_drawing(a).texts
        tb = read_drawing(b).texts if b is not None else []
        left = Counter((t.layer, t.s.strip()) for t in ta) - Counter((t.layer, t.s.strip()) for t in tb)
        return [(f"text on layer {layer}", v) for (layer, v), n in sorted(left.items()) if v for _ in range(n)]
    if name == "transcript.txt" or name.endswith(".tsv"):
        return []
    la = text(a).splitlines()
    lb = text(b).splitlines() if b is not None else []
    out = []
    sm = difflib.SequenceMatcher(a=la, b=lb, autojunk=False)
    for tag, i1, i2, j1, j2 in sm.get_opcodes():
        if tag == "equal" or i1 == i2:
            continue
        added = [_record_fields(l) for l in lb[j1:j2]]
        used: set[int] = set()
        for line in la[i1:i2]:
            fa = _record_fields(line)
            if not fa:
                continue
            # the added line of the same record (its first field) most alike
            best, score = None, -1.0
            for j, fb in enumerate(added):
                if j in used or not fb or fb[0] != fa[0]:
                    continue
                r = difflib.SequenceMatcher(a=fa, b=fb, autojunk=False).ratio()
                if r > score:
                    best, score = j, r
            fb = added[best] if best is not None else []
            if best is not None:
                used.add(best)
            for k, v in enumerate(fa):
                if v and (k >= len(fb) or fb[k] != v):
                    out.append((f"{fa[0]} field {k + 1}", v))
    return out


def _edge(value: str, left: bool) -> str:
    """The boundary a value needs in a message to be that value and no part of
    another: "1" is not named by "12", "0.1" or "1.00"; a unit may follow a number."""
    c = value[0] if left else value[-1]
    if left:
        return r"(?<![0-9.])" if c.isdigit() else r"(?<![A-Za-z0-9])" if c.isascii() and c.isalnum() else ""
    return r"(?![0-9]|\.[0-9])" if c.isdigit() else r"(?![A-Za-z0-9])" if c.isascii() and c.isalnum() else ""


def named_in(field: str, value: str, messages: list[str]) -> bool:
    """Whether one message gives the value as words of its own (and, for an XML
    value, its element's name as well)."""
    pattern = re.compile(_edge(value, True) + re.escape(value) + _edge(value, False))
    element = field.split("/")[0] if not (field.startswith("text on layer") or " field " in field) else ""
    return any(pattern.search(m) and (not element or element in m) for m in messages)


MESSAGE = re.compile(r'^message \S+ "((?:[^"\\]|\\.)*)"')


def transcript_messages(b: bytes | None) -> list[str]:
    """The texts of the message boxes a run's transcript shows."""
    if not b:
        return []
    out = []
    for line in b.decode("utf-8", "replace").splitlines():
        m = MESSAGE.match(line)
        if m:
            out.append(m.group(1).replace("\\n", "\n").replace('\\"', '"').replace("\\\\", "\\"))
    return out


# ---------------------------------------------------------------- any file

def diff_file(name: str, a: bytes | None, b: bytes | None, tally: Counter | None = None,
              targets: tuple[dict[int, Target] | None, dict[int, Target] | None] = (None, None)) -> list[str]:
    """The lines reporting how file `name` differs (none when it does not), in
    full; targets: the drawer's label targets of the file before and now."""
    tally = tally if tally is not None else Counter()
    if a == b:
        return []
    if a is None:
        tally["files written only now"] += 1
        return [f"  {name}: written only now ({len(b)} bytes)"]
    if b is None:
        tally["files written only before"] += 1
        return [f"  {name}: written only before ({len(a)} bytes)"]
    ext = Path(name).suffix.lower()
    out = [f"  {name}: differs ({len(a)} -> {len(b)} bytes)"]
    if ext == ".xml":
        lines = diff_xml(a, b)
        tally["XML files differing" + (" in layout only" if lines[0].startswith("    (") else "")] += 1
    elif ext == ".dxf":
        tally["DXF files differing"] += 1
        lines = diff_dxf(a, b, tally, *targets)
    else:
        tally["transcripts differing" if name == "transcript.txt" else "other files differing"] += 1
        decode = (lambda x: x.decode("utf-8", "replace")) if name.endswith(".txt") else text
        la, lb = decode(a).splitlines(), decode(b).splitlines()
        lines = ["    " + l for l in difflib.unified_diff(la, lb, lineterm="", n=0)
                 if not l.startswith(("---", "+++", "@@"))] or ["    (line ends only)"]
    return out + lines
