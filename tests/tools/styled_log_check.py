#!/usr/bin/python3
"""Checks the fixed top of a styled borehole log (conversion kind 8).

Usage: styled_log_check.py FILE.dxf TITLE TEXT_LAYER LINE_LAYER

The drawing's entities are read with ezdxf, in file order. Fails (exit 1,
one line per fault) unless:
  - handles rise from 3E8 (some drawers skip one for an absent item),
    without a gap through the heading and the title block;
  - 3E8..3F1 are the heading: the title TITLE, the three caption labels,
    the three caption values (TEXT on TEXT_LAYER), then the three rules
    (LINE on LINE_LAYER), each 0.4 under its row;
  - the caption rows are separate: each row at least one label height (4.0)
    above the next, the lowest above the title block;
  - 3F2 starts the title block: the LINE along its top from x 5 to x 275,
    then its bottom line; every entity of the block (the run of entities
    from 3F2 that lie between those two lines) is a TEXT on TEXT_LAYER or
    a LINE, ARC or CIRCLE on LINE_LAYER, and its fixed labels come in
    their order.
The paths and texts given are UTF-8; the DXF is CP932 as written.
"""
import sys

CAPTIONS = ["調査名", "事業名または工事名", "調査目的及び対象"]
LABELS = ["ボーリング名", "調査位置", " 北緯 ", "発注機関", "調査期間", " 東経 ", "調査業者名",
          "孔口標高", "試錐機", "総削孔長", "エンジン", "ポンプ"]
FIGURES = ("LINE", "ARC", "CIRCLE")


def points(e):
    t = e.dxftype()
    if t == "LINE":
        return [e.dxf.start, e.dxf.end]
    if t == "TEXT":
        return [e.dxf.insert]
    r = e.dxf.radius
    c = e.dxf.center
    return [(c[0] - r, c[1] - r), (c[0] + r, c[1] + r)]


def check(doc, title, text_layer, line_layer):
    faults = []
    ents = list(doc.modelspace())
    handles = [int(e.dxf.handle, 16) for e in ents]
    if not handles or handles[0] != 0x3E8 or any(a >= b for a, b in zip(handles, handles[1:])):
        faults.append("handles do not rise from 3E8")
    if len(ents) < 10 + 36:
        return faults + [f"only {len(ents)} entities"]
    head = ents[:10]
    for i, e in enumerate(head):
        want = "TEXT" if i < 7 else "LINE"
        layer = text_layer if i < 7 else line_layer
        if e.dxftype() != want or e.dxf.layer != layer:
            faults.append(f"{e.dxf.handle}: {e.dxftype()} on {e.dxf.layer}, expected {want} on {layer}")
    if faults:
        return faults
    if head[0].dxf.text != title:
        faults.append(f"3E8: title {head[0].dxf.text!r}, expected {title!r}")
    for i, caption in enumerate(CAPTIONS):
        if head[1 + i].dxf.text != caption:
            faults.append(f"{head[1 + i].dxf.handle}: caption {head[1 + i].dxf.text!r}, expected {caption!r}")
    rows = [head[1 + i].dxf.insert[1] for i in range(3)]
    for i in range(3):
        if abs(head[4 + i].dxf.insert[1] - rows[i]) > 1e-6:
            faults.append(f"{head[4 + i].dxf.handle}: value not on its caption row")
        if abs(head[7 + i].dxf.start[1] - (rows[i] - 0.4)) > 1e-6:
            faults.append(f"{head[7 + i].dxf.handle}: rule not 0.4 under its row")
    for i in range(2):
        if rows[i] - rows[i + 1] < 4.0:
            faults.append(f"caption rows {i + 1} and {i + 2} only {rows[i] - rows[i + 1]:.3f} apart")

    top, bottom = ents[10], ents[11]
    if top.dxftype() != "LINE" or bottom.dxftype() != "LINE":
        return faults + ["3F2 and 3F3 are not the title block's top and bottom lines"]
    y1, y7 = top.dxf.start[1], bottom.dxf.start[1]
    x5, x275 = top.dxf.start[0], top.dxf.end[0]
    if not (y1 > y7 and x275 > x5 and abs(top.dxf.end[1] - y1) < 1e-6):
        faults.append("3F2 is not a horizontal line above 3F3")
    if rows[2] - 0.4 <= y1:
        faults.append("the lowest caption row is not above the title block")
    block = []
    for e in ents[10:]:
        if not all(y7 - 1e-6 <= p[1] <= y1 + 1e-6 and x5 - 1e-6 <= p[0] <= x275 + 1e-6 for p in points(e)):
            break
        block.append(e)
    for e in block:
        t = e.dxftype()
        if t == "TEXT" and e.dxf.layer != text_layer or t in FIGURES and e.dxf.layer != line_layer:
            faults.append(f"{e.dxf.handle}: title block {t} on layer {e.dxf.layer}")
        elif t not in FIGURES and t != "TEXT":
            faults.append(f"{e.dxf.handle}: title block holds a {t}")
    if handles[:10 + len(block)] != list(range(0x3E8, 0x3E8 + 10 + len(block))):
        faults.append("a gap in the handles of the heading or the title block")
    texts = [e.dxf.text for e in block if e.dxftype() == "TEXT"]
    at = 0
    for label in LABELS:
        try:
            at = texts.index(label, at) + 1
        except ValueError:
            faults.append(f"title block label {label!r} missing or out of order")
    lines = sum(1 for e in block if e.dxftype() == "LINE")
    if lines < 36 + 6:  # the ruled table and the three dials' axes
        faults.append(f"title block has only {lines} lines")
    print(f"title block 3F2..{block[-1].dxf.handle}: {len(block)} entities")
    return faults


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    import ezdxf

    doc = ezdxf.readfile(argv[1])
    faults = check(doc, argv[2], argv[3], argv[4])
    for f in faults:
        print(f)
    if not faults:
        print("styled log heading and title block as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    sys.exit(main(sys.argv))
