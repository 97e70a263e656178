"""The thirteen drawings of the crossword, each in its own box with its
origin at the top left. The box sizes are those of the click areas."""

import math

from svg import INK, at, circle, ellipse, line, path, poly, rect
import people

BOXES = {
    "coach": (137, 101), "castle": (111, 69), "scot": (49, 81), "cowboy": (81, 97),
    "rosebush": (67, 149), "ship": (131, 53), "stirrup": (95, 55), "hunter_hat": (83, 73),
    "hotel": (131, 97), "bat": (91, 71), "torch": (67, 47), "saddle": (67, 85), "beard": (85, 67),
}


def wheel(cx, cy, r):
    spokes = "".join(line(cx - r * dx, cy - r * dy, cx + r * dx, cy + r * dy, stroke="#6b3a1a", sw=1.6)
                     for dx, dy in ((1, 0), (0, 1), (0.7, 0.7), (0.7, -0.7)))
    return (circle(cx, cy, r, "none", stroke=INK, sw=3.2) + circle(cx, cy, r, "none", stroke="#c8843a", sw=1.6)
            + spokes + circle(cx, cy, r * 0.2, "#6b3a1a", stroke=INK, sw=1))


def coach():
    body = (
        path("M14,40 L70,40 L74,78 L10,78 Z", fill="#c0282d", stroke=INK, sw=2)
        + rect(10, 34, 64, 8, "#7a1a1a", stroke=INK, sw=1.5, rx=2)
        + rect(18, 46, 20, 16, "#bfe6ff", stroke=INK, sw=1.5, rx=2)
        + rect(46, 46, 20, 16, "#bfe6ff", stroke=INK, sw=1.5, rx=2)
        + circle(42, 70, 2, "#ffd800")
        + rect(24, 26, 36, 8, "#8b5a2b", stroke=INK, sw=1.2)
        + rect(28, 18, 22, 9, "#e0a040", stroke=INK, sw=1.2, rx=2)
        + wheel(22, 82, 13) + wheel(64, 84, 11)
        + line(72, 66, 84, 66, stroke="#6b3a1a", sw=3)
    )
    return at(0, 0, body, scale=0.86) + at(62, 36, people.horse(), scale=0.42)


def castle():
    stone, dark = "#b8b8c8", "#7a7a90"
    out = path("M0,69 C6,58 14,52 26,50 L92,50 C100,52 106,58 111,69 Z", fill="#8a7a6a", stroke=INK, sw=1.5)
    out += rect(22, 26, 68, 26, stone, stroke=INK, sw=1.5)
    for x in range(22, 90, 11):
        out += rect(x, 20, 7, 7, stone, stroke=INK, sw=1.2)
    for tx in (12, 86):
        out += rect(tx, 14, 16, 38, stone, stroke=INK, sw=1.5)
        out += poly([(tx - 3, 15), (tx + 8, 1), (tx + 19, 15)], "#d03030", stroke=INK, sw=1.5)
        out += rect(tx + 5, 24, 5, 8, "#333344", rx=2)
    out += path("M46,52 L46,38 Q56,28 66,38 L66,52 Z", fill="#6b3a1a", stroke=INK, sw=1.5)
    out += line(56, 33, 56, 52, stroke="#3a2a1a", sw=1)
    out += rect(32, 32, 6, 7, dark, rx=2) + rect(74, 32, 6, 7, dark, rx=2)
    return out


def tartan(x, y, w, h):
    out = rect(x, y, w, h, "#d02020")
    for i in range(1, 5):
        out += line(x + i * w / 5, y, x + i * w / 5, y + h, stroke="#1a3a8a", sw=2, cap="butt")
    for j in range(1, 3):
        out += line(x, y + j * h / 3, x + w, y + j * h / 3, stroke="#1a3a8a", sw=2, cap="butt")
    out += line(x, y + h / 2, x + w, y + h / 2, stroke="#ffd800", sw=0.8, cap="butt")
    return out


def scot():
    out = ""
    for lx in (19, 30):
        out += line(lx, 58, lx, 76, stroke=people.SKIN, sw=5)
        out += rect(lx - 3.5, 62, 7, 9, "#ffffff", stroke=INK, sw=0.8)
        out += ellipse(lx, 78, 5, 2.6, INK)
    out += tartan(12, 44, 25, 16) + rect(12, 44, 25, 16, "none", stroke=INK, sw=1.2)
    out += rect(21, 47, 7, 8, "#f0e0c0", stroke=INK, sw=0.8)
    out += rect(13, 22, 23, 24, "#2a5a2a", stroke=INK, sw=1.2, rx=5)
    out += people.arm(14, 26, 17, -25, "#2a5a2a", 5) + people.arm(35, 26, 17, 25, "#2a5a2a", 5)
    out += people.head(24.5, 13, 8, "#d2691e", "short")
    out += ellipse(24.5, 5.5, 10, 3.5, "#1a3a8a", stroke=INK, sw=1) + circle(24.5, 1.8, 2.2, "#d02020")
    return out


