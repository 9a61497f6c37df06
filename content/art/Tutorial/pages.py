"""The three pages of the how-to-play card, drawn as small scenes of real tiles on the first theme's felt.

  Page1  two matching free tiles lit on a little stack (the card's animated hand taps one of them)
  Page2  which tiles are free: open ones ticked, covered or hemmed-in ones dimmed and locked
  Page3  cleared pairs resting in the tray, and the hint, shuffle and undo buttons below

Tiles and icons are the game's own pictures, embedded whole so that the pages always match the board.
"""
import base64
import pathlib
import runpy

from skin_kit import blur, linear, radial, rrect, svg
import tile_kit

W, H = 680, 520
HERE = pathlib.Path(__file__).resolve().parent
TILE_SCALE = 0.84
TW = tile_kit.SPRITE_W * TILE_SCALE
TH = tile_kit.SPRITE_H * TILE_SCALE
FACE_W = tile_kit.FACE_W * TILE_SCALE
FACE_H = tile_kit.FACE_H * TILE_SCALE
PAD = tile_kit.PAD * TILE_SCALE
DEPTH = tile_kit.DEPTH * TILE_SCALE
LIFT = 12  # a raised tile sits this far up and left of the layer below

_icons = None


def icon_svg(name):
    global _icons
    if _icons is None:
        _icons = dict(runpy.run_path(str(HERE.parent / "Icons" / "icons.py"))["sprites"]())
    return _icons[name]


def embed(text, x, y, w, h, extra=""):
    data = base64.b64encode(text.encode()).decode()
    return (f'<image x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" '
            f'href="data:image/svg+xml;base64,{data}" {extra}/>')


def tile(face, fx, fy):
    """A tile whose face's top left corner is at (fx, fy)."""
    return embed(tile_kit.tile_svg(0, face), fx - PAD, fy - PAD, TW, TH)


def lit(fx, fy):
    """The selection glow around a face."""
    return (rrect(fx - 6, fy - 6, FACE_W + 12, FACE_H + 12, 13,
                  'fill="none" stroke="#fff26a" stroke-width="10" opacity="0.55" filter="url(#glow)"')
            + rrect(fx - 3, fy - 3, FACE_W + 6, FACE_H + 6, 11, 'fill="none" stroke="#ffd21f" stroke-width="5"'))


def dim(fx, fy):
    return rrect(fx, fy, FACE_W + DEPTH, FACE_H + DEPTH, 8, 'fill="#1d2a1a" opacity="0.42"')


def felt():
    """The page's ground: the first theme's green felt in a soft wooden frame."""
    defs = (radial("felt", [(0, "#5fae6a"), (0.7, "#3f8a4e"), (1, "#2d6b3b")], fx=0.45, fy=0.35)
            + linear("frame", [(0, "#d08a4c"), (1, "#7a3d17")])
            + blur("glow", 5) + blur("soft", 6))
    body = (rrect(6, 10, W - 12, H - 14, 34, 'fill="#2a1405" opacity="0.28" filter="url(#soft)"')
            + rrect(4, 4, W - 8, H - 12, 34, 'fill="url(#frame)"')
            + rrect(14, 14, W - 28, H - 32, 26, 'fill="url(#felt)"'))
    # a few quiet leaves in the corners
    for x, y, turn in ((44, 50, -30), (W - 50, 60, 200), (52, H - 60, 40), (W - 44, H - 70, 150)):
        body += (f'<ellipse cx="{x}" cy="{y}" rx="22" ry="9" fill="#8fd08a" opacity="0.35" '
                 f'transform="rotate({turn} {x} {y})"/>')
    return defs, body


def badge(name, cx, cy, size=70):
    return (f'<circle cx="{cx}" cy="{cy + 3}" r="{size * 0.46:.1f}" fill="#2a1405" opacity="0.25" filter="url(#soft)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{size * 0.46:.1f}" fill="#fffaf0" stroke="#a45a26" stroke-width="4"/>'
            + embed(icon_svg(name), cx - size * 0.36, cy - size * 0.36, size * 0.72, size * 0.72))


def page1():
    defs, body = felt()
    step_x, step_y = FACE_W, FACE_H
    left = (W - 4 * step_x - DEPTH) / 2
    top = (H - 2 * step_y - DEPTH) / 2 + 30
    # the lower layer, four across and two down, with two tiles raised on its middle; the threes of circles
    # at the two ends of the top row are free and alike
    lower = [(0, 0, 21), (1, 0, 5), (2, 0, 12), (3, 0, 21), (0, 1, 30), (1, 1, 2), (2, 1, 33), (3, 1, 16)]
    for col, row, face in lower:
        body += tile(face, left + col * step_x, top + row * step_y)
    for col in (0, 3):
        body += lit(left + col * step_x, top)
    for col, face in ((1, 33), (2, 7)):
        body += tile(face, left + col * step_x + 2, top + 0.5 * step_y - LIFT)
    body += (f'<path d="M{left + step_x * 0.5:.1f} {top - 16:.1f} Q{W / 2:.1f} {top - 110:.1f} '
             f'{left + step_x * 3.5:.1f} {top - 16:.1f}" fill="none" stroke="#fffbe6" stroke-width="7" '
             'stroke-dasharray="4 16" stroke-linecap="round" opacity="0.9"/>')
    return svg(W, H, body, defs)


