"""The small worksheet pages that the exercise menu shows (395 x 295)."""

import clues
from furniture import HATS, computer
from svg import INK, NARROW, SANS, at, circle, dotted, ellipse, fraction, line, path, poly, rect, text
import things

W, H = 395, 295
BLUE_INK = "#1f3fa8"


def light(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.3 * r + 0.59 * g + 0.11 * b > 150


def page(number, title, hat, body):
    band_text = INK if light(hat) else "#ffffff"
    return (
        rect(0, 0, W, H, "#ffffff")
        + rect(1.5, 1.5, W - 3, H - 3, "none", stroke="#9a9a9a", sw=3)
        + rect(3, 3, W - 6, 32, hat)
        + line(3, 35, W - 3, 35, stroke=INK, sw=1.5)
        + text(14, 26, f"Blaadje {number}", 20, fill=band_text)
        + rect(W - 46, 5, 40, 56, "#ffffff", stroke=INK, sw=1.5, rx=6)
        + at(W - 43.5, 7, computer(hat), scale=0.42)
        + text(W / 2 - 20, 56, title, 15, fill=BLUE_INK, anchor="middle")
        + body
    )


def sheet_divisors():
    """The four numbers, each over as many empty boxes as it has divisors, and the question."""
    out = ""
    for c, (n, count) in enumerate(((12, 6), (24, 8), (30, 8), (36, 9))):
        x = 40 + c * 84
        out += circle(x + 20, 80, 15, "#ffe680", stroke=INK, sw=1.5)
        out += text(x + 20, 86, str(n), 15, anchor="middle")
        for r in range(count):
            out += rect(x + 4, 100 + r * 16, 32, 14, "#ffffff", stroke="#777777", sw=0.8)
    out += text(12, 268, "De grootste gemeenschappelijke deler van 24 en 36 is:", 10, fill=INK)
    out += rect(330, 256, 40, 16, "#ffffff", stroke="#777777", sw=0.8)
    return out


def sheet_verbs():
    """The verb table of the first variant: the given forms, and an empty box for every form to write."""
    rows = [("helpen", "hielp", "", "", "helpt", ""),
            ("verwachten", "", "", "verwacht", "", "verwachten"),
            ("", "at", "", "eet", "", ""),
            ("brommen", "", "bromden", "", "bromt", ""),
            ("", "", "vroegen", "vraag", "", ""),
            ("ontgoochelen", "ontgoochelde", "", "", "", "ontgoochelen")]
    lefts = [12, 82, 144, 206, 268, 330]
    widths = [68, 60, 60, 60, 60, 56]
    out = rect(12, 66, 68, 30, "#ffc080", stroke=INK, sw=0.8)
    out += text(46, 78, "WERK-", 8, anchor="middle") + text(46, 89, "WOORD", 8, anchor="middle")
    out += rect(82, 66, 122, 15, "#ffc080", stroke=INK, sw=0.8) + text(143, 77, "VERLEDEN TIJD", 8, anchor="middle")
    out += rect(206, 66, 180, 15, "#ffc080", stroke=INK, sw=0.8) + text(296, 77, "TEGENWOORDIGE TIJD", 8, anchor="middle")
    for x, w, who in zip(lefts[1:], widths[1:], ("ik", "wij", "ik", "jij", "wij")):
        out += rect(x + w / 2 - 14, 83, 28, 13, "#8080ff") + text(x + w / 2, 93, who, 9, fill="#ffffff", anchor="middle")
    for r, row in enumerate(rows):
        y = 101 + r * 31
        for c, word in enumerate(row):
            fill = "#ffffff" if word else "#ffc080"
            out += rect(lefts[c], y, widths[c], 25, fill, stroke=INK, sw=0.8)
            if word:
                narrow = len(word) > 8
                size = 9.5 if not narrow else 10.5 if len(word) <= 10 else 9.5
                out += text(lefts[c] + widths[c] / 2, y + 16, word, size, anchor="middle",
                            family=NARROW if narrow else SANS)
            else:
                out += dotted(lefts[c] + 6, lefts[c] + widths[c] - 6, y + 19, sw=1)
    return out


def sheet_dictation():
    """A scroll of numbered empty lines to write the words on."""
    scroll = (
        rect(40, 74, 180, 206, "#fff4d0", stroke=INK, sw=1.5)
        + ellipse(130, 74, 94, 8, "#f0dca0", stroke=INK, sw=1.5)
        + ellipse(130, 280, 94, 8, "#f0dca0", stroke=INK, sw=1.5)
    )
    for i in range(5):
        y = 112 + i * 36
        scroll += text(52, y, f"{i + 1}.", 12)
        scroll += dotted(72, 206, y + 2, sw=1.4)
    ear = (
        things.speaker(246, 92, s=2.4)
        + things.note(330, 200, 1.6)
        + things.note(356, 180, 1.3, colour="#d03070")
        + things.note(300, 236, 1.2, colour="#20a050")
        + text(300, 272, "Luister en schrijf!", 12, fill="#d01010", anchor="middle")
    )
    return scroll + ear


def sheet_french():
    """Four drawings with an empty line under each, and four of the sentences in another order."""
    drawings = [things.bed, things.table_with_meal, things.television, things.sink]
    out = ""
    for i, draw in enumerate(drawings):
        x = 14 + (i % 2) * 108
        y = 66 + (i // 2) * 112
        out += rect(x, y, 100, 72, "#ffffff", stroke=INK, sw=1.2)
        out += draw(x + 18, y + 20, 1.05)
        out += rect(x, y + 76, 100, 22, "#c8ffe8", stroke=INK, sw=0.8)
        out += dotted(x + 6, x + 94, y + 92, sw=1)
    sentences = ["Notre garçon se lave.", "Il se couche.", "Notre ami regarde la télévision.",
                 "Il est midi, il mange."]
    for i, s in enumerate(sentences):
        y = 78 + i * 52
        out += rect(232, y, 154, 30, "#a0ffe8", stroke=INK, sw=1, rx=4)
        out += text(309, y + 19, s, 10, anchor="middle", fill=BLUE_INK, family=NARROW)
    return out


def sheet_true_false():
    out = ""
    columns = [
        ("Het dubbel van:", [("f", "1", "3", "=", "f", "1", "6"), ("t", "0,025", "=", "0,050"), ("t", "99,01", "=", "198,02")]),
        ("De helft van:", [("f", "1", "3", "=", "f", "1", "6"), ("t", "0,5", "=", "2,5"), ("t", "107,25", "=", "53,65")]),
    ]
    for c, (head, sums) in enumerate(columns):
        x = 14 + c * 190
        out += rect(x, 66, 180, 218, "#ffffff", stroke=INK, sw=1.2)
        out += text(x + 8, 84, head, 12, fill=BLUE_INK)
        for r, pieces in enumerate(sums):
            y = 124 + r * 60
            cx = x + 14
            i = 0
            while i < len(pieces):
                p = pieces[i]
                if p == "f":
                    out += fraction(cx + 8, y, pieces[i + 1], pieces[i + 2], 12)
                    cx += 20
                    i += 3
                    continue
                if p != "t":
                    out += text(cx, y - 5, p, 12)
                    cx += len(p) * 7.4 + 6
                i += 1
            out += things.label_box(x + 136, y - 26, 38, 15, "juist", "#00ff00", size=10)
            out += things.label_box(x + 136, y - 7, 38, 15, "fout", "#ff3030", size=10, colour="#ffffff")
    return out


def sheet_abbreviations():
    """Five of the abbreviations, each with an empty box to write it out in."""
    out = ""
    for i, a in enumerate(("m.a.w.", "nr.", "blz.", "nl.", "d.w.z.")):
        y = 86 + i * 40
        out += text(14, y, a, 14, fill=BLUE_INK)
        out += rect(78, y - 17, 150, 24, "#ffe0e0", stroke="#aa8888", sw=0.8, rx=3)
        out += dotted(86, 220, y + 1, sw=1.2)
    out += things.sun(330, 92, 18)
    out += things.suitcase(270, 170, 1.7)
    out += text(310, 268, "Op vakantie!", 12, fill="#d01010", anchor="middle")
    return out


def signpost(x, ground, names):
    out = rect(x - 5, 72, 10, ground - 72, "#8b5a2b", stroke=INK, sw=1.2)
    colours = ["#ffd84a", "#9fdcff", "#ffb0b0", "#b8f0b8", "#ffc080", "#e0c0ff"]
    for i, name in enumerate(names):
        y = 80 + i * 27
        w = 92
        if i % 2 == 0:
            pts = [(x, y), (x + w, y), (x + w + 12, y + 10), (x + w, y + 20), (x, y + 20)]
            tx = x + w / 2 + 2
        else:
            pts = [(x, y), (x - w, y), (x - w - 12, y + 10), (x - w, y + 20), (x, y + 20)]
            tx = x - w / 2 - 2
        out += poly(pts, colours[i], stroke=INK, sw=1.2)
        out += text(tx, y + 14.5, f"{i + 1}  {name}", 9.5, anchor="middle")
    return out + ellipse(x, ground, 30, 5, "#7cc96e")


def sheet_countries():
    out = signpost(120, 270, ["RANKFRIJK", "DANSTLUID", "NAPJES", "SLOCHTDAN", "DEERNNALD", "ILATEI"])
    land = ("M262,86 C282,70 300,78 310,72 C330,66 346,80 356,88 C370,96 372,112 362,124 "
            "C380,140 376,160 364,176 C372,196 360,214 344,222 C350,240 336,258 318,262 "
            "C300,270 290,252 284,240 C262,246 246,232 250,214 C236,200 238,180 252,168 "
            "C240,150 246,130 258,120 C250,108 252,96 262,86 Z")
    out += rect(236, 64, 146, 212, "#bfe6ff", stroke=INK, sw=1.2)
    out += path(land, fill="#c8f0a0", stroke="#4a8a3a", sw=1.5)
    for x, y in ((300, 96), (326, 130), (282, 160), (340, 188), (304, 214), (270, 236), (350, 240), (318, 246)):
        out += rect(x - 5, y - 5, 10, 10, "#ffffff", stroke=INK, sw=1)
    return out


def sheet_word_problems():
    out = (
        path("M14,78 Q100,62 196,78 L196,282 Q100,266 14,282 Z", fill="#fffbd0", stroke="#1f2f80", sw=2)
        + path("M196,78 Q290,62 382,78 L382,282 Q290,266 196,282 Z", fill="#fffbd0", stroke="#1f2f80", sw=2)
    )
    lines = [
        ("Tante Lotje spaart 80 euro", True), ("per week. Per jaar is dat", True), ("", False),
        ("Schrijf in cijfers: twee", True), ("miljoen duizend en twee.", True), ("", False),
        ("3/4 van een dozijn is", True),
    ]
    right = [("1/4 van", True), ("is 1/3 van 30.", True), ("", False), ("Ga verder:", True),
             ("0,5 · 0,625 · 0,75 · ...", True), ("", False), ("9500 euro brengt na", True), ("1 jaar tegen 4 %", True)]
    for i, (t, _) in enumerate(lines):
        y = 100 + i * 24
        if t:
            out += text(24, y, t, 10, fill=INK, family=SANS, weight="normal")
    out += rect(100, 136, 60, 15, "#80ff80", stroke="#3a8a3a", sw=0.8)
    out += rect(40, 208, 90, 15, "#80ff80", stroke="#3a8a3a", sw=0.8)
    out += rect(140, 232, 40, 15, "#80ff80", stroke="#3a8a3a", sw=0.8)
    for i, (t, _) in enumerate(right):
        y = 100 + i * 22
        if t:
            out += text(208, y, t, 10, fill=INK, family=SANS, weight="normal")
    out += rect(256, 88, 50, 15, "#80ff80", stroke="#3a8a3a", sw=0.8)
    for k in range(3):
        out += rect(210 + k * 52, 198, 44, 15, "#80ff80", stroke="#3a8a3a", sw=0.8)
    out += rect(300, 242, 60, 15, "#80ff80", stroke="#3a8a3a", sw=0.8)
    return out


def sheet_crossword():
    cells = []
    for r in range(8):
        cells.append((150, 70 + r * 22))
    for c in range(1, 7):
        cells.append((150 + c * 24, 70 + 3 * 22))
    for r in range(1, 5):
        cells.append((150 + 4 * 24, 70 + 3 * 22 + r * 22))
    for c in range(-3, 1):
        cells.append((150 + c * 24, 70 + 6 * 22))
    out = ""
    for x, y in cells:
        out += rect(x, y, 24, 22, "#ffffff", stroke=INK, sw=1.2)
    out += at(14, 66, clues.castle(), scale=0.9)
    out += at(300, 110, clues.ship(), scale=0.62)
    out += at(24, 220, clues.saddle(), scale=0.8)
    out += at(318, 200, clues.bat(), scale=0.7)
    return out


def sheet_mental():
    lines = [("f", "2", "4", " van 800 is"), ("t", "9 keer 800 is"), ("f", "3", "2", " van 800 is"), ("t", "40 % van 800 is")]
    out = ""
    for i, item in enumerate(lines):
        y = 90 + i * 26
        if item[0] == "f":
            out += fraction(28, y, item[1], item[2], 10)
            out += text(36, y - 3, item[3], 12)
        else:
            out += text(20, y - 3, item[1], 12)
        out += dotted(150, 212, y, sw=1.4) + text(214, y, ".", 12)
    out += line(140, 190, 216, 190, sw=1.5) + text(128, 208, "+", 14)
    out += rect(150, 194, 60, 18, "#ffc0ff", stroke="#aa66aa", sw=0.8)
    for i in range(3):
        out += rect(300, 90 + i * 26, 64, 18, "#ffc0ff", stroke="#aa66aa", sw=0.8)
    out += path("M212,203 C250,203 262,120 296,100", stroke="#d01010", sw=1.8)
    out += poly([(296, 100), (286, 100), (292, 109)], "#d01010")
    out += line(296, 170, 368, 170, sw=1.5) + text(284, 186, "+", 14)
    out += rect(300, 176, 64, 18, "#ffc0ff", stroke="#aa66aa", sw=0.8)
    out += text(230, 240, "100 000 –", 12) + dotted(302, 350, 240, sw=1.4)
    out += text(230, 272, "100 x 800 =", 12) + dotted(316, 370, 272, sw=1.4)
    return out


SHEETS = [
    ("03R", 2, "De delers", "rood", sheet_divisors),
    ("06R", 5, "Werkwoordvormen", "bruin", sheet_verbs),
    ("08R", 7, "Dictee", "roze", sheet_dictation),
    ("10R", 9, "Franse zinnen", "paars", sheet_french),
    ("17R", 15, "Juist of niet juist?", "oranje", sheet_true_false),
    ("21R", 19, "Afkortingen", "blauw", sheet_abbreviations),
    ("24E", 22, "Op vakantie in het buitenland", "lichtgroen", sheet_countries),
    ("28R", 26, "Lees en reken", "donkergroen", sheet_word_problems),
    ("24R", 29, "Kruiswoordraadsel", "geel", sheet_crossword),
    ("34R", 31, "Hoofdrekenen", "lichtblauw", sheet_mental),
]


def worksheet(number, title, hat_name, draw):
    return page(number, title, HATS[hat_name], draw())
