"""The crossword picture (572 x 506): the grid squares under the 101 letter
cells and the thirteen drawings under their click areas. Places in twips
relative to the frame that holds the picture (15 twips = 1 px)."""

from svg import INK, at, rect
import clues

W, H = 572, 506
IMAGE_LEFT, IMAGE_TOP = 240, 300
CELL_W, CELL_H = 405, 345

# Down words: shared Left, then the Tops of their cells in order.
DOWN = [
    (1560, [3540, 3840, 4170, 4440, 4770, 5100, 5370, 5700, 6030, 6360, 6660]),
    (2340, [2880, 3210, 3510, 3810, 4140, 4440, 4770, 5070, 5370, 5700, 6030, 6360, 6630, 6960, 7290]),
    (3420, [3210, 3540, 3840, 4140, 4440]),
    (4920, [1980, 2280, 2610, 2910, 3210, 3540, 3840, 4110, 4440]),
    (6390, [2550, 2880, 3210, 3540, 3840, 4140, 4440, 4770, 5100, 5430, 5760]),
    (5670, [6000, 6300, 6630, 6960, 7290]),
]
# Across words: shared Top, then the Lefts of their own cells (crossings
# belong to the down words).
ACROSS = [
    (2610, [3420, 3810, 4170, 4530, 5310]),
    (2880, [6000, 6780, 7110, 7500, 7860]),
    (3540, [3060, 3810, 4170, 4530, 5310, 5640, 6000]),
    (4440, [1950, 2730, 3060, 3810, 4170, 4560]),
    (5370, [810, 1170, 1950, 2730, 3090, 3450, 3840]),
    (6300, [4110, 4500, 4890, 5280, 6060, 6420]),
    (6960, [1950, 2730, 3090, 3450, 3810, 4200, 4560, 4920, 5280]),
]

# Click areas of the drawings: left, top, width, height.
AREAS = [
    ("coach", (630, 420, 2055, 1515)), ("castle", (2700, 1410, 1665, 1035)), ("scot", (4470, 240, 735, 1215)),
    ("cowboy", (5880, 480, 1215, 1455)), ("rosebush", (7230, 510, 1005, 2235)), ("ship", (240, 2010, 1965, 795)),
    ("stirrup", (150, 2850, 1425, 825)), ("hunter_hat", (240, 4230, 1245, 1095)), ("hotel", (6870, 3870, 1965, 1455)),
    ("bat", (180, 5760, 1365, 1065)), ("torch", (2790, 6120, 1005, 705)), ("saddle", (4650, 4980, 1005, 1275)),
    ("beard", (210, 6990, 1275, 1005)),
]


def cells():
    """The 101 cells in cell-number order, as (left, top) in twips."""
    out = []
    for left, tops in DOWN:
        out += [(left, top) for top in tops]
    for top, lefts in ACROSS:
        out += [(left, top) for left in lefts]
    return out


def px(x, y):
    return (x - IMAGE_LEFT) / 15, (y - IMAGE_TOP) / 15


def grid():
    """One white square with a dark edge per cell, drawn in cell order, so
    that where neighbouring cells overlap the later edge divides them."""
    out = ""
    for left, top in cells():
        x, y = px(left, top)
        out += rect(x, y, CELL_W / 15, CELL_H / 15, "#ffffff", stroke=INK, sw=1.6)
    return out


def drawings():
    """Each drawing fitted into its click area, the part of the area that
    falls outside the picture left out, and centred there."""
    out = ""
    for name, (left, top, w, h) in AREAS:
        x0, y0 = px(left, top)
        x1, y1 = px(left + w, top + h)
        x0, y0, x1, y1 = max(x0, 2), max(y0, 2), min(x1, W - 2), min(y1, H - 2)
        bw, bh = clues.BOXES[name]
        scale = min((x1 - x0) / bw, (y1 - y0) / bh)
        x = x0 + ((x1 - x0) - bw * scale) / 2
        y = y0 + ((y1 - y0) - bh * scale) / 2
        out += at(x, y, clues.DRAW[name](), scale=scale)
    return out


def picture():
    paper = rect(1, 1, W - 2, H - 2, "#fffdf2", stroke="#5a7aa0", sw=2, rx=10)
    return paper + drawings() + grid()
