"""The shop's pictures: piles of coins that grow with the pack, the ad-removal badge, the marks of the theme
browser, and the glyphs of the settings buttons. One light from the top left, as the icons have it.
"""
import math
import random

from skin_kit import BLUE, GOLD, GREEN, RED, blur, linear, radial, rrect, svg

COIN_DEFS = (linear("rim", [(0, "#fff08a"), (0.5, "#ffc629"), (1, "#d98a00")])
             + linear("side", [(0, "#e9a410"), (1, "#a85f00")])
             + linear("face", [(0, "#ffe27a"), (1, "#e9a410")]))
GLYPH_EDGE = "#1f3350"


def flat_coin(cx, cy, rx=30, ry=12):
    """A coin lying flat, seen from above at a slant."""
    return (f'<ellipse cx="{cx:.1f}" cy="{cy + ry * 0.55:.1f}" rx="{rx}" ry="{ry}" fill="url(#side)" stroke="#8a4800" stroke-width="2.5"/>'
            f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx}" ry="{ry}" fill="url(#rim)" stroke="#a35a00" stroke-width="2.5"/>'
            f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx * 0.6:.1f}" ry="{ry * 0.6:.1f}" fill="none" stroke="#c47c00" stroke-width="2"/>')


def standing_coin(cx, cy, r=26, turn=0):
    """A coin on its edge, face to the viewer, with its square hole."""
    hole = r * 0.28
    return (f'<g transform="rotate({turn} {cx} {cy})">'
            f'<circle cx="{cx + 3}" cy="{cy + 3}" r="{r}" fill="#a35a00"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#rim)" stroke="#a35a00" stroke-width="3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.74:.1f}" fill="url(#face)" stroke="#c47c00" stroke-width="2"/>'
            f'<rect x="{cx - hole:.1f}" y="{cy - hole:.1f}" width="{2 * hole:.1f}" height="{2 * hole:.1f}" rx="2" fill="#a35a00"/>'
            f'<ellipse cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.45:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.16:.1f}" fill="#ffffff" '
            f'opacity="0.6" transform="rotate(-30 {cx - r * 0.35:.1f} {cy - r * 0.45:.1f})"/></g>')


def sparkle(x, y, size):
    s = size
    return (f'<path d="M{x},{y - s} Q{x + s * 0.18},{y - s * 0.18} {x + s},{y} Q{x + s * 0.18},{y + s * 0.18} {x},{y + s} '
            f'Q{x - s * 0.18},{y + s * 0.18} {x - s},{y} Q{x - s * 0.18},{y - s * 0.18} {x},{y - s} Z" fill="#ffffff"/>')


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#3a1a05" opacity="0.28" filter="url(#sh)"/>'


def stacks(columns):
    """Columns of flat coins: (x, base y, count)."""
    out = ""
    for cx, base, count in columns:
        for k in range(count):
            out += flat_coin(cx, base - k * 11)
    return out


def sack(cx, base):
    """A cloth pouch tied at the neck, coins showing at its mouth."""
    defs = linear("cloth", [(0, "#d9a05a"), (1, "#8a5224")])
    body = (f'<path d="M{cx - 62},{base} C{cx - 80},{base - 70} {cx - 40},{base - 104} {cx - 24},{base - 112} '
            f'L{cx + 24},{base - 112} C{cx + 40},{base - 104} {cx + 80},{base - 70} {cx + 62},{base} Z" '
            f'fill="url(#cloth)" stroke="#5a2e10" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{cx - 40},{base - 40} C{cx - 30},{base - 70} {cx - 20},{base - 90} {cx - 14},{base - 100}" '
            f'fill="none" stroke="#f0c88a" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
            + flat_coin(cx - 14, base - 120, 22, 9) + flat_coin(cx + 12, base - 126, 22, 9)
            + f'<path d="M{cx - 30},{base - 108} Q{cx},{base - 96} {cx + 30},{base - 108}" fill="none" stroke="#c0392b" '
            f'stroke-width="8" stroke-linecap="round"/>'
            + f'<circle cx="{cx}" cy="{base - 60}" r="20" fill="none" stroke="#ffd23a" stroke-width="5" opacity="0.9"/>'
            + f'<text x="{cx}" y="{base - 50}" font-family="sans-serif" font-weight="bold" font-size="28" fill="#ffd23a" '
            f'text-anchor="middle">$</text>')
    return defs, body


