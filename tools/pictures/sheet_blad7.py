"""The dictation's paper scroll (262 x 357) that the five answer boxes lie on.
Places in twips as the window lays them out (15 twips = 1 px)."""

from svg import INK, dotted, doc, ellipse, path, rect, text
import things

W, H = 262, 357
IMAGE_LEFT, IMAGE_TOP = 360, 2100
# The answer boxes 1 to 5 (left, top, width, height) and the Start button.
BOXES = [(1740, 3480, 2085, 465), (1740, 4080, 2115, 465), (1740, 4680, 2115, 465),
         (1740, 5310, 2115, 465), (1740, 5910, 2115, 465)]
START = (3390, 2250, 855, 525)

PAPER = "#fff4d0"
ROLL = "#f0dca0"
ROLL_EDGE = "#b89a50"
HAND = "#1f5fd0"


def px(r):
    left, top, w, h = r
    return (left - IMAGE_LEFT) / 15, (top - IMAGE_TOP) / 15, w / 15, h / 15


def roll(y, h):
    """A rolled-up end of the scroll across the picture, its top at y."""
    x0, x1 = 4, W - 4
    r = h / 2
    return (
        rect(x0 + r, y, x1 - x0 - 2 * r, h, ROLL, stroke=ROLL_EDGE, sw=1.5)
        + path(f"M{x0 + r + 2},{y + h * 0.3} L{x1 - r - 2},{y + h * 0.3}", stroke="#fff8e0", sw=2.5)
        + ellipse(x0 + r, y + r, r * 0.75, r, "#e2c47e", stroke=ROLL_EDGE, sw=1.5)
        + ellipse(x0 + r, y + r, r * 0.3, r * 0.42, "#c8a45a")
        + ellipse(x1 - r, y + r, r * 0.75, r, "#e2c47e", stroke=ROLL_EDGE, sw=1.5)
        + ellipse(x1 - r, y + r, r * 0.3, r * 0.42, "#c8a45a")
    )


def scroll():
    top, bottom = 50, 326
    paper = (
        rect(14, top + 10, W - 28, bottom - top, PAPER, stroke=INK, sw=1.2)
        + path(f"M14,{top + 40} L{W - 14},{top + 40}", stroke="#f4e6b8", sw=1)
    )
    lines = ""
    for i, box in enumerate(BOXES):
        x, y, w, h = px(box)
        lines += text(x - 8, y + h - 8, f"{i + 1}.", 15, anchor="end", fill=INK)
        lines += dotted(x, x + w, y + h + 3, sw=1.4)
    listen = things.speaker(18, 84, s=0.9) + things.note(52, 112, 0.9)
    title = (
        text(16, 36, "Dictee", 26, fill=HAND, family="Z003", weight="normal", font_style="italic")
        + things.pencil(108, 30, 62, angle=-18)
    )
    return title + paper + lines + listen + roll(top, 24) + roll(bottom, 26)


def pictures():
    return [("assets/blad7_rol.png", W, H, True, doc(W, H, scroll()))]
