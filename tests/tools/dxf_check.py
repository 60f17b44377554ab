#!/usr/bin/python3
"""Checks a DXF file the converter wrote.

Usage: dxf_check.py FILE.dxf [--png OUT.png] [--no-overlap]

Reads the file with ezdxf, runs its audit and fails (exit 1) on any error,
on any fix the audit had to make and on any two TEXT entities printed over
each other (their boxes as text_boxes.py takes them). Prints a report in
UTF-8:
  audit clean
  overlap H1 TEXT1 | H2 TEXT2   (one line per pair of texts over each other)
  entities N
  count TYPE LAYER N      (one line per entity type and layer, sorted)
  text LAYER TEXT         (every TEXT, in file order)
With --no-overlap the texts are not compared (random drawings crowd
texts anywhere, and comparing thousands piled on one spot takes long).
With --png, renders the model space with ezdxf's drawing add-on; the
text style font "ipag.ttf" is mapped to the IPAGothic family so that
Japanese texts show.
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import text_boxes  # noqa: E402


def render(doc, png):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.addons.drawing.properties import LayoutProperties
    from ezdxf.tools import fonts

    fonts.font_face_cache["ipag.ttf"] = fonts.FontFace("ipag.ttf", "IPAGothic")
    fig = plt.figure(figsize=(8, 10))
    ax = fig.add_axes([0, 0, 1, 1])
    msp = doc.modelspace()
    props = LayoutProperties.from_layout(msp)
    props.set_colors("#ffffff")  # white paper: entities of colour 0 draw black
    Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(
        msp, finalize=True, layout_properties=props)
    fig.savefig(png, dpi=150, facecolor="#ffffff")


def main(argv):
    check_overlaps = "--no-overlap" not in argv
    argv = [a for a in argv if a != "--no-overlap"]
    if len(argv) not in (2, 4) or (len(argv) == 4 and argv[2] != "--png"):
        print(__doc__, file=sys.stderr)
        return 2
    import ezdxf

    try:
        doc = ezdxf.readfile(argv[1])
    except Exception as e:  # a file ezdxf cannot read is a failed check
        print(f"unreadable: {e}")
        return 1
    auditor = doc.audit()
    ok = not auditor.has_errors and not auditor.has_fixes
    if ok:
        print("audit clean")
    for e in auditor.errors:
        print(f"audit error {e.code}: {e.message}")
    for e in auditor.fixes:
        print(f"audit fix {e.code}: {e.message}")
    msp = doc.modelspace()
    overlaps = text_boxes.overlapping_texts(msp) if check_overlaps else []
    for a, b in overlaps:
        print(f"overlap {a.dxf.handle} {a.dxf.text} | {b.dxf.handle} {b.dxf.text}")
    ok = ok and not overlaps
    counts = collections.Counter((e.dxftype(), e.dxf.layer) for e in msp)
    print(f"entities {sum(counts.values())}")
    for (kind, layer), n in sorted(counts.items()):
        print(f"count {kind} {layer} {n}")
    for e in msp.query("TEXT"):
        print(f"text {e.dxf.layer} {e.dxf.text}")
    if len(argv) == 4:
        render(doc, argv[3])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    sys.exit(main(sys.argv))
