#!/usr/bin/python3
"""Checks data/languages.ini, the game's localized text table.

What is checked:
  - layout: sections [0]..[555] each once and in order, then the additions' sections (numbers
    above 555, rising, with gaps between blocks), each with exactly the lines Eng=, Ger=,
    Fre=, Spa= in that order, CR LF line ends throughout and at the end of the file;
  - lookup: the game finds a value by searching the whole file for "[N]" and then for "Key=";
    that search must return every value of its own section;
  - characters: only characters the game's font can draw, values of at most 127 bytes;
  - formats: every '%' is part of a conversion; the English text has exactly the conversions the
    game passes arguments for (texts without arguments have none), and every other language has
    the same conversions in the same order as the English one;
  - derived lists: month abbreviations of exactly 3 characters, short names of at most 23;
  - width: the drawn width in the font (with typical arguments filled in) fits the space the
    screen gives the text;
  - commentary: the fight's commentary with the widest names of the name lists fits: the lines
    under the ring in every language, and the text-only log's lines in two lines of its column.

Usage: check.py [FILE]     (default: data/languages.ini of this repository)
Exit status 0 when every check passes, 1 otherwise.
"""

import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_INI = HERE.parent.parent / "data" / "languages.ini"

TEXT_COUNT = 556
LAST_ADDITION = 999
KEYS = ("Eng", "Ger", "Fre", "Spa")
MAX_BYTES = 127

# Advance in pixels of every glyph of the game's font; characters not listed are not drawn.
ADVANCE = {
    "A": 10, "B": 9, "C": 9, "D": 10, "E": 8, "F": 8, "G": 10, "H": 10, "I": 4, "J": 8,
    "K": 9, "L": 8, "M": 12, "N": 9, "O": 11, "P": 9, "Q": 11, "R": 9, "S": 9, "T": 10,
    "U": 10, "W": 12, "V": 10, "X": 10, "Y": 10, "Z": 10,
    "b": 8, "d": 8, "f": 7, "h": 8, "i": 4, "j": 6, "k": 8, "l": 4, "a": 8, "c": 8, "e": 8,
    "g": 8, "m": 12, "n": 8, "o": 9, "p": 8, "t": 6, "!": 4, "?": 8, "q": 8, "r": 7, "s": 7,
    "u": 8, "w": 12, "v": 8, "x": 8, "y": 8, "z": 7, ":": 4, ".": 4, ",": 5,
    "0": 9, "1": 5, "2": 9, "3": 9, "4": 9, "5": 9, "6": 9, "7": 9, "8": 9, "9": 9,
    "<": 7, ">": 7, "$": 14, '"': 7, "'": 5, "(": 6, ")": 6, "%": 11, "/": 7, "+": 8,
    "=": 8, " ": 8, "-": 7, "ü": 8, "ö": 8, "ä": 8, "Ü": 9, "Ö": 11, "Ä": 11,
    "à": 10, "è": 10, "ì": 6, "ò": 10, "ù": 10,
}

# The arguments the game formats each text with; every text not listed takes none.
EXPECTED = {
    41: ["%d"], 42: ["%d"], 43: ["%d", "%d", "%d"],
    99: ["%d", "%02d"], 100: ["%d", "%d"], 101: ["%s"],
    102: ["%s"], 103: ["%s"], 105: ["%s"], 106: ["%s"], 108: ["%s"], 109: ["%s"],
    111: ["%s"], 114: ["%s"], 115: ["%d"], 117: ["%s"], 120: ["%s"], 121: ["%d"],
    122: ["%s", "%s"], 123: ["%d", "%d"], 124: ["%d", "%d"], 125: ["%s", "%s"],
    126: ["%s", "%s", "%s"], 127: ["%d"], 128: ["%d"], 129: ["%d", "%d"], 130: ["%d", "%d"],
    131: ["%s", "%s"], 132: ["%s", "%s", "%s"],
    135: ["%s", "%s"], 141: ["%d"], 142: ["%d"], 148: ["%d"],
    209: ["%d"],
    285: ["%d"], 287: ["%d"], 316: ["%d"], 326: ["%d"], 329: ["%s", "%s"],
    344: ["%d"], 345: ["%d"], 358: ["%d", "%d"], 369: ["%d"], 404: ["%d"],
    429: ["%d"], 437: ["%s"], 447: ["%d", "%d"],
    453: ["%d"], 468: ["%d"], 478: ["%d"], 479: ["%d"],
}

