"""The skin every screen is made of: panels, ribbon, buttons, switch, bars, tabs, cells and small backgrounds.

Sliced pictures keep their corners (data-border) and stretch their middles, so each is drawn with a middle that
reads the same at any length: plain gradients and lines that run along the stretch.
"""
import math

from skin_tile import tile, tile_defs
from skin_kit import (BLUE, CREAM, GOLD, GREEN, GREY, ORANGE, RED, WOOD, blur, glossy_button, linear, outlined_stroke,
                      radial, rrect, star_path, svg)

BUTTON_W, BUTTON_H = 360, 140
BUTTON_BORDER = (60, 66, 60, 62)


def panel():
    w = h = 400
    m, rim, r = 12, 28, 60
    ow, oh = w - 2 * m, h - 2 * m - 10
    defs = (linear("wood", [(0, WOOD[0]), (0.5, WOOD[1]), (1, WOOD[2])])
            + linear("cream", [(0, CREAM[0]), (1, CREAM[1])])
            + blur("shadow", 6) + blur("soft", 3)
            + radial("brass", [(0, "#fff1a8"), (0.6, "#e0b040"), (1, "#a8741a")], fx=0.35, fy=0.3)
            + f'<clipPath id="inside">{rrect(m + rim, m + rim, ow - 2 * rim, oh - 2 * rim, r - rim + 6)}</clipPath>')
    grain = "".join(
        rrect(m + i, m + i, ow - 2 * i, oh - 2 * i, r - i,
              f'fill="none" stroke="{"#6e3512" if i % 2 else "#f0b070"}" stroke-opacity="{0.16 + 0.05 * (i % 3):g}" stroke-width="1.6"')
        for i in (5, 9, 13, 17, 21))
    body = (rrect(m, m + 8, ow, oh, r, 'fill="#3a1a05" opacity="0.35" filter="url(#shadow)"')
            + rrect(m, m, ow, oh, r, 'fill="url(#wood)"')
            + grain
            + rrect(m + 1.5, m + 1.5, ow - 3, oh - 3, r - 1.5, 'fill="none" stroke="#fbd29a" stroke-opacity="0.7" stroke-width="3"')
            + rrect(m, m, ow, oh, r, 'fill="none" stroke="#5c2a0c" stroke-width="2.5"')
            + rrect(m + rim - 3, m + rim - 3, ow - 2 * rim + 6, oh - 2 * rim + 6, r - rim + 9, 'fill="#6b3210" opacity="0.55"')
            + rrect(m + rim, m + rim, ow - 2 * rim, oh - 2 * rim, r - rim + 6, 'fill="url(#cream)"')
            + f'<g clip-path="url(#inside)">'
            + rrect(m + rim - 4, m + rim - 6, ow - 2 * rim + 8, oh - 2 * rim + 6, r - rim + 8,
                    'fill="none" stroke="#a0642c" stroke-opacity="0.45" stroke-width="8" filter="url(#soft)"')
            + '</g>'
            + studs(m, ow, oh))
    border = m + rim + 40
    return svg(w, h, body, defs, border=(border, border, border, border + 10))


def studs(m, ow, oh):
    """Brass nails in the wood at the four corners."""
    out = []
    for x in (m + 28, m + ow - 28):
        for y in (m + 28, m + oh - 28):
            out.append(f'<circle cx="{x}" cy="{y + 1.5}" r="6.5" fill="#3e1a06" opacity="0.5"/>'
                       f'<circle cx="{x}" cy="{y}" r="6" fill="url(#brass)" stroke="#7a4a0a" stroke-width="1.2"/>'
                       f'<circle cx="{x - 1.8}" cy="{y - 2}" r="2" fill="#fffbe0" opacity="0.9"/>')
    return "".join(out)


