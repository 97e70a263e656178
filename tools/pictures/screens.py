"""The pictures of the start screen, the menu, the farewell screen and the help."""

from svg import INK, ROUND, at, ellipse, group, line, outlined_text, path, rect
import people
import things

SKY = "#9fdcff"
GRASS = "#7cc96e"
GRASS_DARK = "#4ea64a"


def rounded_clip(w, h, r, body, ident):
    return (f'<clipPath id="{ident}"><rect x="0" y="0" width="{w}" height="{h}" rx="{r}"/></clipPath>\n'
            + group(body, clip_path=f"url(#{ident})")
            + rect(1.5, 1.5, w - 3, h - 3, "none", stroke="#2f7a2f", sw=3, rx=r))


def banner_start(w=547, h=109):
    ground = (
        rect(0, 0, w, h, "#2f9e3a")
        + path(f"M0,{h - 26} Q{w * 0.25},{h - 44} {w * 0.5},{h - 28} T{w},{h - 30} L{w},{h} L0,{h} Z", fill="#23832d")
        + things.sun(52, 46, 24)
    )
    for x, colour in ((470, "#ff5fa0"), (496, "#ffd800"), (522, "#ffffff"), (20, "#ffffff"), (96, "#ff5fa0")):
        ground += things.flower(x, h - 26, 5, colour)
    title = outlined_text(w / 2 + 24, 78, "Zomerstap", 70, "#ffffff", "#135a1c", 9, family=ROUND)
    return rounded_clip(w, h, 16, ground + title, "banner")


def icon(size=256):
    """The program's icon: the start banner's green with its sun and flowers, and a big Z in
    the banner's lettering colours, drawn as an outline so that the scalable icon needs no font."""
    ground = (
        rect(0, 0, size, size, "#2f9e3a")
        + path(f"M0,198 Q64,176 128,194 T{size},190 L{size},{size} L0,{size} Z", fill="#23832d")
        + things.sun(58, 56, 24)
        + things.flower(34, 214, 8, "#ff5fa0")
        + things.flower(222, 212, 8, "#ffd800")
    )
    z = "M96,84 L212,84 L212,112 L134,174 L214,174 L214,202 L92,202 L92,174 L170,112 L96,112 Z"
    letter = path(z, fill="#135a1c", stroke="#135a1c", sw=18) + path(z, fill="#ffffff")
    return rounded_clip(size, size, 44, ground + letter, "icoon")


def meadow(w, h, horizon):
    return (
        rect(0, 0, w, h, SKY)
        + things.cloud(w * 0.55, h * 0.16, 1.2) + things.cloud(w * 0.82, h * 0.24, 0.9)
        + path(f"M0,{horizon} Q{w * 0.3},{horizon - 40} {w * 0.6},{horizon - 10} T{w},{horizon - 20} "
               f"L{w},{h} L0,{h} Z", fill=GRASS)
    )


def fence(x0, x1, y):
    out = line(x0, y - 26, x1, y - 26, stroke="#8b5a2b", sw=5) + line(x0, y - 12, x1, y - 12, stroke="#8b5a2b", sw=5)
    x = x0 + 6
    while x < x1:
        out += rect(x - 4, y - 38, 8, 40, "#b07a45", stroke="#6b3a1a", sw=1.5, rx=2)
        x += 44
    return out


def horse_and_rider(horse_colour, mane, shirt, trousers, hair, style, wave):
    return people.horse(horse_colour, mane) + at(0, 0, people.rider(shirt, trousers, hair, style, wave))


def paarden(w=540, h=288):
    out = meadow(w, h, 150)
    out += things.sun(70, 58, 30)
    out += fence(0, w, 178)
    out += things.tree(470, 182, 150)
    for x, colour in ((40, "#ff5fa0"), (90, "#ffd800"), (500, "#ffffff"), (230, "#ffffff"), (420, "#ff5fa0")):
        out += things.flower(x, 262, 5, colour)
    out += at(250, 118, horse_and_rider("#f2f2f2", "#b0b0b0", "#3d8bff", "#1a3a8a", "#6b3a1a", "short", True),
              scale=1.05)
    out += ellipse(170, 262, 90, 9, GRASS_DARK, opacity=0.6)
    out += at(78, 140, horse_and_rider("#b5651d", "#5a2d0c", "#ff5fa0", "#7a3aa0", "#ffd84a", "tails", True),
              scale=1.12)
    out += ellipse(360, 246, 84, 8, GRASS_DARK, opacity=0.5)
    return rounded_clip(w, h, 18, out, "paarden")


def luidspreker():
    return things.speaker(0, 0, 1.0)