def cowboy():
    out = ""
    for lx in (32, 48):
        out += line(lx, 62, lx, 86, stroke="#3050a0", sw=9)
        out += path(f"M{lx - 5},82 L{lx + 5},82 L{lx + 5},92 L{lx + 11},92 L{lx + 11},96 L{lx - 5},96 Z",
                    fill="#6b3a1a", stroke=INK, sw=1)
    out += rect(26, 34, 29, 32, "#e05030", stroke=INK, sw=1.5, rx=6)
    out += line(27, 44, 54, 44, stroke="#ffffff", sw=1) + line(27, 52, 54, 52, stroke="#ffffff", sw=1)
    out += rect(26, 60, 29, 5, "#6b3a1a", stroke=INK, sw=1) + rect(37, 59, 7, 7, "#ffd800", stroke=INK, sw=0.8)
    out += people.arm(27, 38, 22, -30, "#e05030", 7) + people.arm(54, 38, 22, 35, "#e05030", 7)
    out += path("M66,52 C80,46 82,66 70,68 C58,70 60,50 72,50", stroke="#c8a050", sw=2)
    out += poly([(32, 33), (49, 33), (40.5, 42)], "#ffd800", stroke=INK, sw=1)
    out += people.head(40.5, 22, 10, "#6b3a1a", "short")
    out += ellipse(40.5, 13, 24, 4.5, "#b07030", stroke=INK, sw=1.5)
    out += path("M29,13 C29,2 33,-1 40.5,3 C48,-1 52,2 52,13 Z", fill="#b07030", stroke=INK, sw=1.5)
    out += line(30, 11, 51, 11, stroke="#6b3a1a", sw=2.5)
    return out


def rose(cx, cy, r, colour="#e0203a", edge="#8a0a1a"):
    """An open rose seen from the side-front: outer petals, a cup and a curled heart."""
    return (ellipse(cx - r * 0.55, cy + r * 0.15, r * 0.6, r * 0.75, colour, stroke=edge, sw=0.9)
            + ellipse(cx + r * 0.55, cy + r * 0.15, r * 0.6, r * 0.75, colour, stroke=edge, sw=0.9)
            + path(f"M{cx - r},{cy - r * 0.1} Q{cx - r * 0.9},{cy + r} {cx},{cy + r} "
                   f"Q{cx + r * 0.9},{cy + r} {cx + r},{cy - r * 0.1} Q{cx},{cy + r * 0.2} {cx - r},{cy - r * 0.1} Z",
                   fill=colour, stroke=edge, sw=0.9)
            + ellipse(cx, cy - r * 0.25, r * 0.62, r * 0.5, colour, stroke=edge, sw=0.9)
            + path(f"M{cx - r * 0.35},{cy - r * 0.25} Q{cx},{cy - r * 0.75} {cx + r * 0.3},{cy - r * 0.3} "
                   f"Q{cx + r * 0.05},{cy} {cx - r * 0.1},{cy - r * 0.3}", stroke=edge, sw=0.9))

def leaves(x, y, angle):
    """A rose leaf: three serrated leaflets on a stalk, pointing at angle degrees."""
    leaflet = "M0,0 C2,-3 6,-3 8,0 C6,3 2,3 0,0 Z"
    out = line(0, 0, 14, 0, stroke="#2c6a1a", sw=0.9)
    for dx, tilt in ((4, -50), (4, 50), (14, 0)):
        out += path(leaflet, fill="#3f9e2f", stroke="#2c6a1a", sw=0.7, transform=f"translate({dx},0) rotate({tilt})")
    return at(x, y, out, rotate=angle)


def thorns(points):
    """Small red-brown thorns on a cane: (x, y, side) with side -1 left, 1 right."""
    return "".join(poly([(x, y - 2), (x + 4.5 * side, y - 3.5), (x, y + 1.5)], "#8a3a1a", stroke="#5a2a0a", sw=0.5)
                   for x, y, side in points)


