"""Particles, the combo dial and the shine streak.

Particles that the game tints (confetti, glow, ring, smoke) are drawn white with only light shading, so that a tint
gives a clean colour. Soft pictures are rasterised at half size (data-scale), since nothing in them is sharp.
"""
import math

from skin_kit import blur, linear, radial, rounded_polygon, star_path, svg

DIAL = 240
RING_OUTER, RING_INNER = 112, 84


def sparkle():
    s = 96
    c = s / 2
    arms = rounded_polygon([(c, 2), (c + 7, c - 7), (s - 2, c), (c + 7, c + 7), (c, s - 2), (c - 7, c + 7), (2, c), (c - 7, c - 7)], 3)
    defs = radial("g", [(0, "#ffffff", 0.9), (0.4, "#ffffff", 0.3), (1, "#ffffff", 0)]) + blur("b", 1.2)
    body = (f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>'
            f'<path d="{arms}" fill="#ffffff" filter="url(#b)"/>'
            f'<path d="{arms}" fill="#ffffff" transform="rotate(45 {c} {c}) scale(0.55) translate({c * 0.818:.2f} {c * 0.818:.2f})" opacity="0.8"/>')
    return svg(s, s, body, defs)


def glow():
    s = 128
    defs = radial("g", [(0, "#ffffff", 1), (0.25, "#ffffff", 0.7), (0.6, "#ffffff", 0.22), (1, "#ffffff", 0)])
    return svg(s, s, f'<circle cx="64" cy="64" r="64" fill="url(#g)"/>', defs, scale=0.5)


def star_particle():
    s = 72
    c = s / 2
    defs = (radial("g", [(0, "#fff6b0", 0.8), (1, "#ffd23a", 0)]) + linear("f", [(0, "#fff7a0"), (1, "#ffb400")]))
    body = (f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>'
            f'<path d="{star_path(c, c + 1, 24, 11, 3)}" fill="url(#f)" stroke="#f08c00" stroke-width="2" stroke-linejoin="round"/>'
            f'<ellipse cx="{c - 5}" cy="{c - 7}" rx="6" ry="3.5" fill="#ffffff" opacity="0.8" transform="rotate(-30 {c - 5} {c - 7})"/>')
    return svg(s, s, body, defs)


def confetti():
    shade = linear("f", [(0, "#ffffff"), (1, "#dcdcdc")])
    yield "ConfettiRect", svg(36, 24, '<rect x="3" y="3" width="30" height="18" rx="3" fill="url(#f)"/>'
                                      '<rect x="5" y="5" width="26" height="4" rx="2" fill="#ffffff"/>', shade)
    yield "ConfettiStrip", svg(56, 24, '<path d="M7,16 C14,3 21,3 28,12 C35,21 42,21 49,8" fill="none" stroke="url(#f)" '
                                       'stroke-width="7" stroke-linecap="round"/>', shade)
    yield "ConfettiDot", svg(28, 28, '<circle cx="14" cy="14" r="11" fill="url(#f)"/>'
                                     '<circle cx="11" cy="10" r="4" fill="#ffffff"/>', shade)


def petal():
    defs = linear("f", [(0, "#ffe4ee"), (0.6, "#ffb3cb"), (1, "#f58aae")], x2=1, y2=1)
    body = ('<path d="M6,26 C10,6 34,0 50,10 C46,14 46,18 50,22 C36,38 12,40 6,26 Z" fill="url(#f)" stroke="#e8779e" stroke-width="1.2"/>'
            '<path d="M10,26 C20,20 32,16 44,16" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.5" stroke-linecap="round"/>')
    return svg(56, 40, body, defs)


def burst_ring():
    s = 256
    c = s / 2
    defs = radial("g", [(0, "#ffffff", 0), (0.72, "#ffffff", 0), (0.86, "#ffffff", 1), (0.93, "#ffffff", 0.5), (1, "#ffffff", 0)])
    return svg(s, s, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>', defs)


def smoke():
    s = 160
    defs = radial("g", [(0, "#ffffff"), (1, "#e4e6ea")], cx=0.4, cy=0.35) + blur("b", 7)
    puffs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#g)"/>'
                    for x, y, r in ((60, 90, 36), (96, 86, 38), (80, 62, 34), (52, 66, 24), (110, 64, 22)))
    return svg(s, s, f'<g filter="url(#b)" opacity="0.9">{puffs}</g>', defs, scale=0.5)


def ring_path(outer, inner, c=DIAL / 2):
    return (f"M{c - outer},{c} a{outer},{outer} 0 1 0 {2 * outer},0 a{outer},{outer} 0 1 0 {-2 * outer},0 Z "
            f"M{c - inner},{c} a{inner},{inner} 0 1 1 {2 * inner},0 a{inner},{inner} 0 1 1 {-2 * inner},0 Z")


