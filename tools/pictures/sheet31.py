"""The three pictures of the mental-arithmetic sheet: a table of sums about
one number, with the answer lines exactly where the window's answer boxes
lie. All places are in twips as the windows lay them out (15 twips = 1 px)."""

from svg import INK, NARROW, SANS, at, circle, dotted, ellipse, fraction, line, path, poly, rect, text
import people
import things

# Per variant: the frame's place in the window, the picture's place in the
# frame, then answer boxes 0..16 and the three total labels (in the frame)
# and box 17 (in the window), each as left, top, width, height. A copy of the
# windows' own tables (number_exercises/frmOPGAVE3404*.cpp): the sheet 31 tests
# compare the two, so a box moved on one side only is caught.
LAYOUTS = [
    {
        "n": 800, "a": 200, "d": 16, "m": 100,
        "frame": (750, 90), "image": (840, 480, 7695, 7140),
        "boxes": [(5250, 1680, 1005, 285), (5250, 1950, 1005, 285), (5250, 2220, 1005, 315), (5250, 2520, 1005, 315),
                  (5250, 2970, 1005, 375), (3300, 2910, 975, 285), (3300, 3180, 975, 285), (3300, 3450, 975, 285),
                  (3300, 3720, 975, 285), (3300, 4170, 975, 345), (3870, 4650, 945, 345), (3870, 4950, 945, 315),
                  (3870, 5220, 945, 315), (3870, 5490, 945, 315), (3870, 5940, 945, 345), (6990, 6480, 1065, 345),
                  (6990, 5970, 1065, 345)],
        "labels": [(6990, 4890, 1065, 345), (6990, 5250, 1065, 345), (6990, 5610, 1065, 345)],
        "box17": (6570, 6090, 885, 315),
        "surround": "#ff9a2e", "pink": True,
    },
    {
        "n": 500, "a": 100, "d": 20, "m": 200,
        "frame": (450, 60), "image": (840, 330, 7950, 7845),
        "boxes": [(5400, 1620, 1035, 345), (5400, 1950, 1035, 315), (5400, 2250, 1035, 315), (5400, 2550, 1035, 345),
                  (5400, 3030, 1035, 285), (3420, 2940, 975, 345), (3420, 3270, 975, 345), (3420, 3600, 975, 315),
                  (3420, 3900, 975, 315), (3420, 4350, 975, 315), (3990, 4920, 945, 345), (3990, 5250, 945, 315),
                  (3990, 5550, 945, 315), (3990, 5850, 945, 315), (3990, 6390, 945, 315), (7170, 6930, 1125, 315),
                  (7170, 6420, 1125, 315)],
        "labels": [(7170, 5190, 1125, 345), (7170, 5640, 1125, 315), (7170, 6030, 1125, 315)],
        "box17": (6420, 6480, 945, 315),
        "surround": "#9a5a2a", "pink": False,
    },
    {
        "n": 1000, "a": 200, "d": 20, "m": 100,
        "frame": (600, -60), "image": (660, 480, 7950, 7845),
        "boxes": [(5250, 1770, 1005, 345), (5250, 2100, 1005, 315), (5250, 2400, 1005, 315), (5250, 2700, 1005, 345),
                  (5250, 3180, 1005, 345), (3300, 3150, 885, 315), (3300, 3450, 885, 315), (3300, 3750, 885, 315),
                  (3300, 4050, 885, 315), (3300, 4500, 885, 315), (3780, 4980, 945, 375), (3780, 5340, 945, 345),
                  (3780, 5670, 945, 345), (3780, 5970, 945, 345), (3780, 6450, 945, 315), (6990, 7050, 1125, 315),
                  (6990, 6540, 1125, 315)],
        "labels": [(6990, 5340, 1125, 345), (6990, 5760, 1125, 315), (6990, 6150, 1125, 315)],
        "box17": (6420, 6480, 915, 315),
        "surround": "#4a5a6e", "pink": False,
    },
]

PINK = "#ffc0ff"
PINK_BOXES = (4, 9, 14, 15, 16)
SIZE = 10.5


def pixel_rects(layout):
    """The answer boxes 0..17 and the labels 0..2 as pixel rectangles in the picture."""
    ix, iy = layout["image"][:2]
    fx, fy = layout["frame"]

    def px(r, dx=0, dy=0):
        return ((r[0] - dx - ix) / 15, (r[1] - dy - iy) / 15, r[2] / 15, r[3] / 15)

    boxes = [px(b) for b in layout["boxes"]] + [px(layout["box17"], fx, fy)]
    labels = [px(b) for b in layout["labels"]]
    return boxes, labels


