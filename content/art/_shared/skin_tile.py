"""A small mahjong tile for the logo and the app icon: ivory face, ivory then green body below and to the right."""
import math

from skin_kit import linear, rrect

THICKNESS = 0.127  # of the face width: 0.17 of 1.34 units


IVORY = (("#fffdf4", "#f1e6c8"), ("#efe0b8", "#d8c490"), ("#3fae6a", "#1d7a44"))


def tile_defs(prefix, colours=IVORY):
    """Gradients for the face, the ivory layer and the coloured back, each given as (top, bottom)."""
    face, ivory, back = colours
    return (linear(f"{prefix}face", [(0, face[0]), (1, face[1])])
            + linear(f"{prefix}ivory", [(0, ivory[0]), (1, ivory[1])])
            + linear(f"{prefix}back", [(0, back[0]), (1, back[1])]))


def tile(prefix, x, y, width, height, face, angle=0, edge="#c9b88a"):
    """The tile with its face's top left at (x, y); face is SVG drawn in a box of the face's size at the origin."""
    t = width * THICKNESS
    r = width * 0.14
    cx, cy = x + width / 2, y + height / 2
    return (f'<g transform="rotate({angle:g} {cx:g} {cy:g})">'
            + rrect(x + t * 0.9, y + t * 1.3, width, height, r, 'fill="#2a1405" opacity="0.25"')
            + rrect(x + t, y + t, width, height, r, f'fill="url(#{prefix}back)"')
            + rrect(x + t * 0.5, y + t * 0.5, width, height, r, f'fill="url(#{prefix}ivory)"')
            + rrect(x, y, width, height, r, f'fill="url(#{prefix}face)" stroke="{edge}" stroke-width="{max(1.0, width * 0.015):.2f}"')
            + rrect(x + width * 0.04, y + width * 0.035, width * 0.92, height * 0.1, r * 0.6, 'fill="#ffffff" opacity="0.7"')
            + f'<g transform="translate({x:g} {y:g})">{face}</g></g>')


def circle_face(width, height, rings=("#2e7fd8", "#e8402e", "#2fa34a")):
    """One large ringed circle."""
    cx, cy = width / 2, height / 2
    r = width * 0.36
    petals = "".join(
        f'<circle cx="{cx + r * 0.62 * math.cos(math.radians(a)):.2f}" cy="{cy + r * 0.62 * math.sin(math.radians(a)):.2f}" '
        f'r="{r * 0.13:.2f}" fill="{rings[1]}"/>' for a in range(0, 360, 45))
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{rings[0]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.84}" fill="#fffdf4"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.76}" fill="{rings[2]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62}" fill="#fffdf4"/>' + petals
            + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.34}" fill="{rings[1]}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.14}" fill="#fffdf4"/>')


def bamboo_face(width, height):
    """Two green sticks over one red one."""
    def stick(x, y, h, colour, dark):
        w = width * 0.13
        return (rrect(x - w / 2, y, w, h, w / 2, f'fill="{colour}"')
                + f'<rect x="{x - w / 2 - 1:.1f}" y="{y + h / 2 - 2:.1f}" width="{w + 2:.1f}" height="4" rx="2" fill="{dark}"/>'
                + rrect(x - w * 0.25, y + 3, w * 0.18, h - 6, w * 0.09, 'fill="#ffffff" opacity="0.45"'))
    h = height * 0.34
    return (stick(width * 0.5, height * 0.1, h, "#e8402e", "#a02418")
            + stick(width * 0.3, height * 0.54, h, "#2fa34a", "#1d6e30")
            + stick(width * 0.7, height * 0.54, h, "#2fa34a", "#1d6e30"))


def lotus_face(width, height):
    """A lotus flower, the game's own mark."""
    cx, cy = width / 2, height * 0.6
    size = width * 0.42
    petals = []
    for angle, colour in ((-64, "#f27aa6"), (64, "#f27aa6"), (-34, "#ff92b8"), (34, "#ff92b8"), (0, "#ffb0cb")):
        petals.append(f'<path d="M{cx},{cy} C{cx - size * 0.42:.1f},{cy - size * 0.5:.1f} {cx - size * 0.16:.1f},{cy - size:.1f} {cx},{cy - size * 1.05:.1f} '
                      f'C{cx + size * 0.16:.1f},{cy - size:.1f} {cx + size * 0.42:.1f},{cy - size * 0.5:.1f} {cx},{cy} Z" fill="{colour}" '
                      f'stroke="#d8507e" stroke-width="1.5" transform="rotate({angle} {cx} {cy})"/>')
    leaves = (f'<path d="M{cx - size * 1.05:.1f},{cy - size * 0.05:.1f} Q{cx - size * 0.5:.1f},{cy + size * 0.65:.1f} {cx},{cy + size * 0.5:.1f} '
              f'Q{cx + size * 0.5:.1f},{cy + size * 0.65:.1f} {cx + size * 1.05:.1f},{cy - size * 0.05:.1f} '
              f'Q{cx},{cy + size * 0.2:.1f} {cx - size * 1.05:.1f},{cy - size * 0.05:.1f} Z" fill="#2fa34a" stroke="#1d6e30" stroke-width="1.5"/>')
    return leaves + "".join(petals) + f'<ellipse cx="{cx}" cy="{cy - size * 0.28:.1f}" rx="{size * 0.15:.1f}" ry="{size * 0.09:.1f}" fill="#ffd23a"/>'
