"""The two pictures of the true-or-not-true sheet, below its four columns of
sums: a lifebuoy hanging on a post (Image1, 2640 x 3255 twips) and a girl
walking up a gangway onto a ship (Image2, 4245 x 2100 twips), both shown at
their own size on the orange window. The girl's picture lies partly over the
lifebuoy's, so both are transparent, and its lower right corner lies under
the "Klaar" button's frame."""

import math

from svg import INK, circle, doc, ellipse, line, path, poly, rect, text
from people import arm, head
import things

BUOY_W, BUOY_H = 176, 217
SHIP_W, SHIP_H = 283, 140

RED = "#e8202a"
WHITE = "#ffffff"
ROPE = "#c8a060"
WOOD = "#a8733a"
WOOD_EDGE = "#5a3a1a"


def ring(cx, cy, r_out, r_in):
    """A lifebuoy: four red and four white pieces round an open hole, and
    the grab line tied on in four places, hanging in loops between them."""
    disc = (f"M{cx - r_out},{cy} A{r_out},{r_out} 0 1 0 {cx + r_out},{cy} A{r_out},{r_out} 0 1 0 {cx - r_out},{cy} Z "
            f"M{cx - r_in},{cy} A{r_in},{r_in} 0 1 0 {cx + r_in},{cy} A{r_in},{r_in} 0 1 0 {cx - r_in},{cy} Z")
    out = path(disc, fill=WHITE, fill_rule="evenodd")
    for i in range(4):
        a0 = math.radians(i * 90 + 22.5)
        a1 = math.radians(i * 90 + 67.5)
        p = [(cx + r_out * math.cos(a0), cy + r_out * math.sin(a0)),
             (cx + r_out * math.cos(a1), cy + r_out * math.sin(a1)),
             (cx + r_in * math.cos(a1), cy + r_in * math.sin(a1)),
             (cx + r_in * math.cos(a0), cy + r_in * math.sin(a0))]
        out += path(f"M{p[0][0]:.1f},{p[0][1]:.1f} A{r_out},{r_out} 0 0 1 {p[1][0]:.1f},{p[1][1]:.1f} "
                    f"L{p[2][0]:.1f},{p[2][1]:.1f} A{r_in},{r_in} 0 0 0 {p[3][0]:.1f},{p[3][1]:.1f} Z",
                    fill=RED)
    out += path(disc, fill="none", stroke=INK, sw=3)
    for i in range(4):
        a0 = math.radians(i * 90)
        a1 = math.radians(i * 90 + 90)
        mid = math.radians(i * 90 + 45)
        x0, y0 = cx + (r_out + 2) * math.cos(a0), cy + (r_out + 2) * math.sin(a0)
        x1, y1 = cx + (r_out + 2) * math.cos(a1), cy + (r_out + 2) * math.sin(a1)
        qx, qy = cx + (r_out + 56) * math.cos(mid), cy + (r_out + 56) * math.sin(mid)
        out += path(f"M{x0:.1f},{y0:.1f} Q{qx:.1f},{qy:.1f} {x1:.1f},{y1:.1f}", stroke=ROPE, sw=5)
        # The tie wraps the ring from the hole to the outer edge.
        ix, iy = cx + (r_in - 2) * math.cos(a0), cy + (r_in - 2) * math.sin(a0)
        out += line(ix, iy, x0, y0, stroke=INK, sw=11, cap="butt")
        out += line(ix, iy, x0, y0, stroke=ROPE, sw=8, cap="butt")
    return out


def lifebuoy():
    """Drawn in a 352 x 434 box: a wooden post with a cross-piece at the top,
    the lifebuoy hanging from a peg on it, and the ship's name on a plate."""
    post = (
        rect(150, 10, 44, 420, WOOD, stroke=WOOD_EDGE, sw=3)
        + "".join(line(160 + 12 * i, 24 + 40 * i, 160 + 12 * i, 70 + 40 * i, stroke=WOOD_EDGE, sw=1.5)
                  for i in range(3))
        + rect(136, 4, 72, 16, "#8a5a2a", stroke=WOOD_EDGE, sw=3, rx=3)
        + circle(172, 60, 7, "#7a7a7a", stroke=INK, sw=2)
    )
    hook = line(172, 60, 172, 86, stroke=ROPE, sw=5)
    buoy = ring(172, 226, 128, 74)
    plate = (rect(112, 392, 120, 32, "#1d5fbf", stroke=INK, sw=2.5, rx=5)
             + text(172, 415, "ZOMERSTAP", 17, fill=WHITE, anchor="middle"))
    return post + hook + buoy + plate


