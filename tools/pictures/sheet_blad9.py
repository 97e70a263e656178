"""The eight drawings of the French-sentences sheet, one for each moment of
Tijmo's day; the window puts sentence k under drawing k. Each is shown at its
own size (about 178 x 80 pixels, the window's imgOPGAVE places in twips / 15),
except drawing 6, which the window stretches over 2715 x 1470 twips: it is
drawn in that shape and squeezed into its picture, so that it looks right
once stretched."""

from svg import INK, circle, doc, ellipse, line, path, poly, rect, text
from people import SKIN, SKIN_EDGE, arm, head

HAIR = "#8b5a2b"
SHIRT = "#2e8bd8"
TROUSERS = "#34407a"
FRIEND_HAIR = "#f0c020"
FRIEND_SHIRT = "#3fae3f"
WALL = "#fff6dc"
FLOOR = "#e0b98a"
WOOD = "#b07040"
WOOD_EDGE = "#6b3a1a"

# Each drawing's own size in pixels, in sentence order.
SIZES = [(177, 80), (180, 80), (180, 81), (178, 82), (178, 81), (178, 79), (179, 82), (177, 80)]
# The shape drawing 6 is stretched to: 2715 x 1470 twips.
STRETCHED = (181, 98)


def room(w, h, floor=None, colour=WALL):
    """A wall and, when floor is given, a floor from that height down."""
    out = rect(0, 0, w, h, colour)
    if floor is not None:
        out += rect(0, floor, w, h - floor, FLOOR) + line(0, floor, w, floor, stroke=WOOD_EDGE, sw=1.5)
    return out


def frame(w, h):
    return rect(1, 1, w - 2, h - 2, "none", stroke=INK, sw=2)


def window(x, y, w, h, sky, body=""):
    return (rect(x, y, w, h, sky, stroke=INK, sw=2.5) + body
            + line(x + w / 2, y, x + w / 2, y + h, stroke=INK, sw=2.5)
            + line(x, y + h / 2, x + w, y + h / 2, stroke=INK, sw=2.5)
            + rect(x, y, w, h, "none", stroke=INK, sw=2.5))


def sleeping_head(cx, cy, r):
    """A head lying on its side, eyes shut."""
    out = head(cx, cy, r, HAIR, "short")
    for dx in (-0.35, 0.35):
        ex = cx + r * dx
        ey = cy + r * 0.02
        out += ellipse(ex, ey, r * 0.17, r * 0.2, SKIN)
        out += path(f"M{ex - r * 0.14},{ey} Q{ex},{ey + r * 0.14} {ex + r * 0.14},{ey}", stroke=INK, sw=1.6)
    return out


def torso(x, top, bottom, colour, width):
    return rect(x - width / 2, top, width, bottom - top, colour, stroke=INK, sw=1.5, rx=width * 0.35)


def clock(cx, cy, r, hours, minutes, bells=False):
    """A round clock; with bells, an alarm clock on two feet."""
    out = ""
    if bells:
        out += (circle(cx - r * 0.7, cy - r * 0.85, r * 0.38, "#d02020", stroke=INK, sw=1.5)
                + circle(cx + r * 0.7, cy - r * 0.85, r * 0.38, "#d02020", stroke=INK, sw=1.5)
                + line(cx - r * 0.6, cy + r * 0.8, cx - r * 0.85, cy + r * 1.2, sw=2.5)
                + line(cx + r * 0.6, cy + r * 0.8, cx + r * 0.85, cy + r * 1.2, sw=2.5))
    out += circle(cx, cy, r, "#ffffff", stroke=INK, sw=2.5)
    for i in range(12):
        out += f'<line x1="{cx}" y1="{cy - r * 0.82}" x2="{cx}" y2="{cy - r * 0.68}" stroke="{INK}" stroke-width="1.5" transform="rotate({i * 30} {cx} {cy})"/>\n'
    out += f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - r * 0.45}" stroke="{INK}" stroke-width="3" stroke-linecap="round" transform="rotate({hours * 30 + minutes / 2} {cx} {cy})"/>\n'
    out += f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - r * 0.7}" stroke="{INK}" stroke-width="2" stroke-linecap="round" transform="rotate({minutes * 6} {cx} {cy})"/>\n'
    return out + circle(cx, cy, 2, INK)