def size(layout):
    return layout["image"][2] // 15, layout["image"][3] // 15


def answer_line(r):
    """The dotted line a box lies on and the full stop after it."""
    x, y, w, h = r
    return dotted(x + 1, x + w - 1, y + h - 3, sw=1.3)


def left_text(r, s, size=SIZE, family=SANS):
    x, y, w, h = r
    return text(x - 4, y + h - 5, s, size, anchor="end", family=family)


def fraction_text(r, top, bottom, rest):
    """'top/bottom van N is' before box r, the fraction stacked."""
    x, y, w, h = r
    width = len(rest) * SIZE * 0.6
    fx = x - 4 - width - 5
    return text(x - 4, y + h - 5, rest, SIZE, anchor="end") + fraction(fx, y + h - 1, top, bottom, 9)


def plus_line(r, left):
    x, y, w, h = r
    return line(left, y - 2, x + w + 3, y - 2, sw=1.4) + text(left - 2, y + h - 5, "+", 14, anchor="end")


def arrow(points):
    (x0, y0), (cx, cy), (x1, y1) = points
    out = path(f"M{x0},{y0} Q{cx},{cy} {x1},{y1}", stroke="#c01818", sw=1.6)
    # head pointing along the last leg
    dx, dy = x1 - cx, y1 - cy
    norm = (dx * dx + dy * dy) ** 0.5 or 1
    ux, uy = dx / norm, dy / norm
    head = [(x1, y1), (x1 - 7 * ux + 3.5 * uy, y1 - 7 * uy - 3.5 * ux), (x1 - 7 * ux - 3.5 * uy, y1 - 7 * uy + 3.5 * ux)]
    return out + poly(head, "#c01818")


def table(layout):
    boxes, labels = pixel_rects(layout)
    n, a, d, m = layout["n"], layout["a"], layout["d"], layout["m"]
    out = ""
    if layout["pink"]:
        for i in PINK_BOXES:
            x, y, w, h = boxes[i]
            out += rect(x, y, w, h, PINK, stroke="#b070b0", sw=0.8)
        for x, y, w, h in labels:
            out += rect(x, y, w, h, PINK, stroke="#b070b0", sw=0.8)
    for r in boxes:
        out += answer_line(r)
    for i in (0, 1, 2, 3, 6, 7, 8, 10, 11, 12, 13):
        x, y, w, h = boxes[i]
        out += text(x + w + 2, y + h - 4, ".", SIZE)
    out += fraction_text(boxes[0], "2", "4", f"van {n} is")
    out += left_text(boxes[1], f"9 keer {n} is")
    out += fraction_text(boxes[2], "3", "2", f"van {n} is")
    out += left_text(boxes[3], f"40 % van {n} is")
    out += plus_line(boxes[4], boxes[4][0] - 22)
    out += left_text(boxes[5], f"Van {n} is {a}")
    x, y, w, h = boxes[5]
    out += text(x + w + 3, y + h - 5, "%.", SIZE)
    out += left_text(boxes[6], f"120 % van {n} is")
    out += left_text(boxes[7], f"Het elfvoud van {n} is")
    out += left_text(boxes[8], f"{n} gedeeld door {d} is")
    out += plus_line(boxes[9], boxes[9][0] - 22)
    narrow = SIZE + 1
    out += left_text(boxes[10], f"{n} is 10 keer kleiner dan", narrow, NARROW)
    out += left_text(boxes[11], f"Het tiende deel van {n} is", narrow, NARROW)
    out += left_text(boxes[12], f"{n} vermenigvuldigd met 0,7 is", narrow, NARROW)
    out += left_text(boxes[13], f"{n} is 100 meer dan de helft van", narrow, NARROW)
    out += plus_line(boxes[14], boxes[14][0] - 22)
    # the right-hand column: three totals, the subtraction, the sum, M x N
    for x, y, w, h in labels:
        out += rect(x, y, w, h, "none", stroke="#8a8a8a", sw=0.6)
    b17, b16, b15 = boxes[17], boxes[16], boxes[15]
    out += text(b17[0] - 4, b17[1] + b17[3] - 5, "100 000 –", SIZE, anchor="end")
    out += text((b17[0] + b17[2] + b16[0]) / 2, b16[1] + b16[3] - 5, "is", SIZE, anchor="middle")
    sum_y = (b16[1] + b16[3] + b15[1]) / 2 + 1
    out += line(b16[0] - 4, sum_y, b16[0] + b16[2] + 4, sum_y, sw=1.4)
    out += text(b16[0] + b16[2] + 6, sum_y + 5, "+", 13)
    out += text(b15[0] - 4, b15[1] + b15[3] - 5, f"{m} x {n} =", SIZE, anchor="end")
    # arrows from the three plus lines to the three labels
    for src, dst in ((boxes[4], labels[0]), (boxes[9], labels[1]), (boxes[14], labels[2])):
        sx, sy = src[0] + src[2] + 4, src[1] + src[3] / 2
        tx, ty = dst[0] - 3, dst[1] + dst[3] / 2
        if src is boxes[14]:
            sx, sy = src[0] + src[2] + 3, src[1] + 2
            out += arrow(((sx, sy), ((sx + tx) / 2, ty - 4), (tx, ty)))
        else:
            out += arrow(((sx, sy), (tx - 8, sy), (tx, ty)))
    return out, boxes, labels