def rosebush():
    """A rose bush in the ground: thorny canes, rose leaves and open roses and buds."""
    cane = "#3a6a1a"
    out = ellipse(33.5, 144, 32, 5, "#8a5a3a") + path("M6,144 Q33,132 61,144 Z", fill="#6b4a2a")
    canes = ["M33,142 C32,110 30,80 33,30", "M30,142 C22,112 12,86 10,48", "M36,142 C44,112 56,86 58,52",
             "M32,140 C26,120 20,104 20,84", "M35,140 C42,122 48,108 48,90"]
    for d in canes:
        out += path(d, stroke=cane, sw=2.6)
    out += thorns([(32.5, 128, -1), (33, 116, 1), (32, 102, -1), (26, 126, -1), (21, 110, -1), (16, 94, -1),
                   (40, 126, 1), (46, 110, 1), (51, 96, 1), (23, 116, 1), (44, 120, -1)])
    for x, y, a in ((33, 90, -150), (33, 72, -30), (32, 56, -160), (14, 76, -140), (12, 60, -40), (54, 78, -40),
                    (57, 64, -140), (22, 96, -20), (46, 98, -160), (30, 40, -30), (40, 46, -40)):
        out += leaves(x, y, a)
    for cx, cy, r, colour, edge in ((33, 24, 9, "#e0203a", "#8a0a1a"), (10, 42, 8, "#ff5c8a", "#a01a4a"),
                                    (58, 46, 8, "#e0203a", "#8a0a1a"), (20, 78, 7.5, "#ff5c8a", "#a01a4a"),
                                    (48, 84, 7.5, "#e0203a", "#8a0a1a"), (33, 58, 7, "#e0203a", "#8a0a1a")):
        out += rose(cx, cy, r, colour, edge)
    for bx, by in ((22, 28), (46, 26)):
        out += path(f"M{bx},{by + 6} L{bx},{by + 14}", stroke=cane, sw=1.2)
        out += ellipse(bx, by + 3, 2.6, 4, "#e0203a", stroke="#8a0a1a", sw=0.8)
        out += path(f"M{bx - 3},{by + 4} Q{bx},{by + 9} {bx + 3},{by + 4}", fill="#3f9e2f", stroke="#2c6a1a", sw=0.6)
    return out

def ship():
    out = path("M0,48 Q16,43 32,48 T64,48 T96,48 T131,48 L131,53 L0,53 Z", fill="#3d8bff")
    out += path("M4,30 L128,30 L116,48 L14,48 Z", fill="#1a3a8a", stroke=INK, sw=1.5)
    out += line(8, 36, 124, 36, stroke="#d02020", sw=2.5, cap="butt")
    out += rect(22, 18, 86, 12, "#ffffff", stroke=INK, sw=1.2)
    out += rect(34, 8, 60, 10, "#ffffff", stroke=INK, sw=1.2)
    for x in range(27, 106, 9):
        out += circle(x, 24, 2, "#3d8bff")
    for x in range(40, 92, 9):
        out += circle(x, 13, 1.7, "#3d8bff")
    for x in (48, 70):
        out += rect(x, -2, 10, 10, "#ff8000", stroke=INK, sw=1.2) + rect(x, -2, 10, 3, INK)
    return out


def stirrup():
    """A stirrup iron hanging from its leather: strap with buckle, a tall arch open for the foot,
    a broad ridged tread seen a little from above."""
    steel, edge, shine = "#c8ccd6", "#4a4e5a", "#f4f6fa"
    out = rect(42, 0, 12, 12, "#8b4a1b", stroke=INK, sw=1.1)
    out += rect(40.5, 2, 15, 6, "none", stroke="#d8b040", sw=1.8) + line(48, 1, 48, 9, stroke="#d8b040", sw=1.4)
    arch = ("M36,10 L60,10 L60,13 C70,15 74,26 74,44 L67,44 C67,29 62,20 48,19 "
            "C34,20 29,29 29,44 L22,44 C22,26 26,15 36,13 Z")
    out += path(arch, fill=steel, stroke=edge, sw=1.3)
    out += rect(41, 11.5, 14, 3.5, "#4a4e5a", rx=1)
    out += path("M26,40 C26,28 29,19 38,16", stroke=shine, sw=1.4)
    out += path("M20,43 L76,43 L80,52 L16,52 Z", fill="#aab0bc", stroke=edge, sw=1.3)
    out += path("M25,45 L71,45 L73.5,50 L22.5,50 Z", fill="#5a5e6a")
    for x in range(28, 70, 6):
        out += line(x, 45.5, x - 0.8, 49.5, stroke="#9aa0ac", sw=1)
    return out

