"""The collection screen's pictures: the four collectables of every package ("c_<package>_<n>"), the
pair of wings that frames each package's title ("left_wing_<p>", "right_wing_<p>") and the two extra
wings of the night and snow packages, the row card, the collectable slot, the complete and claimed
marks, and the wardrobe cell with its select ring, tag and tick. One light from the top left.
"""
import motif_kit as m
from skin_kit import GOLD, GREEN, WOOD, blur, linear, radial, rrect, svg

# Per package: its colours (wing light, wing dark, edge) and its four collectables (motif, fill, edge).
PACKAGES = [
    (("#b8ec7a", "#3f9a2a", "#1f5a14"), [(m.leaf, "#6fcf3f", "#1f5a14"), (m.acorn, "#d08a4c", "#5a2e10"),
                                         (m.mushroom, "#ee3d2f", "#6a1410"), (m.pinecone, "#a45a26", "#4a220a")]),
    (("#ffd0e8", "#ff7ab0", "#8a1f4e"), [(m.flower, "#ff8ac0", "#8a1f4e"), (m.butterfly, "#7fd8ff", "#15508f"),
                                         (m.tulip, "#ff5a5a", "#7a1010"), (m.apple, "#ee3d2f", "#6a1410")]),
    (("#ffe6a0", "#e8a040", "#7a4a10"), [(m.cactus, "#5fb83a", "#1f5a14"), (m.sun, "#ffc928", "#a85f00"),
                                         (m.pyramid, "#f0c070", "#7a4a10"), (m.gem, "#ff8a3a", "#7a3008")]),
    (("#bff0ff", "#2fb0e0", "#0f4a70"), [(m.shell, "#ffb0a0", "#8a3a2a"), (m.starfish, "#ff8a3a", "#7a3008"),
                                         (m.ball, "#ee3d2f", "#4a1a10"), (m.fish, "#3aa0ff", "#0f3a70")]),
    (("#c8c0ff", "#5a4ac0", "#1e1650"), [(m.moon, "#fff07a", "#7a5a00"), (m.star, "#ffe14a", "#8a5a00"),
                                         (m.lantern, "#ff9a3a", "#7a3008"), (m.firefly, "#d4ff5a", "#2e3a10")]),
    (("#ffffff", "#9ad0f0", "#2a5a80"), [(m.snowflake, "#bfe8ff", "#1c5a90"), (m.pine, "#3f9a5a", "#123a20"),
                                         (m.mitten, "#ee3d2f", "#6a1410"), (m.crystal, "#9ae0ff", "#1c5a90")]),
    (("#ffd090", "#d8602a", "#6a2408"), [(m.maple, "#ee6a2a", "#6a2408"), (m.acorn, "#b07040", "#4a220a"),
                                         (m.mushroom, "#c08040", "#4a220a"), (m.apple, "#ffb02a", "#7a4a08")]),
    (("#ffb0a8", "#d8262a", "#6a0a0e"), [(m.bell, "#ffc928", "#8a5a00"), (m.candy_cane, "#ee2d2f", "#6a0a0e"),
                                         (m.gift, "#3fa04a", "#0f4a1a"), (m.pine, "#2f8a3a", "#0f3a1a")]),
    (("#ffe0ec", "#ff8ab0", "#8a2a4e"), [(m.flower, "#ffc8dc", "#a0305a"), (m.fan, "#ee3d5f", "#6a1020"),
                                         (m.lantern, "#ee3d2f", "#6a1010"), (m.fish, "#ff8a3a", "#7a3008")]),
    (("#d8a0ff", "#7a2ac0", "#2a0a4a"), [(m.jack, "#ff8a1f", "#5a2808"), (m.ghost, "#ffffff", "#3a2a5a"),
                                         (m.bat, "#5a3a8a", "#1a0a2a"), (m.candy, "#ff5ab0", "#6a1040")]),
    (("#e0d0ff", "#a080ff", "#3a2080"), [(m.crystal, "#d0a0ff", "#4a2080"), (m.wand, "#ffe14a", "#6a4a00"),
                                         (m.butterfly, "#ff9ae0", "#6a1a5a"), (m.crown, "#ffc928", "#8a5a00")]),
]


