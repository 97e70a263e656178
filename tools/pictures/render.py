"""Turns SVG text into the committed PNG and GIF files.

rsvg-convert draws the SVG; ImageMagick writes the final file without
time stamps, so that a second run gives the same bytes.
"""

import os
import subprocess
import tempfile

RSVG = "/usr/bin/rsvg-convert"
CONVERT = "/usr/bin/convert"
NO_STAMPS = ["-strip", "-define", "png:exclude-chunks=date,time,tIME",
             "+set", "date:create", "+set", "date:modify"]


def render(svg, out_path, width, height, transparent=False):
    """Draws svg at width x height pixels into out_path (.png or .gif)."""
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "picture.svg")
        raw = os.path.join(tmp, "picture.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run([RSVG, "-w", str(width), "-h", str(height), "-f", "png", "-o", raw, src], check=True)
        if out_path.endswith(".gif"):
            args = [raw, "-background", "white", "-alpha", "remove", "-alpha", "off",
                    "-dither", "None", "-colors", "255", *NO_STAMPS, out_path]
        elif transparent:
            args = [raw, *NO_STAMPS, "PNG32:" + out_path]
        else:
            args = [raw, "-background", "white", "-alpha", "remove", "-alpha", "off", *NO_STAMPS, "PNG24:" + out_path]
        subprocess.run([CONVERT, *args], check=True)
    size = subprocess.run([CONVERT, out_path, "-format", "%w %h", "info:"], check=True,
                          capture_output=True, text=True).stdout.split()
    if [int(size[0]), int(size[1])] != [width, height]:
        raise SystemExit(f"{out_path}: {size[0]}x{size[1]}, expected {width}x{height}")