def girl(x, ground):
    """A girl walking up to the right with a suitcase, her feet at (x, ground)
    on a slope, waving with her other hand."""
    h = 84
    r = h * 0.15
    head_y = ground - h + r
    neck = head_y + r
    hip = ground - h * 0.36
    legs = ""
    for dx, foot in ((-7, -2), (7, -9)):
        legs += line(x, hip, x + dx, ground + foot, stroke=INK, sw=9)
        legs += line(x, hip, x + dx, ground + foot, stroke="#ffd2a8", sw=7)
        legs += ellipse(x + dx + 3, ground + foot, 6, 3.5, "#d02060", stroke=INK, sw=1)
    dress = path(f"M{x - 9},{neck + 2} L{x + 9},{neck + 2} L{x + 17},{hip + 6} L{x - 17},{hip + 6} Z",
                 fill="#ff5fa8", stroke=INK, sw=1.5)
    dots = "".join(circle(x + dx, neck + dy, 1.8, WHITE) for dx, dy in ((-5, 12), (4, 18), (-8, 25), (8, 28), (0, 30)))
    arms = arm(x - 8, neck + 5, 22, -20, "#ff5fa8", 6) + arm(x + 8, neck + 5, 22, 150, "#ff5fa8", 6)
    case = things.suitcase(x - 34, hip - 2, 0.5, colour="#2e8bd8")
    return legs + case + dress + dots + arms + head(x, head_y, r, "#f0b020", "tails")


def ship():
    """Drawn in a 566 x 280 box: the water, the quay on the left, the ship on
    the right and the gangway between them."""
    water = path("M0,226 Q40,218 80,226 T160,226 T240,226 T320,226 T400,226 T480,226 T566,226 L566,280 L0,280 Z",
                 fill="#3f9ae0")
    waves = "".join(path(f"M{x},{y} q10,-6 20,0 t20,0", stroke=WHITE, sw=2)
                    for x, y in ((130, 250), (340, 262), (470, 246), (230, 270)))
    quay = (rect(0, 196, 150, 84, "#b8b0a0", stroke=INK, sw=2.5)
            + "".join(line(0, y, 150, y, stroke="#8a8478", sw=1.5) for y in (222, 248))
            + "".join(line(x, 196 + o, x, 222 + o, stroke="#8a8478", sw=1.5)
                      for x, o in ((40, 0), (100, 0), (70, 26), (130, 26), (20, 52), (90, 52)))
            + rect(112, 180, 16, 16, "#555555", stroke=INK, sw=2, rx=4))
    hull = (path("M250,150 L556,150 L540,232 L290,232 Q262,210 250,150 Z", fill="#1d4f9f", stroke=INK, sw=3)
            + path("M254,150 L556,150 L554,162 L256,162 Z", fill=WHITE, stroke=INK, sw=2)
            + path("M262,200 L548,200", stroke="#d02020", sw=6, cap="butt")
            + "".join(circle(330 + 46 * i, 180, 8, "#bfe6ff", stroke=INK, sw=2) for i in range(5)))
    cabin = (rect(330, 90, 196, 60, WHITE, stroke=INK, sw=3)
             + "".join(rect(344 + 36 * i, 104, 24, 20, "#bfe6ff", stroke=INK, sw=2, rx=3) for i in range(5))
             + rect(410, 24, 40, 66, "#e8202a", stroke=INK, sw=3)
             + rect(410, 24, 40, 14, INK)
             + path("M456,16 q12,-10 24,-2 t24,-4", stroke="#b0b0b0", sw=5))
    railing = (line(254, 130, 330, 130, stroke=INK, sw=2)
               + "".join(line(x, 130, x, 150, stroke=INK, sw=2) for x in (262, 286, 310)))
    # The gangway runs from the quay up to the deck; the girl walks on it.
    gangway = (poly([(60, 196), (270, 150), (270, 158), (60, 204)], "#c8844a", stroke=INK, sw=2.5)
               + line(60, 170, 270, 124, stroke=INK, sw=2)
               + "".join(line(60 + 35 * i, 170 - 7.67 * i, 60 + 35 * i, 196 - 10 * i, stroke=INK, sw=1.5)
                         for i in range(7)))
    return water + waves + quay + hull + cabin + railing + gangway + girl(170, 175)


def pictures():
    return [
        ("assets/blad15_reddingsboei.png", BUOY_W, BUOY_H, True,
         doc(BUOY_W, BUOY_H, lifebuoy(), view=(2 * BUOY_W, 2 * BUOY_H))),
        ("assets/blad15_loopplank.png", SHIP_W, SHIP_H, True,
         doc(SHIP_W, SHIP_H, ship(), view=(2 * SHIP_W, 2 * SHIP_H))),
    ]