def bed(x, y, w):
    """A bed seen from the side: its mattress top at y, from x to x + w, the
    head end on the left."""
    return (rect(x - 8, y - 44, 12, 84, WOOD, stroke=WOOD_EDGE, sw=2, rx=3)
            + rect(x + w - 4, y - 18, 12, 58, WOOD, stroke=WOOD_EDGE, sw=2, rx=3)
            + rect(x, y, w, 20, "#ffffff", stroke=INK, sw=1.5)
            + rect(x, y + 20, w, 12, WOOD, stroke=WOOD_EDGE, sw=2))


def marbles_friends():
    """Two boys kneeling on the grass, flicking marbles in a ring drawn in
    the sand between them."""
    w, h = 354, 160
    out = rect(0, 0, w, h, "#bfe6ff") + rect(0, 96, w, h - 96, "#8fd06a") + line(0, 96, w, 96, stroke="#4f9a3a", sw=1.5)
    out += ellipse(178, 132, 70, 18, "#e8d39a", stroke="#b89a5a", sw=1.5)
    out += ellipse(178, 132, 52, 12, "none", stroke="#8a6a3a", sw=1.5, stroke_dasharray="4 3")
    for x, y, c in ((160, 128, "#e83030"), (182, 136, "#3060e0"), (198, 127, "#f0c020"),
                    (172, 139, "#30b050"), (208, 137, "#a040c0"), (150, 137, "#ff8020")):
        out += circle(x, y, 4.5, c, stroke=INK, sw=1) + circle(x - 1.4, y - 1.4, 1.2, "#ffffff")
    # The boy on the left kneels facing right, his hand down at the ring.
    out += path("M60,140 L108,140 L104,124 L66,118 Z", fill=TROUSERS, stroke=INK, sw=1.5)
    out += ellipse(60, 140, 12, 6, "#6b3a1a", stroke=INK, sw=1)
    out += torso(86, 70, 124, SHIRT, 30)
    out += arm(98, 80, 42, 60, SHIRT, 9)
    out += head(88, 52, 19, HAIR, "short")
    # His friend on the right, facing left.
    out += path("M296,140 L248,140 L252,124 L290,118 Z", fill=TROUSERS, stroke=INK, sw=1.5)
    out += ellipse(296, 140, 12, 6, "#6b3a1a", stroke=INK, sw=1)
    out += torso(270, 70, 124, FRIEND_SHIRT, 30)
    out += arm(258, 80, 42, -55, FRIEND_SHIRT, 9)
    out += head(268, 52, 19, FRIEND_HAIR, "short")
    out += circle(300, 26, 14, "#ffd800", stroke="#ffb400", sw=2)
    return out + frame(w, h)


def asleep():
    """Tijmo asleep in bed under his blanket, the alarm clock on the bedside
    table, the moon in the window."""
    w, h = 360, 160
    out = room(w, h, 136, "#dfe4ff")
    out += window(24, 14, 70, 56, "#1c2a6b",
                  path("M70,24 A14,14 0 1 0 78,50 A11,11 0 1 1 70,24 Z", fill="#fff3a0")
                  + circle(38, 28, 1.6, "#ffffff") + circle(52, 56, 1.4, "#ffffff") + circle(84, 62, 1.4, "#ffffff"))
    out += bed(70, 96, 210)
    out += rect(76, 84, 46, 16, "#ffffff", stroke=INK, sw=1.5, rx=7)
    out += sleeping_head(104, 80, 17)
    # The blanket over his body, up to his chin.
    out += path("M118,90 C150,72 230,74 276,90 L280,116 L118,116 Z", fill="#ff8f40", stroke=INK, sw=1.5)
    out += "".join(line(150 + 34 * i, 84, 150 + 34 * i, 116, stroke="#e06a20", sw=2) for i in range(4))
    out += text(150, 46, "z", 16, fill="#3050d0") + text(164, 32, "z", 20, fill="#3050d0") + text(182, 16, "Z", 24, fill="#3050d0")
    out += rect(296, 98, 50, 38, WOOD, stroke=WOOD_EDGE, sw=2) + line(300, 116, 342, 116, stroke=WOOD_EDGE, sw=1.5)
    out += clock(321, 76, 14, 7, 0, bells=True)
    return out + frame(w, h)


