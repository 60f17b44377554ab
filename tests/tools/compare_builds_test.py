#!/usr/bin/python3
"""The comparison of two builds' outputs: XML by declaration, attribute and
value, DXF texts copy by copy, moved labels against what they label, pattern
strokes by column and depth band whatever the layer, folders of outputs
paired by name. Over small made-up files written out here.

Usage: compare_builds_test.py [SOURCE_ROOT]
"""
import os
import subprocess
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True  # nothing written into the source tree
ROOT = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
sys.path.insert(0, str(ROOT / "tools"))
import output_diff  # noqa: E402

TOOL = ROOT / "tools" / "compare_builds.py"


def xml(body: str, doctype="BED0500.DTD", encoding="Shift_JIS", nl="\r\n") -> bytes:
    s = (f'<?xml version="1.0" encoding="{encoding}"?>\n<!DOCTYPE ボーリング情報 SYSTEM "{doctype}">\n'
         + body)
    return s.replace("\n", nl).encode("cp932")


BED = '<ボーリング情報 DTD_version="{v}">\n\t<標題情報>\n\t\t<孔口標高 単位="{u}">{e}</孔口標高>\n\t\t<空 印="{m}"/>\n' \
      '\t</標題情報>\n</ボーリング情報>\n'


def bed(v="5.00", u="m", e="12.30", m="1", **kw) -> bytes:
    return xml(BED.format(v=v, u=u, e=e, m=m), **kw)


# ---------------------------------------------------------------- a DXF written by hand

def line(x1, y1, x2, y2, layer="0"):
    return f"0\nLINE\n8\n{layer}\n10\n{x1}\n20\n{y1}\n30\n0.0\n11\n{x2}\n21\n{y2}\n31\n0.0\n"


def circle(x, y, r, layer="0"):
    return f"0\nCIRCLE\n8\n{layer}\n10\n{x}\n20\n{y}\n30\n0.0\n40\n{r}\n"


def text(s, x, y, h=2.0, layer="0", centred=False, wf=1.0, handle=None):
    width = f"41\n{wf}\n" if wf != 1.0 else ""
    tag = f"5\n{handle:X}\n" if handle is not None else ""
    if centred:  # middle centre, hung from the alignment point
        return (f"0\nTEXT\n{tag}8\n{layer}\n10\n{x}\n20\n{y}\n30\n0.0\n40\n{h}\n{width}1\n{s}\n"
                f"72\n1\n11\n{x}\n21\n{y}\n31\n0.0\n73\n2\n")
    return f"0\nTEXT\n{tag}8\n{layer}\n10\n{x}\n20\n{y}\n30\n0.0\n40\n{h}\n{width}1\n{s}\n"


def dxf(*entities) -> bytes:
    s = "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + "".join(entities) + "0\nENDSEC\n0\nEOF\n"
    return s.replace("\n", "\r\n").encode("cp932")


# Two columns, x 0-20 and 20-40, ruled from y 0 to y 300, with row lines
# across both at y 300, 260, 250, 140, 100 and 0: every entity on layer 0.
FRAME = [line(x, 0, x, 300) for x in (0, 20, 40)] + [line(0, y, 40, y) for y in (300, 260, 250, 140, 100, 0)]


def hatch(x0, x1, y0, y1, step=5.0):
    """Slanted strokes filling x0-x1 between y0 and y1, one per step of depth."""
    out, y = [], y0
    while y < y1 - 1e-9:
        out.append(line(x0, y, x1, y + step))
        y += step
    return out


def circles(x, y0, y1, step=5.0):
    return [circle(x, y0 + step / 2 + i * step, 1.5) for i in range(int((y1 - y0) / step))]


def report(a: bytes, b: bytes, name="X.dxf") -> tuple[list[str], Counter]:
    tally = Counter()
    return output_diff.diff_file(name, a, b, tally), tally


