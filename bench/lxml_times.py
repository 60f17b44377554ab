# Times lxml's parse and serialisation of each file, in the same way the
# benchmark times our open and save: best and median of repeated runs, ms.
# Prints "best median" per file, or "n/a" when lxml refuses the file.
#
# With "--process IN OUT" it is instead the whole process the benchmark times
# beside a run of ours: parse IN and write it to OUT, once.
import statistics
import sys
import time

from lxml import etree

if sys.argv[1] == "--process":
    with open(sys.argv[2], "rb") as f:
        data = f.read()
    with open(sys.argv[3], "wb") as f:
        f.write(etree.tostring(etree.fromstring(data), encoding="Shift_JIS", xml_declaration=True))
    sys.exit(0)

repeats = int(sys.argv[1])
for path in sys.argv[2:]:
    with open(path, "rb") as f:
        data = f.read()
    times = []
    try:
        for _ in range(repeats):
            t0 = time.perf_counter()
            out = etree.tostring(etree.fromstring(data), encoding="Shift_JIS", xml_declaration=True)
            times.append((time.perf_counter() - t0) * 1000.0)
            del out
        print("%.4f %.4f" % (min(times), statistics.median(times)), flush=True)
    except Exception:
        print("n/a", flush=True)