def getting_up():
    """Tijmo sitting up in bed, stretching both arms, the sun in the window."""
    w, h = 360, 162
    out = room(w, h, 138)
    out += window(258, 14, 80, 60, "#bfe6ff", circle(318, 36, 12, "#ffd800", stroke="#ffb400", sw=2))
    out += bed(40, 100, 210)
    out += rect(46, 88, 46, 16, "#ffffff", stroke=INK, sw=1.5, rx=7)
    # He sits upright at the head end, the blanket over his legs.
    out += torso(108, 52, 104, SHIRT, 34)
    out += arm(96, 58, 38, -160, SHIRT, 9) + arm(120, 58, 38, 160, SHIRT, 9)
    out += head(108, 34, 19, HAIR, "short")
    out += path("M120,104 C160,88 220,90 246,100 L250,120 L86,120 L88,104 Z", fill="#ff8f40", stroke=INK, sw=1.5)
    out += rect(276, 104, 50, 34, WOOD, stroke=WOOD_EDGE, sw=2)
    out += clock(301, 86, 11, 7, 0, bells=True)
    return out + frame(w, h)


def homework():
    """Tijmo at his desk writing in an exercise book, a pile of books beside
    him and a lamp."""
    w, h = 356, 164
    out = room(w, h, 140, "#e8ffe8")
    # The chair behind him, then he, then the desk in front of him.
    out += rect(118, 62, 60, 56, "#c04040", stroke=INK, sw=1.5, rx=6)
    out += torso(148, 66, 118, SHIRT, 36)
    out += head(148, 46, 19, HAIR, "short")
    out += rect(40, 110, 270, 12, WOOD, stroke=WOOD_EDGE, sw=2)
    out += rect(52, 122, 12, 38, WOOD, stroke=WOOD_EDGE, sw=2) + rect(286, 122, 12, 38, WOOD, stroke=WOOD_EDGE, sw=2)
    # The open exercise book and the pencil in his hand.
    out += poly([(116, 110), (148, 102), (180, 110), (148, 114)], "#ffffff", stroke=INK, sw=1.5)
    out += arm(166, 76, 30, 20, SHIRT, 9) + line(172, 104, 182, 88, stroke="#ffcc00", sw=4) + line(172, 104, 169, 108, stroke=INK, sw=2)
    out += arm(130, 76, 30, -20, SHIRT, 9)
    # The pile of books and the lamp.
    for i, (c, dx) in enumerate((("#d03030", 0), ("#3060d0", 4), ("#30a050", -3), ("#f0a020", 2))):
        out += rect(222 + dx, 98 - 12 * i, 62, 12, c, stroke=INK, sw=1.5, rx=2) + line(230 + dx, 98 - 12 * i, 230 + dx, 110 - 12 * i, stroke="#ffffff", sw=2)
    out += (line(70, 108, 80, 60, stroke="#555555", sw=3) + line(80, 60, 104, 52, stroke="#555555", sw=3)
            + poly([(96, 44), (116, 52), (110, 66)], "#ffd800", stroke=INK, sw=1.5) + ellipse(70, 108, 12, 4, "#555555"))
    return out + frame(w, h)


