"""Draws every picture of the game into the repository.

Usage: python3 make.py REPO_ROOT [NAME_PART ...]
With name parts, only the pictures whose path contains one of them are made.
"""

import glob
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import crossword  # noqa: E402
import furniture  # noqa: E402
import screens  # noqa: E402
import sheet31  # noqa: E402
import worksheets  # noqa: E402
from render import render  # noqa: E402
from svg import doc  # noqa: E402


ICON_SIZES = (48, 128, 256)


def pictures():
    """(path, width, height, transparent, svg) for every picture."""
    out = []
    for name, colour in furniture.HATS.items():
        out.append((f"assets/computer_{name}.png", 41, 63, True,
                    doc(41, 63, furniture.computer(colour), view=(82, 126))))
    for name, draw in furniture.PICTOS.items():
        # Opaque, so the crossed-out twin beneath never shows through.
        out.append((f"assets/picto_{name}.png", 69, 57, False, doc(69, 57, draw(), view=(138, 114))))
        out.append((f"assets/picto_{name}_niet.png", 69, 57, False,
                    doc(69, 57, furniture.crossed(draw()), view=(138, 114))))
    out += [
        ("assets/banner_start.png", 547, 109, True, doc(547, 109, screens.banner_start())),
        ("assets/paarden.png", 540, 288, True, doc(540, 288, screens.paarden())),
        ("assets/luidspreker.png", 32, 32, True, doc(32, 32, screens.luidspreker())),
        ("assets/zwaaien1.png", 717, 391, False, doc(717, 391, screens.zwaaien(0))),
        ("assets/zwaaien2.png", 717, 391, False, doc(717, 391, screens.zwaaien(1))),
        ("assets/zwaaien_klein.png", 170, 150, True, doc(170, 150, screens.zwaaien_klein())),
        ("assets/banner_zomerstap.png", 717, 83, True, doc(717, 83, screens.banner_zomerstap())),
    ]
    for size in ICON_SIZES:
        out.append((f"assets/icoon_{size}.png", size, size, True, doc(size, size, screens.icon(), view=(256, 256))))
    out.append(("assets/icoon.svg", 256, 256, True, doc(256, 256, screens.icon())))
    for variant, layout in enumerate(sheet31.LAYOUTS):
        w, h = sheet31.size(layout)
        out.append((f"assets/blad31_{variant}.png", w, h, False, doc(w, h, sheet31.picture(variant))))
    out.append(("assets/kruiswoord.png", crossword.W, crossword.H, True, doc(crossword.W, crossword.H, crossword.picture())))
    for code, number, title, hat, draw in worksheets.SHEETS:
        out.append((f"figuren/{code}.gif", worksheets.W, worksheets.H, False,
                    doc(worksheets.W, worksheets.H, worksheets.worksheet(number, title, hat, draw))))
    # The pictures inside one exercise window each live in a module sheet_<name>.py whose
    # pictures() gives rows like the ones above.
    here = os.path.dirname(os.path.abspath(__file__))
    for path in sorted(glob.glob(os.path.join(here, "sheet_*.py"))):
        out += importlib.import_module(os.path.basename(path)[:-3]).pictures()
    return out


def main():
    root = sys.argv[1]
    wanted = sys.argv[2:]
    for rel, width, height, transparent, svg in pictures():
        if wanted and not any(part in rel for part in wanted):
            continue
        if rel.endswith(".svg"):
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(svg)
        else:
            render(svg, os.path.join(root, rel), width, height, transparent)
        print(f"{rel} {width}x{height}")


if __name__ == "__main__":
    main()
