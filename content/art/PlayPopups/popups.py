"""The level-end popups: the big stars of a clear and their empty sockets, the rays behind them, and the
countdown ring of the revive offer."""
import math

from skin_kit import blur, linear, radial, star_path, svg

STAR = 230
RAYS = 760
RING = 300
RING_WIDTH = 34


def star_big():
    c = STAR / 2
    defs = (linear("f", [(0, "#fff38a"), (0.45, "#ffd12e"), (1, "#f59a00")])
            + linear("e", [(0, "#ffb300"), (1, "#c96200")])
            + blur("s", 4))
    body = (f'<path d="{star_path(c, c + 8, 104, 50, 14)}" fill="#7a3a00" opacity="0.35" filter="url(#s)"/>'
            f'<path d="{star_path(c, c + 2, 104, 50, 14)}" fill="url(#e)"/>'
            f'<path d="{star_path(c, c - 2, 92, 44, 12)}" fill="url(#f)"/>'
            f'<path d="{star_path(c - 6, c - 14, 46, 22, 8)}" fill="#ffffff" opacity="0.35"/>'
            f'<ellipse cx="{c - 30}" cy="{c - 36}" rx="16" ry="8" fill="#ffffff" opacity="0.85" transform="rotate(-35 {c - 30} {c - 36})"/>')
    return svg(STAR, STAR, body, defs)


def star_socket():
    c = STAR / 2
    defs = linear("d", [(0, "#b78a5c"), (1, "#d8b88e")]) + blur("i", 3)
    body = (f'<path d="{star_path(c, c + 2, 104, 50, 14)}" fill="#f3e2c2"/>'
            f'<path d="{star_path(c, c + 2, 96, 46, 12)}" fill="url(#d)"/>'
            f'<path d="{star_path(c, c + 8, 84, 40, 10)}" fill="#8e6238" opacity="0.35" filter="url(#i)"/>')
    return svg(STAR, STAR, body, defs)


def rays():
    c = RAYS / 2
    count = 16
    wedges = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count * 0.8
        p0 = (c + c * math.cos(a0), c + c * math.sin(a0))
        p1 = (c + c * math.cos(a1), c + c * math.sin(a1))
        wedges.append(f"M{c},{c} L{p0[0]:.1f},{p0[1]:.1f} L{p1[0]:.1f},{p1[1]:.1f} Z")
    defs = (radial("r", [(0, "#ffffff", 0.95), (0.35, "#fff2b8", 0.55), (1, "#fff2b8", 0)])
            + radial("g", [(0, "#ffffff", 0.8), (0.5, "#fff6cc", 0.25), (1, "#fff6cc", 0)]))
    body = (f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>'
            f'<path d="{" ".join(wedges)}" fill="url(#r)"/>')
    return svg(RAYS, RAYS, body, defs, scale=0.5)


def ring(colour_stops, ident):
    c = RING / 2
    r = c - RING_WIDTH / 2 - 4
    defs = linear(ident, colour_stops)
    body = f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="url(#{ident})" stroke-width="{RING_WIDTH}"/>'
    return svg(RING, RING, body, defs)


def ring_back():
    c = RING / 2
    r = c - RING_WIDTH / 2 - 4
    defs = radial("p", [(0, "#fffaf0"), (1, "#f6e6c8")])
    body = (f'<circle cx="{c}" cy="{c}" r="{r + RING_WIDTH / 2 + 2}" fill="#8a5a2b"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - RING_WIDTH / 2 - 2}" fill="url(#p)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="#5b3a1a" stroke-width="{RING_WIDTH - 6}" opacity="0.55"/>')
    return svg(RING, RING, body, defs)


def sprites():
    yield "StarBig", star_big()
    yield "StarSocket", star_socket()
    yield "Rays", rays()
    yield "RingBack", ring_back()
    yield "RingFill", ring([(0, "#8ff06a"), (1, "#2fa83a")], "f")