class XmlTest(unittest.TestCase):
    def test_each_difference_is_named(self):
        cases = [  # (now, a line the report must hold)
            (bed(v="4.00"), "    - ボーリング情報/@DTD_version = '5.00'"),
            (bed(v="4.00"), "    + ボーリング情報/@DTD_version = '4.00'"),
            (bed(u="cm"), "    + ボーリング情報/標題情報/孔口標高/@単位 = 'cm'"),
            (bed(m="0"), "    + ボーリング情報/標題情報/空/@印 = '0'"),
            (bed(e="12.3"), "    + ボーリング情報/標題情報/孔口標高 = '12.3'"),
            (bed(doctype="BED0400.DTD"), "    + <!DOCTYPE> = 'DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\"'"),
            (bed(encoding="UTF-8"), "    + <?xml?> = 'xml version=\"1.0\" encoding=\"UTF-8\"'"),
            (bed(nl="\n"), "    (same declarations, attributes and values: line ends only)"),
            (bed().replace(b"\t", b"  "),
             "    (same declarations, attributes and values: white space between elements only)"),
        ]
        for now, want in cases:
            with self.subTest(want=want):
                lines, tally = report(bed(), now, "BED0001.XML")
                self.assertIn(want, lines)
                self.assertEqual(lines[0].split(":")[0], "  BED0001.XML")

    def test_only_a_layout_change_is_counted_as_layout(self):
        for now, layout in ((bed(v="4.00"), False), (bed(nl="\n"), True), (bed(), None)):
            with self.subTest(now=now[-60:], layout=layout):
                lines, tally = report(bed(), now, "BED0001.XML")
                if layout is None:
                    self.assertEqual(lines, [])
                else:
                    self.assertEqual(tally["XML files differing in layout only"], int(layout))
                    self.assertEqual(tally["XML files differing"], int(not layout))

    def test_any_bytes_are_read(self):
        junk = [b"", b"<", b"<<>>\x81", b"<a b='1' c=\"2>\x82\xa0</a", b"\xff" * 40, b"<!DOCTYPE [ <x>"]
        for a in junk:
            for b in junk:
                output_diff.diff_file("J.xml", a, b)
                output_diff.diff_file("J.dxf", a, b)


class DxfTextTest(unittest.TestCase):
    def texts(self, before, now):
        lines, tally = report(dxf(*FRAME, *before), dxf(*FRAME, *now))
        return [l for l in lines if "text " in l], tally

    def test_every_copy_of_a_repeated_text_is_paired(self):
        three = [text("CM", 30, y) for y in (270, 200, 120)]
        cases = [  # (now, moved, lost, new)
            ([text("CM", 30, 180)], 1, 2, 0),
            ([text("CM", 30, y) for y in (120, 200, 270)], 0, 0, 0),
            ([text("CM", 30, y) for y in (270, 200, 120, 20)], 0, 0, 1),
            ([text("CM", 30, y) for y in (272, 203, 120)], 2, 0, 0),
            ([text("CM", 30, 270), text("CM", 30, 200)], 0, 1, 0),
        ]
        for now, moved, lost, new in cases:
            with self.subTest(now=now):
                lines, tally = self.texts(three, now)
                self.assertEqual((tally["texts moved"], tally["texts lost"], tally["texts new"]), (moved, lost, new))
                self.assertEqual(sum(l.startswith("    ~ text 'CM' moved") for l in lines), moved)
                self.assertEqual(sum(l.startswith("    - text 'CM' [0] lost") for l in lines), lost)

    def test_the_nearest_copies_are_paired(self):
        lines, _ = self.texts([text("CM", 30, 270), text("CM", 30, 120)], [text("CM", 30, 180)])
        self.assertIn("    ~ text 'CM' moved (30.0, 120.0) -> (30.0, 180.0) by 60.0", [l.split(";")[0] for l in lines])
        self.assertIn("    - text 'CM' [0] lost at (30.0, 270.0)", lines)

    def test_a_change_in_place_is_named(self):
        cases = [
            (text("N", 30, 200, h=3.0), "    ~ text 'N' at (30.0, 200.0): height 2.0 -> 3.0"),
            (text("N", 30, 200, layer="T"), "    ~ text 'N' at (30.0, 200.0): layer 0 -> T"),
            (text("N", 30, 200, wf=0.8), "    ~ text 'N' at (30.0, 200.0): width factor 1.0 -> 0.8"),
        ]
        for now, want in cases:
            with self.subTest(want=want):
                lines, tally = self.texts([text("N", 30, 200)], [now])
                self.assertEqual(lines, [want])
                self.assertEqual(tally["texts changed in place"], 1)


