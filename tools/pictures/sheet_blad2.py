"""The divisors window's drawing (525 x 267): a family at a long table with a
birthday cake, to be shared out. The window lays it at 360, 990 (7875 x 4005
twips) and covers its middle and lower part with the pink frame of answer
columns (2190, 2490; 4005 x 5025), so the people sit where the picture stays
in view: behind the table along the top, and one at each end."""

from people import arm, head
from svg import INK, circle, doc, ellipse, line, path, rect

W, H = 525, 267

WALL = "#fff1c9"
WALL_STRIPE = "#ffe6a6"
FLOOR = "#d9a066"
FLOOR_EDGE = "#b07a45"
WOOD = "#a8662e"
WOOD_DARK = "#6e3f17"
CLOTH = "#ffffff"
CLOTH_CHECK = "#ff8a8a"
TABLE_TOP = 94
FLOOR_TOP = 214


def room():
    out = rect(0, 0, W, FLOOR_TOP, WALL)
    for x in range(0, W, 30):
        out += rect(x, 0, 12, FLOOR_TOP, WALL_STRIPE)
    out += rect(0, FLOOR_TOP, W, H - FLOOR_TOP, FLOOR)
    for x in range(-40, W, 45):
        out += line(x + 20, FLOOR_TOP, x, H, stroke=FLOOR_EDGE, sw=1)
    out += line(0, FLOOR_TOP, W, FLOOR_TOP, stroke=FLOOR_EDGE, sw=2)
    # A lamp over the table.
    out += line(262, 0, 262, 10, stroke=INK, sw=1.5)
    out += path("M246,22 Q262,6 278,22 Z", fill="#ffcc33", stroke=INK, sw=1.2)
    out += circle(262, 23, 3, "#fff8a0")
    return out


def person_behind(x, r, shirt, hair, style, reach):
    """Head and shoulders above the table top, both hands on the table."""
    neck = TABLE_TOP - 34
    body = path(f"M{x - 19},{TABLE_TOP + 2} L{x - 17},{neck + 6} Q{x},{neck - 2} {x + 17},{neck + 6} "
                f"L{x + 19},{TABLE_TOP + 2} Z", fill=shirt, stroke=INK, sw=1.2)
    arms = (arm(x - 15, neck + 10, 24, -reach, shirt, 6) + arm(x + 15, neck + 10, 24, reach, shirt, 6))
    return body + arms + head(x, neck - r * 0.75, r, hair, style)


def chair(x, seat, facing):
    """A chair at the end of the table, its back away from the table."""
    back_x = x - 26 * facing
    return (
        rect(min(back_x, back_x + 6 * facing) - 3, seat - 62, 9, 62, WOOD, stroke=INK, sw=1.2, rx=2)
        + rect(min(x - 26 * facing, x + 20 * facing), seat, 46, 7, WOOD, stroke=INK, sw=1.2, rx=2)
        + line(x - 22 * facing, seat + 7, x - 22 * facing, FLOOR_TOP + 10, stroke=WOOD_DARK, sw=4)
        + line(x + 16 * facing, seat + 7, x + 16 * facing, FLOOR_TOP + 4, stroke=WOOD_DARK, sw=4)
    )


def person_at_end(x, seat, h, shirt, trousers, hair, style, facing):
    """A person seated on a chair at one end of the table, turned towards it
    (facing 1: the table is to the right)."""
    r = h * 0.13
    hip_x = x - 4 * facing
    shoulder_y = seat - h * 0.42
    knee_x = hip_x + h * 0.3 * facing
    out = chair(x, seat, facing)
    # Legs: thigh forward along the seat, lower leg down to the floor.
    for dx in (0, 5 * facing):
        out += path(f"M{hip_x + dx},{seat - 2} L{knee_x + dx},{seat - 2} L{knee_x + dx + 2 * facing},{FLOOR_TOP + 4}",
                    stroke=INK, sw=h * 0.09 + 2)
        out += path(f"M{hip_x + dx},{seat - 2} L{knee_x + dx},{seat - 2} L{knee_x + dx + 2 * facing},{FLOOR_TOP + 4}",
                    stroke=trousers, sw=h * 0.09)
    out += ellipse(knee_x + 7 * facing, FLOOR_TOP + 5, h * 0.07, h * 0.035, "#5a2d0c", stroke=INK, sw=1)
    # Body, then the arm reaching to the table.
    out += rect(hip_x - h * 0.1, shoulder_y, h * 0.2, seat - shoulder_y, shirt, stroke=INK, sw=1.2, rx=h * 0.07)
    out += arm(hip_x + 3 * facing, shoulder_y + 6, h * 0.3, 62 * facing, shirt, h * 0.06)
    return out + head(hip_x + 2 * facing, shoulder_y - r * 1.05, r, hair, style)