def television():
    """Tijmo in an armchair, seen from the side, watching the television."""
    w, h = 356, 162
    out = room(w, h, 134, "#fff0f0")
    # The armchair, facing right.
    out += rect(46, 50, 28, 90, "#7a4fb0", stroke=INK, sw=2, rx=10)
    out += torso(94, 62, 112, SHIRT, 30)
    out += head(98, 44, 18, HAIR, "short")
    out += path("M92,104 L150,104 L150,118 L92,118 Z", fill=TROUSERS, stroke=INK, sw=1.5)
    out += line(148, 112, 150, 138, stroke=INK, sw=9) + line(148, 112, 150, 138, stroke=TROUSERS, sw=7)
    out += rect(56, 108, 110, 30, "#7a4fb0", stroke=INK, sw=2, rx=8)
    out += rect(70, 94, 80, 18, "#9a6fd0", stroke=INK, sw=2, rx=8)
    out += arm(104, 70, 30, 70, SHIRT, 8)
    out += rect(60, 138, 8, 10, WOOD_EDGE) + rect(150, 138, 8, 10, WOOD_EDGE)
    # The television on its stand, a cartoon on the screen.
    out += rect(236, 112, 90, 36, WOOD, stroke=WOOD_EDGE, sw=2)
    out += rect(224, 34, 114, 78, "#444444", stroke=INK, sw=2.5, rx=8)
    out += rect(234, 42, 94, 62, "#8fd0ff", rx=4)
    out += circle(262, 68, 12, "#ffd800", stroke=INK, sw=1.5) + circle(258, 65, 2, INK) + circle(266, 65, 2, INK)
    out += path("M256,72 Q262,77 268,72", stroke=INK, sw=1.5)
    out += rect(290, 76, 24, 28, "#3fae3f", stroke=INK, sw=1.5, rx=3)
    out += line(266, 34, 252, 14, stroke=INK, sw=2) + line(296, 34, 312, 14, stroke=INK, sw=2)
    return out + frame(w, h)


def table_top(x, y, w):
    """A table seen from the front, its top at y."""
    return (rect(x, y, w, 10, "#ffffff", stroke=INK, sw=1.5)
            + path(f"M{x},{y + 10} L{x + w},{y + 10} L{x + w - 6},{y + 24} L{x + 6},{y + 24} Z", fill="#ff9f9f", stroke=INK, sw=1.5)
            + rect(x + 14, y + 24, 10, 30, WOOD, stroke=WOOD_EDGE, sw=1.5)
            + rect(x + w - 24, y + 24, 10, 30, WOOD, stroke=WOOD_EDGE, sw=1.5))


def lunch():
    """Tijmo at the table at noon with his knife and fork, a plate of food
    in front of him and the clock on the wall at twelve."""
    w, h = 356, 158
    out = room(w, h, 132)
    out += clock(300, 42, 26, 12, 0)
    out += torso(150, 60, 110, SHIRT, 40)
    out += head(150, 38, 19, HAIR, "short")
    out += table_top(40, 104, 240)
    out += ellipse(150, 104, 36, 9, "#ffffff", stroke=INK, sw=1.5)
    out += ellipse(138, 101, 10, 5, "#ffd860", stroke=INK, sw=1) + ellipse(158, 100, 12, 5, "#c0502a", stroke=INK, sw=1) + circle(170, 103, 4, "#3fae3f")
    # Fork in one hand, knife in the other.
    out += arm(128, 70, 26, -60, SHIRT, 9) + arm(172, 70, 26, 60, SHIRT, 9)
    out += line(104, 84, 100, 62, stroke="#888888", sw=3) + "".join(line(96 + 3 * i, 62, 96 + 3 * i, 54, stroke="#888888", sw=1.5) for i in range(3))
    out += line(196, 84, 200, 58, stroke="#888888", sw=3) + path("M200,58 L204,50 L202,66 Z", fill="#bbbbbb", stroke="#666666", sw=1)
    out += rect(228, 84, 14, 20, "#e8f6ff", stroke=INK, sw=1.5)
    return out + frame(w, h)