def combo_back():
    c = DIAL / 2
    defs = radial("g", [(0, "#1e0e04", 0), (0.74, "#1e0e04", 0.75), (0.88, "#3a1a08", 0.7), (1, "#2a1205", 0.8)], units="userSpaceOnUse",
                  cx=c, cy=c, r=RING_OUTER)
    body = (f'<path d="{ring_path(RING_OUTER, RING_INNER)}" fill="url(#g)" fill-rule="evenodd"/>'
            f'<circle cx="{c}" cy="{c}" r="{RING_OUTER + 1}" fill="none" stroke="#ffffff" stroke-opacity="0.75" stroke-width="3"/>'
            f'<circle cx="{c}" cy="{c}" r="{RING_INNER - 1}" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="2"/>')
    return svg(DIAL, DIAL, body, defs)


def combo_fill():
    """The whole ring lit; the game shows the share of it that the gauge holds, sweeping clockwise from the top."""
    c = DIAL / 2
    defs = (radial("g", [(0, "#fff2a0"), (0.8, "#ffd23a"), (0.9, "#ffa51a"), (1, "#f07a00")], units="userSpaceOnUse", cx=c, cy=c, r=RING_OUTER)
            + linear("h", [(0, "#ffffff", 0.8), (0.5, "#ffffff", 0)]))
    mid = (RING_OUTER + RING_INNER) / 2
    body = (f'<path d="{ring_path(RING_OUTER - 3, RING_INNER + 3)}" fill="url(#g)" fill-rule="evenodd" stroke="#d86a00" stroke-width="2"/>'
            f'<circle cx="{c}" cy="{c}" r="{mid + 4}" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4"/>')
    return svg(DIAL, DIAL, body, defs)


def combo_marker():
    s = 64
    defs = radial("g", [(0, "#ffffff"), (0.35, "#fff6b0", 0.9), (1, "#ffb400", 0)])
    return svg(s, s, '<circle cx="32" cy="32" r="32" fill="url(#g)"/><circle cx="32" cy="32" r="8" fill="#ffffff"/>', defs)


def combo_glow():
    s = 320
    defs = radial("g", [(0, "#ffe680", 0), (0.55, "#ffd040", 0.0), (0.7, "#ffb020", 0.6), (0.82, "#ff9000", 0.25), (1, "#ff7000", 0)])
    return svg(s, s, f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2}" fill="url(#g)"/>', defs, scale=0.5)


# The counter's disc by multiplier: it warms from a calm blue at x1 to red, and x10 is magenta in gold.
COMBO_COLOURS = ["#3d8bff", "#1fb4e6", "#1ec4a0", "#3cc43c", "#8cc81e", "#ffbc12", "#ff961a", "#ff6a2a", "#ee3838", "#d0288a"]


def mix(colour, other, amount):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def combo_centre(multiplier):
    s = 172
    c = s / 2
    base = COMBO_COLOURS[multiplier - 1]
    defs = (linear("f", [(0, mix(base, "#ffffff", 0.35)), (1, mix(base, "#000000", 0.12))])
            + linear("gl", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)]) + blur("s", 3))
    rim = "url(#gold)" if multiplier == 10 else "#ffffff"
    if multiplier == 10:
        defs += linear("gold", [(0, "#fff3a0"), (1, "#e09a10")])
    edge = mix(base, "#000000", 0.45)
    body = (f'<circle cx="{c}" cy="{c + 3}" r="{c - 9}" fill="#1a0a02" opacity="0.35" filter="url(#s)"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="{rim}" stroke="{edge}" stroke-width="3"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 17}" fill="url(#f)" stroke="{edge}" stroke-width="2.5"/>'
            f'<ellipse cx="{c}" cy="{c - 32}" rx="{c - 40}" ry="26" fill="url(#gl)"/>')
    return svg(s, s, body, defs)


def shine():
    w, h = 140, 320
    defs = (linear("g", [(0, "#ffffff", 0), (0.35, "#ffffff", 0.55), (0.5, "#ffffff", 0.95), (0.65, "#ffffff", 0.55), (1, "#ffffff", 0)], x2=1, y2=0)
            + linear("v", [(0, "#ffffff", 0), (0.2, "#ffffff", 1), (0.8, "#ffffff", 1), (1, "#ffffff", 0)])
            + f'<mask id="m"><rect width="{w}" height="{h}" fill="url(#v)"/></mask>')
    band = f'<polygon points="50,0 110,0 90,{h} 30,{h}" fill="url(#g)"/>'
    thin = f'<polygon points="118,0 132,0 112,{h} 98,{h}" fill="url(#g)" opacity="0.7"/>'
    return svg(w, h, f'<g mask="url(#m)">{band}{thin}</g>', defs)


def sprites():
    yield "Sparkle", sparkle()
    yield "Glow", glow()
    yield "Star", star_particle()
    yield from confetti()
    yield "Petal", petal()
    yield "BurstRing", burst_ring()
    yield "Smoke", smoke()
    yield "ComboBack", combo_back()
    yield "ComboFill", combo_fill()
    yield "ComboMarker", combo_marker()
    yield "ComboGlow", combo_glow()
    for multiplier in range(1, 11):
        # The counter's background goes by the name the combo gauge asks for, with the multiplier after it.
        yield f"combo_circle_{multiplier}", combo_centre(multiplier)
    yield "Shine", shine()
