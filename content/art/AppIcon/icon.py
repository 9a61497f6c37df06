"""The window icon: a lotus tile on a jade ground with a soft light behind it."""
from skin_kit import linear, radial, rrect, svg
from skin_tile import lotus_face, tile, tile_defs

S = 256


def icon():
    defs = (tile_defs("t") + linear("ground", [(0, "#5fd38a"), (0.55, "#1f9a5a"), (1, "#136e40")])
            + radial("light", [(0, "#fff8c8", 0.85), (0.5, "#fff8c8", 0.25), (1, "#fff8c8", 0)])
            + linear("gloss", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
            + f'<clipPath id="round">{rrect(6, 4, S - 12, S - 12, 54)}</clipPath>')
    rays = "".join(f'<path d="M128,118 L{128 + 200 * c:.0f},{118 + 200 * s:.0f} L{128 + 200 * c2:.0f},{118 + 200 * s2:.0f} Z"/>'
                   for c, s, c2, s2 in _rays(12))
    tw, th = 118, 164
    body = (rrect(6, 8, S - 12, S - 12, 54, 'fill="#0a3a20" opacity="0.35"')
            + rrect(6, 4, S - 12, S - 12, 54, 'fill="url(#ground)"')
            + f'<g clip-path="url(#round)"><g fill="#ffffff" opacity="0.12">{rays}</g>'
            + '<circle cx="128" cy="118" r="120" fill="url(#light)"/></g>'
            + tile("t", 66, 38, tw, th, lotus_face(tw, th), -6)
            + rrect(14, 10, S - 28, 90, 44, 'fill="url(#gloss)"')
            + '<path d="M206,40 Q206,56 222,56 Q206,56 206,72 Q206,56 190,56 Q206,56 206,40 Z" fill="#ffffff"/>'
            + '<path d="M46,196 Q46,206 56,206 Q46,206 46,216 Q46,206 36,206 Q46,206 46,196 Z" fill="#ffffff" opacity="0.9"/>'
            + rrect(7.5, 5.5, S - 15, S - 15, 52.5, 'fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"'))
    return svg(S, S, body, defs)


def _rays(count):
    import math
    for k in range(count):
        a1, a2 = math.radians(k * 360 / count), math.radians(k * 360 / count + 360 / count / 2)
        yield math.cos(a1), math.sin(a1), math.cos(a2), math.sin(a2)


def sprites():
    yield "icon", icon()