def inset():
    """A sunken plate inside a panel that groups rows or a picture."""
    w = h = 200
    r = 30
    defs = linear("f", [(0, "#f3dcae"), (1, "#f7e7c4")]) + blur("soft", 2.5) + f'<clipPath id="c">{rrect(4, 4, w - 8, h - 8, r)}</clipPath>'
    body = (rrect(4, 6, w - 8, h - 8, r, 'fill="#ffffff" opacity="0.8"')
            + rrect(4, 4, w - 8, h - 8, r, 'fill="url(#f)"')
            + '<g clip-path="url(#c)">'
            + rrect(0, 1, w, h, r + 4, 'fill="none" stroke="#b07a3e" stroke-opacity="0.5" stroke-width="8" filter="url(#soft)"')
            + '</g>'
            + rrect(4, 4, w - 8, h - 8, r, 'fill="none" stroke="#d8b27a" stroke-width="2"'))
    return svg(w, h, body, defs, border=(44, 44, 44, 44))


def ribbon():
    w, h = 680, 170
    band_top, band_bottom = 22, 112
    tail_top, tail_bottom = 58, 150
    defs = (linear("band", [(0, "#ff7c5c"), (0.55, "#e8402e"), (1, "#c22c20")])
            + linear("tail", [(0, "#d33a2a"), (1, "#9c2118")])
            + blur("shadow", 4))

    def tail(flip):
        def X(x):
            return w - x if flip else x
        pts = [(X(8), tail_top), (X(128), tail_top), (X(128), tail_bottom), (X(8), tail_bottom), (X(44), (tail_top + tail_bottom) / 2)]
        fold = [(X(78), band_bottom - 2), (X(128), band_bottom - 2), (X(128), tail_bottom)]
        points = " ".join(f"{x:g},{y:g}" for x, y in pts)
        fold_points = " ".join(f"{x:g},{y:g}" for x, y in fold)
        return (f'<polygon points="{points}" fill="url(#tail)" stroke="#7e160f" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<polyline points="{X(20):g},{tail_top + 9} {X(120):g},{tail_top + 9}" stroke="#ffb59c" stroke-opacity="0.55" stroke-width="3" fill="none"/>'
                f'<polygon points="{fold_points}" fill="#6e120b"/>')

    band = (f'<rect x="78" y="{band_top}" width="{w - 156}" height="{band_bottom - band_top}" rx="10" fill="url(#band)" '
            f'stroke="#8e1d14" stroke-width="3"/>'
            f'<rect x="86" y="{band_top + 6}" width="{w - 172}" height="5" rx="2.5" fill="#ffffff" opacity="0.45"/>'
            f'<rect x="86" y="{band_bottom - 14}" width="{w - 172}" height="3" rx="1.5" fill="#7e160f" opacity="0.35"/>'
            f'<line x1="90" y1="{band_top + 18}" x2="{w - 90}" y2="{band_top + 18}" stroke="#ffd2c0" stroke-opacity="0.6" stroke-width="2"/>'
            f'<line x1="90" y1="{band_bottom - 22}" x2="{w - 90}" y2="{band_bottom - 22}" stroke="#ffd2c0" stroke-opacity="0.45" stroke-width="2"/>')
    shadow = f'<rect x="80" y="{band_top + 10}" width="{w - 160}" height="{band_bottom - band_top}" rx="10" fill="#3a0a05" opacity="0.3" filter="url(#shadow)"/>'
    body = tail(False) + tail(True) + shadow + band
    return svg(w, h, body, defs, border=(150, 0, 150, 0))


def button(name, colours, pressed=False):
    defs, body = glossy_button(BUTTON_W, BUTTON_H, colours, pressed=pressed)
    return name, svg(BUTTON_W, BUTTON_H, body, defs, border=BUTTON_BORDER)


def close_button():
    s = 128
    c, r = s / 2, 52
    top, bottom, lip, outline = RED
    defs = (linear("face", [(0, top), (1, bottom)]) + linear("gloss", [(0, "#ffffff", 0.8), (1, "#ffffff", 0.05)])
            + blur("shadow", 3))
    cross = f"M{c - 17},{c - 21} L{c + 17},{c + 13} M{c + 17},{c - 21} L{c - 17},{c + 13}"
    body = (f'<circle cx="{c}" cy="{c + 6}" r="{r}" fill="#3a1a05" opacity="0.3" filter="url(#shadow)"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="{lip}" stroke="{outline}" stroke-width="2.5"/>'
            f'<circle cx="{c}" cy="{c - 5}" r="{r - 4}" fill="url(#face)"/>'
            f'<ellipse cx="{c}" cy="{c - 27}" rx="{r - 18}" ry="19" fill="url(#gloss)"/>'
            f'<circle cx="{c}" cy="{c - 5}" r="{r - 6}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>'
            + outlined_stroke(cross, 13, "#ffffff", "#9c1d14", edge=7))
    return svg(s, s, body, defs)