def table():
    left, right = 40, 485
    out = ""
    for x in (left + 14, right - 14):
        out += rect(x - 5, TABLE_TOP + 40, 10, FLOOR_TOP + 8 - TABLE_TOP - 40, WOOD, stroke=INK, sw=1.2)
    # The cloth: a red-checked hem hanging over the front.
    out += rect(left - 6, TABLE_TOP, right - left + 12, 48, CLOTH, stroke=INK, sw=1.2)
    for x in range(left - 6, right + 6, 12):
        out += rect(x, TABLE_TOP + 36, 6, 6, CLOTH_CHECK) + rect(x + 6, TABLE_TOP + 42, 6, 6, CLOTH_CHECK)
    out += ellipse((left + right) / 2, TABLE_TOP, (right - left) / 2 + 6, 5, CLOTH, stroke=INK, sw=1.2)
    return out


def cake(cx):
    base = TABLE_TOP - 2
    out = ellipse(cx, base, 34, 5, "#e6e6e6", stroke=INK, sw=1)
    out += rect(cx - 28, base - 24, 56, 22, "#ffb6d0", stroke=INK, sw=1.2, rx=3)
    out += path(f"M{cx - 28},{base - 18} Q{cx - 21},{base - 12} {cx - 14},{base - 18} Q{cx - 7},{base - 12} {cx},{base - 18} "
                f"Q{cx + 7},{base - 12} {cx + 14},{base - 18} Q{cx + 21},{base - 12} {cx + 28},{base - 18}",
                stroke="#ffffff", sw=3)
    for i in range(5):
        x = cx - 20 + i * 10
        out += rect(x - 1.5, base - 36, 3, 12, ["#3f7fff", "#ffd800", "#ff4f4f", "#3fbf3f", "#ff8ad8"][i])
        out += ellipse(x, base - 39, 2, 3.5, "#ffa500")
    return out


def plate(cx, with_slice):
    out = ellipse(cx, TABLE_TOP - 1, 12, 3.5, "#ffffff", stroke=INK, sw=1)
    if with_slice:
        out += path(f"M{cx - 6},{TABLE_TOP - 3} L{cx + 7},{TABLE_TOP - 3} L{cx + 2},{TABLE_TOP - 11} Z",
                    fill="#ffb6d0", stroke=INK, sw=0.8)
    return out


def glass(cx, juice):
    return (rect(cx - 4, TABLE_TOP - 16, 8, 14, "#e8f6ff", stroke=INK, sw=1)
            + rect(cx - 3, TABLE_TOP - 10, 6, 7, juice))


def cookies(cx):
    out = ellipse(cx, TABLE_TOP - 5, 16, 6, "#4f9fff", stroke=INK, sw=1)
    for dx, dy in ((-8, -9), (0, -11), (8, -9), (-4, -14), (4, -14)):
        out += circle(cx + dx, TABLE_TOP + dy, 4.5, "#d9a050", stroke="#8b5a2b", sw=0.8)
    return out


def picture():
    out = room()
    out += person_behind(150, 12, "#3fae3f", "#5a3a1a", "short", 34)
    out += person_behind(215, 14, "#6f6fff", "#2b2b2b", "short", 30)
    out += person_behind(315, 14, "#ff8f3f", "#c06020", "long", 30)
    out += person_behind(380, 12, "#ff6fb0", "#ffd24a", "tails", 34)
    out += table()
    out += plate(150, True) + plate(215, True) + plate(315, False) + plate(380, True)
    out += glass(182, "#ffa500") + glass(348, "#ff4f4f")
    out += cake(262)
    out += cookies(110) + cookies(420)
    out += person_at_end(64, 150, 100, "#ffd200", "#3f5fbf", "#8b4513", "tails", 1)
    out += person_at_end(461, 150, 104, "#3fbfbf", "#6b4a2b", "#2b2b2b", "short", -1)
    return out


def pictures():
    return [("assets/blad2_tafel.png", W, H, False, doc(W, H, picture()))]