def breakfast():
    """Tijmo at the breakfast table with a slice of bread in his hand and a
    cup of milk, in the stretched shape of its place."""
    w, h = 2 * STRETCHED[0], 2 * STRETCHED[1]
    out = room(w, h, 166, "#eaf7ff")
    out += window(36, 20, 70, 60, "#bfe6ff", circle(90, 36, 10, "#ffd800", stroke="#ffb400", sw=2))
    out += torso(180, 80, 134, SHIRT, 42)
    out += head(180, 56, 21, HAIR, "short")
    out += table_top(50, 128, 260)
    # The slice of bread with a bite out of it, in his raised hand.
    out += arm(160, 90, 32, -130, SHIRT, 9)
    out += path("M126,52 Q124,38 136,38 Q142,30 150,38 Q162,38 158,52 L156,74 L128,74 Z", fill="#e8b060", stroke="#8a5a2a", sw=2)
    out += path("M131,54 Q130,44 138,44 Q143,38 148,44 Q155,44 153,54 L152,70 L132,70 Z", fill="#fff0c0")
    out += circle(156, 44, 6, "#eaf7ff")
    # The cup of milk held by his other hand, the milk bottle beside it.
    out += arm(200, 90, 30, 40, SHIRT, 9)
    out += path("M214,104 L240,104 L237,128 L217,128 Z", fill="#ffffff", stroke=INK, sw=1.5)
    out += path("M240,110 Q250,112 239,122", stroke=INK, sw=2)
    out += ellipse(227, 104, 13, 3, "#fdfdfd", stroke=INK, sw=1)
    out += path("M266,128 L266,92 L272,84 L272,74 L282,74 L282,84 L288,92 L288,128 Z", fill="#ffffff", stroke=INK, sw=1.5)
    out += rect(266, 100, 22, 14, "#3d8bff") + rect(271, 70, 12, 6, "#3d8bff", stroke=INK, sw=1)
    out += ellipse(110, 128, 24, 5, "#ffffff", stroke=INK, sw=1.2)
    return out + frame(w, h)


def washing():
    """Tijmo behind the washbasin washing his face with both hands, the
    mirror beside him and the towel on its rail."""
    w, h = 354, 160
    out = room(w, h, 138, "#e6f4ff")
    out += "".join(line(0, y, w, y, stroke="#c8dff0", sw=1) for y in range(20, 138, 20))
    out += rect(36, 18, 64, 50, "#cfeeff", stroke=INK, sw=2.5, rx=6) + line(48, 28, 62, 23, stroke="#ffffff", sw=3)
    # Tijmo stands behind the basin, his wet hands at his cheeks.
    out += torso(170, 70, 118, SHIRT, 40)
    out += head(170, 46, 19, HAIR, "short")
    out += arm(154, 78, 26, 158, SHIRT, 8) + arm(186, 78, 26, -158, SHIRT, 8)
    for x, y in ((142, 40), (198, 38), (140, 58), (200, 56), (170, 20)):
        out += path(f"M{x},{y - 5} Q{x + 4},{y + 1} {x},{y + 3} Q{x - 4},{y + 1} {x},{y - 5} Z", fill="#3d8bff")
    # The basin with its tap and the running water.
    out += path("M116,96 L224,96 L212,118 L128,118 Z", fill="#ffffff", stroke=INK, sw=2)
    out += rect(160, 118, 20, 20, "#ffffff", stroke=INK, sw=2)
    out += path("M214,96 L214,84 L202,84", stroke="#888888", sw=4) + line(203, 86, 203, 96, stroke="#3d8bff", sw=2)
    out += ellipse(130, 96, 9, 3, "#ff8fa0", stroke=INK, sw=1)
    # The towel on its rail.
    out += line(270, 40, 326, 40, stroke="#888888", sw=4)
    out += path("M276,40 L320,40 L320,108 L276,108 Z", fill="#ff7fb0", stroke=INK, sw=1.5)
    out += line(276, 96, 320, 96, stroke="#ffffff", sw=3) + line(276, 102, 320, 102, stroke="#ffffff", sw=2)
    return out + frame(w, h)


DRAWINGS = [
    ("knikkers", marbles_friends),
    ("slapen", asleep),
    ("opstaan", getting_up),
    ("huiswerk", homework),
    ("televisie", television),
    ("middageten", lunch),
    ("ontbijt", breakfast),
    ("wassen", washing),
]


def squeezed(svg):
    """Lets a drawing fill its picture in another shape than it was drawn in."""
    return svg.replace("<svg ", '<svg preserveAspectRatio="none" ', 1)


def pictures():
    out = []
    for k, (name, draw) in enumerate(DRAWINGS):
        w, h = SIZES[k]
        if name == "ontbijt":
            svg = squeezed(doc(w, h, draw(), view=(2 * STRETCHED[0], 2 * STRETCHED[1])))
        else:
            svg = doc(w, h, draw(), view=(2 * w, 2 * h))
        out.append((f"assets/blad9_{name}.png", w, h, False, svg))
    return out