def collectable(motif, fill, edge):
    """A motif at the middle of its cell, with a soft shadow under it."""
    body = ('<ellipse cx="80" cy="146" rx="44" ry="8" fill="#2a1405" opacity="0.25" filter="url(#sh)"/>'
            f'<g transform="translate(14 10) scale(1.32)">{motif(fill, edge)}</g>')
    return svg(160, 160, body, blur("sh", 3))


def feathers(light, dark, edge):
    """A wing of five feathers fanning out to the left from its root at the right edge."""
    defs = linear("w", [(0, light), (1, dark)], x1=1, y1=0, x2=0, y2=1) + blur("sh", 3)
    out = ""
    for i, (turn, length) in enumerate([(-36, 116), (-16, 134), (4, 140), (24, 126), (44, 104)]):
        out += (f'<g transform="rotate({turn} 176 92)">'
                f'<path d="M176,92 C150,62 {176 - length * 0.75:.0f},56 {176 - length:.0f},86 '
                f'C{176 - length * 0.75:.0f},116 150,118 176,92 Z" fill="url(#w)" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M172,92 L{176 - length * 0.85:.0f},89" stroke="#ffffff" stroke-width="3" opacity="0.55" stroke-linecap="round"/></g>')
    body = f'<g filter="url(#sh)" opacity="0.25"><circle cx="170" cy="96" r="10" fill="#2a1405"/></g>' + out
    body += f'<circle cx="172" cy="92" r="12" fill="{GOLD[1]}" stroke="{GOLD[3]}" stroke-width="4"/>'
    return defs, body


def wing(package, mirrored):
    (light, dark, edge), _ = PACKAGES[package]
    defs, body = feathers(light, dark, edge)
    if mirrored:
        body = f'<g transform="translate(200 0) scale(-1 1)">{body}</g>'
    return svg(200, 184, body, defs)


def sub_wing_night():
    """Fireflies drifting around a glow, behind the night package's wings."""
    defs = radial("g", [(0, "#f4ff9a", 0.9), (1, "#f4ff9a", 0)])
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r * 2.2}" fill="url(#g)"/><circle cx="{x}" cy="{y}" r="{r}" fill="#faffc8"/>'
                   for x, y, r in [(40, 50, 7), (96, 28, 5), (150, 60, 8), (70, 110, 6), (130, 132, 5), (30, 150, 4)])
    return svg(180, 180, dots, defs)


def sub_wing_snow():
    """A flurry of snow behind the snow package's wings."""
    flakes = "".join(f'<g transform="translate({x} {y}) scale({s})">{m.snowflake("#ffffff", "#7ab8e0")}</g>'
                     for x, y, s in [(10, 10, 0.5), (100, 30, 0.4), (50, 100, 0.45), (120, 110, 0.35)])
    return svg(180, 180, flakes)


def row():
    w, h = 200, 200
    defs = linear("f", [(0, "#fffdf4"), (1, "#f4e2b8")]) + blur("sh", 4)
    body = (rrect(8, 14, w - 16, h - 20, 40, 'fill="#5a2e05" opacity="0.25" filter="url(#sh)"')
            + rrect(6, 6, w - 12, h - 16, 38, f'fill="{WOOD[1]}"')
            + rrect(11, 10, w - 22, h - 25, 33, 'fill="url(#f)"')
            + rrect(20, 18, w - 40, 26, 13, 'fill="#ffffff" opacity="0.55"'))
    return svg(w, h, body, defs, border=(64, 64, 64, 64))


def slot():
    s = 140
    defs = radial("f", [(0, "#ffffff"), (0.8, "#e8f4f0"), (1, "#b8d8d0")], fy=0.35, fx=0.4)
    body = ('<circle cx="70" cy="72" r="64" fill="#0b5a60" opacity="0.25"/>'
            '<circle cx="70" cy="68" r="64" fill="url(#f)" stroke="#7ab8b0" stroke-width="4"/>')
    return svg(s, s, body, defs)