# Typical arguments for the width check (default: 99 for a number, a ten-letter surname).
SAMPLES = {
    41: ["-32000"], 43: ["99", "99", "99"], 99: ["3", "0"], 100: ["12", "12"],
    101: ["Super Welterweight"],
    122: ["Alessandro", "Richardson"], 125: ["Alessandro", "Richardson"],
    131: ["Alessandro", "Richardson"],
    126: ["Alessandro", "Richardson", "Super Welterweight"],
    132: ["Alessandro", "Richardson", "Super Welterweight"],
    123: ["120", "120"], 129: ["120", "120"], 130: ["120", "120"], 124: ["999", "99"],
    135: ["Alessandro Richards", "GBR"], 141: ["999"], 142: ["999"], 148: ["2060"],
    209: ["999"], 285: ["100"], 287: ["100"], 316: ["6"], 326: ["500"], 329: ["Richardson", "Alessandro"],
    344: ["5"], 345: ["50"], 358: ["23", "50"], 369: ["39"], 404: ["40"], 429: ["25"],
    437: ["United Kingdom"], 447: ["23", "50"], 453: ["999"], 468: ["12"], 478: ["9999"],
    479: ["12"],
}

HELP = 640      # help lines, centred across the 800-pixel screen
NEWS = 236      # the month news box
MESSAGE = 380   # message box lines
PICTURE_MESSAGE = 140  # message box lines beside the event picture: centred in 360..500 (messages 15 to 18)


def _limits():
    """Largest drawn width in pixels for each text number (None: not drawn in a fixed space)."""
    limit = [None] * (LAST_ADDITION + 1)

    def put(numbers, width):
        for n in numbers:
            limit[n] = width

    put(range(0, 34), NEWS)
    put([34], 340); put(range(35, 40), 95)
    put([41], 250); put([42], 120); put([43], 320)
    put(range(44, 67), HELP)
    put(range(67, 74), 100); put([74, 350], 204)
    put([75], 160); put([76], 140); put([77], 220); put([78], 340); put(range(79, 85), 40)
    put([85, 86], 100); put([87, 88], 150)
    put([89, 90], 150); put([91, 92], 155); put([93, 94, 95], 380)
    put([96], 105); put([97, 98], 95)
    put([99], 260); put(range(100, 122), 390); put(range(122, 134), 760)
    put([134], 320); put([135], 378); put([136, 137], 200); put([138, 139, 140], 370)
    put([141, 142, 143], 120); put([144, 145], 70); put([146, 147], 200); put([148], 120)
    put(range(149, 252), HELP); put(range(252, 276), 290); put(range(276, 282), HELP)
    put([282], 250); put(range(283, 406), MESSAGE)
    put([n for n in range(324, 337) if n != 329], PICTURE_MESSAGE)
    put([350], 204)
    put(range(406, 411), HELP); put([411], 720); put(range(412, 424), HELP)
    put([424, 428, 436, 437], 340); put([425, 426], 170); put([427], HELP); put([429], 250)
    put(range(430, 436), HELP); put([438], 45); put([439], 70); put([440], 75); put([441], 150)
    put([442, 443], HELP); put([444], 360); put([445], 250); put([446], 135); put([447], 210)
    put([448], 75); put([449], 80)
    put(range(450, 496), 200)
    put([450, 466, 480, 454, 457, 460, 463, 481, 486, 491], 160)
    put([500, 503, 504], 180); put([501, 502], 105)
    put(range(505, 517), 38)
    put(range(517, 523), 105); put(range(523, 528), 150); put(range(528, 536), 180)
    put(range(536, 546), 135); put(range(546, 555), 150); put([555], HELP)
    # The controller's help lines, drawn where the game's help lines are.
    put(range(600, 620), HELP); put([611, 612, 613], MESSAGE)
    return limit


