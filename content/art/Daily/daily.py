"""The daily challenge's calendar page and the login reward's pieces: a bright teal page with gold binder
rings and a cream header band, the white day cell the calendar tints, today's gold ring, the solved and
unsolved pills, the medal's empty slot, the help and video badges, the missed-day and claimed-day marks, the
outlined star of a star not earned, the tile-theme card, the frame around today's reward and the boosters'
reward pictures. One light from the top left, as the icons have it.
"""
import pathlib
import re
import runpy

from skin_kit import blur, linear, radial, rrect, star_path, svg

FONT = 'font-family="Quicksand" font-weight="bold" text-anchor="middle"'
TEAL_INK = "#085c64"


def page():
    w, h, band = 1010, 1000, 170
    defs = (linear("body", [(0, "#38d0c6"), (0.55, "#1fb0ae"), (1, "#13918f")])
            + linear("band", [(0, "#fffaf0"), (1, "#ffeccb")])
            + linear("ring", [(0, "#fff1a0"), (0.5, "#f2b632"), (1, "#b9740a")], x2=1, y2=0)
            + blur("soft", 6))
    body = rrect(6, 14, w - 12, h - 20, 52, 'fill="#0a5d62" opacity="0.35" filter="url(#soft)"')
    body += rrect(0, 0, w, h - 10, 50, 'fill="#ffffff"')
    body += rrect(14, 14, w - 28, h - 38, 40, 'fill="url(#body)"')
    # The header band, cream, its lower edge a gentle wave of the tear-off line.
    body += (f'<path d="M14,54 Q14,14 54,14 L{w - 54},14 Q{w - 14},14 {w - 14},54 L{w - 14},{band} '
             f'L14,{band} Z" fill="url(#band)"/>')
    body += ''.join(f'<circle cx="{x}" cy="{band}" r="7" fill="#1fb0ae"/>' for x in range(40, w - 20, 38))
    # Soft light dots on the page body.
    for row in range(5):
        for col in range(9):
            x, y = 70 + col * 109, band + 80 + row * 150
            body += f'<circle cx="{x}" cy="{y}" r="5" fill="#ffffff" opacity="0.10"/>'
    # Gold binder rings over the top edge.
    for x in (210, 400, 610, 800):
        body += (f'<rect x="{x - 20}" y="-2" width="40" height="44" rx="20" fill="#0a5d62" opacity="0.25"/>'
                 f'<rect x="{x - 16}" y="-8" width="32" height="48" rx="16" fill="url(#ring)" stroke="#8a5200" stroke-width="3"/>'
                 f'<rect x="{x - 8}" y="0" width="8" height="30" rx="4" fill="#ffffff" opacity="0.55"/>')
    return svg(w, h, body, defs, border=(60, 180, 60, 60))


def cell():
    w, h = 126, 118
    defs = linear("c", [(0, "#ffffff"), (1, "#eef6f6")])
    body = rrect(2, 4, w - 4, h - 6, 24, 'fill="#000000" opacity="0.10"')
    body += rrect(2, 2, w - 4, h - 8, 24, 'fill="url(#c)"')
    body += rrect(10, 8, w - 20, 26, 13, 'fill="#ffffff" opacity="0.7"')
    return svg(w, h, body, defs, border=(28, 28, 28, 28))


def today_ring():
    w, h = 136, 128
    defs = linear("g", [(0, "#fff3a8"), (0.5, "#ffc93a"), (1, "#e58f00")]) + blur("gl", 4)
    body = rrect(6, 6, w - 12, h - 12, 28, 'fill="none" stroke="#fff0a0" stroke-width="10" opacity="0.7" filter="url(#gl)"')
    body += rrect(7, 7, w - 14, h - 14, 26, 'fill="none" stroke="url(#g)" stroke-width="7"')
    return svg(w, h, body, defs, border=(34, 34, 34, 34))


def pill(ident, top, bottom, edge):
    w, h = 330, 84
    defs = linear(ident, [(0, top), (1, bottom)])
    body = rrect(0, 4, w, h - 4, 40, f'fill="{edge}"')
    body += rrect(0, 0, w, h - 8, 38, f'fill="url(#{ident})"')
    body += rrect(16, 6, w - 32, 22, 11, 'fill="#ffffff" opacity="0.35"')
    return svg(w, h, body, defs, border=(42, 40, 42, 40))


