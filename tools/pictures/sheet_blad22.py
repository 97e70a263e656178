"""The pictures of the countries sheet: the signpost with six arms of
scrambled country names (one picture per variant), the map of western
Europe that carries the fifteen orange squares, and the two sights whose
photo is shown when the letter grid is full. Places in twips as the windows
lay them out (15 twips = 1 px)."""

import math

from svg import INK, circle, doc, ellipse, line, path, poly, rect, text

# The map (Image1(0)): 4785 x 6300 twips at 60, -900 in its frame.
MAP_W, MAP_H = 319, 420
MAP_LEFT, MAP_TOP = 60, -900

# The map squares of the first window, left, top, width, height in the frame, and the
# place (longitude, latitude) each one stands on.
SQUARES = [
    ((2250, 2940, 255, 255), (2.6, 46.9)),   # France
    ((3420, 2250, 255, 255), (10.2, 51.0)),  # Germany
    ((1050, 3780, 255, 255), (-3.7, 40.1)),  # Spain
    ((2100, 630, 255, 255), (-4.3, 56.8)),   # Scotland
    ((2910, 1920, 195, 195), (5.6, 52.5)),   # the Netherlands
    ((3360, 3840, 255, 255), (12.7, 42.7)),  # Italy
    ((2100, 1500, 255, 255), (-1.6, 52.6)),  # England, a decoy
    ((3510, 510, 225, 225), (9.0, 60.8)),    # Norway, a decoy
    ((3480, 1290, 165, 195), (9.0, 56.2)),   # Denmark, a decoy
    ((1410, 1200, 255, 255), (-8.0, 53.2)),  # Ireland
    ((2730, 2280, 225, 195), (4.8, 50.4)),   # Belgium
    ((360, 3660, 255, 255), (-8.2, 39.5)),   # Portugal
    ((4410, 2160, 255, 255), (19.3, 52.1)),  # Poland
    ((3840, 3060, 255, 255), (14.6, 47.7)),  # Austria
    ((4050, 960, 255, 255), (14.8, 58.4)),   # Sweden
]
# The country each square lies in, as named in OUTLINES.
SQUARE_COUNTRIES = ["France", "Germany", "Spain", "United Kingdom", "Netherlands", "Italy",
                    "United Kingdom", "Norway", "Denmark", "Ireland", "Belgium", "Portugal",
                    "Poland", "Austria", "Sweden"]

# Lenses over the squares of small countries: square index, growth at the centre, reach in px.
LENSES = [(3, 0.6, 14), (4, 0.5, 12), (5, 0.3, 14), (8, 0.6, 10), (9, 0.3, 14), (10, 0.6, 12),
          (11, 0.8, 14)]

# The squares that the second window places a little differently.
SHIFTED = [((2940, 1890, 195, 195), "Netherlands"), ((3510, 480, 255, 255), "Norway"),
           ((360, 3630, 255, 255), "Portugal")]

SEA = "#9fd3f5"
COAST = "#5a6f80"
LAND = {
    "Ireland": "#7fd17f", "United Kingdom": "#f5a3b5", "France": "#9ec3f0", "Spain": "#ffd36b",
    "Portugal": "#9fe07a", "Belgium": "#ffe45c", "Netherlands": "#ffa94d", "Luxembourg": "#c9a6f2",
    "Germany": "#f2c48d", "Denmark": "#f28b82", "Norway": "#a8e0c0", "Sweden": "#ffe08a",
    "Finland": "#c9b8f0", "Poland": "#f7a0d8", "Czechia": "#a8d8f0", "Austria": "#f28b82",
    "Switzerland": "#fff08a", "Italy": "#9fe07a", "Slovenia": "#c9a6f2", "Croatia": "#ffd36b",
    "Hungary": "#a8e0c0", "Slovakia": "#ffe08a",
}
ELSEWHERE = "#e6e0cf"


def lambert(lon, lat, lon0=10.0, lat0=50.0, p1=43.0, p2=62.0):
    """Lambert conformal conic projection, in units of the earth's radius."""
    r = math.radians
    n = (math.log(math.cos(r(p1)) / math.cos(r(p2)))
         / math.log(math.tan(math.pi / 4 + r(p2) / 2) / math.tan(math.pi / 4 + r(p1) / 2)))
    f = math.cos(r(p1)) * math.tan(math.pi / 4 + r(p1) / 2) ** n / n
    rho = f / math.tan(math.pi / 4 + r(lat) / 2) ** n
    rho0 = f / math.tan(math.pi / 4 + r(lat0) / 2) ** n
    theta = n * r(lon - lon0)
    return rho * math.sin(theta), rho * math.cos(theta) - rho0


