#!/usr/bin/python3
"""Renders part of a DXF drawing large enough to read, for the eye.

Usage: dxf_zoom.py FILE.dxf OUT.png [--window X0 Y0 X1 Y1] [--px-per-unit N]

Draws the model space with ezdxf's drawing add-on on white paper, the text
style font "ipag.ttf" mapped to the IPAGothic family so that Japanese texts
show. --window picks the part of the drawing (drawing units; the whole
drawing's extents when left out); --px-per-unit sets the scale (default 12,
so that text 2 units high stands some 24 pixels tall).
"""
import sys


def main(argv):
    args = argv[1:]
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    dxf, png = args[0], args[1]
    window, scale = None, 12.0
    rest = args[2:]
    while rest:
        if rest[0] == "--window" and len(rest) >= 5:
            window = [float(v) for v in rest[1:5]]
            rest = rest[5:]
        elif rest[0] == "--px-per-unit" and len(rest) >= 2:
            scale = float(rest[1])
            rest = rest[2:]
        else:
            print(__doc__, file=sys.stderr)
            return 2

    import logging
    logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
    import ezdxf
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf import bbox
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.addons.drawing.properties import LayoutProperties
    from ezdxf.tools import fonts

    fonts.font_face_cache["ipag.ttf"] = fonts.FontFace("ipag.ttf", "IPAGothic")
    doc = ezdxf.readfile(dxf)
    msp = doc.modelspace()
    if window is None:
        box = bbox.extents(msp)
        window = [box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y]
    x0, y0, x1, y1 = window
    dpi = 100
    width, height = (x1 - x0) * scale / dpi, (y1 - y0) * scale / dpi
    if width * height * dpi * dpi > 60e6:
        print("window too large for the scale", file=sys.stderr)
        return 2
    fig = plt.figure(figsize=(width, height))
    ax = fig.add_axes([0, 0, 1, 1])
    props = LayoutProperties.from_layout(msp)
    props.set_colors("#ffffff")  # white paper: entities of colour 0 draw black
    Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(msp, finalize=True, layout_properties=props)
    ax.set_xlim(x0, x1)
    ax.set_ylim(y0, y1)
    fig.savefig(png, dpi=dpi, facecolor="#ffffff")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
