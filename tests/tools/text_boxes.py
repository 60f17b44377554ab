"""Where the TEXT entities of a drawing stand, and which of them overlap.

A text's box is what ezdxf's drawing add-on renders of it: its height is the
TEXT height (baseline to cap height), its width the rendered width of its
characters in the drawing's font (IPAGothic, scaled so that a capital stands
the TEXT height tall) times the width factor. The box is placed by the
horizontal and vertical alignment at the insert or the alignment point and
turned by the rotation; fitted and aligned texts span the insert to the
alignment point. A blank text shows nothing and has no box.
"""
import math

# Two boxes overlap when each reaches this far (drawing units) into the other:
# texts that only touch (a wrapped text's lines) do not count.
TOLERANCE = 0.05

_renderer = None


def _measure():
    global _renderer
    if _renderer is None:
        from ezdxf.addons.drawing.mpl_text_renderer import MplTextRenderer
        from ezdxf.tools import fonts

        fonts.font_face_cache["ipag.ttf"] = fonts.FontFace("ipag.ttf", "IPAGothic")
        r = MplTextRenderer()
        props = r.get_font_properties(fonts.FontFace("ipag.ttf", "IPAGothic"))
        _renderer = (r, props, r.get_scale(1.0, props), {})
    return _renderer


def ink_span(text):
    """(first, last) x of the rendered text at height 1, from its start."""
    r, props, scale, cache = _measure()
    if text not in cache:
        xs = r.get_text_path(text, props).vertices[:, 0]
        cache[text] = (float(xs.min()) * scale, float(xs.max()) * scale) if len(xs) else (0.0, 0.0)
    return cache[text]


def text_box(e):
    """The four corners of a TEXT entity's box, or None for a blank text."""
    text = e.dxf.text
    if not text.strip(" \u3000"):
        return None
    h = e.dxf.height
    wf = e.dxf.get("width", 1.0)
    halign = e.dxf.get("halign", 0)
    valign = e.dxf.get("valign", 0)
    first, last = ink_span(text)
    first, last = first * h * wf, last * h * wf
    insert = e.dxf.insert
    align = e.dxf.get("align_point", insert) if (halign or valign) else insert
    angle = math.radians(e.dxf.get("rotation", 0.0))
    if halign in (3, 5):  # aligned and fitted: the text spans insert to align point
        ax, ay = insert[0], insert[1]
        dx, dy = align[0] - ax, align[1] - ay
        length = math.hypot(dx, dy)
        if length > 1e-9:
            angle = math.atan2(dy, dx)
            if halign == 3 and last > 1e-9:
                h *= length / last
            first, last = 0.0, length
        x0, x1, y0 = first, last, 0.0
    else:
        ax, ay = align[0], align[1]
        width = last
        shift = {0: 0.0, 1: -width / 2, 2: -width, 4: -width / 2}.get(halign, 0.0)
        x0, x1 = shift + first, shift + last
        y0 = -h / 2 if halign == 4 or valign == 2 else -h if valign == 3 else 0.0
    y1 = y0 + h
    c, s = math.cos(angle), math.sin(angle)
    return [(ax + x * c - y * s, ay + x * s + y * c) for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y1))]


def _bounds(corners):
    xs = [p[0] for p in corners]
    ys = [p[1] for p in corners]
    return min(xs), min(ys), max(xs), max(ys)


def _separated(a, b):
    """True when an edge direction of a or b separates them by at least -TOLERANCE."""
    for poly in (a, b):
        for i in range(4):
            p, q = poly[i], poly[(i + 1) % 4]
            nx, ny = q[1] - p[1], p[0] - q[0]
            n = math.hypot(nx, ny)
            if n < 1e-12:
                continue
            nx, ny = nx / n, ny / n
            pa = [x * nx + y * ny for x, y in a]
            pb = [x * nx + y * ny for x, y in b]
            if min(pa) > max(pb) - TOLERANCE or min(pb) > max(pa) - TOLERANCE:
                return True
    return False


def overlapping_texts(entities):
    """Pairs (e1, e2) of TEXT entities whose boxes overlap, in file order."""
    boxes = []
    for e in entities:
        if e.dxftype() == "TEXT":
            corners = text_box(e)
            if corners:
                boxes.append((_bounds(corners), corners, e))
    boxes.sort(key=lambda b: b[0][1])
    pairs = []
    for i, (bi, ci, ei) in enumerate(boxes):
        for bj, cj, ej in boxes[i + 1:]:
            if bj[1] > bi[3] - TOLERANCE:
                break
            if bj[0] > bi[2] - TOLERANCE or bi[0] > bj[2] - TOLERANCE:
                continue
            if not _separated(ci, cj):
                pairs.append((ei, ej))
    return pairs
