"""The play HUD's own pictures: the clock of the time goal, the goal icons and the plate the HUD sits on.

The clock is drawn bright and round, a gold case with two bells, so that it reads at a glance beside the
time; the goal icons are small tiles of the first theme, tilted as the goal widget shows them.
"""
import math

from skin_kit import blur, linear, radial, rrect, svg
import tile_kit

CLOCK = 128


def clock():
    c = CLOCK / 2
    cy = c + 6
    defs = (linear("case", [(0, "#fff08a"), (0.45, "#ffc629"), (1, "#d98a00")])
            + radial("face", [(0, "#ffffff"), (0.75, "#fff8e6"), (1, "#f3dfb4")], fx=0.4, fy=0.35)
            + linear("bell", [(0, "#ff9a7a"), (1, "#d9412c")])
            + linear("gl", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
            + blur("sh", 2.5))
    ticks = []
    for k in range(12):
        a = math.radians(k * 30)
        inner, outer = (30, 38) if k % 3 == 0 else (33, 38)
        width = 5 if k % 3 == 0 else 3
        ticks.append(f'<line x1="{c + math.sin(a) * inner:.2f}" y1="{cy - math.cos(a) * inner:.2f}" '
                     f'x2="{c + math.sin(a) * outer:.2f}" y2="{cy - math.cos(a) * outer:.2f}" '
                     f'stroke="#8a4a12" stroke-width="{width}" stroke-linecap="round"/>')
    body = (f'<ellipse cx="{c}" cy="{CLOCK - 8}" rx="40" ry="6" fill="#2a1405" opacity="0.28" filter="url(#sh)"/>'
            # feet and bells behind the case
            + f'<path d="M{c - 34} {cy + 40} L{c - 42} {cy + 52}" stroke="#a35a00" stroke-width="8" stroke-linecap="round"/>'
            + f'<path d="M{c + 34} {cy + 40} L{c + 42} {cy + 52}" stroke="#a35a00" stroke-width="8" stroke-linecap="round"/>'
            + f'<path d="M{c - 50} {cy - 36} A24 24 0 0 1 {c - 16} {cy - 58} Z" fill="url(#bell)" stroke="#9c2a1a" stroke-width="3.5" stroke-linejoin="round"/>'
            + f'<path d="M{c + 50} {cy - 36} A24 24 0 0 0 {c + 16} {cy - 58} Z" fill="url(#bell)" stroke="#9c2a1a" stroke-width="3.5" stroke-linejoin="round"/>'
            + f'<rect x="{c - 5}" y="{cy - 62}" width="10" height="12" rx="3" fill="#c47c00"/>'
            # the case and its face
            + f'<circle cx="{c}" cy="{cy + 2}" r="50" fill="#b86e00"/>'
            + f'<circle cx="{c}" cy="{cy}" r="50" fill="url(#case)" stroke="#a35a00" stroke-width="4"/>'
            + f'<circle cx="{c}" cy="{cy}" r="41" fill="url(#face)" stroke="#c47c00" stroke-width="3"/>'
            + "".join(ticks)
            # hands at ten to two, the minute hand long
            + f'<path d="M{c} {cy} L{c - 17} {cy - 12}" stroke="#5a2a08" stroke-width="7" stroke-linecap="round"/>'
            + f'<path d="M{c} {cy} L{c + 16} {cy - 27}" stroke="#5a2a08" stroke-width="5" stroke-linecap="round"/>'
            + f'<circle cx="{c}" cy="{cy}" r="6" fill="#e8402e" stroke="#8a1e12" stroke-width="2.5"/>'
            + f'<ellipse cx="{c - 14}" cy="{cy - 28}" rx="22" ry="10" fill="url(#gl)" opacity="0.7" transform="rotate(-30 {c - 14} {cy - 28})"/>')
    return svg(CLOCK, CLOCK, body, defs)


def goal_tile(face, name):
    """A tile of the first theme shrunk into a 128 x 128 icon."""
    defs, marks = tile_kit.tile_group(0, face, prefix=f"g{name}")
    scale = 120 / tile_kit.SPRITE_H
    dx = (CLOCK - tile_kit.SPRITE_W * scale) / 2
    body = (f'<g transform="translate({dx:.2f} 4) scale({scale:.4f})">'
            f'<g transform="translate({tile_kit.PAD} {tile_kit.PAD})">{marks}</g></g>')
    return svg(CLOCK, CLOCK, body, defs)


def plate():
    """The soft cream plate under the HUD's row: sliced, its ends keep their round."""
    w, h = 400, 200
    defs = (linear("pl", [(0, "#fffaf0", 0.96), (1, "#fbe3b0", 0.96)])
            + linear("rim", [(0, "#d08a4c"), (1, "#7a3d17")]) + blur("sh", 5))
    body = (rrect(10, 16, w - 20, h - 24, 70, 'fill="#2a1405" opacity="0.3" filter="url(#sh)"')
            + rrect(8, 8, w - 16, h - 22, 70, 'fill="url(#rim)"')
            + rrect(16, 15, w - 32, h - 36, 62, 'fill="url(#pl)"')
            + rrect(26, 22, w - 52, 30, 15, 'fill="#ffffff" opacity="0.45"'))
    return svg(w, h, body, defs, border=(90, 90, 90, 90))


def sprites():
    tile_kit.check_fonts()
    return [("Clock", clock()),
            ("GoalTile", goal_tile(1, "tile")),
            ("GoalGold", goal_tile(tile_kit.GOLD, "gold")),
            ("peguin", goal_tile(tile_kit.PENGUIN, "penguin")),
            ("Plate", plate())]
