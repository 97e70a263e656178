"""Small objects used on several pictures: furniture, food, tools."""

from svg import INK, circle, ellipse, line, path, poly, rect, text


def sun(cx, cy, r, rays=True):
    out = ""
    if rays:
        for i in range(12):
            out += f'<line x1="{cx}" y1="{cy - r * 1.25}" x2="{cx}" y2="{cy - r * 1.6}" stroke="#ffb400" stroke-width="{r * 0.18:.2f}" stroke-linecap="round" transform="rotate({i * 30} {cx} {cy})"/>\n'
    return out + circle(cx, cy, r, "#ffd800", stroke="#ffb400", sw=r * 0.12)


def cloud(cx, cy, s):
    return (
        ellipse(cx, cy, 26 * s, 12 * s, "#ffffff")
        + circle(cx - 10 * s, cy - 7 * s, 11 * s, "#ffffff")
        + circle(cx + 8 * s, cy - 10 * s, 13 * s, "#ffffff")
    )


def tree(x, ground, h, crown="#3fae3f"):
    """A round tree whose trunk stands on ground at x."""
    trunk = rect(x - h * 0.06, ground - h * 0.55, h * 0.12, h * 0.55, "#8b5a2b", stroke="#5a3a1a", sw=1.5)
    top = (
        circle(x, ground - h * 0.68, h * 0.3, crown, stroke="#2c7a2c", sw=1.5)
        + circle(x - h * 0.2, ground - h * 0.55, h * 0.2, crown, stroke="#2c7a2c", sw=1.5)
        + circle(x + h * 0.2, ground - h * 0.55, h * 0.2, crown, stroke="#2c7a2c", sw=1.5)
        + circle(x, ground - h * 0.6, h * 0.22, crown)
    )
    return trunk + top


def flower(x, y, r, petal):
    out = ""
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        out += circle(x + dx * r, y + dy * r, r * 0.8, petal)
    return line(x, y, x, y + r * 4, stroke="#2f8f2f", sw=r * 0.4) + out + circle(x, y, r * 0.6, "#ffd800")


def bed(x, y, s=1.0):
    return (
        rect(x, y + 10 * s, 60 * s, 14 * s, "#c8844a", stroke=INK, sw=1.2)
        + rect(x, y - 6 * s, 6 * s, 36 * s, "#a0602a", stroke=INK, sw=1.2)
        + rect(x + 8 * s, y + 2 * s, 14 * s, 9 * s, "#ffffff", stroke=INK, sw=1, rx=3 * s)
        + rect(x + 20 * s, y + 2 * s, 40 * s, 10 * s, "#6fa8ff", stroke=INK, sw=1.2, rx=2 * s)
    )


def television(x, y, s=1.0):
    return (
        rect(x, y, 44 * s, 32 * s, "#444444", stroke=INK, sw=1.2, rx=3 * s)
        + rect(x + 4 * s, y + 4 * s, 36 * s, 24 * s, "#8fd0ff", rx=2 * s)
        + circle(x + 16 * s, y + 16 * s, 4 * s, "#ffd800")
        + line(x + 14 * s, y + 32 * s, x + 8 * s, y + 40 * s, sw=1.5 * s)
        + line(x + 30 * s, y + 32 * s, x + 36 * s, y + 40 * s, sw=1.5 * s)
    )


def table_with_meal(x, y, s=1.0):
    return (
        rect(x, y + 18 * s, 60 * s, 5 * s, "#b07040", stroke=INK, sw=1.2)
        + line(x + 6 * s, y + 23 * s, x + 6 * s, y + 40 * s, sw=2 * s)
        + line(x + 54 * s, y + 23 * s, x + 54 * s, y + 40 * s, sw=2 * s)
        + ellipse(x + 30 * s, y + 15 * s, 14 * s, 4 * s, "#ffffff", stroke=INK, sw=1)
        + path(f"M{x + 8 * s},{y + 4 * s} L{x + 8 * s},{y + 16 * s}", stroke="#888888", sw=1.5 * s)
        + path(f"M{x + 52 * s},{y + 4 * s} L{x + 52 * s},{y + 16 * s}", stroke="#888888", sw=1.5 * s)
        + rect(x + 40 * s, y + 5 * s, 7 * s, 10 * s, "#ffffff", stroke=INK, sw=1)
    )