class LabelTest(unittest.TestCase):
    def moved(self, before, now):
        lines, _ = report(dxf(*FRAME, *before), dxf(*FRAME, *now))
        return [l for l in lines if l.startswith("    ~")]

    def test_a_label_is_measured_from_what_it_labelled(self):
        # Beside its row (2 from the row line at y 250), then 37 below it on a
        # slanted leader up to the row.
        before = [text("D", 30, 252, centred=True)]
        now = [text("D", 30, 215, centred=True), line(30.5, 215, 36, 255)]
        self.assertEqual(self.moved(before, now), [
            "    ~ text 'D' moved (30.0, 252.0) -> (30.0, 215.0) by 37.0; from what it labels,"
            " row line y 250.0: 2.0 -> 35.0; nearest now leader end (36.0, 255.0): 39.4"])

    def test_texts_moved_together_are_one_line_after_the_labels_that_strayed(self):
        names = ["A", "B", "C", "E"]
        before = [text(n, 5, 120 + 4 * i) for i, n in enumerate(names)] + [text("D", 30, 252, centred=True)]
        now = [text(n, 5.3, 120 + 4 * i) for i, n in enumerate(names)] + [text("D", 30, 215, centred=True)]
        lines = self.moved(before, now)
        self.assertEqual(len(lines), 2)
        self.assertTrue(lines[0].startswith("    ~ text 'D' moved"))
        self.assertEqual(lines[1], "    ~ 4 texts moved together by (+0.3, +0.0), none more than 1.0 farther"
                                   " from what it labels: 'A', 'B', 'C', ...")
        # one moved otherwise: it is reported on its own
        lines = self.moved(before, now[:3] + [text("E", 5.3, 132.5)] + now[4:])
        want = ["    ~ text 'D' moved (30.0, 252.0) -> (30.0, 215.0)", "    ~ text 'E' moved (5.0, 132.0) -> (5.3, 132.5)",
                "    ~ 3 texts moved together by (+0.3, +0.0)"]
        self.assertEqual([l[:len(w)] for l, w in zip(lines, want)], want)
        self.assertEqual(len(lines), 3)

    def test_what_a_label_labels(self):
        cases = [  # (entities beside the label "L" centred at (30, 230), what it labels, distance)
            ([], "row line y 250.0", 20.0),
            ([circle(33, 229, 1.0)], "mark (33.0, 229.0)", 3.2),
            ([line(30.8, 230, 36, 245)], "leader end (36.0, 245.0)", 15.0),
            # an upright line from the box is no leader
            ([line(30, 231.5, 30, 240), circle(33, 236, 1.0)], "mark (33.0, 236.0)", 6.7),
            # a mark beyond reach at the side is not beside the label
            ([circle(60, 231, 1.0)], "row line y 250.0", 20.0),
        ]
        for extra, what, dist in cases:
            with self.subTest(what=what):
                d = output_diff.read_drawing(dxf(*FRAME, *extra, text("L", 30, 230, centred=True)))
                t = [t for t in d.texts if t.s == "L"][0]
                anchor = output_diff.labelled(t, d)
                self.assertEqual(str(anchor), what)
                self.assertAlmostEqual(anchor.distance(t), dist, places=1)