def hunter_hat():
    out = ellipse(41, 58, 38, 10, "#3a6a2a", stroke=INK, sw=1.5)
    out += path("M16,57 C16,30 22,16 41,14 C60,16 66,30 66,57 Z", fill="#4a8a3a", stroke=INK, sw=1.5)
    out += path("M30,16 C38,24 44,24 52,16", stroke="#2a5a1a", sw=1.5)
    out += path("M17,46 L65,46 L65,55 L17,55 Z", fill="#6b3a1a", stroke=INK, sw=1)
    out += path("M60,46 C66,30 72,14 80,2 C78,18 74,32 63,48 Z", fill="#ffffff", stroke=INK, sw=1)
    out += path("M62,44 C68,30 74,16 80,2", stroke="#888888", sw=0.8)
    out += path("M58,46 C60,36 64,28 70,20", stroke="#d02020", sw=2.5)
    return out


def hotel():
    """A tall hotel: rows of equal windows, flags, a star sign above the door, an awning and a suitcase."""
    out = rect(20, 14, 92, 80, "#ffe4b0", stroke=INK, sw=1.5)
    out += rect(16, 8, 100, 7, "#c0683a", stroke=INK, sw=1.2)
    for fx in (26, 106):
        out += line(fx, 8, fx, -4, stroke=INK, sw=1.2)
    out += poly([(26, -4), (40, -1), (26, 2)], "#d02020", stroke=INK, sw=0.8)
    out += poly([(106, -4), (92, -1), (106, 2)], "#1f5fd0", stroke=INK, sw=0.8)
    for y in (20, 36):
        for x in range(28, 106, 14):
            out += rect(x, y, 9, 11, "#bfe6ff", stroke=INK, sw=1)
    for x in (28, 42, 84, 98):
        out += rect(x, 52, 9, 11, "#bfe6ff", stroke=INK, sw=1)
    out += rect(48, 50, 36, 13, "#1a3a8a", stroke=INK, sw=1.2, rx=3)
    for i in range(3):
        cx, cy = 56 + i * 10, 56.5
        pts = []
        for k in range(10):
            r = 4.2 if k % 2 == 0 else 1.8
            a = math.pi / 2 + k * math.pi / 5
            pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        out += poly(pts, "#ffd800")
    out += path("M48,66 L84,66 L88,72 L44,72 Z", fill="#d02020", stroke=INK, sw=1)
    out += rect(54, 72, 24, 22, "#8b5a2b", stroke=INK, sw=1.2) + line(66, 72, 66, 94, stroke=INK, sw=1)
    out += circle(63, 84, 1.2, "#ffd800") + circle(69, 84, 1.2, "#ffd800")
    out += rect(88, 84, 14, 10, "#3a6ab0", stroke=INK, sw=1, rx=1.5)
    out += path("M92,84 L92,81 L98,81 L98,84", stroke=INK, sw=1.2)
    out += line(0, 95, 131, 95, stroke="#6b8a4a", sw=3)
    return out

def bat():
    wing = "M45,34 C36,18 22,12 4,14 C10,20 10,26 6,32 C14,30 18,34 18,40 C24,36 30,38 32,44 C36,40 42,40 45,42 Z"
    out = circle(72, 14, 12, "#fff4a0")
    out += path(wing, fill="#4a3a6a", stroke=INK, sw=1.5)
    out += path(wing, fill="#4a3a6a", stroke=INK, sw=1.5, transform="translate(91,0) scale(-1,1)")
    out += ellipse(45.5, 38, 9, 13, "#5a4a7a", stroke=INK, sw=1.5)
    out += poly([(38, 28), (39, 18), (43, 26)], "#5a4a7a", stroke=INK, sw=1)
    out += poly([(53, 28), (52, 18), (48, 26)], "#5a4a7a", stroke=INK, sw=1)
    out += circle(42, 33, 2.2, "#ffffff") + circle(49, 33, 2.2, "#ffffff")
    out += circle(42, 33, 1, INK) + circle(49, 33, 1, INK)
    out += poly([(43, 40), (44, 43), (45, 40)], "#ffffff") + poly([(46, 40), (47, 43), (48, 40)], "#ffffff")
    return out


