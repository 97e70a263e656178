"""The picture of the abbreviations sheet: a postcard of a Scottish mountain
landscape, with a loch and a castle, beside the holiday story. It fills the
window's Image1 (2085 x 1380 twips) at its own size."""

from svg import INK, circle, doc, line, path, poly, rect
import things

W, H = 139, 92
# Drawn at twice the size for finer lines.
VW, VH = 2 * W, 2 * H


def mountains():
    back = poly([(8, 118), (62, 40), (98, 84), (140, 30), (196, 96), (232, 58), (270, 112), (270, 124), (8, 124)],
                "#8a9bb8", stroke=INK, sw=2)
    snow = (
        poly([(62, 40), (50, 57), (58, 54), (64, 60), (72, 52), (76, 56)], "#ffffff", stroke=INK, sw=1.5)
        + poly([(140, 30), (125, 51), (134, 47), (141, 55), (149, 46), (156, 51)], "#ffffff", stroke=INK, sw=1.5)
        + poly([(232, 58), (222, 71), (230, 68), (236, 74), (244, 67)], "#ffffff", stroke=INK, sw=1.5)
    )
    front = path("M8 124 L70 88 L116 112 L168 82 L226 116 L270 100 L270 134 L8 134 Z",
                 fill="#6fbf4f", stroke=INK, sw=2)
    return back + snow + front


def loch():
    water = path("M8 134 C60 126 120 130 170 128 C210 127 250 130 270 132 L270 176 L8 176 Z",
                 fill="#5aa8e6", stroke=INK, sw=2)
    ripples = "".join(line(x, y, x + 18, y, stroke="#ffffff", sw=1.6)
                      for x, y in ((30, 146), (92, 156), (150, 142), (206, 160), (60, 166)))
    return water + ripples


def castle(x, ground):
    """A small castle with two towers on the shore."""
    out = rect(x, ground - 26, 40, 26, "#c9b99a", stroke=INK, sw=1.8)
    for tx in (x - 8, x + 36):
        out += rect(tx, ground - 40, 12, 40, "#c9b99a", stroke=INK, sw=1.8)
        out += poly([(tx - 2, ground - 40), (tx + 6, ground - 54), (tx + 14, ground - 40)], "#d04030",
                    stroke=INK, sw=1.8)
    for bx in range(x + 2, x + 38, 9):
        out += rect(bx, ground - 31, 5, 5, "#c9b99a", stroke=INK, sw=1.4)
    out += path(f"M{x + 15} {ground} L{x + 15} {ground - 10} A5 5 0 0 1 {x + 25} {ground - 10} L{x + 25} {ground} Z",
                fill="#5a3a1a", stroke=INK, sw=1.4)
    out += line(x + 42, ground - 54, x + 42, ground - 66, stroke=INK, sw=1.4)
    out += poly([(x + 42, ground - 66), (x + 54, ground - 62), (x + 42, ground - 58)], "#2050d0")
    return out


def postcard():
    card = rect(1, 1, VW - 2, VH - 2, "#fffdf4", stroke=INK, sw=2, rx=6)
    scene = (
        rect(8, 8, VW - 16, VH - 16, "#bfe6ff")
        + things.sun(236, 30, 11)
        + things.cloud(48, 28, 0.7)
        + things.cloud(176, 22, 0.55)
        + mountains()
        + loch()
        + things.tree(34, 132, 30, crown="#2f9a3f")
        + things.tree(250, 128, 26, crown="#2f9a3f")
        + castle(186, 120)
    )
    frame = rect(8, 8, VW - 16, VH - 16, "none", stroke=INK, sw=2)
    return card + scene + frame


def pictures():
    return [("assets/blad19_ansichtkaart.png", W, H, False, doc(W, H, postcard(), view=(VW, VH)))]