def page2():
    defs, body = felt()
    step_x = FACE_W
    left = (W - 3 * step_x - DEPTH) / 2 + 30
    top = 200
    row = [(0, 21), (1, 12), (2, 8)]
    for col, face in row:
        body += tile(face, left + col * step_x, top)
    on_top = (left + step_x * 1.5 - LIFT, top - FACE_H * 0.5 - LIFT)
    body += dim(left + step_x, top) + dim(left + 2 * step_x, top)
    body += tile(28, *on_top)
    # free: the left end and the tile on top; the two under it are held
    body += badge("Check", left + FACE_W * 0.5, top + FACE_H + 50)
    body += badge("Lock", left + step_x * 1.5, top + FACE_H + 50)
    body += badge("Lock", left + step_x * 2.5, top + FACE_H + 50)
    body += badge("Check", on_top[0] + FACE_W * 0.5, on_top[1] - 46)
    # the open side of the left tile
    ax = left - 20
    body += (f'<path d="M{ax} {top + FACE_H / 2} l-58 0" stroke="#fffbe6" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M{ax - 70} {top + FACE_H / 2} l22 -18 l0 36 z" fill="#fffbe6"/>')
    return svg(W, H, body, defs)


def page3():
    defs, body = felt()
    defs += (linear("tray", [(0, "#b86f34"), (1, "#7a3d17")])
             + linear("shelf", [(0, "#f6d7a0"), (1, "#d9a35c")]))
    # the tray: a wooden shelf holding the pairs already cleared
    tx, ty, tw, th = 60, 56, W - 120, FACE_H * 0.49 + 64
    body += (rrect(tx, ty + 6, tw, th, 26, 'fill="#2a1405" opacity="0.3" filter="url(#soft)"')
             + rrect(tx, ty, tw, th, 26, 'fill="url(#tray)"')
             + rrect(tx + 12, ty + 12, tw - 24, th - 24, 18, 'fill="url(#shelf)"'))
    small = 0.49
    for k in range(8):
        fx = tx + 30 + k * (FACE_W * small + 6) + (k // 2) * 14
        if k >= 6:
            body += rrect(fx, ty + 26, FACE_W * small, FACE_H * small, 8,
                          'fill="#b97a3e" opacity="0.35" stroke="#8a5424" stroke-width="3" stroke-dasharray="8 8"')
            continue
        face = (21, 21, 5, 5, 33, 33)[k]
        body += embed(tile_kit.tile_svg(0, face), fx - PAD * small, ty + 26 - PAD * small, TW * small, TH * small)
    # the three helpers, on round blue buttons with their stock
    defs += linear("btn", [(0, "#7fd8ff"), (1, "#2f98ea")]) + linear("lip", [(0, "#1c66b8"), (1, "#15508f")])
    y = ty + th + 130
    for k, name in enumerate(("Hint", "Shuffle", "Undo")):
        cx = W / 2 + (k - 1) * 190
        body += (f'<circle cx="{cx}" cy="{y + 10}" r="72" fill="#2a1405" opacity="0.3" filter="url(#soft)"/>'
                 f'<circle cx="{cx}" cy="{y + 7}" r="70" fill="url(#lip)"/>'
                 f'<circle cx="{cx}" cy="{y}" r="66" fill="url(#btn)" stroke="#15508f" stroke-width="3"/>'
                 f'<ellipse cx="{cx}" cy="{y - 34}" rx="44" ry="20" fill="#ffffff" opacity="0.35"/>'
                 + embed(icon_svg(name), cx - 50, y - 52, 100, 100))
        if name != "Undo":
            body += (f'<circle cx="{cx + 50}" cy="{y - 50}" r="24" fill="#ee3d2f" stroke="#ffffff" stroke-width="4"/>'
                     f'<text x="{cx + 50}" y="{y - 41}" font-family="Quicksand" font-weight="bold" font-size="26" '
                     f'fill="#ffffff" text-anchor="middle">{3 if name == "Hint" else 2}</text>')
    return svg(W, H, body, defs)


def dot(on):
    """A page dot: cream with a wooden rim, or gold for the page shown."""
    size = 44
    c = size / 2
    fill = linear("d", [(0, "#fff3a0"), (1, "#e08a00")]) if on else linear("d", [(0, "#fffaf0"), (1, "#ead2a4")])
    body = (f'<circle cx="{c}" cy="{c + 1.5}" r="{c - 3}" fill="#2a1405" opacity="0.25"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="url(#d)" stroke="{"#a85f00" if on else "#a45a26"}" '
            'stroke-width="3.5"/>'
            f'<ellipse cx="{c - 4}" cy="{c - 6}" rx="7" ry="4" fill="#ffffff" opacity="0.6"/>')
    return svg(size, size, body, fill)


def sprites():
    tile_kit.check_fonts()
    return [("Page1", page1()), ("Page2", page2()), ("Page3", page3()), ("Dot", dot(False)), ("DotOn", dot(True))]