def switch_pieces():
    """Back (tinted grey or green at run time, so drawn near white), front (covers the back while off) and handle."""
    w, h = 216, 124
    r = 52
    back_defs = linear("b", [(0, "#cfcfcf"), (0.35, "#f4f4f4"), (1, "#ffffff")]) + blur("soft", 3)
    back = (rrect(8, 10, w - 16, h - 16, r, 'fill="#ffffff" opacity="0.7"')
            + rrect(8, 8, w - 16, h - 18, r, 'fill="url(#b)"')
            + rrect(8, 8, w - 16, h - 18, r, 'fill="none" stroke="#9a9a9a" stroke-width="2"')
            + f'<clipPath id="c">{rrect(8, 8, w - 16, h - 18, r)}</clipPath>'
            + '<g clip-path="url(#c)">'
            + rrect(4, 5, w - 8, h - 8, r + 4, 'fill="none" stroke="#7a7a7a" stroke-opacity="0.5" stroke-width="7" filter="url(#soft)"')
            + '</g>')
    front_defs = linear("f", [(0, "#f1f3f5"), (1, "#ffffff")])
    front = rrect(12, 12, w - 24, h - 26, r - 4, 'fill="url(#f)"')
    hw, hs = 126, 120
    handle_defs = linear("h", [(0, "#ffffff"), (1, "#e3e6ea")]) + blur("s", 3)
    handle = (rrect(10, 14, hw - 20, hs - 22, (hs - 22) / 2, 'fill="#202830" opacity="0.35" filter="url(#s)"')
              + rrect(10, 8, hw - 20, hs - 22, (hs - 22) / 2, 'fill="url(#h)" stroke="#b9bec6" stroke-width="2"')
              + rrect(24, 14, hw - 48, 22, 11, 'fill="#ffffff" opacity="0.9"'))
    return [("SwitchBack", svg(w, h, back, back_defs, border=(64, 0, 64, 0))),
            ("SwitchFront", svg(w, h, front, front_defs, border=(64, 0, 64, 0))),
            ("SwitchHandle", svg(hw, hs, handle, handle_defs, border=(60, 0, 60, 0)))]


def progress_pieces():
    w, h = 560, 64
    r = (h - 12) / 2
    back_defs = linear("b", [(0, "#3e1804", 0.9), (1, "#6e3512", 0.85)]) + blur("soft", 2.5)
    back = (rrect(6, 8, w - 12, h - 12, r, 'fill="#ffffff" opacity="0.55"')
            + rrect(6, 6, w - 12, h - 12, r, 'fill="url(#b)"')
            + f'<clipPath id="c">{rrect(6, 6, w - 12, h - 12, r)}</clipPath>'
            + '<g clip-path="url(#c)">'
            + rrect(2, 4, w - 4, h - 6, r + 4, 'fill="none" stroke="#2a1002" stroke-opacity="0.55" stroke-width="6" filter="url(#soft)"')
            + '</g>')
    pieces = [("ProgressBack", svg(w, h, back, back_defs, border=(34, 0, 34, 0)))]
    fw, fh = w - 20, h - 20
    fr = fh / 2
    for name, (top, bottom, lip, outline) in (("ProgressFill", GREEN), ("ProgressFillGold", GOLD)):
        defs = linear("f", [(0, top), (0.55, bottom), (1, lip)]) + linear("g", [(0, "#ffffff", 0.85), (1, "#ffffff", 0.1)])
        body = (rrect(2, 2, fw - 4, fh - 4, fr - 2, f'fill="url(#f)" stroke="{outline}" stroke-width="2"')
                + rrect(12, 6, fw - 24, fh * 0.32, fh * 0.16, 'fill="url(#g)"'))
        pieces.append((name, svg(fw, fh, body, defs, border=(fr + 2, 0, fr + 2, 0))))
    return pieces