class TargetTest(unittest.TestCase):
    def test_a_label_is_judged_against_the_row_the_drawer_gave_it(self):
        # "CM" labels the band y 100-140 of column 20-40 (the drawer's target).
        # Before it stood 2 above the row line y 140, beside the wrong row; now
        # it stands inside its own band: nearer, whatever line is nearest.
        targets = {0x3E8: (20.0, 100.0, 40.0, 140.0)}
        before = [text("CM", 30, 142, centred=True, handle=0x3E8)]
        now = [text("CM", 30, 120, centred=True, handle=0x3E8)]
        lines = output_diff.diff_dxf(dxf(*FRAME, *before), dxf(*FRAME, *now), None, targets, targets)
        moved = [l for l in lines if l.startswith("    ~ text 'CM' moved")]
        self.assertEqual(moved, ["    ~ text 'CM' moved (30.0, 142.0) -> (30.0, 120.0) by 22.0; from what it"
                                 " labels, its band y 100.0-140.0: 1.0 -> 0.0"])

    def test_targets_are_read_by_drawing_and_handle(self):
        tsv = (b"C:\\out\\a.rock.dxf\t3E8\t20\t100\t40\t140\n"
               b"/x/b.dxf\t3E9\t1\t2\t1\t2\nbroken line\n/x/b.dxf\tZZ\t1\t2\t3\t4\n")
        self.assertEqual(output_diff.read_targets(tsv), {"a.rock.dxf": {0x3E8: (20.0, 100.0, 40.0, 140.0)},
                                                         "b.dxf": {0x3E9: (1.0, 2.0, 1.0, 2.0)}})


class LossTest(unittest.TestCase):
    def test_lost_values_of_each_kind_of_file(self):
        cases = [  # (name, before, now, lost)
            ("BED0001.XML", bed(e="12.30"), bed(e=""), [("孔口標高", "12.30")]),
            ("BED0001.XML", bed(u="cm"), bed(u="m"), [("孔口標高/@単位", "cm")]),
            ("X.dxf", dxf(*FRAME, text("CM", 30, 120), text("CM", 30, 60)), dxf(*FRAME, text("CM", 30, 120)),
             [("text on layer 0", "CM")]),
            ("a.bor", b"1200 4.50 4 12\r\n1300 1 2\r\n", b"1200 9999.0 4 12\r\n1300 1 2\r\n",
             [("1200 field 2", "4.50")]),
            ("a.zqw", b'$$W,"1.00",a\r\n', b'$$W,"1.00"\r\n', [("$$W field 3", "a")]),
            ("a.zqw", b"$$W,1\r\n", b"$$W,1\r\n", []),
        ]
        for name, a, b, want in cases:
            with self.subTest(name=name, want=want):
                self.assertEqual(output_diff.lost_values(name, a, b), want)

    def test_a_value_is_named_only_as_words_of_its_own(self):
        messages = ["岩級・コア区分 深度 CM (1.00m) を図示しません", "<相対稠度_コード> 001 を 10 にしました", "N値 12"]
        cases = [  # (field, value, named)
            ("text on layer 0", "CM", True),
            ("text on layer 0", "C", False),
            ("text on layer 0", "1.00", True),
            ("text on layer 0", "1", False),      # "1" occurs, but only inside 1.00, 001 and 12
            ("text on layer 0", "2", False),
            ("相対稠度_コード", "001", True),
            ("相対密度_コード", "001", False),    # the value, but not its element
            ("1200 field 2", "4/12", False),
        ]
        for field, value, named in cases:
            with self.subTest(value=value, field=field):
                self.assertEqual(output_diff.named_in(field, value, messages), named)

    def test_messages_are_read_from_the_transcript(self):
        t = ('open 500 "x"\nmessage 132 "a \\"b\\"\\nc" YESNO -> YES\nmessage - "IDER" OK -> OK (default)\n'
             .encode("utf-8"))
        self.assertEqual(output_diff.transcript_messages(t), ['a "b"\nc', "IDER"])

    def test_an_xml_file_is_read_in_the_encoding_it_declares(self):
        utf8 = bed(encoding="UTF-8").decode("cp932").encode("utf-8")
        self.assertIn(("ボーリング情報/標題情報/孔口標高", "12.30"), output_diff.xml_values(utf8))
        self.assertIn(("ボーリング情報/標題情報/孔口標高", "12.30"), output_diff.xml_values(b"\xef\xbb\xbf" + utf8))
        self.assertIn(("ボーリング情報/標題情報/孔口標高", "12.30"), output_diff.xml_values(bed()))


