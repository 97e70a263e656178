"""The little computer with its top hat and the six pictograms that every
exercise window shows."""

from svg import INK, SANS, circle, ellipse, line, path, rect, text

# Hat colours of the ten worksheets, the same colours as the rows of the
# results table.
HATS = {
    "rood": "#ff0000",
    "bruin": "#804000",
    "roze": "#ffc0ff",
    "paars": "#800080",
    "oranje": "#ff8000",
    "blauw": "#00c0c0",
    "lichtgroen": "#80ff80",
    "donkergroen": "#008000",
    "geel": "#ffff00",
    "lichtblauw": "#c0ffff",
}

BODY = "#ffd21f"
BODY_EDGE = "#8a6400"


def computer(hat):
    """The smiling computer with a top hat, drawn in an 82 x 126 box."""
    hat_part = (
        path("M22,8 Q41,2 60,8 L57,40 L25,40 Z", fill=hat, stroke=INK, sw=3)
        + path("M25.6,31 L56.4,31 L55.8,39 L26.2,39 Z", fill="#1c1c1c")
        + line(30, 12, 28.5, 27, stroke="#ffffff", sw=3, stroke_opacity=0.55)
        + ellipse(41, 41, 30, 5.5, fill=hat, stroke=INK, sw=3)
    )
    monitor = (
        rect(5, 44, 72, 54, BODY, stroke=BODY_EDGE, sw=3, rx=9)
        + rect(13, 51, 56, 40, "#fff7c2", stroke=BODY_EDGE, sw=2.5, rx=6)
        + ellipse(31, 65, 4.2, 5.2, fill=INK)
        + ellipse(51, 65, 4.2, 5.2, fill=INK)
        + circle(32.3, 63.3, 1.4, fill="#ffffff")
        + circle(52.3, 63.3, 1.4, fill="#ffffff")
        + circle(23, 76, 4, fill="#ff9fb0")
        + circle(59, 76, 4, fill="#ff9fb0")
        + path("M28,75 Q41,90 54,75", stroke=INK, sw=3.5)
    )
    stand = (
        rect(34, 97, 14, 8, BODY, stroke=BODY_EDGE, sw=2.5)
        + rect(18, 104, 46, 8, BODY, stroke=BODY_EDGE, sw=2.5, rx=3)
        + rect(6, 113, 70, 11, "#f2f2f2", stroke="#555555", sw=2.5, rx=3)
        + "".join(line(12 + 8 * i, 118.5, 16 + 8 * i, 118.5, stroke="#777777", sw=2.5) for i in range(8))
    )
    return stand + monitor + hat_part


# Pictograms, drawn in a 138 x 114 box.

def mouse():
    return (
        path("M69,34 C69,18 80,16 92,14 C104,12 110,8 114,2", stroke="#444444", sw=4)
        + path("M44,58 C44,36 56,30 69,30 C82,30 94,36 94,58 L94,82 C94,100 82,110 69,110 "
               "C56,110 44,100 44,82 Z", fill="#f4f4f4", stroke=INK, sw=4)
        + path("M44.5,58 C44.5,38 56,31 67,30.5 L67,62 L44.5,62 Z", fill="#3d8bff")
        + line(69, 31, 69, 62, stroke=INK, sw=3)
        + line(45, 62, 93, 62, stroke=INK, sw=3)
        + rect(65, 40, 8, 14, "#888888", stroke=INK, sw=2, rx=4)
        + path("M56,88 Q69,96 82,88", stroke="#bbbbbb", sw=3)
    )


def keyboard():
    keys = []
    for row in range(3):
        offset = (0, 5, 10)[row]
        for col in range(10 - row):
            x = 16 + offset + col * 11
            keys.append(rect(x, 42 + row * 13, 9, 10, "#ffffff", stroke="#999999", sw=1, rx=1.5))
    keys.append(rect(38, 81, 58, 10, "#ffffff", stroke="#999999", sw=1, rx=1.5))
    for x in (16, 27, 101, 112):
        keys.append(rect(x, 81, 9, 10, "#ffd84a", stroke="#999999", sw=1, rx=1.5))
    return (
        rect(6, 32, 126, 68, "#5a6b80", stroke=INK, sw=4, rx=9)
        + rect(10, 36, 118, 4, "#7d8da3", rx=2)
        + "".join(keys)
        + path("M69,32 C69,20 78,14 92,12", stroke="#444444", sw=4)
    )


def enter_key():
    shape = "M40,16 L122,16 L122,98 L22,98 L22,60 L40,60 Z"
    top = "M46,22 L116,22 L116,90 L28,90 L28,66 L46,66 Z"
    return (
        path(shape, fill="#b8c0cc", stroke=INK, sw=4)
        + path(top, fill="#eef1f5", stroke="#9aa3b0", sw=2)
        + text(82, 46, "Enter", 19, fill=INK, anchor="middle", family=SANS)
        + path("M100,52 L100,76 L56,76", stroke="#d01010", sw=5)
        + path("M64,67 L54,76 L64,85", stroke="#d01010", sw=5)
    )


def crossed(drawing):
    """The drawing, faded, under a red cross that stays inside its outline: the corners of the
    Enter key, which lie on the picture's diagonals, stay visible, so the key reads whole."""
    a, b = (30, 22), (108, 92)
    cross = ""
    for colour, width in (("#ffffff", 15), ("#e00000", 11)):
        cross += line(a[0], a[1], b[0], b[1], stroke=colour, sw=width)
        cross += line(b[0], a[1], a[0], b[1], stroke=colour, sw=width)
    return drawing + rect(0, 0, 138, 114, "#ffffff", opacity=0.25) + cross


PICTOS = {"muis": mouse, "toetsenbord": keyboard, "enter": enter_key}