LIMIT = _limits()
CONVERSION = re.compile(r"%(?:%|[-+ #0]*\d*(?:\.\d+)?[hlL]?[diouxXeEfgGcs])")


def conversions(value):
    """The conversions of a format text in order, or None when a '%' starts none."""
    found = []
    pos = 0
    while True:
        i = value.find("%", pos)
        if i < 0:
            return found
        m = CONVERSION.match(value, i)
        if not m:
            return None
        found.append(m.group(0))
        pos = m.end()


def draw_width(text):
    return sum(ADVANCE.get(ch, 0) for ch in text)


def filled(n, value):
    """The value with typical arguments in place of its conversions."""
    samples = list(SAMPLES.get(n, []))

    def sample(m):
        conv = m.group(0)
        if conv == "%%":
            return "%"
        if samples:
            text = samples.pop(0)
        else:
            text = "Richardson" if conv.endswith("s") else "99"
        p = re.match(r"%[-+ #0]*\d*\.(\d+)s", conv)
        return text[:int(p.group(1))] if p else text

    return CONVERSION.sub(sample, value)


def game_lookup(data, n, key):
    """The value the game reads: "[N]" searched in the whole file, then "Key=" from there."""
    start = data.find(f"[{n}]".encode())
    if start < 0:
        return None
    at = data.find(f"{key}=".encode(), start)
    if at < 0:
        return None
    at += len(key) + 1
    end = data.find(b"\r", at)
    return data[at:] if end < 0 else data[at:end]


class Report:
    def __init__(self):
        self.problems = {}

    def add(self, check, message):
        self.problems.setdefault(check, []).append(message)

    def print(self, checks):
        for check in checks:
            found = self.problems.get(check, [])
            print(f"{check:<13} {'ok' if not found else f'{len(found)} problem(s)'}")
            for message in found[:40]:
                print(f"    {message}")
            if len(found) > 40:
                print(f"    ... and {len(found) - 40} more")


CHECKS = ("layout", "lookup", "characters", "lengths", "formats", "lists", "width", "commentary")