class BandTest(unittest.TestCase):
    def bands(self, before, now):
        lines, tally = report(dxf(*FRAME, *before), dxf(*FRAME, *now))
        return [l for l in lines if l.startswith("    |")], tally

    def test_strokes_are_reported_by_column_and_depth_band(self):
        kept = hatch(20, 40, 0, 100)  # the other column, the same in both
        cases = [  # (before, now, the band lines reported)
            (hatch(0, 20, 100, 140), [],
             ["    | strokes x 0.0-20.0, y 100.0-140.0: 8 LINE -> none; cover 40.0 -> 0.0;"
              " only before at y 100.0-140.0"]),
            (hatch(0, 20, 100, 140), circles(10, 100, 140),
             ["    | strokes x 0.0-20.0, y 100.0-140.0: 8 LINE -> 8 CIRCLE; cover 40.0 -> 24.0;"
              " only before at y 100.0-140.0; only now at y 101.0-104.0, 106.0-109.0, 111.0-114.0, ..."]),
            (hatch(0, 20, 100, 140), hatch(0, 20, 100, 120),
             ["    | strokes x 0.0-20.0, y 100.0-140.0: 8 LINE -> 4 LINE; cover 40.0 -> 20.0;"
              " only before at y 120.0-140.0"]),
            (hatch(0, 20, 100, 140), hatch(0, 18, 100, 140),
             ["    | strokes x 0.0-20.0, y 100.0-140.0: 8 LINE placed differently; cover 40.0 -> 40.0;"
              " only before at y 100.0-140.0; only now at y 100.0-140.0"]),
            # one stroke gone in a tall band: where it was
            (hatch(0, 20, 140, 250), hatch(0, 20, 140, 200) + hatch(0, 20, 205, 250),
             ["    | strokes x 0.0-20.0, y 140.0-250.0: 22 LINE -> 21 LINE; cover 110.0 -> 105.0;"
              " only before at y 200.0-205.0"]),
            (hatch(0, 20, 100, 140) + hatch(0, 20, 140, 250), hatch(0, 20, 100, 140) + hatch(0, 20, 140, 250),
             []),
        ]
        for before, now, want in cases:
            with self.subTest(want=want):
                lines, tally = self.bands(kept + before, kept + now)
                self.assertEqual(lines, want)
                self.assertEqual(tally["stroke bands and row lines changed"], len(want))

    def test_layers_do_not_matter(self):
        before = hatch(0, 20, 100, 140)
        now = [l.replace("8\n0\n", "8\nPATTERN\n", 1) for l in before]
        lines, _ = self.bands(before, now)
        self.assertEqual(lines, [])

    def test_a_lost_row_line_is_reported(self):
        frame = [e for e in FRAME if e != line(0, 140, 40, 140)]
        lines, _ = report(dxf(*FRAME), dxf(*frame))
        self.assertIn("    | row lines of x 0.0-20.0, 20.0-40.0: lost at y 140.0", lines)


