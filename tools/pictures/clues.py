"""The thirteen drawings of the crossword, each in its own box with its
origin at the top left. The box sizes are those of the click areas."""

from svg import INK, at, circle, ellipse, line, path, poly, rect, text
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


def rose(cx, cy, r):
    return (circle(cx, cy, r, "#e0203a", stroke="#8a0a1a", sw=1)
            + path(f"M{cx - r * 0.5},{cy} Q{cx},{cy - r * 0.7} {cx + r * 0.5},{cy}", stroke="#8a0a1a", sw=1)
            + path(f"M{cx - r * 0.3},{cy + r * 0.3} Q{cx},{cy - r * 0.2} {cx + r * 0.3},{cy + r * 0.3}",
                   stroke="#8a0a1a", sw=1))


def rosebush():
    out = path("M18,149 L22,128 L45,128 L49,149 Z", fill="#c0683a", stroke=INK, sw=1.5)
    out += line(33, 128, 33, 60, stroke="#3a6a1a", sw=3) + line(33, 100, 16, 70, stroke="#3a6a1a", sw=2)
    out += line(33, 90, 52, 62, stroke="#3a6a1a", sw=2)
    for cx, cy, rx, ry in ((33, 70, 30, 48), (20, 96, 16, 22), (47, 96, 16, 22)):
        out += ellipse(cx, cy, rx, ry, "#3fae3f", stroke="#2c7a2c", sw=1.5)
    for cx, cy in ((33, 50), (18, 70), (48, 72), (30, 92), (14, 104), (52, 102), (40, 30), (22, 40), (44, 112),
                   (28, 116)):
        out += rose(cx, cy, 6)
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
    out = path("M42,0 L54,0 L54,14 L42,14 Z", fill="#8b5a2b", stroke=INK, sw=1.2)
    out += rect(40, 12, 16, 5, "#cccccc", stroke=INK, sw=1)
    out += path("M48,16 C28,18 22,36 24,50 L72,50 C74,36 68,18 48,16 Z", fill="none", stroke=INK, sw=7)
    out += path("M48,16 C28,18 22,36 24,50 L72,50 C74,36 68,18 48,16 Z", fill="none", stroke="#d8d8e0", sw=4.5)
    out += rect(20, 46, 56, 8, "#b0b0c0", stroke=INK, sw=1.2, rx=2)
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
    out = rect(14, 30, 104, 64, "#ffe4b0", stroke=INK, sw=1.5)
    out += poly([(6, 32), (66, 6), (126, 32)], "#d03030", stroke=INK, sw=1.5)
    out += rect(36, 12, 60, 16, "#1a3a8a", stroke=INK, sw=1.2, rx=3)
    out += text(66, 24.5, "HOTEL", 12, fill="#ffd800", anchor="middle")
    for x in (22, 46, 74, 98):
        out += rect(x, 40, 14, 14, "#bfe6ff", stroke=INK, sw=1.2)
        out += line(x + 7, 40, x + 7, 54, stroke=INK, sw=0.8)
    for x in (22, 98):
        out += rect(x, 66, 14, 14, "#bfe6ff", stroke=INK, sw=1.2)
    out += rect(56, 64, 20, 30, "#8b5a2b", stroke=INK, sw=1.2, rx=2) + circle(72, 80, 1.5, "#ffd800")
    out += path("M50,64 L82,64 L78,58 L54,58 Z", fill="#3fae3f", stroke=INK, sw=1)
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
    leather, dark = "#a0522d", "#6b3a1a"
    out = path("M33,34 L33,60", stroke=dark, sw=4, cap="butt")
    out += path("M33,58 C22,60 20,72 21,80 L45,80 C46,72 44,60 33,58 Z", fill="none", stroke=INK, sw=5)
    out += path("M33,58 C22,60 20,72 21,80 L45,80 C46,72 44,60 33,58 Z", fill="none", stroke="#d8d8e0", sw=3)
    out += rect(18, 78, 30, 5, "#b0b0c0", stroke=INK, sw=1, rx=1.5)
    out += path("M16,30 L50,30 L48,50 C38,56 26,56 18,50 Z", fill=leather, stroke=INK, sw=1.5)
    out += path("M2,8 C6,6 10,8 12,14 C18,24 40,24 52,14 C56,8 60,6 64,8 C66,14 62,22 58,28 "
                "C54,34 12,36 6,30 C2,24 0,14 2,8 Z", fill=dark, stroke=INK, sw=1.5)
    out += path("M12,16 C20,26 40,26 52,16", stroke="#d08a50", sw=2)
    out += path("M10,32 C20,36 46,36 56,30", stroke="#d08a50", sw=1.2)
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