def check(data, report):
    # Layout and line ends.
    if not data.endswith(b"\r\n"):
        report.add("layout", "the file does not end with CR LF")
    if re.search(rb"(?<!\r)\n", data) or re.search(rb"\r(?!\n)", data):
        report.add("layout", "a line ends with a bare LF or CR")
    lines = data.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    values = {}
    expected_lines = []
    for n in range(TEXT_COUNT):
        expected_lines.append(f"[{n}]")
        expected_lines.extend(KEYS)
    # The additions' sections follow, each [N] with its four keys, N rising above 555.
    extra = lines[len(expected_lines):]
    last = TEXT_COUNT - 1
    for i in range(0, len(extra), 1 + len(KEYS)):
        head = extra[i].decode("cp1252", errors="replace")
        m = re.fullmatch(r"\[(\d+)\]", head)
        if not m or not last < int(m.group(1)) <= LAST_ADDITION:
            report.add("layout", f"line {len(expected_lines) + i + 1}: {head[:40]!r} is no addition's section after [{last}]")
            break
        last = int(m.group(1))
        expected_lines.append(head)
        expected_lines.extend(KEYS)
    if len(lines) != len(expected_lines):
        report.add("layout", f"{len(lines)} lines, expected {len(expected_lines)}")
    section = None
    for i, (line, want) in enumerate(zip(lines, expected_lines), 1):
        if want.startswith("["):
            if line != want.encode():
                report.add("layout", f"line {i}: {line[:40]!r} where section {want} belongs")
                break
            section = int(want[1:-1])
            continue
        prefix = f"{want}=".encode()
        if not line.startswith(prefix):
            report.add("layout", f"line {i} in [{section}]: expected the key {want}")
            break
        values[(section, want)] = line[len(prefix):]

    # Everything below needs the values; with a broken layout check what could be read.
    for (n, key), raw in sorted(values.items()):
        where = f"[{n}] {key}"
        if game_lookup(data, n, key) != raw:
            report.add("lookup", f"{where}: the game's search finds another value")
        for other in KEYS:
            if f"{other}=".encode() in raw:
                report.add("lookup", f"{where}: the value contains '{other}='")
        if len(raw) > MAX_BYTES:
            report.add("lengths", f"{where}: {len(raw)} bytes")
        text = raw.decode("cp1252", errors="replace")
        bad = sorted({ch for ch in text if ch not in ADVANCE})
        if bad:
            report.add("characters", f"{where}: {''.join(bad)!r} cannot be drawn")

    for n in sorted({n for n, _ in values}):
        texts = {}
        for key in KEYS:
            raw = values.get((n, key))
            if raw is not None:
                texts[key] = raw.decode("cp1252", errors="replace")
        if "Eng" not in texts:
            continue
        convs = {key: conversions(text) for key, text in texts.items()}
        for key, found in convs.items():
            if found is None:
                report.add("formats", f"[{n}] {key}: a '%' that starts no conversion")
        eng = convs["Eng"]
        if eng is not None:
            args = [c for c in eng if c != "%%"]
            want = EXPECTED.get(n, [])
            if args != want:
                report.add("formats", f"[{n}] Eng: conversions {args}, the game passes {want}")
            if "%%" in eng and not want:
                report.add("formats", f"[{n}] Eng: '%%' in a text that is not formatted")
            for key in KEYS[1:]:
                if key in convs and convs[key] is not None and convs[key] != eng:
                    report.add("formats", f"[{n}] {key}: conversions {convs[key]}, English has {eng}")

        for key, text in texts.items():
            if 505 <= n <= 516 and len(text) != 3:
                report.add("lists", f"[{n}] {key}: month abbreviation {text!r} is not 3 characters")
            if 517 <= n <= 554:
                if len(text) > 23:
                    report.add("lists", f"[{n}] {key}: {len(text)} characters, the list keeps 23")
                if not text:
                    report.add("lists", f"[{n}] {key}: empty list entry")
            if LIMIT[n] is not None:
                width = draw_width(filled(n, text))
                if width > LIMIT[n]:
                    report.add("width", f"[{n}] {key}: {width} px > {LIMIT[n]} px: {text!r}")

    check_commentary(values, report)


# ---- Commentary with the longest names -------------------------------------------------------
# The fight's commentary names boxers, so its lines are checked with the widest names of the data
# folder's lists (surnames, and the first names that boxers of nation 9 go by) rather than a
# typical one: the three lines under the ring (texts 100..121, centred in 100..500) in every
# language, and the text-only log's English lines, read from the commentator's source, which the
# fight screen writes in its 28..325 description column and breaks into two lines at a space when
# one does not hold them.

COMMENTARY_TEXTS = range(100, 122)
RING_LINE_WIDTH = 400
LOG_COLUMN_WIDTH = 325 - 28
LOG_ROW_LINES = 2
LOG_TEXT_LIMIT = 63
COMMENTARY_SOURCE = HERE.parent.parent / "src" / "fight" / "commentary.cpp"
NAME_LISTS = "*-surname.ini", "chinese-name.ini"
WIDEST_NAMES = 5


def widest_names(data_folder, count=WIDEST_NAMES):
    """The widest names of the name lists, widest first."""
    names = set()
    for pattern in NAME_LISTS:
        for path in sorted(data_folder.glob(pattern)):
            text = path.read_bytes().decode("cp1252", errors="replace")
            names.update(m.strip() for m in re.findall(r"^N=(.*)$", text, re.M) if m.strip())
    return sorted(names, key=lambda n: (-draw_width(n), n))[:count]