def tab(on):
    w, h = 280, 130
    r = 34
    path = f"M6,{h} L6,{r + 6} Q6,6 {r + 6},6 L{w - r - 6},6 Q{w - 6},6 {w - 6},{r + 6} L{w - 6},{h} Z"
    if on:
        defs = linear("f", [(0, CREAM[0]), (1, CREAM[1])])
        body = (f'<path d="{path}" fill="url(#f)" stroke="#8a4a1e" stroke-width="4"/>'
                f'<path d="M14,{r + 10} Q14,14 {r + 10},14 L{w - r - 10},14 Q{w - 14},14 {w - 14},{r + 10}" fill="none" '
                f'stroke="#ffffff" stroke-opacity="0.9" stroke-width="4" stroke-linecap="round"/>')
    else:
        defs = linear("f", [(0, "#d9a66c"), (1, "#b97a3e")])
        body = (f'<path d="{path}" fill="url(#f)" stroke="#7a3d17" stroke-width="4"/>'
                f'<path d="M14,{r + 10} Q14,14 {r + 10},14 L{w - r - 10},14 Q{w - 14},14 {w - 14},{r + 10}" fill="none" '
                f'stroke="#f3cf9c" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>'
                f'<rect x="6" y="{h - 14}" width="{w - 12}" height="14" fill="#6b3210" opacity="0.25"/>')
    return svg(w, h, body, defs, border=(50, 50, 50, 30))


def dim():
    return svg(16, 16, '<rect width="16" height="16" fill="#ffffff"/>')


def toast():
    w, h = 640, 132
    r = (h - 20) / 2
    defs = linear("f", [(0, "#5a2f14", 0.92), (1, "#3b1c08", 0.92)]) + blur("s", 4)
    body = (rrect(10, 14, w - 20, h - 22, r, 'fill="#1a0a02" opacity="0.3" filter="url(#s)"')
            + rrect(10, 8, w - 20, h - 20, r, 'fill="url(#f)" stroke="#f6d9a8" stroke-opacity="0.8" stroke-width="3"')
            + rrect(24, 14, w - 48, 20, 10, 'fill="#ffffff" opacity="0.1"'))
    return svg(w, h, body, defs, border=(70, 0, 70, 0))


