"""The picture of the word-problems sheet: an open book with two pale yellow
pages and a dark blue outline, on which the window lays its fourteen problems
and their answer boxes. It fills the window's Image2 (10890 x 7635 twips) at
its own size."""

from svg import doc, line, path

W, H = 726, 509
BLUE = "#1a2a8c"
COVER = "#2c3fae"
PAGE = "#fffbc8"
PAGE_SHADE = "#f0e6a0"
# The spine lies where the problems of the left page end and those of the right page
# begin; the pages reach almost to the edges of the picture, under the longest lines.
MID = 380
OUTER = {-1: 6, 1: W - 5}


def page(side):
    """One page; side -1 is the left page, 1 the right one. The outer edge
    curls up a little at the top and down at the bottom, as an open book's
    pages do."""
    outer = OUTER[side]
    bend = (MID + outer) / 2
    d = (f"M{MID},30 Q{bend},8 {outer},22 "
         f"L{outer},486 Q{bend},476 {MID},496 Z")
    return path(d, fill=PAGE, stroke=BLUE, sw=3)


def page_edges(side):
    """The edges of the pages beneath, seen along the outer side and bottom."""
    out = ""
    bend = (MID + OUTER[side]) / 2
    for i in (1, 2, 3):
        outer = OUTER[side] + side * 1.2 * i
        out += path(f"M{outer},{22 + 3 * i} L{outer},{486 + 2.5 * i} "
                    f"Q{bend},{476 + 2.5 * i} {MID},{496 + 2.5 * i}",
                    stroke=BLUE, sw=0.8)
    return out


def spine_shadow(side):
    """A soft shadow on the page along the spine."""
    out = ""
    for i, opacity in enumerate((0.35, 0.22, 0.12)):
        x = MID + side * (3 + 5 * i)
        out += line(x, 31 - i, x, 495 - i, stroke=PAGE_SHADE, sw=5, opacity=opacity * 2)
    return out


def book():
    left, right = (MID + 2) / 2, (MID + W - 2) / 2
    cover = path(f"M2,16 Q{left},0 {MID},24 Q{right},0 {W - 2},16 "
                 f"L{W - 2},494 Q{right},486 {MID},507 Q{left},486 2,494 Z",
                 fill=COVER, stroke=BLUE, sw=2)
    out = cover
    for side in (-1, 1):
        out += page_edges(side) + page(side) + spine_shadow(side)
    out += line(MID, 30, MID, 496, stroke=BLUE, sw=2.5)
    return out


def pictures():
    return [("assets/blad26_boek.png", W, H, True, doc(W, H, book()))]
