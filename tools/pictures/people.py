"""People and animals: children, a horse, a dog."""

import math

from svg import INK, at, circle, ellipse, line, path, rect

SKIN = "#ffd2a8"
SKIN_EDGE = "#c98a5a"


def arm(sx, sy, length, angle, colour, width, hand=SKIN):
    """An arm from the shoulder (sx, sy); angle 0 points straight down,
    positive angles turn it outwards to the right, negative to the left."""
    a = math.radians(angle)
    ex = sx + math.sin(a) * length
    ey = sy + math.cos(a) * length
    return (line(sx, sy, ex, ey, stroke=INK, sw=width + 2)
            + line(sx, sy, ex, ey, stroke=colour, sw=width)
            + circle(ex, ey, width * 0.75, hand, stroke=SKIN_EDGE, sw=1))


def face(cx, cy, r, smile=True):
    out = (ellipse(cx - r * 0.35, cy - r * 0.08, r * 0.11, r * 0.15, INK)
           + ellipse(cx + r * 0.35, cy - r * 0.08, r * 0.11, r * 0.15, INK)
           + circle(cx - r * 0.55, cy + r * 0.25, r * 0.14, "#ff9fb0")
           + circle(cx + r * 0.55, cy + r * 0.25, r * 0.14, "#ff9fb0"))
    if smile:
        out += path(f"M{cx - r * 0.38},{cy + r * 0.3} Q{cx},{cy + r * 0.75} {cx + r * 0.38},{cy + r * 0.3}",
                    stroke="#9b2a2a", sw=max(1.0, r * 0.1))
    return out


def head(cx, cy, r, hair, style):
    """A round head; style 'short' (boy), 'tails' (girl with pigtails) or 'long'."""
    back = ""
    front = ""
    if style == "tails":
        back += circle(cx - r * 1.05, cy + r * 0.1, r * 0.42, hair, stroke=INK, sw=1)
        back += circle(cx + r * 1.05, cy + r * 0.1, r * 0.42, hair, stroke=INK, sw=1)
        back += circle(cx - r * 0.92, cy - r * 0.2, r * 0.14, "#ff4fa0")
        back += circle(cx + r * 0.92, cy - r * 0.2, r * 0.14, "#ff4fa0")
    if style == "long":
        back += path(f"M{cx - r * 1.05},{cy} Q{cx - r * 1.15},{cy + r * 1.3} {cx - r * 0.5},{cy + r * 1.2} "
                     f"L{cx + r * 0.5},{cy + r * 1.2} Q{cx + r * 1.15},{cy + r * 1.3} {cx + r * 1.05},{cy} Z",
                     fill=hair, stroke=INK, sw=1)
    front += path(f"M{cx - r * 1.02},{cy - r * 0.05} C{cx - r * 1.05},{cy - r * 1.3} {cx + r * 1.05},{cy - r * 1.3} "
                  f"{cx + r * 1.02},{cy - r * 0.05} Q{cx + r * 0.6},{cy - r * 0.55} {cx + r * 0.1},{cy - r * 0.5} "
                  f"Q{cx - r * 0.5},{cy - r * 0.6} {cx - r * 1.02},{cy - r * 0.05} Z", fill=hair, stroke=INK, sw=1)
    return (back + circle(cx, cy, r, SKIN, stroke=SKIN_EDGE, sw=1.2) + face(cx, cy + r * 0.1, r) + front)


def child(x, ground, h, shirt, trousers, hair, style="short", arm_left=15, arm_right=15, skirt=False):
    """A child standing with its feet on ground at x, h pixels tall.
    arm_left / arm_right: the angles of the arms (0 down, 180 straight up)."""
    r = h * 0.15
    head_y = ground - h + r
    neck = head_y + r
    body_top = neck + h * 0.02
    body_bottom = ground - h * 0.36
    bw = h * 0.17
    legs = ""
    for side in (-1, 1):
        lx = x + side * bw * 0.45
        legs += line(lx, body_bottom - 2, lx, ground - h * 0.04, stroke=INK, sw=h * 0.085 + 2)
        legs += line(lx, body_bottom - 2, lx, ground - h * 0.04, stroke=trousers if not skirt else SKIN, sw=h * 0.085)
        legs += ellipse(lx + side * h * 0.03, ground - h * 0.03, h * 0.065, h * 0.035, "#6b3a1a", stroke=INK, sw=1)
    if skirt:
        body = path(f"M{x - bw * 0.8},{body_top} L{x + bw * 0.8},{body_top} L{x + bw * 1.25},{body_bottom + h * 0.04} "
                    f"L{x - bw * 1.25},{body_bottom + h * 0.04} Z", fill=shirt, stroke=INK, sw=1.2)
    else:
        body = (rect(x - bw, body_top, bw * 2, body_bottom - body_top, shirt, stroke=INK, sw=1.2, rx=bw * 0.5)
                + rect(x - bw, body_bottom - h * 0.08, bw * 2, h * 0.1, trousers, stroke=INK, sw=1.2, rx=2))
    arms = (arm(x - bw * 0.85, body_top + h * 0.04, h * 0.3, -arm_left, shirt, h * 0.07)
            + arm(x + bw * 0.85, body_top + h * 0.04, h * 0.3, arm_right, shirt, h * 0.07))
    return legs + body + arms + head(x, head_y, r, hair, style)