def complete():
    """A gold burst with a tick: the package's collection is complete."""
    defs = linear("f", [(0, GOLD[0]), (1, GOLD[2])]) + radial("g", [(0, "#fff4b0", 0.9), (1, "#fff4b0", 0)])
    rays = "".join(f'<path d="M100,100 L{100 + 96 * __import__("math").cos(a * 0.5236):.1f},'
                   f'{100 + 96 * __import__("math").sin(a * 0.5236):.1f} L{100 + 96 * __import__("math").cos(a * 0.5236 + 0.2):.1f},'
                   f'{100 + 96 * __import__("math").sin(a * 0.5236 + 0.2):.1f} Z" fill="#fff0a0" opacity="0.7"/>' for a in range(12))
    body = (f'<circle cx="100" cy="100" r="96" fill="url(#g)"/>{rays}'
            f'<circle cx="100" cy="100" r="44" fill="url(#f)" stroke="{GOLD[3]}" stroke-width="5"/>'
            f'<path d="M80,100 L95,115 L122,86" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(200, 200, body, defs)


def claimed():
    """A green ribbon with a tick, in place of the claim button once the reward is taken."""
    light, mid, dark, edge = GREEN
    defs = linear("f", [(0, light), (1, dark)]) + blur("sh", 3)
    body = (rrect(14, 24, 202, 76, 36, 'fill="#1d4a10" opacity="0.3" filter="url(#sh)"')
            + rrect(12, 16, 206, 78, 36, f'fill="{edge}"')
            + rrect(16, 18, 198, 70, 32, 'fill="url(#f)"')
            + rrect(30, 24, 170, 20, 10, 'fill="#ffffff" opacity="0.45"')
            + f'<path d="M86,56 L106,74 L146,36" fill="none" stroke="{edge}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
            + '<path d="M86,54 L106,72 L146,34" fill="none" stroke="#ffffff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(230, 110, body, defs)


def cell(selected):
    s = 230
    top, bottom, ring = (("#fffbe8", "#ffe59a", GOLD[2]) if selected else ("#ffffff", "#f1e6cc", WOOD[0]))
    defs = linear("f", [(0, top), (1, bottom)]) + blur("sh", 4)
    body = (rrect(12, 18, s - 24, s - 26, 40, 'fill="#5a2e05" opacity="0.25" filter="url(#sh)"')
            + rrect(10, 10, s - 20, s - 24, 40, f'fill="url(#f)" stroke="{ring}" stroke-width="6"')
            + rrect(24, 18, s - 48, 30, 15, 'fill="#ffffff" opacity="0.6"'))
    return svg(s, s, body, defs)


def select_ring():
    s = 240
    defs = linear("f", [(0, GOLD[0]), (1, GOLD[2])]) + blur("g", 5)
    body = (rrect(8, 8, s - 16, s - 22, 44, f'fill="none" stroke="#fff0a0" stroke-width="14" opacity="0.7" filter="url(#g)"')
            + rrect(10, 10, s - 20, s - 26, 42, 'fill="none" stroke="url(#f)" stroke-width="8"'))
    return svg(s, s, body, defs)


def tag():
    w, h = 120, 50
    defs = linear("f", [(0, "#ff8ac0"), (1, "#d8307a")])
    body = rrect(2, 2, w - 4, h - 4, 20, 'fill="url(#f)" stroke="#8a1f4e" stroke-width="3"')
    return svg(w, h, body, defs, border=(24, 20, 24, 20))


def check():
    light, mid, dark, edge = GREEN
    defs = linear("f", [(0, light), (1, dark)])
    body = (f'<circle cx="32" cy="32" r="29" fill="url(#f)" stroke="{edge}" stroke-width="4"/>'
            '<path d="M18,33 L28,43 L46,22" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(64, 64, body, defs)


def sprites():
    for p, (_, items) in enumerate(PACKAGES):
        for n, item in enumerate(items):
            yield f"c_{p}_{n}", collectable(*item)
        yield f"left_wing_{p}", wing(p, False)
        yield f"right_wing_{p}", wing(p, True)
    yield "sub_wing_0", sub_wing_night()
    yield "sub_wing_1", sub_wing_snow()
    yield "Row", row()
    yield "Slot", slot()
    yield "Complete", complete()
    yield "Claimed", claimed()
    yield "Cell", cell(False)
    yield "CellSelected", cell(True)
    yield "SelectRing", select_ring()
    yield "Tag", tag()
    yield "Check", check()
