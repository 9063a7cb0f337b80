#!/usr/bin/python3
"""Writes tests/play/finances_year_reconciled.play: a year of the books played on the world of clock
4242, with the values the game shows filled in, after checking month by month that the cash moved as
the books say (less the fans' income that comes as a month opens, and the invented past's column 3).
Run it again when a change of the game moves the numbers on purpose:

    python3 tools/books/year_script.py build-test/game/varnel-play tests/play/finances_year_reconciled.play

"""
import os
import re
import subprocess
import sys
PLAY = sys.argv[1]
OUT = sys.argv[2]
PROBE = OUT + '.probe'
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
head = """clock 4242
prefs 5=1 60=1
frames 3
click 190 280
frames 50
set year 2026
set stable0 1408
set stable1 1430
set stable2 100
set contract0 30
set contract1 30
goto 5
frames 2""".splitlines()

def actions(i):
    if i == 1:  # June: Ackerman booked against Kudo for July, then cancelled at half the purse
        return ["# Ackerman is booked against Kudo and the fight cancelled: half the purse, a fee.",
                "click 288 56", "frames 2", "click 600 370", "frames 2", "click 232 469", "frames 2",
                "expect value fight-booked0 1", "move 232 469", "frames 2", "click 232 469", "frames 2",
                "expect value fight-booked0 0"]
    if i == 2:  # July: Pavel Smirnov released
        return ["# Pavel Smirnov is released: his fee.",
                "click 138 56", "frames 2", "click 600 265", "frames 2", "click 360 342", "frames 2",
                "move 184 479", "frames 2", "click 184 479", "frames 2", "expect value stable-count 2"]
    return []

TABLES = ["click 500 452", "frames 2", "click 650 452", "frames 2", "click 355 452", "frames 2"]

def advance():
    return ["click 62 56", "frames 2", "click 380 478", "frames 2"] + ["click 600 300", "frames 2"] * 3

CELLS = lambda m: [f"income-{m}-{k}" for k in range(4)] + [f"expense-{m}-{k}" for k in range(4)]

def probe_lines(tag):
    return [f"# PROBE {tag}", "expect value money -99999", "expect value month -99999"] + \
           [f"expect value {c} -99999" for m in range(12) for c in CELLS(m)]

def run(lines):
    open(PROBE, 'w').write("\n".join(lines) + "\n")
    done = subprocess.run([PLAY, PROBE], capture_output=True, text=True)
    out = done.stdout + done.stderr
    vals = {}
    for line in out.splitlines():
        m = re.search(r':(\d+): (\S+) is (-?\d+), expected -99999', line)
        if m: vals[(int(m.group(1)), m.group(2))] = int(m.group(3))
    return vals

# Probe: the state at each month's opening (on the finances screen) and after the month's actions.
lines = list(head)
marks = []
for i in range(13):
    marks.append(("open", i, len(lines) + 2)); lines += probe_lines(f"open {i}")
    if i == 12: break
    lines += actions(i)
    lines += ["click 213 56", "frames 2"]
    marks.append(("closing", i, len(lines) + 2)); lines += probe_lines(f"closing {i}")
    lines += TABLES
    lines += advance()
vals = run(lines)
def state(line0):
    s = {}
    for (ln, name), v in vals.items():
        if line0 <= ln < line0 + 2 + 96: s[name] = v
    return s
states = {(kind, i): state(ln) for kind, i, ln in marks}

script = """# A year of the books against the cash, month by month, on the world of clock 4242 from May 2026:
# three boxers, a fight booked and cancelled in June, a boxer released in July, then the months turn
# to April 2027. Every month the finances screen's income, expense and balance tables and charts
# show the month's books, and the cash moves as they say: from one month's opening to the next it
# moves by the month's income less its costs, where the fans' income of a month (income column 2)
# arrives as the month opens, with the advance that closes the month before. What the books show
# and the cash never had is the world's invented past: the rows of January to April filled when the
# world was made, and their column 3 ("Other income", "Other costs"), which the advance never clears
# and which shows again when the year has turned. The cancellation's penalty and the release fee are
# costs of their month (expense column 0, "Fees and travel"); a fans' gift would be fan income.
""".splitlines() + head
for i in range(12):
    o, c, n = states[("open", i)], states[("closing", i)], states[("open", i + 1)]
    m = o["month"]; m2 = n["month"]
    assert c["month"] == m and m2 == (m + 1) % 12, (i, m, m2)
    inc = [c[f"income-{m}-{k}"] for k in range(4)]; exp = [c[f"expense-{m}-{k}"] for k in range(4)]
    fan_open = o[f"income-{m}-2"]; fan_next = n[f"income-{m2}-2"]
    moved = (n["money"] - fan_next) - (o["money"] - fan_open)
    books = sum(inc) - sum(exp)
    invented = -inc[3] + exp[3]  # column 3 of a month of the invented past
    ok = moved == books + invented
    if not ok:
        print("MISMATCH", MONTHS[m], "moved", moved, "books", books, "col3", inc[3], exp[3]); sys.exit(1)
    script += [f"# {MONTHS[m]} opens with {o['money']} $ ({fan_open} $ of it the fans' income that came with it)."]
    if i == 0: script += [f"expect value month {m}", f"expect value money {o['money']}"]
    script += actions(i)
    script += ["click 213 56", "frames 2"]
    note = f"# {MONTHS[m]}'s books: income {inc} = {sum(inc)} $, costs {exp} = {sum(exp)} $, balance {books} $"
    if inc[3] or exp[3]:
        note += f"; column 3 ({inc[3]} $ in, {exp[3]} $ out) is the invented past's"
    script += [note + "."]
    script += [f"expect value income-{m}-{k} {inc[k]}" for k in range(4)]
    script += [f"expect value expense-{m}-{k} {exp[k]}" for k in range(4)]
    # The tables and the charts: this month's totals, and the balance.
    script += ["expect drawn \"Total income\"", f"expect drawn \"{sum(inc)} $\"",
               "click 500 452", "frames 2", "expect drawn \"Total expenses\"", f"expect drawn \"{sum(exp)} $\"",
               "click 650 452", "frames 2", f"expect drawn \"{books} $\"",
               "click 355 452", "frames 2"]
    script += advance()
    script += [f"# The cash from {MONTHS[m]}'s opening to {MONTHS[m2]}'s, each less the fans' income that came"
               f" with it: {n['money']} - {fan_next} - ({o['money']} - {fan_open}) = {moved} $"
               + (f" = {books} $ less column 3." if invented else f" = {MONTHS[m]}'s balance.")]
    script += [f"expect value month {m2}", f"expect value money {n['money']}", f"expect value income-{m2}-2 {fan_next}"]
os.remove(PROBE)
open(OUT, 'w').write("\n".join(script) + "\n")
print("written", OUT)