def horse(colour="#b5651d", mane="#5a2d0c", legs_apart=True):
    """A horse facing right, standing in a box of about 150 x 110 with its
    hooves on y = 110 and its back at y = 40 near x = 70."""
    leg = ""
    for x, bend in ((40, -4), (55, 4), (110, -4), (124, 4)):
        dx = bend if legs_apart else 0
        leg += path(f"M{x},66 L{x + dx},108", stroke=INK, sw=11)
        leg += path(f"M{x},66 L{x + dx},108", stroke=colour, sw=8)
        leg += rect(x + dx - 5, 104, 10, 6, "#333333", rx=2)
    body = (
        path("M26,48 C10,52 6,80 10,92 C14,80 18,66 28,62 Z", fill=mane, stroke=INK, sw=1.5)
        + ellipse(80, 58, 56, 22, colour, stroke=INK, sw=2)
        + path("M104,46 C114,32 126,18 138,10 L158,22 C150,34 142,52 136,74 Z", fill=colour, stroke=INK, sw=2)
        + path("M136,8 C146,0 162,2 172,14 L184,28 C188,37 181,43 172,41 L156,35 C146,30 138,22 136,8 Z",
               fill=colour, stroke=INK, sw=2)
        + path("M141,8 L141,-5 L151,5 Z", fill=colour, stroke=INK, sw=1.5)
        + path("M104,46 C112,32 124,16 137,6 L143,11 C131,22 121,36 115,54 Z", fill=mane, stroke=INK, sw=1.2)
        + circle(156, 17, 2.8, INK) + circle(157, 16, 0.9, "#ffffff")
        + circle(179, 33, 1.8, INK)
        + path("M166,38 Q172,41 178,39", stroke=INK, sw=1.2)
    )
    return leg + body


def rider(colour_shirt, colour_trousers, hair, style, wave=False):
    """A child seated on the horse above, to be drawn over it: seat at (88, 38)."""
    r = 13
    return at(12, 0, _rider(colour_shirt, colour_trousers, hair, style, wave, r))


def _rider(colour_shirt, colour_trousers, hair, style, wave, r):
    out = (
        path("M70,40 C72,56 76,64 80,76", stroke=INK, sw=10)
        + path("M70,40 C72,56 76,64 80,76", stroke=colour_trousers, sw=7.5)
        + ellipse(83, 78, 7, 4, "#6b3a1a", stroke=INK, sw=1)
        + rect(64, 4, 24, 38, colour_shirt, stroke=INK, sw=1.5, rx=9)
    )
    if wave:
        out += arm(84, 10, 24, 150, colour_shirt, 7)
    else:
        out += arm(84, 12, 26, 70, colour_shirt, 7)
    out += arm(70, 12, 26, 55, colour_shirt, 7)
    return out + head(76, -10, r, hair, style)


def dog(colour="#f0c070", spot="#8b5a2b", tail_up=True):
    """A dog lying down, facing right, in a box of about 90 x 40 (belly on y = 40)."""
    tail = ("M8,22 C-4,14 -6,2 2,-6" if tail_up else "M8,24 C-6,24 -12,16 -14,8")
    return (
        path(tail, stroke=INK, sw=7) + path(tail, stroke=colour, sw=4.5)
        + ellipse(38, 28, 32, 13, colour, stroke=INK, sw=1.5)
        + ellipse(30, 24, 9, 6, spot)
        + ellipse(70, 16, 15, 13, colour, stroke=INK, sw=1.5)
        + ellipse(84, 22, 8, 6, colour, stroke=INK, sw=1.5)
        + circle(91, 20, 2.6, INK)
        + path("M58,8 C52,14 52,28 58,32 C64,26 64,14 60,8 Z", fill=spot, stroke=INK, sw=1.2)
        + circle(73, 13, 2.2, INK)
        + circle(73.6, 12.3, 0.7, "#ffffff")
        + path("M84,27 Q87,30 90,27", stroke=INK, sw=1.2)
    )
