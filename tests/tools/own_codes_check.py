#!/usr/bin/env python3
"""Checks a saved exchange file (CP932): every code its rows of one
classification hold is a code of the judgement table the file holds for it.

usage: own_codes_check.py FILE ITEM   (ITEM e.g. 硬軟区分)
"""
import re
import sys


def main():
    path, item = sys.argv[1], sys.argv[2]
    text = open(path, 'rb').read().decode('cp932')
    table = re.findall('<%s判定表_コード>([^<]*)</%s判定表_コード>' % (item, item), text)
    rows = re.findall('<%s_%s>([^<]*)</%s_%s>' % (item, item, item, item), text)
    if not table:
        print('%s: no judgement table of %s' % (path, item))
        return 1
    codes = {int(c) for c in table if c.strip().isdigit()}
    used = [r for r in rows if r.strip()]
    if not used:
        print('%s: no row of %s holds a code' % (path, item))
        return 1
    wrong = [r for r in used if not r.strip().isdigit() or int(r) not in codes]
    if wrong:
        print('%s: codes of %s the table does not define: %s (table %s)' % (path, item, wrong, table))
        return 1
    print('%s: %d codes of %s, all in its table %s' % (path, len(used), item, table))
    return 0


if __name__ == '__main__':
    sys.exit(main())