class FoldersTest(unittest.TestCase):
    def run_tool(self, *args):
        return subprocess.run([sys.executable, str(TOOL), *map(str, args)], capture_output=True,
                              text=True, encoding="utf-8")

    def test_outputs_are_paired_by_relative_name(self):
        with tempfile.TemporaryDirectory() as tmp:
            a, b = Path(tmp, "before"), Path(tmp, "now")
            files = {  # relative name: (before, now)
                "logs/a.bdw/dravix-soil/a.soil.dxf": (dxf(*FRAME), dxf(*FRAME)),
                "logs/a.bdw/dravix-soil/transcript.txt": (b"exit 0\n", b"exit 0\n"),
                "logs/a.bdw/borlex-open-save/BED0001.XML": (bed(), bed(v="4.00")),
                "logs/a.bdw/borlex-open-save/transcript.txt": (b"exit 0\n", b"exit 1\n"),
                "logs/b.bdw/dravix-rock/b.rock.dxf": (dxf(*FRAME), None),
            }
            for name, sides in files.items():
                for root, data in zip((a, b), sides):
                    if data is not None:
                        (root / name).parent.mkdir(parents=True, exist_ok=True)
                        (root / name).write_bytes(data)
            # a run that wrote nothing on either side is no run "the same"
            Path(a, "logs/c.bdw/dravix-bor").mkdir(parents=True)
            Path(b, "logs/c.bdw/dravix-bor").mkdir(parents=True)
            Path(a, "logs/c.bdw/dravix-bor/transcript.txt").write_bytes(b"exit 0\n")
            Path(b, "logs/c.bdw/dravix-bor/transcript.txt").write_bytes(b"exit 0\n")
            res = self.run_tool("--outputs", a, b, "--report", Path(tmp, "report.txt"))
            self.assertEqual(res.returncode, 0, res.stderr)
            printed = res.stdout.splitlines()
            out = Path(tmp, "report.txt").read_text(encoding="utf-8").splitlines()
            self.assertEqual([l for l in out if l.startswith("== logs")],
                             ["== logs/a.bdw/borlex-open-save", "== logs/b.bdw/dravix-rock"])
            for want in ("    + ボーリング情報/@DTD_version = '4.00'", "    -exit 0", "    +exit 1",
                         "  b.rock.dxf: written only before (%d bytes)" % len(dxf(*FRAME)),
                         "4 folders of outputs: 1 the same, 2 differ, 1 wrote nothing before or now",
                         "  transcripts differing: 1", "  XML files differing: 1", "  files written only before: 1",
                         "logs/c.bdw/dravix-bor"):
                self.assertIn(want, out)
            # the summary is printed, the unnamed losses first; the details stay in the report
            self.assertEqual(printed[0], "values lost that no message of the new run names (1):")
            self.assertEqual(printed[1], "  logs/a.bdw/borlex-open-save/BED0001.XML:"
                                         " ボーリング情報/@DTD_version '5.00'")
            self.assertIn("4 folders of outputs: 1 the same, 2 differ, 1 wrote nothing before or now", printed)
            self.assertNotIn("    -exit 0", printed)

    def test_nothing_is_written_into_the_source_tree(self):
        with tempfile.TemporaryDirectory() as tmp:
            a, b = Path(tmp, "before"), Path(tmp, "now")
            a.mkdir()
            b.mkdir()
            res = self.run_tool("--outputs", a, b)
            self.assertEqual(res.returncode, 0, res.stderr)
            where = Path(res.stdout.splitlines()[-1].split(": ", 1)[1])
            self.assertTrue(where.is_file())
            self.assertNotIn(ROOT.resolve(), where.resolve().parents)

    def test_what_is_missing_is_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            cases = [
                (["--outputs", Path(tmp, "none"), tmp], "no folder"),
                (["--now-build", tmp, "--before-build", tmp], "holds no borlex/borlex"),
                (["--before", "main", "--before-build", tmp], "not both"),
            ]
            for args, want in cases:
                with self.subTest(want=want):
                    res = self.run_tool(*args)
                    self.assertEqual(res.returncode, 2)
                    self.assertIn(want, res.stderr)
                    self.assertFalse(os.listdir(tmp))


if __name__ == "__main__":
    unittest.main()