def spinner():
    s = 128
    c = s / 2
    dots = []
    for i in range(10):
        angle = math.radians(-90 + i * 36)
        size = 6 + i * 0.75
        opacity = 0.2 + 0.8 * i / 9
        x, y = c + 42 * math.cos(angle), c + 42 * math.sin(angle)
        dots.append(f'<circle cx="{x:.2f}" cy="{y + 2:.2f}" r="{size:.2f}" fill="#3a1a05" opacity="{opacity * 0.25:.2f}"/>'
                    f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{size:.2f}" fill="#ffffff" opacity="{opacity:.2f}"/>')
    return svg(s, s, "".join(dots))


def cell(highlight):
    w, h = 880, 156
    r = 30
    if highlight:
        face = linear("f", [(0, "#fff7c8"), (1, "#ffe27a")])
        edge, lip = "#e0a020", "#d18b10"
    else:
        face = linear("f", [(0, "#fffdf6"), (1, "#fbefd3")])
        edge, lip = "#dcbc8a", "#d2ab72"
    defs = face + blur("s", 3)
    body = (rrect(6, 10, w - 12, h - 14, r, 'fill="#6b3a10" opacity="0.22" filter="url(#s)"')
            + rrect(6, 6, w - 12, h - 14, r, f'fill="{lip}"')
            + rrect(6, 6, w - 12, h - 20, r, f'fill="url(#f)" stroke="{edge}" stroke-width="2.5"')
            + rrect(16, 12, w - 32, 10, 5, 'fill="#ffffff" opacity="0.75"'))
    return svg(w, h, body, defs, border=(44, 40, 44, 48))


def star_slot():
    s = 150
    c = s / 2
    path = star_path(c, c + 3, 64, 31, corner=9)
    defs = linear("f", [(0, "#6b3210", 0.55), (1, "#8a4a1e", 0.35)]) + blur("soft", 2.5) + f'<clipPath id="c"><path d="{path}"/></clipPath>'
    body = (f'<path d="{star_path(c, c + 6, 64, 31, corner=9)}" fill="#ffffff" opacity="0.7"/>'
            f'<path d="{path}" fill="url(#f)"/>'
            f'<g clip-path="url(#c)"><path d="{star_path(c, c + 8, 66, 33, corner=9)}" fill="none" stroke="#2a1002" '
            f'stroke-opacity="0.5" stroke-width="9" filter="url(#soft)"/></g>')
    return svg(s, s, body, defs)


def day_cell(kind):
    s = 128
    r = 26
    if kind == "Today":
        top, bottom, lip, outline = GREEN
    elif kind == "Locked":
        top, bottom, lip, outline = "#eee6d8", "#d9ccb6", "#bca98a", "#a89270"
    else:
        top, bottom, lip, outline = "#fffdf4", "#fbeccb", "#d8b27a", "#c0935a"
    defs = linear("f", [(0, top), (1, bottom)]) + blur("s", 2.5)
    body = (rrect(6, 10, s - 12, s - 14, r, 'fill="#6b3a10" opacity="0.25" filter="url(#s)"')
            + rrect(6, 6, s - 12, s - 14, r, f'fill="{lip}"')
            + rrect(6, 6, s - 12, s - 22, r, f'fill="url(#f)" stroke="{outline}" stroke-width="2"')
            + rrect(16, 12, s - 32, 16, 8, 'fill="#ffffff" opacity="0.6"'))
    return svg(s, s, body, defs)


def badge(colours):
    """A small count or plus badge for a corner of a button; wider counts stretch its middle."""
    w, h = 72, 72
    top, bottom, lip, outline = colours
    r = 28
    defs = linear("f", [(0, top), (1, bottom)]) + linear("g", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]) + blur("s", 2)
    body = (rrect(8, 11, w - 16, h - 16, r, 'fill="#2a1405" opacity="0.3" filter="url(#s)"')
            + rrect(8, 8, w - 16, h - 16, r, 'fill="#ffffff"')
            + rrect(12, 12, w - 24, h - 24, r - 4, f'fill="url(#f)" stroke="{outline}" stroke-width="2"')
            + rrect(18, 15, w - 36, 16, 8, 'fill="url(#g)"'))
    return svg(w, h, body, defs, border=(34, 0, 34, 0))


def counter():
    """The pill that holds a count in the top bar: an icon overlaps its left end, a plus button its right."""
    w, h = 280, 88
    r = (h - 16) / 2
    defs = linear("f", [(0, "#4a2408", 0.78), (1, "#2e1404", 0.78)]) + blur("s", 2)
    body = (rrect(8, 8, w - 16, h - 16, r, 'fill="url(#f)" stroke="#ffe6b8" stroke-opacity="0.75" stroke-width="3"')
            + '<g clip-path="url(#c)">' + rrect(4, 6, w - 8, h - 10, r + 4, 'fill="none" stroke="#000000" stroke-opacity="0.35" stroke-width="6" filter="url(#s)"') + '</g>'
            + f'<clipPath id="c">{rrect(8, 8, w - 16, h - 16, r)}</clipPath>')
    return svg(w, h, body, defs, border=(48, 0, 48, 0))


def bar():
    """The plate under the bottom row of buttons in play: wood along its top edge, cream below."""
    w, h = 400, 240
    defs = (linear("wood", [(0, WOOD[0]), (1, WOOD[2])]) + linear("cream", [(0, "#fff6e0"), (1, "#f3deb0")])
            + linear("shade", [(0, "#3a1a05", 0.3), (1, "#3a1a05", 0)]))
    body = (f'<rect x="0" y="0" width="{w}" height="14" fill="url(#shade)"/>'
            f'<rect x="0" y="10" width="{w}" height="30" fill="url(#wood)"/>'
            f'<rect x="0" y="12" width="{w}" height="3" fill="#fbd29a" opacity="0.75"/>'
            f'<rect x="0" y="22" width="{w}" height="1.5" fill="#6e3512" opacity="0.3"/>'
            f'<rect x="0" y="30" width="{w}" height="1.5" fill="#f0b070" opacity="0.35"/>'
            f'<rect x="0" y="38" width="{w}" height="3" fill="#5c2a0c"/>'
            f'<rect x="0" y="41" width="{w}" height="{h - 41}" fill="url(#cream)"/>'
            f'<rect x="0" y="41" width="{w}" height="10" fill="#a0642c" opacity="0.25"/>')
    return svg(w, h, body, defs, border=(0, 60, 0, 40))


