#!/usr/bin/python3
"""Prints the bounding box of every model-space entity of a DXF file.

Usage: dxf_extents.py FILE.dxf

One line per entity, in file order: HANDLE XMIN YMIN XMAX YMAX (ezdxf's
bounding boxes, arcs and circles by their true extents).
"""
import sys


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    import ezdxf
    from ezdxf import bbox

    doc = ezdxf.readfile(argv[1])
    for e in doc.modelspace():
        box = bbox.extents([e], fast=False)
        if not box.has_data:
            print(f"{e.dxf.handle} none")
            continue
        print(f"{e.dxf.handle} {box.extmin.x:.6f} {box.extmin.y:.6f} {box.extmax.x:.6f} {box.extmax.y:.6f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