def chest(cx, base):
    """An open wooden chest brimming with coins."""
    defs = (linear("wood", [(0, "#c47a3a"), (1, "#6e3814")]) + linear("band", [(0, "#fff08a"), (1, "#d08a00")])
            + linear("inside", [(0, "#3a1a05"), (1, "#6e3814")]))
    w, h = 150, 70
    x, y = cx - w / 2, base - h
    lid = (f'<path d="M{x + 6},{y - 8} L{x + 20},{y - 70} L{x + w - 20},{y - 70} L{x + w - 6},{y - 8} Z" '
           f'fill="url(#inside)" stroke="#3a1a05" stroke-width="4" stroke-linejoin="round"/>'
           f'<path d="M{x + 20},{y - 70} L{x + w - 20},{y - 70} L{x + w - 14},{y - 86} L{x + 14},{y - 86} Z" '
           f'fill="url(#wood)" stroke="#3a1a05" stroke-width="4" stroke-linejoin="round"/>')
    rng = random.Random(7)
    heap = "".join(flat_coin(cx + rng.uniform(-55, 55), y - rng.uniform(0, 26), 20, 8) for _ in range(16))
    heap += standing_coin(cx - 30, y - 30, 18, -20) + standing_coin(cx + 34, y - 26, 18, 15)
    box = (rrect(x, y, w, h, 10, 'fill="url(#wood)" stroke="#3a1a05" stroke-width="4"')
           + rrect(x - 4, y - 6, w + 8, 16, 6, 'fill="url(#band)" stroke="#8a4800" stroke-width="3"')
           + rrect(cx - 14, y + 10, 28, 30, 5, 'fill="url(#band)" stroke="#8a4800" stroke-width="3"')
           + f'<rect x="{x + 30}" y="{y + 6}" width="6" height="{h - 12}" fill="#3a1a05" opacity="0.3"/>'
           + f'<rect x="{x + w - 36}" y="{y + 6}" width="6" height="{h - 12}" fill="#3a1a05" opacity="0.3"/>')
    return defs, lid + heap + box


def coin_pack(size):
    """Pack `size` of 1 to 5: a few coins, a stack, a heap, a pouch, a chest."""
    W, H = 220, 180
    defs = COIN_DEFS + blur("sh", 4)
    body = shadow(110, 162, 30 + size * 14, 9)
    if size == 1:
        body += stacks([(96, 150, 2)]) + standing_coin(130, 124, 26, 12)
    elif size == 2:
        body += stacks([(80, 152, 3), (132, 154, 4)]) + standing_coin(108, 110, 26, -8)
    elif size == 3:
        body += stacks([(62, 152, 3), (110, 156, 6), (158, 152, 4)]) + standing_coin(78, 96, 24, -14)
        body += standing_coin(148, 92, 24, 18)
    elif size == 4:
        extra, drawn = sack(110, 160)
        defs += extra
        body += stacks([(40, 158, 3), (182, 160, 2)]) + drawn
    else:
        extra, drawn = chest(110, 160)
        defs += extra
        body += drawn
    for k in range(min(size, 3)):
        body += sparkle([34, 190, 60][k], [40, 52, 20][k], 9 + 2 * k)
    return svg(W, H, body, defs)