def sink(x, y, s=1.0):
    return (
        path(f"M{x},{y + 14 * s} L{x + 44 * s},{y + 14 * s} L{x + 38 * s},{y + 28 * s} L{x + 6 * s},{y + 28 * s} Z",
             fill="#e8f4ff", stroke=INK, sw=1.2)
        + rect(x + 18 * s, y + 28 * s, 8 * s, 14 * s, "#e8f4ff", stroke=INK, sw=1.2)
        + path(f"M{x + 22 * s},{y + 14 * s} L{x + 22 * s},{y + 4 * s} L{x + 30 * s},{y + 4 * s}", stroke="#888888", sw=2 * s)
        + rect(x + 50 * s, y, 10 * s, 24 * s, "#ff8fa0", stroke=INK, sw=1)
        + circle(x + 30 * s, y + 9 * s, 1.5 * s, "#3d8bff")
    )


def suitcase(x, y, s=1.0, colour="#e05030"):
    return (
        path(f"M{x + 16 * s},{y + 6 * s} L{x + 16 * s},{y} L{x + 32 * s},{y} L{x + 32 * s},{y + 6 * s}",
             stroke=INK, sw=2.5 * s)
        + rect(x, y + 6 * s, 48 * s, 32 * s, colour, stroke=INK, sw=1.5, rx=4 * s)
        + line(x + 12 * s, y + 6 * s, x + 12 * s, y + 38 * s, stroke="#8a2a10", sw=2 * s)
        + line(x + 36 * s, y + 6 * s, x + 36 * s, y + 38 * s, stroke="#8a2a10", sw=2 * s)
        + circle(x + 24 * s, y + 22 * s, 5 * s, "#ffd800")
    )


def pencil(x, y, length, angle=0, colour="#ffcc00"):
    body = (
        rect(0, -4, length - 12, 8, colour, stroke=INK, sw=1)
        + rect(-6, -4, 6, 8, "#ff8fa0", stroke=INK, sw=1)
        + poly([(length - 12, -4), (length, 0), (length - 12, 4)], "#f3d3a0", stroke=INK, sw=1)
        + poly([(length - 4, -1.3), (length, 0), (length - 4, 1.3)], INK)
    )
    return f'<g transform="translate({x},{y}) rotate({angle})">{body}</g>\n'


def speaker(x, y, s=1.0, waves=True):
    """A loudspeaker facing right, its box corner at (x, y), 32 x 32 at s = 1."""
    out = (
        rect(x + 2 * s, y + 11 * s, 7 * s, 10 * s, "#5a6b80", stroke=INK, sw=1.4 * s, rx=1 * s)
        + poly([(x + 9 * s, y + 11 * s), (x + 18 * s, y + 3 * s), (x + 18 * s, y + 29 * s), (x + 9 * s, y + 21 * s)],
               "#7d8da3", stroke=INK, sw=1.4 * s)
    )
    if waves:
        for i, r in enumerate((5.5, 9.5)):
            wx = x + (20 + i * 2) * s
            out += path(f"M{wx},{y + (16 - r) * s} A{r * s},{r * s} 0 0 1 {wx},{y + (16 + r) * s}",
                        stroke="#e03030", sw=2.4 * s)
    return out


def note(x, y, s=1.0, colour="#3050d0"):
    return (
        ellipse(x, y, 4 * s, 3 * s, colour, transform=f"rotate(-20 {x} {y})")
        + line(x + 3.6 * s, y - 1 * s, x + 3.6 * s, y - 16 * s, stroke=colour, sw=1.6 * s, cap="butt")
        + path(f"M{x + 3.6 * s},{y - 16 * s} Q{x + 9 * s},{y - 12 * s} {x + 9 * s},{y - 7 * s}", stroke=colour, sw=1.6 * s)
    )


def label_box(x, y, w, h, caption, fill, size=9, colour=INK):
    return rect(x, y, w, h, fill, stroke=INK, sw=0.8) + text(x + w / 2, y + h / 2 + size * 0.36, caption, size,
                                                              fill=colour, anchor="middle")