def medal_slot():
    s = 150
    defs = radial("m", [(0, "#e9fbf9"), (1, "#9fd9d5")])
    body = f'<circle cx="{s / 2}" cy="{s / 2 + 4}" r="62" fill="#0a5d62" opacity="0.3"/>'
    body += f'<circle cx="{s / 2}" cy="{s / 2}" r="62" fill="url(#m)" stroke="#ffffff" stroke-width="6"/>'
    body += (f'<path d="M75,38 L85,62 L111,64 L91,81 L97,107 L75,93 L53,107 L59,81 L39,64 L65,62 Z" '
             f'fill="#ffffff" opacity="0.75" stroke-linejoin="round"/>')
    return svg(s, s, body, defs)


def glyph_badge(kind):
    s = 96
    if kind == "help":
        defs = radial("h", [(0, "#7fd8ff"), (1, "#2b8fe0")], fx=0.35, fy=0.3)
        body = f'<circle cx="48" cy="48" r="44" fill="#ffffff"/><circle cx="48" cy="48" r="37" fill="url(#h)"/>'
        body += (f'<text x="48" y="68" {FONT} font-size="60" fill="#ffffff" stroke="#1f3350" stroke-width="4" '
                 f'paint-order="stroke">?</text>')
        return svg(s, s, body, defs)
    defs = linear("v", [(0, "#ffb347"), (1, "#f06a10")])
    body = f'<circle cx="48" cy="50" r="44" fill="#8a3a00" opacity="0.35"/>'
    body += f'<circle cx="48" cy="46" r="42" fill="url(#v)" stroke="#ffffff" stroke-width="6"/>'
    body += rrect(22, 32, 36, 28, 6, 'fill="#ffffff"')
    body += '<path d="M60,40 L76,30 L76,62 L60,52 Z" fill="#ffffff" stroke-linejoin="round"/>'
    return svg(s, s, body, defs)


def missed():
    s = 68
    defs = linear("r", [(0, "#ff7a6a"), (1, "#d62f24")])
    body = f'<circle cx="34" cy="36" r="30" fill="#7a1208" opacity="0.35"/>'
    body += f'<circle cx="34" cy="33" r="29" fill="url(#r)" stroke="#ffffff" stroke-width="5"/>'
    body += ('<path d="M23,22 L45,44 M45,22 L23,44" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')
    return svg(s, s, body, defs)


def claimed():
    """The claimed day's stamp: the missed mark's round badge in green, with a white check."""
    s = 68
    defs = linear("g", [(0, "#a5ec5a"), (1, "#2f9a1a")])
    body = '<circle cx="34" cy="36" r="30" fill="#1a4a0a" opacity="0.35"/>'
    body += '<circle cx="34" cy="33" r="29" fill="url(#g)" stroke="#ffffff" stroke-width="5"/>'
    body += ('<path d="M20,34 L30,44 L49,24" fill="none" stroke="#1f6a10" stroke-opacity="0.45" stroke-width="11" '
             'stroke-linecap="round" stroke-linejoin="round" transform="translate(0 2)"/>'
             '<path d="M20,34 L30,44 L49,24" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" '
             'stroke-linejoin="round"/>')
    return svg(s, s, body, defs)


def theme_card():
    """Three tiles fanned on a card: a new look for the board."""
    w, h = 126, 126
    defs = (linear("card", [(0, "#b58cff"), (1, "#6c3fd1")])
            + linear("tile", [(0, "#fffdf6"), (1, "#efe3c7")]))
    body = rrect(8, 12, w - 16, h - 16, 18, 'fill="#3a1a80" opacity="0.35"')
    body += rrect(8, 8, w - 16, h - 18, 18, 'fill="url(#card)" stroke="#ffffff" stroke-width="4"')
    faces = (("#d62f24", "中"), ("#1f8a4c", "發"), ("#2b6fd0", "東"))
    for i, (colour, glyph) in enumerate(faces):
        turn = (i - 1) * 14
        x = 63 + (i - 1) * 24
        body += (f'<g transform="rotate({turn} {x} 96)">'
                 f'<rect x="{x - 19}" y="36" width="40" height="56" rx="7" fill="#8a5a22"/>'
                 f'<rect x="{x - 22}" y="32" width="40" height="56" rx="7" fill="url(#tile)" stroke="#b08040" stroke-width="2"/>'
                 f'<text x="{x - 2}" y="72" font-family="AR PL UKai CN" font-size="30" text-anchor="middle" '
                 f'fill="{colour}">{glyph}</text></g>')
    body += '<path d="M100,18 l4,9 l9,4 l-9,4 l-4,9 l-4,-9 l-9,-4 l9,-4 Z" fill="#fff6b0"/>'
    return svg(w, h, body, defs)