def no_ads():
    """A little billboard with a red ban sign over it."""
    s = 180
    defs = (linear("board", [(0, "#ffffff"), (1, "#dfe6ee")]) + linear("post", [(0, "#c47a3a"), (1, "#6e3814")])
            + blur("sh", 3))
    ban_r = 56
    body = (shadow(90, 168, 60, 7)
            + rrect(84, 120, 12, 46, 3, 'fill="url(#post)" stroke="#3a1a05" stroke-width="3"')
            + rrect(28, 36, 124, 88, 12, 'fill="url(#board)" stroke="#44536a" stroke-width="5"')
            + '<text x="90" y="96" font-family="sans-serif" font-weight="bold" font-size="40" fill="#44536a" '
              'text-anchor="middle">AD</text>'
            + f'<circle cx="90" cy="80" r="{ban_r}" fill="none" stroke="{RED[3]}" stroke-width="20"/>'
            + f'<circle cx="90" cy="80" r="{ban_r}" fill="none" stroke="{RED[1]}" stroke-width="13"/>'
            + f'<path d="M{90 - ban_r * 0.7:.1f},{80 - ban_r * 0.7:.1f} L{90 + ban_r * 0.7:.1f},{80 + ban_r * 0.7:.1f}" '
              f'stroke="{RED[3]}" stroke-width="20" stroke-linecap="round"/>'
            + f'<path d="M{90 - ban_r * 0.7:.1f},{80 - ban_r * 0.7:.1f} L{90 + ban_r * 0.7:.1f},{80 + ban_r * 0.7:.1f}" '
              f'stroke="{RED[1]}" stroke-width="13" stroke-linecap="round"/>'
            + '<path d="M52,44 A56,56 0 0 1 98,26" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    return svg(s, s, body, defs)


def tag():
    """A red ribbon label for a card's corner ("Best value"); its middle stretches."""
    w, h = 240, 64
    top, bottom, lip, edge = RED
    defs = linear("f", [(0, top), (1, bottom)])
    body = (f'<path d="M4,8 L{w - 4},8 L{w - 22},{h / 2 + 4} L{w - 4},{h} L4,{h} L22,{h / 2 + 4} Z" fill="{lip}"/>'
            f'<path d="M4,4 L{w - 4},4 L{w - 22},{h / 2} L{w - 4},{h - 4} L4,{h - 4} L22,{h / 2} Z" fill="url(#f)" '
            f'stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="28" y="10" width="{w - 56}" height="6" rx="3" fill="#ffffff" opacity="0.45"/>')
    return svg(w, h, body, defs, border=(40, 0, 40, 0))


def shade():
    """The veil over a locked theme: dark at the edges, lighter in the middle."""
    w, h = 120, 160
    defs = radial("v", [(0, "#1a0c04", 0.45), (1, "#1a0c04", 0.72)])
    return svg(w, h, rrect(0, 0, w, h, 22, 'fill="url(#v)"'), defs, border=(30, 30, 30, 30))


def badge():
    """The round green seal under a tick: the theme in use, the ads removed."""
    s = 110
    top, bottom, lip, edge = GREEN
    defs = linear("f", [(0, top), (1, bottom)]) + blur("sh", 3)
    body = (f'<circle cx="56" cy="60" r="48" fill="#1a3a0a" opacity="0.35" filter="url(#sh)"/>'
            f'<circle cx="55" cy="55" r="48" fill="#ffffff"/>'
            f'<circle cx="55" cy="55" r="41" fill="url(#f)" stroke="{edge}" stroke-width="3"/>'
            f'<ellipse cx="42" cy="34" rx="18" ry="9" fill="#ffffff" opacity="0.45" transform="rotate(-25 42 34)"/>')
    return svg(s, s, body, defs)


def ring():
    """The gold frame around the theme under the cursor; its middle stretches."""
    w, h = 128, 170
    top, bottom, lip, edge = GOLD
    defs = linear("f", [(0, top), (0.5, bottom), (1, lip)]) + blur("g", 4)
    body = (rrect(4, 4, w - 8, h - 8, 26, f'fill="none" stroke="{top}" stroke-width="8" opacity="0.8" filter="url(#g)"')
            + rrect(8, 8, w - 16, h - 16, 22, f'fill="none" stroke="{edge}" stroke-width="11"')
            + rrect(8, 8, w - 16, h - 16, 22, 'fill="none" stroke="url(#f)" stroke-width="7"'))
    return svg(w, h, body, defs, border=(36, 36, 36, 36))


def glyph(d, extra="", size=128):
    """A white glyph with a dark translucent edge, readable on every button colour."""
    defs = linear("gw", [(0, "#ffffff"), (0.6, "#ffffff"), (1, "#dfe7f0")]) + blur("sh", 2.5)
    body = (f'<path d="{d}" transform="translate(0 4)" fill="{GLYPH_EDGE}" opacity="0.3" stroke="{GLYPH_EDGE}" '
            f'stroke-width="7" stroke-linejoin="round" filter="url(#sh)"/>'
            f'<path d="{d}" fill="{GLYPH_EDGE}" fill-opacity="0.55" stroke="{GLYPH_EDGE}" stroke-opacity="0.55" '
            f'stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="url(#gw)"/>' + extra)
    return svg(size, size, body, defs)


CLOUD = ("M34,94 C16,94 10,78 18,66 C22,58 30,54 38,55 C40,38 54,28 70,30 C84,32 94,42 96,54 "
         "C110,54 120,64 118,78 C116,90 106,94 96,94 Z")


def download():
    arrow = "M56,50 L72,50 L72,70 L84,70 L64,92 L44,70 L56,70 Z"
    return glyph(CLOUD, f'<path d="{arrow}" fill="{BLUE[2]}"/>')


def download_badge():
    """A small blue disc with the cloud, for a theme waiting to be downloaded."""
    s = 64
    top, bottom, lip, edge = BLUE
    defs = linear("f", [(0, top), (1, bottom)])
    cloud = ('<path d="M18,44 C10,44 8,36 12,31 C14,27 18,26 21,26 C22,19 28,15 35,16 C41,17 45,21 46,26 '
             'C52,26 56,30 55,36 C54,41 50,44 46,44 Z" fill="#ffffff"/>'
             f'<path d="M30,27 L36,27 L36,34 L41,34 L33,42 L25,34 L30,34 Z" fill="{lip}"/>')
    body = (f'<circle cx="32" cy="32" r="30" fill="#ffffff"/><circle cx="32" cy="32" r="26" fill="url(#f)" '
            f'stroke="{edge}" stroke-width="2.5"/>' + cloud)
    return svg(s, s, body, defs)


def cloud():
    return glyph(CLOUD)


def bell_glyph():
    d = ("M64,16 C46,16 36,32 36,50 L36,72 L26,88 L102,88 L92,72 L92,50 C92,32 82,16 64,16 Z "
         "M52,94 L76,94 C76,104 70,110 64,110 C58,110 52,104 52,94 Z")
    return glyph(d)


def disc():
    """A glossy blue disc under a white glyph, for the rows of the settings."""
    s = 112
    top, bottom, lip, edge = BLUE
    defs = linear("f", [(0, top), (1, bottom)]) + linear("g", [(0, "#ffffff", 0.75), (1, "#ffffff", 0)]) + blur("sh", 3)
    body = (f'<circle cx="56" cy="60" r="50" fill="#0d2a4a" opacity="0.3" filter="url(#sh)"/>'
            f'<circle cx="56" cy="58" r="50" fill="{lip}"/>'
            f'<circle cx="56" cy="54" r="50" fill="url(#f)" stroke="{edge}" stroke-width="3"/>'
            f'<ellipse cx="56" cy="28" rx="32" ry="16" fill="url(#g)"/>')
    return svg(s, s, body, defs)


def mail():
    envelope = "M16,34 L112,34 L112,98 L16,98 Z"
    flap = f'<path d="M20,38 L64,72 L108,38" fill="none" stroke="{BLUE[2]}" stroke-width="7" stroke-linejoin="round"/>'
    return glyph(envelope, flap)


def shield():
    d = "M64,14 L104,28 C104,70 90,98 64,114 C38,98 24,70 24,28 Z"
    tick = f'<path d="M44,64 L58,78 L86,48" fill="none" stroke="{BLUE[2]}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
    return glyph(d, tick)


def heart():
    d = "M64,108 C30,84 14,64 16,44 C18,26 34,16 48,20 C56,22 62,28 64,34 C66,28 72,22 80,20 C94,16 110,26 112,44 C114,64 98,84 64,108 Z"
    return glyph(d)


def sprites():
    for size in range(1, 6):
        yield f"CoinPack{size}", coin_pack(size)
    yield "NoAds", no_ads()
    yield "Tag", tag()
    yield "Shade", shade()
    yield "Badge", badge()
    yield "Ring", ring()
    yield "Download", download()
    yield "DownloadBadge", download_badge()
    yield "Cloud", cloud()
    yield "BellGlyph", bell_glyph()
    yield "Disc", disc()
    yield "Mail", mail()
    yield "Shield", shield()
    yield "Heart", heart()
