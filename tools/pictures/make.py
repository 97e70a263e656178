"""Draws every picture of the game into the repository.

Usage: python3 make.py REPO_ROOT [NAME_PART ...]
With name parts, only the pictures whose path contains one of them are made.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import furniture  # noqa: E402
import worksheets  # noqa: E402
from render import render  # noqa: E402
from svg import doc  # noqa: E402


def pictures():
    """(path, width, height, transparent, svg) for every picture."""
    out = []
    for name, colour in furniture.HATS.items():
        out.append((f"assets/computer_{name}.png", 41, 63, True,
                    doc(41, 63, furniture.computer(colour), view=(82, 126))))
    for name, draw in furniture.PICTOS.items():
        out.append((f"assets/picto_{name}.png", 69, 57, True, doc(69, 57, draw(), view=(138, 114))))
        out.append((f"assets/picto_{name}_niet.png", 69, 57, True,
                    doc(69, 57, furniture.crossed(draw()), view=(138, 114))))
    for code, number, title, hat, draw in worksheets.SHEETS:
        out.append((f"figuren/{code}.gif", worksheets.W, worksheets.H, False,
                    doc(worksheets.W, worksheets.H, worksheets.worksheet(number, title, hat, draw))))
    return out


def main():
    root = sys.argv[1]
    wanted = sys.argv[2:]
    for rel, width, height, transparent, svg in pictures():
        if wanted and not any(part in rel for part in wanted):
            continue
        render(svg, os.path.join(root, rel), width, height, transparent)
        print(f"{rel} {width}x{height}")


if __name__ == "__main__":
    main()