def bubble():
    """A speech bubble for hints in a tutorial; BubbleTail is set against its lower edge where it should point."""
    w, h = 300, 200
    r = 40
    defs = linear("f", [(0, "#fffdf6"), (1, "#fbefd3")]) + blur("s", 4)
    body = (rrect(10, 14, w - 20, h - 24, r, 'fill="#3a1a05" opacity="0.25" filter="url(#s)"')
            + rrect(10, 8, w - 20, h - 24, r, 'fill="url(#f)" stroke="#b07a3e" stroke-width="4"')
            + rrect(24, 16, w - 48, 14, 7, 'fill="#ffffff" opacity="0.9"'))
    return svg(w, h, body, defs, border=(56, 56, 56, 60))


def bubble_tail():
    w, h = 64, 48
    defs = linear("f", [(0, "#fbf0d6"), (1, "#fbefd3")])
    body = ('<path d="M6,2 L32,40 L58,2" fill="url(#f)" stroke="#b07a3e" stroke-width="4" stroke-linejoin="round"/>'
            '<rect x="4" y="0" width="56" height="5" fill="#fbf0d6"/>')
    return svg(w, h, body, defs, pivot=(32, 2))


LEVEL_TILES = {
    "Level": ((("#fffdf4", "#f1e6c8"), ("#efe0b8", "#d8c490"), ("#3fae6a", "#1d7a44")), "#c9b88a"),
    "LevelCurrent": ((("#fff8c8", "#ffd860"), ("#f8d070", "#e0a030"), ("#ff9a2a", "#d0600c")), "#d89a20"),
    "LevelLocked": ((("#e8e6e0", "#c8c4ba"), ("#c4c0b4", "#a8a498"), ("#8e949c", "#686e78")), "#a09c90"),
}


def level_tile(colours, edge):
    """A level's button in the chapter map, shaped as a tile; the game writes the number and stars on its face."""
    w, h = 150, 176
    fw, fh = 128, 150
    defs = tile_defs("t", colours)
    inner = rrect(8, 8, fw - 16, fh - 16, 14, f'fill="none" stroke="{edge}" stroke-opacity="0.6" stroke-width="2"')
    return svg(w, h, tile("t", 4, 4, fw, fh, inner, edge=edge), defs, pivot=(4 + fw / 2, 4 + fh / 2))


def sprites():
    yield "Panel", panel()
    yield "Inset", inset()
    yield "Ribbon", ribbon()
    for colour, colours in (("Green", GREEN), ("Orange", ORANGE), ("Blue", BLUE), ("Grey", GREY)):
        yield button(f"Button{colour}", colours)
        yield button(f"Button{colour}Pressed", colours, pressed=True)
    yield "Close", close_button()
    yield from switch_pieces()
    yield from progress_pieces()
    yield "TabOn", tab(True)
    yield "TabOff", tab(False)
    yield "Dim", dim()
    yield "Toast", toast()
    yield "Spinner", spinner()
    yield "Cell", cell(False)
    yield "CellHighlight", cell(True)
    yield "StarSlot", star_slot()
    for kind in ("", "Today", "Locked"):
        yield f"DayCell{kind}", day_cell(kind)
    yield "BadgeRed", badge(RED)
    yield "BadgeGreen", badge(GREEN)
    yield "Counter", counter()
    yield "Bar", bar()
    yield "Bubble", bubble()
    yield "BubbleTail", bubble_tail()
    for name, (colours, edge) in LEVEL_TILES.items():
        yield name, level_tile(colours, edge)