def hammock_scene(frame, w, h, trees, hook_y, sag, ground, kids, tree_h, dog_scale):
    """Two trees with the hammock and the dog between them, and the children
    waving; kids: list of (x, height, shirt, trousers, hair, style)."""
    out = (
        rect(0, 0, w, h, SKY)
        + path(f"M0,{ground - h * 0.08} Q{w * 0.4},{ground - h * 0.16} {w},{ground - h * 0.1} L{w},{h} L0,{h} Z",
               fill=GRASS)
    )
    left_tree, right_tree = trees
    out += things.tree(left_tree, ground, tree_h) + things.tree(right_tree, ground, tree_h)
    lx, rx = left_tree + tree_h * 0.06, right_tree - tree_h * 0.06
    span = rx - lx
    a, b = lx + span * 0.12, rx - span * 0.12
    mid = (a + b) / 2
    depth = sag * 0.9
    top = hook_y + sag
    cloth = (f"M{a},{hook_y + 4} Q{mid},{top * 2 - hook_y - 4} {b},{hook_y + 4} "
             f"Q{mid},{(top + depth) * 2 - hook_y - 4} {a},{hook_y + 4} Z")
    lip = (f"M{a},{hook_y + 4} Q{mid},{(top + depth * 0.45) * 2 - hook_y - 4} {b},{hook_y + 4} "
           f"Q{mid},{(top + depth) * 2 - hook_y - 4} {a},{hook_y + 4} Z")
    ropes = (line(lx, hook_y, a, hook_y + 4, stroke="#c8a050", sw=2.5 * dog_scale)
             + line(rx, hook_y, b, hook_y + 4, stroke="#c8a050", sw=2.5 * dog_scale))
    dog_w = 90 * dog_scale
    dog = at(mid - dog_w / 2 - 6 * dog_scale, top + depth * 0.45 - 36 * dog_scale,
             people.dog(tail_up=frame == 0), scale=dog_scale)
    out += ropes + path(cloth, fill="#d8641a", stroke="#8a3a08", sw=1.5) + dog
    out += path(lip, fill="#ff8a3a", stroke="#8a3a08", sw=1.5)
    out += path(f"M{a + span * 0.05},{hook_y + 10} Q{mid},{(top + depth * 0.75) * 2 - hook_y - 10} "
                f"{b - span * 0.05},{hook_y + 10}", stroke="#ffd84a", sw=2.5 * dog_scale)
    for i, (x, height, shirt, trousers, hair, style) in enumerate(kids):
        wave = 155 if (frame + i) % 2 == 0 else 120
        if i == 0:
            out += people.child(x, ground + h * 0.05, height, shirt, trousers, hair, style, arm_left=wave,
                                arm_right=25, skirt=style == "tails")
        else:
            out += people.child(x, ground + h * 0.05, height, shirt, trousers, hair, style, arm_left=25,
                                arm_right=wave, skirt=style == "tails")
    return out


KIDS = [("#ff5fa0", "#7a3aa0", "#ffd84a", "tails"), ("#3d8bff", "#1a3a8a", "#6b3a1a", "short")]


def zwaaien(frame, w=717, h=391):
    kids = [(95, 200) + KIDS[0], (235, 190) + KIDS[1]]
    out = hammock_scene(frame, w, h, (360, 650), 250, 34, 335, kids, 250, 1.4)
    out += things.sun(170, 60, 30)
    out += things.cloud(505, 56, 1.3)
    for x, colour in ((320, "#ff5fa0"), (420, "#ffd800"), (560, "#ffffff"), (700, "#ff5fa0"), (30, "#ffffff")):
        out += things.flower(x, 360, 5, colour)
    return out


def zwaaien_klein(w=170, h=150):
    kids = [(36, 66) + KIDS[0], (134, 62) + KIDS[1]]
    scene = hammock_scene(0, w, h, (16, 154), 72, 15, 124, kids, 100, 0.62)
    return rounded_clip(w, h, 12, scene, "klein")


def banner_zomerstap(w=717, h=83):
    """The banner the help and the farewell share: the game's name between the two children
    of the farewell, each waving, on a strip of grass with flowers. It says neither hello nor
    goodbye."""
    ground = h - 6
    out = path(f"M40,{ground} Q{w / 2},{ground - 10} {w - 40},{ground} L{w - 40},{h} L40,{h} Z", fill=GRASS)
    out += things.sun(150, 32, 18)
    (shirt0, trousers0, hair0, style0), (shirt1, trousers1, hair1, style1) = KIDS
    out += people.child(80, ground + 2, 74, shirt0, trousers0, hair0, style0, arm_left=155, arm_right=25,
                        skirt=True)
    out += people.child(w - 80, ground + 2, 72, shirt1, trousers1, hair1, style1, arm_left=25, arm_right=155)
    out += outlined_text(w / 2, 62, "Zomerstap", 56, "#2f9e3a", "#135a1c", 7, family=ROUND)
    for x, colour in ((196, "#ff5fa0"), (224, "#ffd800"), (w - 224, "#ffffff"), (w - 196, "#ff5fa0")):
        out += things.flower(x, ground - 14, 4, colour)
    return out
