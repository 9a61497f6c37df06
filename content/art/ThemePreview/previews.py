"""The shop's theme cards: a few tiles of each set, stacked on a window of the theme's background."""
import re

import scenery_kit
import tile_kit as kit

WIDTH, HEIGHT = 300, 420
CORNER = 26
# The part of the background that the card shows, in background pixels.
WINDOW = (200, 150, 1220, 1708)
# (centre x, centre y, scale, turn, face), in drawing order: two tiles behind, a fan of three in front.
FAN = [(112, 150, 0.52, -9, 33), (190, 146, 0.52, 8, 28),
       (78, 262, 0.6, -14, 1), (222, 262, 0.6, 14, 19), (150, 248, 0.64, 0, 32)]


def nested_background(theme):
    svg = scenery_kit.background(theme)
    x, y, w, h = WINDOW
    opening = re.match(r"<svg[^>]*>", svg).group(0)
    return svg.replace(opening, f'<svg x="0" y="0" width="{WIDTH}" height="{HEIGHT}" viewBox="{x} {y} {w} {h}" '
                                f'preserveAspectRatio="xMidYMid slice">', 1)


def preview(theme):
    defs, tiles = [], []
    for k, (x, y, scale, turn, face) in enumerate(FAN):
        group_defs, marks = kit.tile_group(theme, face, prefix=f"p{theme}t{k}")
        defs.append(group_defs)
        tiles.append(f'<g transform="translate({x} {y}) rotate({turn}) scale({scale}) '
                     f'translate({-kit.FACE_W / 2:.2f} {-kit.FACE_H / 2:.2f})">{marks}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">'
            f'<defs>{"".join(defs)}<clipPath id="p{theme}card"><rect width="{WIDTH}" height="{HEIGHT}" '
            f'rx="{CORNER}"/></clipPath>'
            f'<radialGradient id="p{theme}light" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff" '
            'stop-opacity="0.35"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<g clip-path="url(#p{theme}card)">{nested_background(theme)}'
            f'<ellipse cx="{WIDTH / 2}" cy="{HEIGHT / 2 + 10}" rx="170" ry="170" fill="url(#p{theme}light)"/>'
            f'{"".join(tiles)}</g>'
            f'<rect x="3" y="3" width="{WIDTH - 6}" height="{HEIGHT - 6}" rx="{CORNER - 3}" fill="none" '
            'stroke="#ffffff" stroke-width="6" opacity="0.9"/></svg>')


def sprites():
    return [(f"preview_{theme}", preview(theme)) for theme in range(len(kit.MATERIALS))]
