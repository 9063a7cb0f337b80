#!/usr/bin/python3
"""Checks data/languages.ini, the game's localized text table.

What is checked:
  - layout: sections [0]..[737] each once and in order, each with exactly the lines Eng=, Ger=,
    Fre=, Spa= in that order, CR LF line ends throughout and at the end of the file;
  - lookup: the game finds a value by searching the whole file for "[N]" and then for "Key=";
    that search must return every value of its own section;
  - characters: only characters the game's font has a glyph for (read from its table), values of at
    most 127 bytes; the tutorial's texts may hold the escapes \\n and \\s;
  - formats: every '%' is part of a conversion; the English text has exactly the conversions the
    game passes arguments for (texts without arguments have none), and every other language has
    the same conversions in the same order as the English one;
  - derived lists: month abbreviations of exactly 3 characters, short names of at most 23;
  - width: the drawn width in the font (with typical arguments filled in) fits the space the
    screen gives the text;
  - tutorial: each step's body, wrapped as the game wraps it, fits the tutorial panel;
  - compositions: texts the game draws joined (a fight's verdict and how it ended) fit together;
  - counts: a text for a count of 1 takes the same conversions as its plural;
  - names: the weight categories' and nations' English names are those of the data files, and the
    texts that name one fit with the widest name of their language;
  - capitals: the texts that begin a sentence on screen begin with a capital;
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

TEXT_COUNT = 752  # the game's 556 texts, then our own
KEYS = ("Eng", "Ger", "Fre", "Spa")
MAX_BYTES = 127

sys.path.insert(0, str(HERE))
import font_glyphs  # noqa: E402

# Advance in pixels of every glyph of the game's font (src/shell/glyphs.cpp); characters not listed
# are not drawn.
ADVANCE = font_glyphs.advances()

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
    limit = [None] * TEXT_COUNT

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
    return limit


LIMIT = _limits()


# --- Our own texts, from 556 on ---

OWN_EXPECTED = {
    559: ["%d"], 560: ["%d"], 561: ["%d"], 562: ["%d"], 566: ["%d"], 567: ["%d"],
    568: ["%d", "%d"], 569: ["%d", "%d"], 570: ["%s", "%.2f", "%d"], 571: ["%d"],
    576: ["%d", "%d"], 577: ["%d"], 581: ["%s", "%s", "%d"], 582: ["%s", "%d"], 583: ["%s", "%s"],
    584: ["%d", "%d"], 585: ["%s", "%s"], 586: ["%s", "%s"], 587: ["%s", "%s"], 588: ["%s", "%s"],
    589: ["%s", "%s"], 590: ["%s"], 591: ["%s"], 592: ["%s"], 593: ["%s"], 594: ["%s"], 595: ["%s"],
    596: ["%s", "%s"], 597: ["%s", "%s"],
    614: ["%d"], 615: ["%d"], 616: ["%d", "%d"], 617: ["%d", "%d"], 618: ["%d"],
    656: ["%s", "%s", "%d", "%s"], 657: ["%s", "%d", "%s"], 658: ["%s", "%s", "%d", "%s"],
    659: ["%s", "%d", "%s"], 660: ["%.1f"],
}
EXPECTED.update(OWN_EXPECTED)
SAMPLES.update({
    566: ["12"], 567: ["12"], 568: ["120", "120"], 569: ["120", "120"],
    570: ["Super Welterweight", "69.85", "154"], 576: ["5", "5"], 577: ["5"],
    581: ["Alessandro", "Richardson", "120"], 582: ["Alessandro", "120"],
    583: ["A. Richardson", "A. Richardson"],
    614: ["1"], 615: ["1"], 616: ["1", "50"], 617: ["1", "50"], 618: ["1"],
    656: ["Alessandro", "Richardson", "29", "Super Welterweight"],
    657: ["Alessandro", "29", "Super Welterweight"],
    658: ["Alessandro", "Richardson", "29", "United Kingdom"], 659: ["Alessandro", "29", "United Kingdom"],
    660: ["101.2"],
})

# Lines the English text already runs past its box with long names: a translation is no wider.
NO_WIDER_THAN_ENGLISH = [656, 657, 658, 659]

# Texts for a count of 1 and the plural beside them.
SINGULAR_OF = {614: 468, 615: 479, 616: 447, 617: 358, 618: 404}

# The fight history's verdicts (563..565) come before how the fight ended (566..569), with a space.
VERDICTS = range(563, 566)
ENDINGS = range(566, 570)
HISTORY_WIDTH = 255  # centred in 45..300 on the boxers screen

# The text-only log: the round's first line, the punch formats (each with a punch phrase and a
# surname), the other events (checked with the commentary).
LOG_FIRST = 584
LOG_PUNCH_FORMATS = range(585, 590)
LOG_PUNCHES = range(598, 614)
LOG_EVENTS = range(590, 598)

# The tutorial: per step its title, the first and the last piece of its body (joined by spaces,
# "\n" a line break, "\s" a space), the body's left and right edge and the line gap.
TUTORIAL = {
    0: (619, 620, 622, 485, 705, 4), 1: (623, 624, 626, 485, 705, 4),
    2: (627, 628, 630, 485, 705, 4), 3: (627, 631, 633, 485, 705, 4),
    4: (634, 635, 638, 85, 305, 0), 5: (634, 639, 642, 85, 305, 0),
    7: (643, 644, 646, 485, 705, 4), 8: (647, 648, 651, 485, 705, 0),
}
ESCAPED_TEXTS = range(619, 652)
TUTORIAL_TITLE = 190     # from the title's x to the panel's right edge
TUTORIAL_BODY_TOP = 290
TUTORIAL_BOTTOM = 560    # the panel (235..565) less its border
FIRST_GLYPH_HEIGHT = 11


def _own_limits(limit):
    def put(numbers, width):
        for n in numbers:
            limit[n] = width

    put([556], 105); put([557], 220); put([558], 500); put(range(559, 562), 45); put([562], 50)
    put([570], 355); put([571], 324)
    # The endings' heads, each centred in its column with a few pixels to the next.
    put([572, 573], 54); put([574], 64); put([575], 65)
    put(range(652, 655), 26); put([655], 30); put([660], 66)
    # Play without a mouse: the controller's wording of help lines and of message lines.
    put(range(738, 749), HELP); put(range(749, 752), MESSAGE)
    put([576, 577], 210); put([578], 297); put([579], 105); put([580], PICTURE_MESSAGE)
    put([581, 582], MESSAGE); put([583], 400)
    for singular, plural in SINGULAR_OF.items():
        limit[singular] = limit[plural]
    put({t for t, *_ in TUTORIAL.values()}, TUTORIAL_TITLE)


_own_limits(LIMIT)


def unescaped(text):
    return text.replace("\\n", "\n").replace("\\s", " ")


def drawable(n, text):
    """The characters of a text the font must draw (the tutorial's escapes are not drawn)."""
    return unescaped(text).replace("\n", "") if n in ESCAPED_TEXTS else text


def tutorial_body(texts, first, last):
    return unescaped(" ".join(t for t in (texts.get(n, "") for n in range(first, last + 1)) if t))


def wrapped_lines(text, width):
    """The lines the game's textWrapped draws for a text wider than width."""
    if draw_width(text) <= width:
        return [text]
    lines = []
    start = 0
    while start < len(text):
        cut, w = start, 0
        while cut < len(text) and text[cut] not in "\r\n" and w < width:
            w += ADVANCE.get(text[cut], 0)
            cut += 1
        if cut < len(text):
            back = cut
            while back > start and text[back] not in " !,.\r\n":
                back -= 1
            if text[back] in " !,.\r\n" and back - start >= 2:
                cut = back
        lines.append(text[start:cut])
        start = cut + 1
    return lines


# The weight categories' and the nations' names (category c is text 660 + c, nation n 677 + n); their
# English is the name of the data file, and the texts that name one are checked with the widest
# name of each language.
CATEGORY_TEXTS = range(661, 678)
NATION_TEXTS = range(678, 738)
DATA_DIR = HERE.parent.parent / "data"
NATION_BOX = 195  # the new-manager screen's nation field and list, 525..720
# Text, the argument that is a category or nation name (index among its conversions), "category"
# or "nation".
NAMED_IN = [(101, 0, "category"), (126, 2, "category"), (132, 2, "category"), (570, 0, "category"),
            (656, 3, "category"), (657, 2, "category"), (437, 0, "nation"), (658, 3, "nation"),
            (659, 2, "nation")]


def data_names(file, key):
    """The values of key=... in a data file, in file order."""
    try:
        text = (DATA_DIR / file).read_bytes().decode("cp1252", errors="replace")
    except OSError:
        return None
    return [line.split("=", 1)[1] for line in text.splitlines() if line.startswith(key + "=")]


def check_reference_names(values, report):
    """Category and nation names: English as in the data files, the others fit where they are named."""
    def texts_of(key):
        return {n: raw.decode("cp1252", errors="replace") for (n, k), raw in values.items() if k == key}

    english = texts_of("Eng")
    for file, key, numbers in (("weights.ini", "N", CATEGORY_TEXTS), ("nation.ini", "Long", NATION_TEXTS)):
        names = data_names(file, key)
        if names is None:
            continue
        for n, name in zip(numbers, names):
            if english.get(n) != name:
                report.add("names", f"[{n}] Eng: {english.get(n)!r}, data/{file} says {name!r}")
    widest = {}
    for lang in KEYS:
        texts = texts_of(lang)
        for n in NATION_TEXTS:
            if n in texts and draw_width(texts[n]) > NATION_BOX:
                report.add("names", f"[{n}] {lang}: {draw_width(texts[n])} px > {NATION_BOX} px: {texts[n]!r}")
        widest[lang] = {
            kind: max((texts.get(n, "") for n in numbers), key=draw_width)
            for kind, numbers in (("category", CATEGORY_TEXTS), ("nation", NATION_TEXTS))
        }
    for lang in KEYS:
        texts = texts_of(lang)
        for n, arg, kind in NAMED_IN:
            if n not in texts or n not in english:
                continue
            mine = list(SAMPLES.get(n, []))
            theirs = list(SAMPLES.get(n, []))
            count = len(conversions(texts[n]) or [])
            mine += ["Richardson"] * (count - len(mine))
            theirs += ["Richardson"] * (count - len(theirs))
            mine[arg] = widest[lang][kind]
            theirs[arg] = widest["Eng"][kind]
            width = draw_width(filled(n, texts[n], mine))
            if n in NO_WIDER_THAN_ENGLISH:
                limit = draw_width(filled(n, english[n], theirs))
            else:
                limit = LIMIT[n]
            if limit is not None and width > limit:
                report.add("names", f"[{n}] {lang}: {width} px > {limit} px with the {kind} "
                           f"{widest[lang][kind]!r}")


# Texts that begin a sentence on screen: each message's first line, the commentary under the ring,
# the result lines, the log's lines (which the commentator also raises to a capital) and the car
# accident's title. They begin with a capital, a number or a name (after a Spanish opening mark).
SENTENCE_STARTS = ([283, 285, 288, 292, 296, 299, 303, 307, 309, 311, 313, 315, 318, 320, 324, 328,
                    334, 337, 340, 343, 346, 355, 359, 370, 373, 376, 382, 386, 390, 398, 402, 580]
                   + list(range(102, 134)) + list(range(584, 598)))


def check_capitals(values, report):
    for n in SENTENCE_STARTS:
        for key in KEYS:
            raw = values.get((n, key))
            if raw is None:
                continue
            text = raw.decode("cp1252", errors="replace")
            first = text.lstrip("\u00a1\u00bf")[:1]
            if first and not (first.isupper() or first.isdigit() or first == "%"):
                report.add("capitals", f"[{n}] {key}: begins a sentence in lower case: {text!r}")


def check_own(values, report):
    """Our own texts: the tutorial in its panel, the joined history line, the counts."""
    def texts_of(key):
        return {n: raw.decode("cp1252", errors="replace") for (n, k), raw in values.items() if k == key}

    english = texts_of("Eng")
    for key in KEYS:
        texts = texts_of(key)
        for n in NO_WIDER_THAN_ENGLISH:
            if n in texts and n in english:
                width, limit = draw_width(filled(n, texts[n])), draw_width(filled(n, english[n]))
                if width > limit:
                    report.add("width", f"[{n}] {key}: {width} px, wider than the English {limit} px")
        for step, (_title, first, last, x1, x2, gap) in TUTORIAL.items():
            body = tutorial_body(texts, first, last)
            lines = wrapped_lines(body, x2 - x1)
            bottom = TUTORIAL_BODY_TOP + (len(lines) - 1) * (FIRST_GLYPH_HEIGHT + gap) + 13
            if bottom > TUTORIAL_BOTTOM:
                report.add("tutorial", f"step {step} {key}: {len(lines)} lines reach y {bottom}, "
                           f"the panel ends at {TUTORIAL_BOTTOM}")
            for line in lines:
                if draw_width(line) > x2 - x1 + 16:
                    report.add("tutorial", f"step {step} {key}: a word wider than the panel: {line!r}")
        for v in VERDICTS:
            for e in ENDINGS:
                if v in texts and e in texts:
                    joined = texts[v] + " " + filled(e, texts[e])
                    if draw_width(joined) > HISTORY_WIDTH:
                        report.add("compositions", f"[{v}]+[{e}] {key}: {draw_width(joined)} px > "
                                   f"{HISTORY_WIDTH} px: {joined!r}")
        for singular, plural in SINGULAR_OF.items():
            if singular in texts and plural in texts:
                if conversions(texts[singular]) != conversions(texts[plural]):
                    report.add("counts", f"[{singular}] {key}: conversions differ from its plural [{plural}]")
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


def filled(n, value, samples=None):
    """The value with typical arguments in place of its conversions."""
    samples = list(SAMPLES.get(n, []) if samples is None else samples)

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


CHECKS = ("layout", "lookup", "characters", "lengths", "formats", "lists", "width", "commentary",
          "tutorial", "compositions", "counts", "names", "capitals")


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
        bad = sorted({ch for ch in drawable(n, text) if ch not in ADVANCE})
        if bad:
            report.add("characters", f"{where}: {''.join(bad)!r} cannot be drawn")

    for n in range(TEXT_COUNT):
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
                width = draw_width(filled(n, drawable(n, text)))
                if width > LIMIT[n]:
                    report.add("width", f"[{n}] {key}: {width} px > {LIMIT[n]} px: {text!r}")

    check_commentary(values, report)
    check_own(values, report)
    check_reference_names(values, report)
    check_capitals(values, report)


# ---- Commentary with the longest names -------------------------------------------------------
# The fight's commentary names boxers, so its lines are checked with the widest names of the data
# folder's lists (surnames, and the first names that boxers of nation 9 go by) rather than a
# typical one: the three lines under the ring (texts 100..121 and 583, centred in 100..500) and the
# text-only log's lines (texts 584..613), in every language; the fight screen writes a log line in
# its 28..325 description column and breaks it into two lines at a space when one does not hold it.

COMMENTARY_TEXTS = range(100, 122)
RING_LINE_WIDTH = 400
LOG_COLUMN_WIDTH = 325 - 28
LOG_ROW_LINES = 2
LOG_TEXT_LIMIT = 63
LOG_PAIR = 583  # "%s and %s": the two boxers under the ring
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


def log_lines(texts, names):
    """The text-only log's lines in one language (texts of number: value), as the commentator writes
    them with the given names: (where, line) for the round's first line, every punch format with
    every punch, and every other event. The commentator raises a line's first letter."""
    def capital(line):
        i = len(line) - len(line.lstrip("\u00a1\u00bf"))
        return line[:i] + line[i:i + 1].upper() + line[i + 1:]

    def fill(n, args):
        it = iter(args)
        return capital(CONVERSION.sub(lambda m: str(next(it, "")), texts.get(n, "")))

    out = [(f"[{LOG_FIRST}]", fill(LOG_FIRST, ["12", "12"]))]
    for f in LOG_PUNCH_FORMATS:
        for p in LOG_PUNCHES:
            out += [(f"[{f}] with [{p}] and {name}", fill(f, [texts.get(p, ""), name])) for name in names]
    for n in LOG_EVENTS:
        two = len(conversions(texts.get(n, "")) or []) == 2
        pairs = [[a, b] for a in names for b in names] if two else [[a] for a in names]
        out += [(f"[{n}] with {', '.join(args)}", fill(n, args)) for args in pairs]
    return out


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


def check_commentary(values, report, data_folder=DEFAULT_INI.parent):
    names = widest_names(data_folder)
    if not names:
        report.add("commentary", f"no names found in {data_folder}")
        return
    for n in COMMENTARY_TEXTS:
        for key in KEYS:
            raw = values.get((n, key))
            if raw is None:
                continue
            text = raw.decode("cp1252", errors="replace")
            categories = [values.get((c, key), b"").decode("cp1252", errors="replace") for c in CATEGORY_TEXTS]
            fills = sorted(categories, key=draw_width, reverse=True)[:4] if n == 101 else names
            for name in fills:
                line = CONVERSION.sub(lambda m: name if m.group(0).endswith("s") else "12", text)
                if draw_width(line) > RING_LINE_WIDTH:
                    report.add("commentary", f"[{n}] {key} with {name!r}: {draw_width(line)} px > "
                                             f"{RING_LINE_WIDTH} px under the ring: {line!r}")
                    break
    # The status line under the ring: both boxers' short names (text 583).
    for key in KEYS:
        pair = values.get((LOG_PAIR, key), b"").decode("cp1252", errors="replace")
        for a in names:
            for b in names:
                it = iter([f"{a[0]}. {a}", f"{b[0]}. {b}"])
                line = CONVERSION.sub(lambda m: next(it, ""), pair)
                if draw_width(line) > RING_LINE_WIDTH:
                    report.add("commentary", f"status line {key} {draw_width(line)} px > {RING_LINE_WIDTH} px: "
                                             f"{line!r}")
    for key in KEYS:
        texts = {n: raw.decode("cp1252", errors="replace") for (n, k), raw in values.items() if k == key}
        reported = set()
        for where, line in log_lines(texts, names):
            number = where.split("]")[0]
            if number in reported:
                continue
            if len(line.encode("cp1252", errors="replace")) > LOG_TEXT_LIMIT:
                report.add("commentary", f"log {where} {key}: {len(line)} characters, the log keeps "
                                         f"{LOG_TEXT_LIMIT}: {line!r}")
                reported.add(number)
                continue
            parts = split_log_line(line)
            if len(parts) > LOG_ROW_LINES or any(draw_width(p) > LOG_COLUMN_WIDTH for p in parts):
                report.add("commentary", f"log {where} {key}: does not fit {LOG_ROW_LINES} lines of "
                                         f"{LOG_COLUMN_WIDTH} px: {parts!r}")
                reported.add(number)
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