def typist(x, y):
    """A man at a typewriter, about 110 x 90."""
    man = people.child(36, y + 66, 70, "#3d8bff", "#1a3a8a", "#555555", "short", arm_left=60, arm_right=-40)
    machine = (
        rect(48, y + 44, 60, 24, "#3a3a3a", stroke=INK, sw=1.2, rx=4)
        + rect(54, y + 32, 48, 14, "#ffffff", stroke=INK, sw=1)
        + "".join(circle(56 + 7 * i, y + 60, 2.2, "#dddddd") for i in range(8))
        + rect(42, y + 41, 72, 5, "#777777", rx=2)
    )
    desk = rect(0, y + 68, 118, 8, "#a0602a", stroke=INK, sw=1.2) + rect(6, y + 76, 8, 18, "#8b5a2b")
    return at(x, 0, man + machine + desk)


def letter_tray(x, y):
    out = ""
    for i in range(3):
        ty = y + i * 22
        out += rect(x + 4, ty + 2, 66, 8, "#ffffff", stroke="#999999", sw=0.8)
        out += rect(x + 8, ty - 2, 58, 8, "#fffbd0", stroke="#999999", sw=0.8)
        out += path(f"M{x},{ty + 8} L{x + 74},{ty + 8} L{x + 70},{ty + 18} L{x + 4},{ty + 18} Z",
                    fill="#3a8ad0", stroke=INK, sw=1.2)
    out += line(x + 6, y + 18, x + 6, y + 62, stroke=INK, sw=2) + line(x + 68, y + 18, x + 68, y + 62, stroke=INK, sw=2)
    return out


def kids_peeking(x, y):
    """Two children looking over the edge of the table, their hands on it."""
    out = (rect(x + 2, y + 30, 30, 14, "#ff5fa0", stroke=INK, sw=1.2, rx=6)
           + rect(x + 42, y + 32, 30, 12, "#3d8bff", stroke=INK, sw=1.2, rx=6)
           + people.head(x + 17, y + 16, 14, "#ffd84a", "tails")
           + people.head(x + 57, y + 18, 14, "#6b3a1a", "short"))
    for hx in (x + 4, x + 28, x + 44, x + 68):
        out += circle(hx, y + 42, 4, people.SKIN, stroke=people.SKIN_EDGE, sw=1)
    return out


def decorations(w, h, boxes, labels):
    """The drawings around the sheet, placed where no answer line lies."""
    top = min(b[1] for b in boxes)
    out = typist(14, max(6, boxes[5][1] - 132))
    tray_x = min(w - 82, labels[0][0] - 6)
    out += letter_tray(tray_x, max(46, top - 10))
    bottom = max(b[1] + b[3] for b in boxes)
    out += kids_peeking(10, bottom - 30)
    out += things.pencil(w - 150, h - 14, 70, -8)
    out += ellipse(w - 40, h - 24, 14, 6, "#ffffff", stroke=INK, sw=1) + rect(w - 54, h - 44, 28, 20, "#ff6050",
                                                                                 stroke=INK, sw=1.2, rx=3)
    return out


def picture(variant):
    layout = LAYOUTS[variant]
    w, h = size(layout)
    drawn, boxes, labels = table(layout)
    paper = rect(6, 6, w - 12, h - 12, "#ffffff", stroke="#5a5a5a", sw=1.5, rx=4)
    ground = rect(0, 0, w, h, layout["surround"])
    return ground + paper + decorations(w, h, boxes, labels) + drawn