def torch():
    out = path("M40,20 L67,4 L67,40 L40,28 Z", fill="#fff27a", opacity=0.85)
    out += rect(4, 18, 26, 12, "#d02020", stroke=INK, sw=1.5, rx=3)
    out += path("M30,16 L40,14 L40,34 L30,32 Z", fill="#c0c0c8", stroke=INK, sw=1.5)
    out += ellipse(40, 24, 2.5, 10, "#fffbd0", stroke=INK, sw=1)
    out += rect(14, 15, 6, 4, "#333333", rx=1)
    return out


def saddle():
    """A riding saddle on a wooden saddle stand: high pommel and cantle, deep seat, flap and blanket."""
    leather, dark, light = "#a0522d", "#6b3a1a", "#d08a50"
    wood, wood_edge = "#c8944a", "#6b4a1a"
    out = rect(8, 44, 51, 7, wood, stroke=wood_edge, sw=1.2, rx=2)
    for x1, x2 in ((14, 6), (53, 61)):
        out += line(x1, 50, x2, 84, stroke=wood_edge, sw=5) + line(x1, 50, x2, 84, stroke=wood, sw=3)
    out += line(10, 72, 57, 72, stroke=wood_edge, sw=4) + line(10, 72, 57, 72, stroke=wood, sw=2)
    out += path("M2,26 L65,26 L63,48 L4,48 Z", fill="#d02030", stroke=INK, sw=1.2)
    out += path("M4,44 L63,44", stroke="#ffffff", sw=2, cap="butt")
    out += path("M14,26 L52,26 L50,56 C40,60 26,60 16,56 Z", fill=leather, stroke=INK, sw=1.4)
    out += path("M17,30 L49,30 L47.5,53 C39,56 27,56 18.5,53 Z", stroke=light, sw=1)
    out += path("M2,8 C5,4 9,6 11,12 C17,22 44,22 53,13 C57,7 61,4 65,6 C67,14 63,22 58,27 "
                "C50,31 16,31 8,27 C3,22 0,14 2,8 Z", fill=dark, stroke=INK, sw=1.5)
    out += path("M11,14 C18,24 44,24 54,15", stroke=light, sw=2)
    out += path("M2,8 C3,5 6,4 8,6", stroke=light, sw=1.2)
    out += line(33, 28, 33, 40, stroke=dark, sw=2.5, cap="butt") + rect(30, 38, 6, 5, "#d8b040", stroke=INK, sw=0.8)
    return out

def beard():
    cx, cy = 42, 30
    brown, dark = "#9b4a1c", "#5a2a0c"
    ears = (circle(cx - 21, cy + 2, 4.5, people.SKIN, stroke=people.SKIN_EDGE, sw=1)
            + circle(cx + 21, cy + 2, 4.5, people.SKIN, stroke=people.SKIN_EDGE, sw=1))
    face = circle(cx, cy, 21, people.SKIN, stroke=people.SKIN_EDGE, sw=1.2) + people.face(cx, cy - 2, 18)
    ring = path(f"M{cx - 22},{cy - 2} C{cx - 30},{cy + 44} {cx + 30},{cy + 44} {cx + 22},{cy - 2} "
                f"L{cx + 17},{cy} C{cx + 17},{cy + 19} {cx - 17},{cy + 19} {cx - 17},{cy} Z",
                fill=brown, stroke=dark, sw=1.4)
    curls = "".join(path(f"M{cx + dx - 3},{cy + dy} q3,-4 6,0", stroke=dark, sw=1)
                    for dx, dy in ((-16, 14), (-8, 22), (0, 25), (8, 22), (16, 14), (-19, 4), (19, 4)))
    hair = path(f"M{cx - 20},{cy - 8} C{cx - 18},{cy - 24} {cx + 18},{cy - 24} {cx + 20},{cy - 8} "
                f"C{cx + 12},{cy - 15} {cx - 12},{cy - 15} {cx - 20},{cy - 8} Z", fill="#333333", stroke=INK, sw=1)
    return ears + face + ring + curls + hair


DRAW = {
    "coach": coach, "castle": castle, "scot": scot, "cowboy": cowboy, "rosebush": rosebush, "ship": ship,
    "stirrup": stirrup, "hunter_hat": hunter_hat, "hotel": hotel, "bat": bat, "torch": torch, "saddle": saddle,
    "beard": beard,
}


def preview():
    """All drawings side by side at three times their size (for looking at)."""
    out, x = "", 4
    for name, (w, h) in BOXES.items():
        out += rect(x, 4, w, h, "#ffffff", stroke="#cccccc", sw=0.5) + at(x, 4, DRAW[name]())
        x += w + 8
    return out, x
