"""Small helpers that write SVG elements as text.

Every drawing in this folder is built from these calls, so that the
pictures come out the same on every run.
"""

from xml.sax.saxutils import escape

SANS = "DejaVu Sans"
ROUND = "URW Gothic"
ARIAL = "Liberation Sans"
NARROW = "Nimbus Sans Narrow"
INK = "#2b2b2b"


def num(v):
    """A coordinate written without needless digits."""
    if isinstance(v, int):
        return str(v)
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, (int, float)):
            value = num(value)
        parts.append(f'{name}="{escape(str(value), {chr(34): "&quot;"})}"')
    return " ".join(parts)


def doc(width, height, body, view=None, background=None):
    """A whole SVG document of width x height pixels."""
    vw, vh = view if view else (width, height)
    ground = ""
    if background:
        ground = rect(0, 0, vw, vh, background)
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {num(vw)} {num(vh)}">\n{ground}{body}</svg>\n'
    )


def group(body, transform=None, **kw):
    return f"<g {attrs(transform=transform, **kw)}>{body}</g>\n"


def at(x, y, body, scale=1.0, rotate=0.0):
    """Places a drawing made around its own origin."""
    t = f"translate({num(x)},{num(y)})"
    if rotate:
        t += f" rotate({num(rotate)})"
    if scale != 1.0:
        t += f" scale({num(scale)})"
    return group(body, transform=t)


def rect(x, y, w, h, fill, stroke=None, sw=None, rx=None, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>\n"


def circle(cx, cy, r, fill, stroke=None, sw=None, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>\n"


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=None, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **kw)}/>\n"


def line(x1, y1, x2, y2, stroke=INK, sw=1, cap="round", **kw):
    return f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap=cap, **kw)}/>\n"


def path(d, fill="none", stroke=None, sw=None, join="round", cap="round", **kw):
    return (
        f"<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin=join if stroke else None, stroke_linecap=cap if stroke else None, **kw)}/>\n"
    )


def poly(points, fill, stroke=None, sw=None, closed=True, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    tag = "polygon" if closed else "polyline"
    return f"<{tag} {attrs(points=pts, fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin='round' if stroke else None, **kw)}/>\n"


def text(x, y, s, size, fill=INK, anchor="start", weight="bold", family=SANS, **kw):
    return (
        f"<text {attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight, fill=fill, text_anchor=anchor, **kw)}>"
        f"{escape(s)}</text>\n"
    )


def outlined_text(x, y, s, size, fill, outline, width, anchor="middle", family=ROUND, weight="bold", **kw):
    """Text with a thick outline drawn beneath it (banner lettering)."""
    under = text(x, y, s, size, fill=outline, anchor=anchor, family=family, weight=weight,
                 stroke=outline, stroke_width=width, stroke_linejoin="round", **kw)
    return under + text(x, y, s, size, fill=fill, anchor=anchor, family=family, weight=weight, **kw)


def dotted(x1, x2, y, stroke=INK, sw=1.2, gap=3):
    """A dotted answer line from x1 to x2."""
    return line(x1, y, x2, y, stroke=stroke, sw=sw, stroke_dasharray=f"{num(sw)} {num(gap)}")


def fraction(x, y, top, bottom, size, fill=INK, family=SANS):
    """A fraction with the numerator above the denominator, centred on x;
    y is the baseline of the denominator."""
    w = size * 0.62 * max(len(top), len(bottom)) + 2
    bar = y - size * 0.95
    return (
        text(x, bar - size * 0.18, top, size, fill=fill, anchor="middle", family=family)
        + line(x - w / 2, bar, x + w / 2, bar, stroke=fill, sw=max(0.8, size / 10), cap="butt")
        + text(x, y, bottom, size, fill=fill, anchor="middle", family=family)
    )
