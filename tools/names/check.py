#!/usr/bin/env python3
"""Checks the world's data files in data/: entry counts, CR LF line ends,
sections numbered 1..N without gaps, every byte of every text in the font's
glyph table, texts of at most 19 characters, no duplicate names in a list,
and that the game's INI look-up ('[N]', then 'key=' searched as plain
substrings) finds each value where it was written.

Usage: check.py [DATA_DIR]     exit status 0 when every check passes
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from textnorm import GLYPH_BYTES, MAX_NAME  # noqa: E402

NAME_LISTS = {
    "chinese-name": 19, "east-name": 62, "east-surname": 87,
    "english-name": 19, "english-surname": 3589,
    "french-name": 19, "french-surname": 509,
    "german-name": 19, "german-surname": 462,
    "holland-name": 42, "holland-surname": 59,
    "italian-name": 169, "italian-surname": 249,
    "japanese-name": 19, "japanese-surname": 29,
    "spanish-name": 19, "spanish-surname": 637,
}


class Report:
    def __init__(self):
        self.failures = []

    def fail(self, where, what):
        self.failures.append(f"{where}: {what}")


def parse(path, report):
    """Returns [(section number, [(key, value bytes)])] or None."""
    where = os.path.basename(path)
    try:
        data = open(path, "rb").read()
    except OSError as e:
        report.fail(where, f"cannot read ({e.strerror})")
        return None, b""
    if not data.endswith(b"\r\n"):
        report.fail(where, "does not end with CR LF")
    lines = data.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    sections = []
    for n, line in enumerate(lines, 1):
        if b"\r" in line or b"\n" in line:
            report.fail(where, f"line {n}: bare CR or LF")
            continue
        m = re.fullmatch(rb"\[(\d+)\]", line)
        if m:
            sections.append((int(m.group(1)), []))
            continue
        m = re.fullmatch(rb"([A-Za-z0-9]+)=(.*)", line)
        if not m or not sections:
            report.fail(where, f"line {n}: neither a section header nor key=value: {line!r}")
            continue
        sections[-1][1].append((m.group(1).decode("ascii"), m.group(2)))
    numbers = [s for s, _ in sections]
    if numbers != list(range(1, len(numbers) + 1)):
        report.fail(where, "sections are not numbered 1..N in order")
    return sections, data


def game_lookup(data, section, key):
    """The game's search: '[section]' as a substring, then 'key=' after it,
    the value running to the next CR."""
    at = data.find(b"[%d]" % section)
    if at < 0:
        return None
    at = data.find(key.encode("ascii") + b"=", at)
    if at < 0:
        return None
    start = at + len(key) + 1
    end = data.find(b"\r", start)
    return data[start:end if end >= 0 else len(data)]


def check_text(where, value, report):
    bad = sorted({b for b in value if b not in GLYPH_BYTES})
    if bad:
        report.fail(where, f"{value.decode('cp1252')!r} has bytes without a glyph: "
                           + " ".join(f"0x{b:02X}" for b in bad))
    if not 1 <= len(value) <= MAX_NAME:
        report.fail(where, f"{value.decode('cp1252')!r} is {len(value)} characters (1..{MAX_NAME})")
    if value != value.strip():
        report.fail(where, f"{value.decode('cp1252')!r} has leading or trailing spaces")


def check_file(path, count, keys, report):
    """Common checks; returns the sections as dicts of key -> value bytes."""
    where = os.path.basename(path)
    sections, data = parse(path, report)
    if sections is None:
        return []
    if len(sections) != count:
        report.fail(where, f"{len(sections)} sections, {count} expected")
    out = []
    for number, pairs in sections:
        got = [k for k, _ in pairs]
        if got != keys:
            report.fail(f"{where} [{number}]", f"keys {got}, expected {keys}")
        entry = dict(pairs)
        for k, v in entry.items():
            if game_lookup(data, number, k) != v:
                report.fail(f"{where} [{number}]", f"the game's look-up of {k} does not find {v!r}")
        out.append(entry)
    return out


def check_names(data_dir, report):
    totals = []
    for name, count in NAME_LISTS.items():
        where = name + ".ini"
        entries = check_file(os.path.join(data_dir, where), count, ["N"], report)
        seen = {}
        for i, e in enumerate(entries, 1):
            value = e.get("N", b"")
            check_text(f"{where} [{i}]", value, report)
            folded = value.lower()
            if folded in seen:
                report.fail(f"{where} [{i}]", f"{value.decode('cp1252')!r} repeats [{seen[folded]}]")
            seen.setdefault(folded, i)
        totals.append(f"{name} {len(entries)}")
    return totals


def check_nations(data_dir, report):
    where = "nation.ini"
    entries = check_file(os.path.join(data_dir, where), 60,
                         ["Long", "Short", "Data1", "Data2"], report)
    light = heavy = 0
    longs, shorts = set(), set()
    for i, e in enumerate(entries, 1):
        check_text(f"{where} [{i}] Long", e.get("Long", b""), report)
        short = e.get("Short", b"")
        if not re.fullmatch(rb"[A-Z]{3}", short):
            report.fail(f"{where} [{i}]", f"Short {short!r} is not a 3-letter code")
        for k in ("Data1", "Data2"):
            v = e.get(k, b"")
            if not re.fullmatch(rb"\d+", v) or not 0 <= int(v) <= 10:
                report.fail(f"{where} [{i}]", f"{k} {v!r} is not 0..10")
        if e.get("Long") in longs or short in shorts:
            report.fail(f"{where} [{i}]", "nation repeats an earlier one")
        longs.add(e.get("Long"))
        shorts.add(short)
        light += int(e.get("Data1", b"0") or 0) > 0
        heavy += int(e.get("Data2", b"0") or 0) > 0
    if not light or not heavy:
        report.fail(where, "no nation supplies light or heavy boxers")
    return f"nations {len(entries)} ({light} supply light, {heavy} supply heavy categories)"


def check_weights(data_dir, report):
    where = "weights.ini"
    entries = check_file(os.path.join(data_dir, where), 17, ["N", "W"], report)
    limits = []
    for i, e in enumerate(entries, 1):
        check_text(f"{where} [{i}]", e.get("N", b""), report)
        w = e.get("W", b"")
        if not re.fullmatch(rb"\d+", w):
            report.fail(f"{where} [{i}]", f"W {w!r} is not a number")
            continue
        limits.append(int(w))
    if any(a <= b for a, b in zip(limits, limits[1:])):
        report.fail(where, "limits do not fall from category 1 to 17")
    return f"weights {len(entries)}"


def main():
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    report = Report()
    totals = check_names(data_dir, report)
    summary = [check_nations(data_dir, report), check_weights(data_dir, report)]
    print("name lists: " + ", ".join(totals))
    print("; ".join(summary))
    for f in report.failures:
        print("FAIL " + f)
    files = len(NAME_LISTS) + 2  # the name lists, nation.ini, weights.ini
    print(f"{files} files checked, {len(report.failures)} problems")
    return 1 if report.failures else 0


if __name__ == "__main__":
    sys.exit(main())