def solve(matrix, rhs):
    """Solves matrix . x = rhs by Gaussian elimination with partial pivoting."""
    n = len(rhs)
    m = [list(row) + [b] for row, b in zip(matrix, rhs)]
    for i in range(n):
        p = max(range(i, n), key=lambda k: abs(m[k][i]))
        m[i], m[p] = m[p], m[i]
        for k in range(i + 1, n):
            f = m[k][i] / m[i][i]
            for j in range(i, n + 1):
                m[k][j] -= f * m[i][j]
    x = [0.0] * n
    for i in reversed(range(n)):
        x[i] = (m[i][n] - sum(m[i][j] * x[j] for j in range(i + 1, n))) / m[i][i]
    return x


def square_centre(place):
    left, top, w, h = place
    return (left - MAP_LEFT + w / 2) / 15, (top - MAP_TOP + h / 2) / 15


class Projection:
    """Longitude and latitude to pixels of the map: the conic projection, the
    affine map that fits it best to the squares, then a smooth bend that puts
    every square's place exactly under its square."""

    SPREAD = 45.0

    def __init__(self):
        raw = [lambert(*place) for _, place in SQUARES]
        target = [square_centre(sq) for sq, _ in SQUARES]
        rows = [[u, v, 1.0] for u, v in raw]
        normal = [[sum(a[i] * a[j] for a in rows) for j in range(3)] for i in range(3)]
        self.ax = solve(normal, [sum(a[i] * t[0] for a, t in zip(rows, target)) for i in range(3)])
        self.ay = solve(normal, [sum(a[i] * t[1] for a, t in zip(rows, target)) for i in range(3)])
        fitted = [self.affine(u, v) for u, v in raw]
        self.lenses = [(fitted[i], grow, reach) for i, grow, reach in LENSES]
        self.anchors = [self.magnify(p) for p in fitted]
        kernel = [[self.weight(p, q) for q in self.anchors] for p in self.anchors]
        self.wx = solve(kernel, [t[0] - p[0] for p, t in zip(self.anchors, target)])
        self.wy = solve(kernel, [t[1] - p[1] for p, t in zip(self.anchors, target)])

    def affine(self, u, v):
        return (self.ax[0] * u + self.ax[1] * v + self.ax[2], self.ay[0] * u + self.ay[1] * v + self.ay[2])

    def weight(self, p, q):
        d2 = (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2
        return math.exp(-d2 / (2 * self.SPREAD ** 2))

    def magnify(self, p):
        """Small countries drawn larger: each lens pushes the land around its square
        outwards, smoothly, so that borders stay shared."""
        x, y = p
        for (cx, cy), grow, reach in self.lenses:
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            k = 1 + grow * math.exp(-d2 / (2 * reach ** 2))
            x, y = cx + (x - cx) * k, cy + (y - cy) * k
        return x, y

    def __call__(self, lon, lat):
        p = self.magnify(self.affine(*lambert(lon, lat)))
        ws = [self.weight(p, a) for a in self.anchors]
        return (p[0] + sum(w * k for w, k in zip(ws, self.wx)), p[1] + sum(w * k for w, k in zip(ws, self.wy)))


def inside(point, ring):
    x, y = point
    result = False
    for (x1, y1), (x2, y2) in zip(ring, ring[1:] + ring[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def europe_map():
    project = Projection()
    shapes = {name: [[project(lon, lat) for lon, lat in ring] for ring in rings]
              for name, rings in OUTLINES.items()}
    # Every square must lie wholly in its country.
    for sq, country in [(sq, c) for (sq, _), c in zip(SQUARES, SQUARE_COUNTRIES)] + SHIFTED:
        left, top, w, h = sq
        x, y = (left - MAP_LEFT) / 15, (top - MAP_TOP) / 15
        for corner in ((x, y), (x + w / 15, y), (x, y + h / 15), (x + w / 15, y + h / 15)):
            if not any(inside(corner, ring) for ring in shapes[country]):
                raise SystemExit(f"map square at {left}, {top} is not in {country}")
    out = rect(0, 0, MAP_W, MAP_H, SEA)
    for name, rings in shapes.items():
        fill = LAND.get(name, ELSEWHERE)
        for ring in rings:
            d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in ring) + " Z"
            out += path(d, fill=fill, stroke=COAST, sw=0.9)
    return out


# The signpost (Image2(0)): 3735 x 2880 twips at 2130, 540 in the window.
POST_W, POST_H = 249, 192
POST_LEFT, POST_TOP = 2130, 540
# The six arms, left, top, width, height in the window: 1 to 3 on the left from the top
# down, 4 to 6 on the right; the window lays its click areas over them.
ARMS = [(2250, 990, 1710, 510), (2250, 1740, 1710, 510), (2250, 2490, 1710, 510),
        (4020, 990, 1725, 510), (4020, 1740, 1725, 510), (4020, 2490, 1725, 510)]
# The bird's click area, on the top right arm.
BIRD = (4890, 510, 465, 465)
# The scrambled names on arms 1 to 6, per variant.
ARM_TEXTS = [
    ["RANKFRIJK", "DANSTLUID", "NAPJES", "SLOCHTDAN", "DEERNNALD", "ILATEI"],
    ["UGPTORAL", "LDANIER", "NELOP", "GIEEBL", "OTENSRKIJO", "WEEDZN"],
]
ARM_COLOURS = ["#ffd84a", "#9fdcff", "#ffb0b0", "#b8f0b8", "#ffc080", "#e0c0ff"]
WOOD, WOOD_EDGE = "#a86a32", "#5a3a1a"


def post_px(r):
    left, top, w, h = r
    return (left - POST_LEFT) / 15, (top - POST_TOP) / 15, w / 15, h / 15


def bird(x, y):
    """A small blue bird sitting with its feet at (x, y), facing left."""
    return (
        line(x - 3, y - 5, x - 4, y, stroke="#e08a00", sw=1.3) + line(x + 2, y - 5, x + 3, y, stroke="#e08a00", sw=1.3)
        + path(f"M{x + 7},{y - 11} L{x + 17},{y - 15} L{x + 15},{y - 8} Z", fill="#2f6fd0", stroke=INK, sw=1)
        + ellipse(x, y - 11, 10, 7, "#3d8bff", stroke=INK, sw=1.2)
        + path(f"M{x - 2},{y - 13} Q{x + 4},{y - 17} {x + 8},{y - 10}", stroke="#2a5aa8", sw=1.5)
        + ellipse(x + 1, y - 8, 5, 3, "#bfe0ff")
        + circle(x - 8, y - 19, 6, "#3d8bff", stroke=INK, sw=1.2)
        + circle(x - 9.5, y - 20.5, 1.5, INK) + circle(x - 9.2, y - 21, 0.5, "#ffffff")
        + poly([(x - 13.5, y - 20), (x - 19, y - 18), (x - 13.5, y - 16.5)], "#ffb000", stroke=INK, sw=0.8)
    )


def signpost(variant):
    cx = POST_W / 2
    out = ellipse(cx, POST_H - 6, 40, 6, "#7cc96e")
    out += rect(cx - 5, 12, 10, POST_H - 18, WOOD, stroke=WOOD_EDGE, sw=1.4)
    out += path(f"M{cx - 5},12 Q{cx},6 {cx + 5},12 Z", fill=WOOD, stroke=WOOD_EDGE, sw=1.4)
    for i, (arm, name) in enumerate(zip(ARMS, ARM_TEXTS[variant])):
        x, y, w, h = post_px(arm)
        tip = 14
        if i < 3:
            pts = [(x + w, y), (x + tip, y), (x, y + h / 2), (x + tip, y + h), (x + w, y + h)]
            number_x, name_x = x + w - 12, x + tip + (w - tip - 24) / 2
        else:
            pts = [(x, y), (x + w - tip, y), (x + w, y + h / 2), (x + w - tip, y + h), (x, y + h)]
            number_x, name_x = x + 12, x + 24 + (w - tip - 24) / 2
        out += poly(pts, ARM_COLOURS[i], stroke=INK, sw=1.4)
        out += circle(number_x, y + h / 2, 8, "#ffffff", stroke=INK, sw=1)
        out += text(number_x, y + h / 2 + 4.2, str(i + 1), 11.5, anchor="middle")
        size = 11.5 if len(name) < 10 else 10.5
        out += text(name_x, y + h / 2 + 4.2, name, size, anchor="middle", letter_spacing=0.3)
        out += circle(cx, y + h / 2, 1.8, "#d0d0d0", stroke=INK, sw=0.6)
    bx, by, bw, bh = post_px(BIRD)
    return out + bird(bx + bw / 2, post_px(ARMS[3])[1] + 1)


# The photos of the sights (Image3): the Atomium 1185 x 1725 twips, the Manneken Pis
# 1395 x 1860 twips.
ATOMIUM_W, ATOMIUM_H = 79, 115
MANNEKEN_W, MANNEKEN_H = 93, 124
SKY = "#a8dcff"


def atomium():
    """Nine steel spheres: a cube standing on one corner, seen from the side, with
    its centre, on three legs."""
    w, h = ATOMIUM_W, ATOMIUM_H
    edge = 34
    height = edge * 3 ** 0.5
    ring = edge * (2 / 3) ** 0.5
    cx, top = w / 2, 12

    def place(azimuth, level):
        a = math.radians(azimuth)
        return (cx + ring * math.cos(a) * (level != 0), top + height * (1 - level) / 2, math.sin(a))

    upper = [place(az, 1 / 3) for az in (90, 210, 330)]
    lower = [place(az, -1 / 3) for az in (30, 150, 270)]
    summit, foot = (cx, top, 0), (cx, top + height, 0)
    centre = (cx, top + height / 2, 0)
    ground = h - 12
    out = rect(0, 0, w, h, SKY) + rect(0, ground, w, h - ground, "#8fd07a")
    for x, y, _ in lower:
        out += line(x, y, x + (x - cx) * 0.25, ground + 3, stroke="#7a808a", sw=2)
    out += line(cx, foot[1], cx, ground + 3, stroke="#7a808a", sw=3)
    tubes = [(summit, p) for p in upper] + [(foot, p) for p in lower]
    tubes += [(upper[i], lower[j]) for i in range(3) for j in (i, (i + 1) % 3)]
    tubes += [(centre, p) for p in upper + lower + [summit, foot]]
    for (x1, y1, _), (x2, y2, _) in tubes:
        out += line(x1, y1, x2, y2, stroke="#9aa0aa", sw=2.4)
    for x, y, _ in sorted(upper + lower + [summit, foot, centre], key=lambda p: p[2]):
        out += circle(x, y, 5.5, "#c8ced8", stroke="#4a505a", sw=1.1)
        out += circle(x - 1.8, y - 1.8, 1.8, "#ffffff", fill_opacity=0.85)
    return out


def manneken():
    w, h = MANNEKEN_W, MANNEKEN_H
    bronze, edge = "#8a5a2a", "#4a2a10"
    out = rect(0, 0, w, h, "#e8dcc4")
    # The niche in the stone wall, the pedestal and the basin.
    out += rect(14, 8, w - 28, h - 30, "#c8b898", stroke="#8a7a5a", sw=1.2, rx=20)
    out += rect(30, 70, 34, 22, "#d8c8a8", stroke="#8a7a5a", sw=1.2)
    out += ellipse(w / 2, h - 14, 36, 8, "#9ad0f0", stroke="#6a8aa0", sw=1.2)
    out += rect(10, h - 14, w - 20, 14, "#b8a888", stroke="#8a7a5a", sw=1.2)
    # The little bronze boy standing on the pedestal, seen from the side.
    boy = (
        path("M44,70 L42,56 L48,56 L50,70 Z", fill=bronze, stroke=edge, sw=1)
        + path("M50,70 L51,56 L56,56 L56,70 Z", fill=bronze, stroke=edge, sw=1)
        + ellipse(49, 47, 8, 11, bronze, stroke=edge, sw=1)
        + path("M43,42 Q36,48 41,54", stroke=bronze, sw=3.2)
        + path("M55,42 Q60,46 56,52", stroke=bronze, sw=3.2)
        + circle(50, 30, 8, bronze, stroke=edge, sw=1)
        + path("M42,28 Q50,18 58,28", fill="#6a4020", stroke=edge, sw=1)
        + circle(53, 30, 1.2, "#2a1a08")
    )
    water = path("M57,54 Q70,58 72,92", stroke="#3d9be0", sw=1.6) + circle(72, 94, 2, "#3d9be0")
    return out + water + boy


def pictures():
    out = [("assets/blad22_kaart.png", MAP_W, MAP_H, False, doc(MAP_W, MAP_H, europe_map()))]
    for variant in range(2):
        out.append((f"assets/blad22_wegwijzer{variant}.png", POST_W, POST_H, True,
                    doc(POST_W, POST_H, signpost(variant))))
    out.append(("assets/blad22_atomium.png", ATOMIUM_W, ATOMIUM_H, False, doc(ATOMIUM_W, ATOMIUM_H, atomium())))
    out.append(("assets/blad22_manneken.png", MANNEKEN_W, MANNEKEN_H, False,
                doc(MANNEKEN_W, MANNEKEN_H, manneken())))
    return out


# Rough outlines of the countries, drawn by hand (longitude, latitude).
OUTLINES = {
    "Ireland": [[(-6.2, 54.0), (-6.0, 53.0), (-6.4, 52.2), (-8.3, 51.8), (-9.8, 51.5), (-10.3, 52.1),
                 (-9.5, 52.6), (-9.0, 53.2), (-10.1, 53.5), (-10.0, 54.2), (-8.6, 54.3), (-8.8, 54.7),
                 (-8.3, 55.1), (-7.4, 55.4), (-7.3, 55.1), (-7.6, 54.75), (-8.1, 54.45), (-7.2, 54.1)]],
    "United Kingdom": [
        [(-6.2, 54.0), (-7.2, 54.1), (-8.1, 54.45), (-7.6, 54.75), (-7.3, 55.1), (-6.2, 55.2),
         (-5.5, 54.5)],
        [(1.4, 51.2), (1.7, 52.6), (1.0, 52.95), (0.3, 52.8), (0.1, 53.6), (-0.2, 54.1), (-1.2, 54.6),
         (-1.6, 55.6), (-2.4, 56.0), (-2.1, 57.1), (-1.8, 57.6), (-3.8, 57.6), (-3.1, 58.6), (-5.0, 58.6),
         (-5.8, 57.3), (-6.2, 56.7), (-5.6, 55.3), (-4.9, 55.8), (-5.0, 54.7), (-3.5, 54.9), (-3.0, 53.4),
         (-4.6, 53.3), (-4.8, 52.8), (-4.1, 52.3), (-5.2, 51.8), (-2.8, 51.5), (-4.2, 51.2), (-5.7, 50.05),
         (-3.6, 50.2), (-2.0, 50.6), (0.3, 50.75)],
    ],
    "France": [
        [(-1.8, 43.4), (-1.2, 44.6), (-1.2, 46.1), (-2.2, 47.2), (-4.4, 47.8), (-5.0, 48.4), (-3.2, 48.85),
         (-1.6, 48.65), (-1.9, 49.7), (-1.25, 49.7), (-1.1, 49.35), (0.2, 49.5), (1.6, 50.9), (2.5, 51.1), (3.2, 50.8),
         (4.2, 49.85), (5.0, 49.75), (5.8, 49.5), (6.4, 49.5), (8.2, 49.0), (7.6, 48.1), (7.6, 47.6),
         (6.9, 47.5), (6.1, 46.6), (6.1, 46.2), (6.8, 46.4), (7.0, 45.9), (6.7, 45.0), (7.0, 44.2),
         (7.5, 43.8), (6.9, 43.4), (6.0, 43.1), (4.6, 43.4), (3.1, 43.0), (3.2, 42.4), (1.5, 42.6),
         (-0.7, 42.9)],
        [(9.4, 43.0), (9.55, 42.1), (9.2, 41.4), (8.7, 41.7), (8.6, 42.4), (9.3, 42.7)],
    ],
    "Spain": [
        [(-1.8, 43.4), (-0.7, 42.9), (1.5, 42.6), (3.2, 42.4), (3.2, 41.9), (2.2, 41.4), (0.9, 40.8),
         (-0.3, 39.5), (0.2, 38.8), (-0.7, 37.6), (-2.1, 36.7), (-4.4, 36.7), (-5.6, 36.0), (-6.3, 36.5),
         (-7.4, 37.2), (-7.5, 37.6), (-7.1, 38.9), (-7.5, 39.6), (-6.9, 40.9), (-6.2, 41.6), (-8.2, 42.1),
         (-8.9, 41.9), (-9.3, 43.0), (-7.7, 43.75), (-5.8, 43.6), (-3.8, 43.5)],
        [(2.35, 39.6), (3.0, 39.95), (3.45, 39.7), (3.1, 39.3), (2.7, 39.5)],
    ],
    "Portugal": [[(-8.9, 41.9), (-8.7, 40.6), (-9.4, 39.4), (-9.5, 38.75), (-8.8, 38.5), (-8.9, 37.9),
                  (-9.0, 37.0), (-7.9, 36.95), (-7.4, 37.2), (-7.5, 37.6), (-7.1, 38.9), (-7.5, 39.6),
                  (-6.9, 40.9), (-6.2, 41.6), (-8.2, 42.1)]],
    "Belgium": [[(2.5, 51.1), (3.4, 51.4), (4.4, 51.45), (5.6, 51.2), (5.7, 50.8), (6.0, 50.8), (6.4, 50.3),
                 (6.1, 50.1), (5.75, 49.9), (5.8, 49.5), (5.0, 49.75), (4.2, 49.85), (3.2, 50.8)]],
    "Netherlands": [[(3.4, 51.4), (4.0, 52.0), (4.7, 53.0), (5.4, 53.25), (6.2, 53.45), (7.2, 53.3),
                     (7.0, 52.4), (6.0, 51.85), (6.1, 51.3), (6.0, 50.8), (5.7, 50.8), (5.6, 51.2),
                     (4.4, 51.45)]],
    "Luxembourg": [[(6.1, 50.1), (6.5, 49.8), (6.4, 49.5), (5.8, 49.5), (5.75, 49.9)]],
    "Germany": [[(7.2, 53.3), (8.0, 53.7), (8.6, 53.9), (8.7, 54.9), (9.9, 54.8), (10.2, 54.4), (10.9, 54.0),
                 (13.4, 54.6), (14.2, 53.9), (14.3, 53.3), (14.6, 52.6), (14.7, 52.0), (14.8, 50.9),
                 (13.5, 50.7), (12.1, 50.3), (13.8, 48.8), (13.4, 48.5), (12.9, 48.0), (13.0, 47.5),
                 (10.5, 47.55), (9.6, 47.5), (8.6, 47.8), (7.6, 47.6), (7.6, 48.1), (8.2, 49.0), (6.4, 49.5),
                 (6.5, 49.8), (6.1, 50.1), (6.4, 50.3), (6.0, 50.8), (6.1, 51.3), (6.0, 51.85), (7.0, 52.4)]],
    "Denmark": [
        [(8.7, 54.9), (8.1, 55.5), (8.1, 56.6), (8.6, 57.1), (10.6, 57.7), (10.5, 57.3), (10.9, 56.4),
         (10.2, 56.0), (9.8, 55.6), (9.7, 55.2), (9.9, 54.8)],
        [(9.8, 55.5), (10.5, 55.6), (10.7, 55.05), (10.0, 55.1)],
        [(11.2, 55.3), (11.4, 55.9), (12.3, 56.1), (12.6, 56.0), (12.6, 55.6), (12.1, 55.1)],
    ],
    "Norway": [[(11.4, 59.1), (10.7, 59.9), (10.1, 59.1), (8.0, 58.1), (7.0, 58.0), (5.6, 58.7), (5.0, 60.4),
                (5.2, 62.2), (7.0, 62.9), (9.0, 63.5), (10.5, 64.4), (12.5, 66.0), (14.5, 68.3), (17.0, 69.4),
                (20.0, 70.0), (27.0, 70.8), (27.0, 70.0), (24.0, 68.8), (20.5, 69.1), (18.2, 68.5),
                (16.0, 67.4), (14.5, 66.0), (13.6, 64.6), (12.2, 63.4), (12.3, 61.8), (12.6, 60.7),
                (11.8, 59.8)]],
    "Sweden": [
        [(11.4, 59.1), (11.2, 58.3), (11.9, 57.6), (12.9, 56.6), (12.5, 56.2), (12.9, 55.6), (12.9, 55.4),
         (14.2, 55.4), (14.7, 56.1), (15.9, 56.1), (16.4, 56.6), (16.7, 58.0), (18.0, 59.0), (18.9, 59.4),
         (17.3, 60.7), (17.9, 62.5), (19.3, 63.4), (20.3, 63.8), (21.2, 64.6), (22.3, 65.5), (24.1, 65.8),
         (23.7, 66.7), (23.6, 67.8), (22.5, 68.4), (20.5, 69.1), (18.2, 68.5), (16.0, 67.4), (14.5, 66.0),
         (13.6, 64.6), (12.2, 63.4), (12.3, 61.8), (12.6, 60.7), (11.8, 59.8)],
        [(18.1, 57.4), (18.7, 57.95), (19.0, 57.7), (18.6, 57.0)],
    ],
    "Finland": [[(24.1, 65.8), (25.4, 65.0), (24.6, 64.3), (22.8, 63.8), (21.4, 63.1), (21.5, 61.5),
                 (21.4, 60.8), (23.0, 59.85), (25.0, 60.2), (27.0, 60.5), (27.0, 70.0), (24.0, 68.8),
                 (20.5, 69.1), (22.5, 68.4), (23.6, 67.8), (23.7, 66.7)]],
    "Poland": [[(14.2, 53.9), (15.0, 54.15), (16.5, 54.55), (18.4, 54.8), (18.6, 54.4), (19.6, 54.4),
                (22.8, 54.4), (23.5, 54.0), (23.9, 53.0), (23.2, 52.3), (23.6, 51.5), (24.0, 50.5), (22.7, 49.5),
                (22.6, 49.1), (21.3, 49.4), (20.1, 49.2), (19.4, 49.6), (18.8, 49.5), (17.8, 50.0), (17.0, 50.3),
                (16.3, 50.7), (14.8, 50.9), (14.7, 52.0), (14.6, 52.6), (14.3, 53.3)]],
    "Czechia": [[(14.8, 50.9), (16.3, 50.7), (17.0, 50.3), (17.8, 50.0), (18.8, 49.5), (18.1, 49.1),
                 (17.2, 48.85), (16.9, 48.6), (16.0, 48.75), (15.0, 49.0), (14.7, 48.6), (13.8, 48.8),
                 (12.1, 50.3), (13.5, 50.7)]],
    "Austria": [[(9.6, 47.5), (10.5, 47.55), (13.0, 47.5), (12.9, 48.0), (13.4, 48.5), (13.8, 48.8), (14.7, 48.6),
                 (15.0, 49.0), (16.0, 48.75), (16.9, 48.6), (17.2, 48.0), (17.0, 47.7), (16.5, 47.4),
                 (16.1, 46.9), (15.6, 46.7), (14.6, 46.4), (13.7, 46.5), (12.7, 46.65), (11.5, 47.0),
                 (10.5, 46.9), (9.5, 47.05)]],
    "Switzerland": [[(7.6, 47.6), (8.6, 47.8), (9.6, 47.5), (9.5, 47.05), (10.5, 46.9), (9.3, 46.5), (9.0, 45.85),
                     (8.4, 46.4), (7.9, 45.9), (7.0, 45.9), (6.8, 46.4), (6.1, 46.2), (6.1, 46.6), (6.9, 47.5)]],
    "Italy": [
        [(7.5, 43.8), (7.0, 44.2), (6.7, 45.0), (7.0, 45.9), (7.9, 45.9), (8.4, 46.4), (9.0, 45.85),
         (9.3, 46.5), (10.5, 46.9), (11.5, 47.0), (12.7, 46.65), (13.7, 46.5), (13.5, 46.2), (13.75, 45.6),
         (12.3, 45.4), (12.4, 44.2), (13.6, 43.6), (14.3, 42.5), (15.0, 42.0), (16.2, 41.9), (16.9, 41.1),
         (18.5, 40.1), (18.35, 39.8), (17.2, 40.45), (16.5, 39.7), (17.15, 39.0), (15.65, 37.95),
         (16.0, 38.7), (15.6, 40.05), (14.3, 40.8), (13.7, 41.2), (12.2, 41.8), (11.1, 42.4), (10.3, 43.5),
         (8.9, 44.4), (8.2, 43.9)],
        [(12.4, 38.0), (13.3, 38.2), (14.5, 38.05), (15.65, 38.25), (15.1, 37.5), (15.1, 36.7), (14.3, 37.0),
         (12.6, 37.6)],
        [(9.2, 41.25), (9.8, 40.9), (9.7, 40.0), (9.6, 39.2), (9.1, 39.2), (8.6, 38.9), (8.4, 39.7),
         (8.5, 40.3), (8.2, 40.9)],
    ],
    "Slovenia": [[(13.7, 46.5), (14.6, 46.4), (15.6, 46.7), (16.1, 46.9), (16.6, 46.5), (15.7, 46.2), (15.3, 45.5),
                  (14.6, 45.55), (13.6, 45.45), (13.75, 45.6), (13.5, 46.2)]],
    "Croatia": [[(16.6, 46.5), (16.9, 46.3), (17.6, 45.9), (18.9, 45.9), (19.4, 45.2), (19.0, 44.9), (18.0, 45.1),
                 (16.9, 45.2), (15.8, 45.2), (15.8, 44.7), (16.3, 44.0), (17.3, 43.45), (17.9, 42.95),
                 (18.5, 42.6), (18.5, 42.4), (18.1, 42.65), (17.4, 43.0), (16.4, 43.5), (15.2, 44.2), (14.5, 45.3),
                 (13.9, 44.8), (13.6, 45.45), (14.6, 45.55), (15.3, 45.5), (15.7, 46.2)]],
    "Hungary": [[(17.2, 48.0), (17.8, 47.75), (18.8, 47.8), (19.6, 48.2), (20.9, 48.55), (22.2, 48.4), (22.9, 48.0),
                 (22.0, 47.4), (21.2, 46.4), (20.3, 46.1), (19.6, 46.2), (18.9, 45.9), (17.6, 45.9), (16.9, 46.3),
                 (16.6, 46.5), (16.1, 46.9), (16.5, 47.4), (17.0, 47.7)]],
    "Slovakia": [[(18.8, 49.5), (19.4, 49.6), (20.1, 49.2), (21.3, 49.4), (22.6, 49.1), (22.2, 48.4),
                  (20.9, 48.55), (19.6, 48.2), (18.8, 47.8), (17.8, 47.75), (17.2, 48.0), (16.9, 48.6),
                  (17.2, 48.85), (18.1, 49.1)]],
    "Russia": [[(19.6, 54.4), (20.0, 54.95), (21.2, 55.3), (22.0, 55.1), (22.7, 54.95), (22.8, 54.4)]],
    "Lithuania": [[(22.8, 54.4), (22.7, 54.95), (22.0, 55.1), (21.2, 55.3), (21.1, 56.1), (22.5, 56.4),
                   (24.5, 56.3), (26.6, 55.7), (26.6, 54.3), (23.5, 54.0)]],
    "Latvia": [[(21.1, 56.1), (21.0, 56.8), (21.6, 57.4), (22.6, 57.75), (23.3, 57.0), (24.1, 57.0), (24.4, 57.9),
                (26.6, 57.6), (26.6, 55.7), (24.5, 56.3), (22.5, 56.4)]],
    "Ukraine": [[(22.6, 49.1), (22.7, 49.5), (24.0, 50.5), (23.6, 51.5), (26.6, 51.5), (26.6, 48.2), (24.9, 47.75),
                 (22.9, 48.0), (22.2, 48.4)]],
    "Romania": [[(22.9, 48.0), (24.9, 47.75), (26.6, 48.2), (26.6, 43.9), (24.0, 43.7), (22.7, 44.2), (22.0, 44.5),
                 (21.4, 45.2), (20.3, 46.1), (21.2, 46.4), (22.0, 47.4)]],
    "Serbia": [[(18.9, 45.9), (19.6, 46.2), (20.3, 46.1), (21.4, 45.2), (22.0, 44.5), (22.7, 44.2), (22.4, 43.7),
                (22.9, 43.1), (22.5, 42.5), (22.4, 42.3), (21.6, 42.2), (21.8, 42.7), (20.8, 43.25), (20.3, 42.9),
                (19.8, 43.2), (19.2, 43.5), (19.6, 44.0), (19.3, 44.4), (19.0, 44.9), (19.4, 45.2)]],
    "Bosnia and Herz.": [[(19.0, 44.9), (18.0, 45.1), (16.9, 45.2), (15.8, 45.2), (15.8, 44.7), (16.3, 44.0),
                          (17.3, 43.45), (17.9, 42.95), (18.5, 42.6), (18.7, 43.1), (19.2, 43.5), (19.6, 44.0),
                          (19.3, 44.4)]],
    "Montenegro": [[(18.5, 42.6), (18.7, 43.1), (19.2, 43.5), (19.8, 43.2), (20.3, 42.9), (20.1, 42.6),
                    (19.6, 42.6), (19.3, 42.2), (19.4, 41.9), (18.9, 42.25), (18.5, 42.4)]],
    "Kosovo": [[(20.3, 42.9), (20.8, 43.25), (21.8, 42.7), (21.6, 42.2), (21.1, 42.2), (20.6, 41.9), (20.4, 42.3),
                (20.1, 42.6)]],
    "North Macedonia": [[(20.6, 41.9), (21.1, 42.2), (21.6, 42.2), (22.4, 42.3), (22.9, 41.3), (22.0, 41.1),
                         (21.0, 40.9), (20.5, 41.4)]],
    "Albania": [[(19.4, 41.9), (19.3, 42.2), (19.6, 42.6), (20.1, 42.6), (20.4, 42.3), (20.6, 41.9), (20.5, 41.4),
                 (21.0, 40.9), (20.7, 40.3), (20.0, 39.7), (19.3, 40.4), (19.45, 41.3)]],
    "Greece": [[(20.0, 39.7), (20.7, 40.3), (21.0, 40.9), (22.0, 41.1), (22.9, 41.3), (26.0, 41.7), (26.0, 40.8),
                (22.9, 40.6), (22.8, 39.2), (24.0, 38.2), (24.0, 37.7), (23.1, 37.9), (23.0, 36.45), (22.4, 36.4),
                (21.7, 36.8), (21.3, 37.65), (21.2, 38.3), (20.75, 38.95)]],
    "Morocco": [[(-2.2, 35.1), (-2.9, 35.3), (-4.4, 35.15), (-5.3, 35.9), (-5.9, 35.8), (-6.2, 35.2), (-6.8, 34.05),
                 (-7.6, 33.6), (-8.5, 33.25), (-9.3, 32.3), (-9.8, 31.4), (-9.6, 30.0), (-3.0, 30.0), (-1.2, 32.1),
                 (-1.7, 33.2), (-1.8, 34.5)]],
    "Algeria": [[(-2.2, 35.1), (-1.2, 35.7), (0.1, 35.9), (1.3, 36.5), (2.9, 36.8), (5.1, 36.75), (6.4, 37.1),
                 (7.8, 36.9), (8.6, 36.9), (8.4, 36.4), (8.3, 35.2), (7.7, 34.2), (7.9, 33.0), (9.5, 30.0),
                 (-3.0, 30.0), (-1.2, 32.1), (-1.7, 33.2), (-1.8, 34.5)]],
    "Tunisia": [[(8.6, 36.9), (9.8, 37.3), (10.3, 36.9), (11.05, 37.05), (10.5, 36.4), (10.6, 35.8), (11.1, 35.2),
                 (10.75, 34.7), (10.1, 33.9), (11.5, 33.2), (9.5, 30.0), (7.9, 33.0), (7.7, 34.2), (8.3, 35.2),
                 (8.4, 36.4)]],
}
