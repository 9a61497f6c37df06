"""The collection pieces a level holds: four keepsakes for every package (a gem, a blossom, a leaf and a
shell), each package in the colours of its chapter. The sprite "c_<package>_<piece>"."""
from skin_kit import blur, linear, radial, svg

SIZE = 140
PACKAGES = 11

# Light, middle and dark of each chapter, in the order of the packages.
PALETTES = [
    ("#b8f08a", "#4fb83a", "#24702a"),  # forest
    ("#ffc4dc", "#f0609a", "#a82a62"),  # garden
    ("#ffe49a", "#f0a832", "#a8641a"),  # desert
    ("#a8ecff", "#36b4e8", "#1a6ea8"),  # beach
    ("#fff49a", "#e8d232", "#7a6a1a"),  # fireflies
    ("#eef8ff", "#9cc8ec", "#4a78a8"),  # snow
    ("#ffd0a0", "#e8742a", "#9a3a14"),  # autumn
    ("#ffb0b0", "#e0383a", "#8a1a1c"),  # christmas
    ("#ffe0ec", "#f4a0c0", "#b25a80"),  # sakura
    ("#ffc890", "#f0781a", "#5a2a6a"),  # halloween
    ("#e8c8ff", "#a868f0", "#5a2aa8"),  # fairy land
]


def frame(light, mid, dark, inner, ident):
    c = SIZE / 2
    defs = (radial(f"{ident}g", [(0, light), (0.7, mid), (1, dark)], fx=0.35, fy=0.3)
            + linear(f"{ident}h", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]) + blur(f"{ident}s", 3))
    shadow = f'<ellipse cx="{c}" cy="{SIZE - 14}" rx="40" ry="8" fill="#5b3a1a" opacity="0.35" filter="url(#{ident}s)"/>'
    return svg(SIZE, SIZE, shadow + inner.replace("FILL", f"url(#{ident}g)").replace("DARK", dark), defs)


def gem(c):
    return (f'<path d="M{c - 44},{c - 14} L{c - 22},{c - 42} L{c + 22},{c - 42} L{c + 44},{c - 14} L{c},{c + 46} Z" '
            f'fill="FILL" stroke="DARK" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M{c - 44},{c - 14} L{c + 44},{c - 14} M{c - 22},{c - 42} L{c - 10},{c - 14} L{c},{c + 46} '
            f'M{c + 22},{c - 42} L{c + 10},{c - 14} L{c},{c + 46}" fill="none" stroke="DARK" stroke-width="3" opacity="0.5"/>'
            f'<path d="M{c - 18},{c - 36} L{c - 4},{c - 36} L{c - 12},{c - 18} Z" fill="#ffffff" opacity="0.8"/>')


def blossom(c):
    petals = "".join(f'<ellipse cx="{c}" cy="{c - 26}" rx="19" ry="28" fill="FILL" stroke="DARK" stroke-width="4" '
                     f'transform="rotate({a} {c} {c})"/>' for a in range(0, 360, 72))
    return (petals + f'<circle cx="{c}" cy="{c}" r="16" fill="#ffd84a" stroke="#c9901a" stroke-width="4"/>'
            f'<circle cx="{c - 5}" cy="{c - 5}" r="5" fill="#ffffff" opacity="0.8"/>')


def leaf(c):
    return (f'<path d="M{c - 40},{c + 40} C{c - 50},{c - 20} {c - 10},{c - 48} {c + 44},{c - 44} '
            f'C{c + 48},{c + 10} {c + 20},{c + 50} {c - 40},{c + 40} Z" fill="FILL" stroke="DARK" stroke-width="5"/>'
            f'<path d="M{c - 40},{c + 40} C{c - 6},{c + 6} {c + 14},{c - 16} {c + 36},{c - 36}" fill="none" '
            f'stroke="DARK" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
            + "".join(f'<path d="M{c + x},{c + y} l{dx},{dy}" stroke="DARK" stroke-width="3" opacity="0.5" '
                      f'stroke-linecap="round"/>' for x, y, dx, dy in ((-14, 12, -10, -22), (4, -6, -8, -22),
                                                                       (-6, 4, 22, 8), (12, -14, 20, 8)))
            + f'<ellipse cx="{c - 10}" cy="{c - 18}" rx="12" ry="6" fill="#ffffff" opacity="0.55" '
              f'transform="rotate(-35 {c - 10} {c - 18})"/>')


def shell(c):
    ribs = "".join(f'<path d="M{c},{c + 38} L{c + dx},{c - 30 + abs(dx) * 0.35}" stroke="DARK" stroke-width="3" '
                   f'opacity="0.55"/>' for dx in (-30, -15, 0, 15, 30))
    return (f'<path d="M{c},{c + 40} C{c - 30},{c + 38} {c - 52},{c + 6} {c - 44},{c - 14} '
            f'C{c - 34},{c - 44} {c + 34},{c - 44} {c + 44},{c - 14} C{c + 52},{c + 6} {c + 30},{c + 38} {c},{c + 40} Z" '
            f'fill="FILL" stroke="DARK" stroke-width="5" stroke-linejoin="round"/>' + ribs
            + f'<path d="M{c - 14},{c + 36} L{c},{c + 48} L{c + 14},{c + 36} Z" fill="FILL" stroke="DARK" '
              f'stroke-width="4" stroke-linejoin="round"/>'
            + f'<ellipse cx="{c - 16}" cy="{c - 24}" rx="12" ry="5" fill="#ffffff" opacity="0.7"/>')


PIECES = [gem, blossom, leaf, shell]


def sprites():
    c = SIZE / 2
    for package, (light, mid, dark) in enumerate(PALETTES):
        for piece, draw in enumerate(PIECES):
            yield f"c_{package}_{piece}", frame(light, mid, dark, draw(c), f"p{package}{piece}")