def today_frame():
    w, h = 176, 177
    defs = linear("f", [(0, "#fff3a8"), (0.5, "#ffc93a"), (1, "#e58f00")]) + blur("fg", 5)
    body = rrect(6, 6, w - 12, h - 12, 24, 'fill="none" stroke="#ffe680" stroke-width="12" opacity="0.8" filter="url(#fg)"')
    body += rrect(6, 6, w - 12, h - 12, 22, 'fill="none" stroke="url(#f)" stroke-width="8"')
    return svg(w, h, body, defs, border=(36, 36, 36, 36))


def star_line():
    """A star not earned on a cleared day: a hollow cream outline over a soft teal shade, the size of the icon star."""
    s = 128
    shape = star_path(64, 66, 54, 26, 8)
    body = (f'<path d="{shape}" fill="#0a5d62" fill-opacity="0.28" stroke="#0a5d62" stroke-opacity="0.45" '
            f'stroke-width="15" stroke-linejoin="round" transform="translate(0 4)"/>'
            f'<path d="{shape}" fill="#ffffff" fill-opacity="0.14" stroke="#fff4d8" stroke-width="9" stroke-linejoin="round"/>')
    return svg(s, s, body)


ICONS = runpy.run_path(str(pathlib.Path(__file__).resolve().parent.parent / "Icons" / "icons.py"))


def inner(picture, prefix):
    """The body and definitions of an icon, its ids given a prefix so that it can sit inside another picture."""
    content = re.search(r"<svg[^>]*>(.*)</svg>", picture, re.S)[1]
    content = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m[1]}"', content)
    return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m[1]})", content)


def booster_button(kind):
    """A booster as the login reward shows it: the booster's icon on the round blue button the board's boosters wear."""
    s = 176
    defs = (radial("bb", [(0, "#8fdcff"), (0.7, "#3c9cf0"), (1, "#2370c8")], fx=0.4, fy=0.3)
            + linear("bl", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]) + blur("bs", 4))
    body = f'<circle cx="88" cy="96" r="78" fill="#12406e" opacity="0.35" filter="url(#bs)"/>'
    body += f'<circle cx="88" cy="92" r="76" fill="#1a55a0"/>'
    body += f'<circle cx="88" cy="86" r="76" fill="url(#bb)" stroke="#ffffff" stroke-width="6"/>'
    body += f'<ellipse cx="72" cy="42" rx="42" ry="18" fill="url(#bl)" opacity="0.6" transform="rotate(-18 72 42)"/>'
    body += f'<g transform="translate(24 20)">{inner(ICONS[kind](), kind + "_")}</g>'
    return svg(s, s, body, defs)


def sprites():
    yield "Page", page()
    yield "Cell", cell()
    yield "TodayRing", today_ring()
    yield "PillDone", pill("pd", "#9ef07a", "#3fbf3a", "#1f7a24")
    yield "PillOpen", pill("po", "#ffd36a", "#ff9d1f", "#b05a00")
    yield "MedalSlot", medal_slot()
    yield "Help", glyph_badge("help")
    yield "VideoBadge", glyph_badge("video")
    yield "Missed", missed()
    yield "Claimed", claimed()
    yield "ThemeCard", theme_card()
    yield "TodayFrame", today_frame()
    yield "star line", star_line()
    for kind in ("hint", "shuffle", "bomb", "timer"):
        yield f"Btn {kind}", booster_button(kind)