def log_formats(source):
    """The log's formats as the commentator writes them: every string literal passed to write()
    or chosen as a punch line's format, with the arguments each takes in order."""
    text = source.read_text(encoding="utf-8")
    punches = re.findall(r'"([a-z ]+)"', re.search(r"kPunchNames\[8\] = \{(.*?)\};", text, re.S).group(1))
    hands = ["left", "right"]
    formats = set(re.findall(r'"((?:weak |feeble |fast |powerful )?%s %s by %s)"', text))
    formats.update(re.findall(r'write\(line, k\w+Line, "([^"]*)"', text))
    return sorted(formats), punches, hands


def split_log_line(text, width=LOG_COLUMN_WIDTH):
    """The fight screen's rule: the whole line when it fits, else the longest start that fits and
    ends before a space, then the rest."""
    if draw_width(text) <= width:
        return [text]
    cut = -1
    for i, ch in enumerate(text):
        if ch == " " and draw_width(text[:i]) <= width:
            cut = i
    if cut < 0:
        return [text]
    return [text[:cut], text[cut + 1:]]


def check_commentary(values, report, data_folder=DEFAULT_INI.parent, source=COMMENTARY_SOURCE):
    names = widest_names(data_folder)
    if not names:
        report.add("commentary", f"no names found in {data_folder}")
        return
    categories = ["Super Middleweight", "Super Featherweight", "Super Bantamweight", "Light Heavyweight"]
    for n in COMMENTARY_TEXTS:
        for key in KEYS:
            raw = values.get((n, key))
            if raw is None:
                continue
            text = raw.decode("cp1252", errors="replace")
            fills = categories if n == 101 else names
            for name in fills:
                line = CONVERSION.sub(lambda m: name if m.group(0).endswith("s") else "12", text)
                if draw_width(line) > RING_LINE_WIDTH:
                    report.add("commentary", f"[{n}] {key} with {name!r}: {draw_width(line)} px > "
                                             f"{RING_LINE_WIDTH} px under the ring: {line!r}")
                    break
    # The status line under the ring: both boxers' short names.
    for a in names:
        for b in names:
            line = f"{a[0]}. {a} and {b[0]}. {b}"
            if draw_width(line) > RING_LINE_WIDTH:
                report.add("commentary", f"status line {draw_width(line)} px > {RING_LINE_WIDTH} px: {line!r}")
    try:
        formats, punches, hands = log_formats(source)
    except (OSError, AttributeError) as err:
        report.add("commentary", f"the commentator's formats cannot be read from {source}: {err}")
        return
    if not formats:
        report.add("commentary", f"no log formats found in {source}")
    for fmt in formats:
        punchy = fmt.endswith("%s %s by %s")
        fillers = [[h, p, name] for h in hands for p in punches for name in names] if punchy else \
                  [[a, b] for a in names for b in names] if fmt.count("%s") == 2 else [[name] for name in names]
        for args in fillers:
            it = iter(args)
            line = re.sub(r"%s", lambda m: next(it), fmt)
            where = f"log {fmt!r} with {', '.join(args[-2:] if not punchy else args[2:])}"
            if len(line) > LOG_TEXT_LIMIT:
                report.add("commentary", f"{where}: {len(line)} characters, the log keeps {LOG_TEXT_LIMIT}")
                break
            parts = split_log_line(line)
            if len(parts) > LOG_ROW_LINES or any(draw_width(p) > LOG_COLUMN_WIDTH for p in parts):
                report.add("commentary", f"{where}: does not fit {LOG_ROW_LINES} lines of "
                                         f"{LOG_COLUMN_WIDTH} px: {parts!r}")
                break
# ---- End of the commentary check --------------------------------------------------------------


def main(argv):
    path = pathlib.Path(argv[1]) if len(argv) > 1 else DEFAULT_INI
    try:
        data = path.read_bytes()
    except OSError as err:
        print(f"check: cannot read {path}: {err}")
        return 1
    report = Report()
    check(data, report)
    print(f"{path}: {len(data)} bytes")
    report.print(CHECKS)
    failed = sum(len(v) for v in report.problems.values())
    print("all checks passed" if not failed else f"{failed} problem(s) found")
    return 0 if not failed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
