"""The icons: drawn objects with depth and a highlight, and white glyphs for buttons of any colour.

Each is 128 x 128 and stays readable at 64: few parts, strong outlines, one light from the top left.
"""
import math

from skin_kit import blur, linear, radial, rounded_polygon, rrect, star_path, svg

S = 128
GLYPH_EDGE = "#1f3350"


def icon(body, defs=""):
    return svg(S, S, body, defs + blur("sh", 2.5))


def ground(cx=64, cy=116, rx=38, ry=6, opacity=0.28):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#2a1405" opacity="{opacity}" filter="url(#sh)"/>'


def gloss(cx, cy, rx, ry, opacity=0.55, rotate=0):
    turn = f' transform="rotate({rotate} {cx} {cy})"' if rotate else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#gl)" opacity="{opacity}"{turn}/>'


GLOSS = linear("gl", [(0, "#ffffff", 0.95), (1, "#ffffff", 0)])


def head(x, y, angle, length, half):
    """An arrow head whose base centre is (x, y), pointing along angle (degrees)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    px, py = -dy, dx
    points = [(x + dx * length, y + dy * length), (x + px * half, y + py * half), (x - px * half, y - py * half)]
    return rounded_polygon(points, 3.5)


def arrow(path, tip, width, fill, outline, edge=8):
    """A stroked shaft with a head at its end: outline pass first, then the colour pass, so the edge is one line."""
    x, y, angle, length, half = tip
    head_path = head(x, y, angle, length, half)
    return (f'<path d="{path}" fill="none" stroke="{outline}" stroke-width="{width + edge}" stroke-linecap="round"/>'
            f'<path d="{head_path}" fill="{outline}" stroke="{outline}" stroke-width="{edge}" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="none" stroke="{fill}" stroke-width="{width}" stroke-linecap="round"/>'
            f'<path d="{head_path}" fill="{fill}"/>')


# White glyphs: a soft shadow, a dark translucent edge that reads on every button colour, a faint lower shade.
GLYPH_DEFS = linear("gw", [(0, "#ffffff"), (0.6, "#ffffff"), (1, "#dfe7f0")])


def glyph_fill(d, edge=7):
    return (f'<path d="{d}" transform="translate(0 4)" fill="{GLYPH_EDGE}" opacity="0.3" stroke="{GLYPH_EDGE}" '
            f'stroke-width="{edge}" stroke-linejoin="round" filter="url(#sh)"/>'
            f'<path d="{d}" fill="{GLYPH_EDGE}" fill-opacity="0.55" stroke="{GLYPH_EDGE}" stroke-opacity="0.55" '
            f'stroke-width="{edge}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="url(#gw)"/>')


def glyph_stroke(d, width, edge=7, cap="round"):
    return (f'<path d="{d}" transform="translate(0 4)" fill="none" stroke="{GLYPH_EDGE}" stroke-opacity="0.3" '
            f'stroke-width="{width + edge}" stroke-linecap="{cap}" stroke-linejoin="round" filter="url(#sh)"/>'
            f'<path d="{d}" fill="none" stroke="{GLYPH_EDGE}" stroke-opacity="0.55" stroke-width="{width + edge}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="{width}" stroke-linecap="{cap}" stroke-linejoin="round"/>')


def glyph(body):
    return icon(body, GLYPH_DEFS)


def coin():
    defs = (GLOSS + linear("rim", [(0, "#fff08a"), (0.5, "#ffc629"), (1, "#d98a00")])
            + linear("face", [(0, "#e9a410"), (1, "#ffe27a")]))
    hole = rounded_polygon([(52, 48), (76, 48), (76, 72), (52, 72)], 4)
    body = (ground(64, 114, 40, 6)
            + '<circle cx="64" cy="64" r="50" fill="#b86e00"/>'
            + '<circle cx="64" cy="60" r="50" fill="url(#rim)" stroke="#a35a00" stroke-width="4"/>'
            + '<circle cx="64" cy="60" r="37" fill="url(#face)" stroke="#c47c00" stroke-width="2.5"/>'
            + f'<path d="{hole}" fill="#a35a00" stroke="#8a4800" stroke-width="2"/>'
            + '<path d="M53,73 L77,73 L77,49" fill="none" stroke="#fff3b0" stroke-width="2.5" stroke-linejoin="round" opacity="0.9"/>'
            + "".join(f'<circle cx="{64 + 26 * math.cos(math.radians(a)):.1f}" cy="{60 + 26 * math.sin(math.radians(a)):.1f}" r="3.2" fill="#c47c00"/>'
                      for a in (-90, 0, 90, 180))
            + gloss(50, 30, 26, 12, 0.7, -25)
            + '<path d="M98,22 l3,8 8,3 -8,3 -3,8 -3,-8 -8,-3 8,-3 z" fill="#ffffff"/>')
    return icon(body, defs)


def star(empty=False):
    if empty:
        defs = linear("sf", [(0, "#9c8470"), (1, "#6e5443")]) + GLOSS
        outline, inner = "#4a3222", "#b8a08a"
    else:
        defs = linear("sf", [(0, "#fff38a"), (0.45, "#ffc928"), (1, "#f08c00")]) + GLOSS
        outline, inner = "#b35c00", "#fff7b0"
    body = (ground(64, 116, 36, 5)
            + f'<path d="{star_path(64, 68, 58, 28, 8)}" fill="{outline}" transform="translate(0 4)"/>'
            + f'<path d="{star_path(64, 66, 58, 28, 8)}" fill="url(#sf)" stroke="{outline}" stroke-width="4.5" stroke-linejoin="round"/>'
            + f'<path d="{star_path(64, 66, 40, 19, 5)}" fill="none" stroke="{inner}" stroke-opacity="0.6" stroke-width="3" stroke-linejoin="round"/>')
    if not empty:
        body += gloss(52, 42, 20, 11, 0.8, -30)
    else:
        body += f'<path d="{star_path(64, 66, 50, 24, 6)}" fill="#2a1405" opacity="0.18"/>'
    return icon(body, defs)


def hint():
    defs = (GLOSS + radial("glass", [(0, "#fffde0"), (0.45, "#ffe95c"), (1, "#ffb300")], cx=0.42, cy=0.38, r=0.65)
            + linear("metal", [(0, "#e8edf2"), (1, "#7d8896")]) + radial("halo", [(0, "#fff6a0", 0.8), (1, "#fff6a0", 0)]))
    bulb = "M44,80 C28,70 24,50 32,36 C42,18 86,18 96,36 C104,50 100,70 84,80 L82,88 L46,88 Z"
    rays = "".join(
        f'<line x1="{64 + 43 * math.cos(math.radians(a)):.1f}" y1="{52 + 43 * math.sin(math.radians(a)):.1f}" '
        f'x2="{64 + 52 * math.cos(math.radians(a)):.1f}" y2="{52 + 52 * math.sin(math.radians(a)):.1f}" '
        f'stroke="#ffb300" stroke-width="6" stroke-linecap="round"/>'
        f'<line x1="{64 + 43 * math.cos(math.radians(a)):.1f}" y1="{52 + 43 * math.sin(math.radians(a)):.1f}" '
        f'x2="{64 + 52 * math.cos(math.radians(a)):.1f}" y2="{52 + 52 * math.sin(math.radians(a)):.1f}" '
        f'stroke="#fff3a0" stroke-width="2.5" stroke-linecap="round"/>'
        for a in (-150, -115, -65, -30))
    body = ('<circle cx="64" cy="52" r="50" fill="url(#halo)"/>' + rays + ground(64, 120, 22, 4)
            + f'<path d="{bulb}" fill="url(#glass)" stroke="#c07a00" stroke-width="4" stroke-linejoin="round"/>'
            + '<path d="M56,82 L56,62 M72,82 L72,62" fill="none" stroke="#b86a00" stroke-width="3" stroke-linecap="round"/>'
            + '<path d="M56,62 q2,-7 4,0 q2,-7 4,0 q2,-7 4,0 q2,-7 4,0" fill="none" stroke="#ff7a00" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
            + rrect(44, 86, 40, 24, 6, 'fill="url(#metal)" stroke="#56606e" stroke-width="3.5"')
            + '<line x1="46" y1="95" x2="82" y2="95" stroke="#56606e" stroke-width="3"/>'
            + '<line x1="46" y1="102" x2="82" y2="102" stroke="#56606e" stroke-width="3"/>'
            + '<path d="M54,110 L74,110 L70,118 L58,118 Z" fill="#4a525e"/>'
            + gloss(50, 38, 12, 16, 0.85, 30))
    return icon(body, defs)


def shuffle():
    blue = arrow("M16,40 C52,40 62,88 94,88", (94, 88, 0, 20, 15), 14, "#48b8ff", "#18589e")
    orange = arrow("M16,88 C52,88 62,40 94,40", (94, 40, 0, 20, 15), 14, "#ffb43a", "#b35600")
    body = (ground(60, 118, 40, 5, 0.22) + blue + orange
            + '<path d="M20,84 C48,84 58,44 88,37" fill="none" stroke="#fff0c0" stroke-width="3.5" stroke-linecap="round" opacity="0.8"/>')
    return icon(body)


def undo():
    shaft = "M98,100 C112,66 96,36 58,36"
    body = (ground(70, 118, 34, 5, 0.22)
            + arrow(shaft, (56, 36, 180, 26, 22), 17, "#ffb43a", "#b35600")
            + '<path d="M97,88 C104,64 92,44 64,41" fill="none" stroke="#fff0c0" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    return icon(body)


def bomb():
    defs = (GLOSS + radial("ball", [(0, "#8a9ab8"), (0.5, "#3e4a66"), (1, "#161b28")], cx=0.38, cy=0.34, r=0.7)
            + linear("cap", [(0, "#d8dee6"), (1, "#6c7888")])
            + radial("spark", [(0, "#ffffff"), (0.3, "#fff3a0"), (0.7, "#ff9a1a", 0.7), (1, "#ff6a00", 0)]))
    spark = star_path(102, 23, 16, 6, 2)
    body = (ground(58, 116, 38, 6)
            + '<path d="M76,36 C84,24 92,24 100,24" fill="none" stroke="#5a3a1a" stroke-width="8" stroke-linecap="round"/>'
            + '<path d="M76,36 C84,24 92,24 100,24" fill="none" stroke="#d8b080" stroke-width="4" stroke-linecap="round"/>'
            + '<circle cx="56" cy="72" r="40" fill="url(#ball)" stroke="#0e1320" stroke-width="4"/>'
            + '<g transform="rotate(40 76 40)">' + rrect(66, 30, 22, 16, 4, 'fill="url(#cap)" stroke="#0e1320" stroke-width="3.5"') + '</g>'
            + gloss(42, 52, 16, 10, 0.8, -35)
            + '<circle cx="102" cy="23" r="19" fill="url(#spark)"/>'
            + f'<path d="{spark}" fill="#fff7c0" stroke="#ff9000" stroke-width="2" stroke-linejoin="round"/>')
    return icon(body, defs)


def timer():
    defs = (GLOSS + linear("rim", [(0, "#7fdcff"), (1, "#1c6fc8")]) + linear("face", [(0, "#ffffff"), (1, "#dfeaf5")]))
    cx, cy, r = 64, 70, 44
    ticks = "".join(
        f'<line x1="{cx + 28 * math.cos(math.radians(a)):.1f}" y1="{cy + 28 * math.sin(math.radians(a)):.1f}" '
        f'x2="{cx + 33 * math.cos(math.radians(a)):.1f}" y2="{cy + 33 * math.sin(math.radians(a)):.1f}" stroke="#4a5a70" '
        f'stroke-width="{3.5 if a % 90 == 0 else 2}" stroke-linecap="round"/>'
        for a in range(0, 360, 30))
    wedge_end = math.radians(-90 + 130)
    wedge = (f'<path d="M{cx},{cy} L{cx},{cy - 33} A33,33 0 0 1 {cx + 33 * math.cos(wedge_end):.1f},{cy + 33 * math.sin(wedge_end):.1f} Z" '
             'fill="#3aa8ff" opacity="0.45"/>')
    body = (ground(64, 118, 38, 5)
            + rrect(55, 10, 18, 14, 4, 'fill="#4a5a70" stroke="#2a3646" stroke-width="3"')
            + rrect(51, 20, 26, 10, 4, 'fill="#8ea0b6" stroke="#2a3646" stroke-width="3"')
            + f'<g transform="rotate(40 {cx} {cy})">' + rrect(cx - 6, cy - r - 10, 12, 12, 3, 'fill="#8ea0b6" stroke="#2a3646" stroke-width="3"') + '</g>'
            + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#rim)" stroke="#0f4a8f" stroke-width="4"/>'
            + f'<circle cx="{cx}" cy="{cy}" r="35" fill="url(#face)" stroke="#0f4a8f" stroke-width="2.5"/>'
            + wedge + ticks
            + f'<line x1="{cx}" y1="{cy}" x2="{cx + 22 * math.cos(wedge_end):.1f}" y2="{cy + 22 * math.sin(wedge_end):.1f}" stroke="#e8402e" stroke-width="5" stroke-linecap="round"/>'
            + f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - 24}" stroke="#2a3646" stroke-width="5" stroke-linecap="round"/>'
            + f'<circle cx="{cx}" cy="{cy}" r="5" fill="#2a3646"/>'
            + gloss(50, 44, 18, 8, 0.9, -30))
    return icon(body, defs)


def home():
    defs = (GLOSS + linear("roof", [(0, "#ff8a66"), (1, "#d0301e")]) + linear("wall", [(0, "#fff8e6"), (1, "#f0d39a")])
            + linear("door", [(0, "#c07a3a"), (1, "#7a4218")]))
    roof = rounded_polygon([(64, 12), (118, 60), (10, 60)], 7)
    body = (ground(64, 116, 46, 6)
            + rrect(84, 20, 14, 28, 2, 'fill="#b0523a" stroke="#6e2a14" stroke-width="3.5"')
            + rrect(24, 52, 80, 58, 5, 'fill="url(#wall)" stroke="#9a6a30" stroke-width="4"')
            + f'<path d="{roof}" fill="url(#roof)" stroke="#8a1a10" stroke-width="4.5" stroke-linejoin="round"/>'
            + '<path d="M28,54 L64,22 L100,54" fill="none" stroke="#ffc0a8" stroke-width="3" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>'
            + '<path d="M52,110 L52,84 C52,74 76,74 76,84 L76,110 Z" fill="url(#door)" stroke="#5a2e0e" stroke-width="3.5"/>'
            + '<circle cx="70" cy="95" r="2.5" fill="#ffd060"/>'
            + rrect(82, 68, 14, 14, 3, 'fill="#8fd8ff" stroke="#3a6a9a" stroke-width="2.5"')
            + rrect(32, 68, 14, 14, 3, 'fill="#8fd8ff" stroke="#3a6a9a" stroke-width="2.5"'))
    return icon(body, defs)


def pause():
    return glyph(glyph_fill("M39,22 h6 a9,9 0 0 1 9,9 v66 a9,9 0 0 1 -9,9 h-6 a9,9 0 0 1 -9,-9 v-66 a9,9 0 0 1 9,-9 z "
                    "M83,22 h6 a9,9 0 0 1 9,9 v66 a9,9 0 0 1 -9,9 h-6 a9,9 0 0 1 -9,-9 v-66 a9,9 0 0 1 9,-9 z"))


def play():
    return glyph(glyph_fill(rounded_polygon([(38, 18), (106, 62), (38, 106)], 12)))


def shop():
    defs = (GLOSS + linear("wood", [(0, "#d99a5a"), (1, "#8a4a1e")]) + linear("roof", [(0, "#ff8a66"), (1, "#d0301e")])
            + linear("win", [(0, "#cfeeff"), (1, "#8cc8ee")]))
    stripes, scallops = [], []
    left, right, top, bottom = 12, 116, 34, 56
    count = 6
    width = (right - left) / count
    for i in range(count):
        x = left + i * width
        colour = "url(#roof)" if i % 2 == 0 else "#fff6e8"
        stripes.append(f'<rect x="{x:.1f}" y="{top}" width="{width:.1f}" height="{bottom - top}" fill="{colour}"/>')
        scallops.append(f'<path d="M{x:.1f},{bottom} a{width / 2:.1f},{width / 2.2:.1f} 0 0 0 {width:.1f},0 z" fill="{colour}"/>')
    awning_outline = (f'<path d="M{left},{top} L{right},{top} L{right},{bottom} '
                      + "".join(f'a{width / 2:.1f},{width / 2.2:.1f} 0 0 1 -{width:.1f},0 ' for _ in range(count))
                      + 'Z" fill="none" stroke="#8a1a10" stroke-width="4" stroke-linejoin="round"/>')
    body = (ground(64, 117, 48, 5)
            + rrect(22, 50, 84, 62, 4, 'fill="url(#win)" stroke="#3a6a9a" stroke-width="3.5"')
            + rrect(16, 80, 96, 32, 5, 'fill="url(#wood)" stroke="#5a2e0e" stroke-width="4"')
            + '<line x1="22" y1="90" x2="106" y2="90" stroke="#f0c080" stroke-width="3" opacity="0.7"/>'
            + rrect(10, 14, 108, 22, 6, 'fill="#ffd060" stroke="#a06000" stroke-width="4"')
            + '<path d="M20,20 L108,20" stroke="#fff6c0" stroke-width="3" stroke-linecap="round"/>'
            + "".join(stripes) + "".join(scallops) + awning_outline
            + '<circle cx="64" cy="96" r="9" fill="#ffd23a" stroke="#a35a00" stroke-width="2.5"/>'
            + rrect(61, 93, 6, 6, 1, 'fill="#a35a00"'))
    return icon(body, defs)


def video():
    defs = (GLOSS + linear("body", [(0, "#8c9cff"), (1, "#3a4bd0")]) + linear("reel", [(0, "#5f6fe8"), (1, "#2a35a0")]))
    lens = rounded_polygon([(86, 70), (118, 52), (118, 104), (86, 86)], 5)
    body = (ground(60, 118, 50, 5)
            + '<circle cx="36" cy="34" r="18" fill="url(#reel)" stroke="#1a2070" stroke-width="4"/>'
            + '<circle cx="74" cy="34" r="18" fill="url(#reel)" stroke="#1a2070" stroke-width="4"/>'
            + '<circle cx="36" cy="34" r="6" fill="#c8d0ff"/><circle cx="74" cy="34" r="6" fill="#c8d0ff"/>'
            + f'<path d="{lens}" fill="url(#reel)" stroke="#1a2070" stroke-width="4" stroke-linejoin="round"/>'
            + rrect(10, 50, 82, 58, 12, 'fill="url(#body)" stroke="#1a2070" stroke-width="4"')
            + gloss(44, 60, 28, 6, 0.7)
            + f'<path d="{rounded_polygon([(40, 66), (66, 80), (40, 94)], 4)}" fill="#ffffff"/>')
    return icon(body, defs)


def calendar():
    defs = GLOSS + linear("top", [(0, "#ff7a5e"), (1, "#d8342a")]) + linear("page", [(0, "#ffffff"), (1, "#eef1f5")])
    cells = []
    for row in range(3):
        for column in range(4):
            x, y = 24 + column * 21, 56 + row * 17
            fill = "#5ccf3a" if (row, column) == (1, 2) else "#d5dce6"
            cells.append(rrect(x, y, 16, 12, 3, f'fill="{fill}"'))
    body = (ground(64, 118, 46, 5)
            + rrect(14, 24, 100, 90, 12, 'fill="url(#page)" stroke="#5a6a80" stroke-width="4"')
            + '<path d="M14,48 L14,36 a12,12 0 0 1 12,-12 h76 a12,12 0 0 1 12,12 v12 z" fill="url(#top)" stroke="#8a1a10" stroke-width="4" stroke-linejoin="round"/>'
            + "".join(cells)
            + "".join(rrect(x, 12, 10, 24, 5, 'fill="#8694a8" stroke="#3a4658" stroke-width="3"') for x in (36, 82))
            + '<path d="M22,32 h84" stroke="#ffc0b0" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    return icon(body, defs)


def settings():
    defs = (GLOSS + linear("metal", [(0, "#e9eef4"), (0.5, "#aab6c6"), (1, "#6b7a8e")])
            + linear("hole", [(0, "#4a5668"), (1, "#8a98aa")]))
    points = []
    teeth = 8
    for i in range(teeth * 4):
        angle = math.radians(i * 360 / (teeth * 4) - 90 + 360 / teeth / 8)
        radius = 52 if (i % 4) in (1, 2) else 41
        points.append((64 + radius * math.cos(angle), 62 + radius * math.sin(angle)))
    gear = rounded_polygon(points, 4)
    body = (ground(64, 118, 40, 5)
            + f'<path d="{gear}" transform="translate(0 4)" fill="#3e4a5c"/>'
            + f'<path d="{gear}" fill="url(#metal)" stroke="#3e4a5c" stroke-width="4" stroke-linejoin="round"/>'
            + '<circle cx="64" cy="62" r="28" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="3"/>'
            + '<circle cx="64" cy="62" r="17" fill="url(#hole)" stroke="#3e4a5c" stroke-width="4"/>'
            + gloss(50, 34, 18, 8, 0.8, -30))
    return icon(body, defs)


def lock():
    defs = GLOSS + linear("gold", [(0, "#fff08a"), (0.5, "#ffc629"), (1, "#d98a00")]) + linear("steel", [(0, "#eef2f6"), (1, "#7d8896")])
    body = (ground(64, 118, 40, 5)
            + '<path d="M38,58 L38,42 C38,10 90,10 90,42 L90,58" fill="none" stroke="#3e4a5c" stroke-width="17"/>'
            + '<path d="M38,58 L38,42 C38,10 90,10 90,42 L90,58" fill="none" stroke="url(#steel)" stroke-width="10"/>'
            + rrect(22, 54, 84, 60, 14, 'fill="url(#gold)" stroke="#a35a00" stroke-width="4.5"')
            + rrect(30, 60, 68, 14, 7, 'fill="#ffffff" opacity="0.45"')
            + '<path d="M64,76 a9,9 0 0 1 5,16.5 l3,12 h-16 l3,-12 a9,9 0 0 1 5,-16.5 z" fill="#7a4200"/>')
    return icon(body, defs)


def chest(open_):
    defs = (GLOSS + linear("wood", [(0, "#d08a48"), (1, "#7a4218")]) + linear("gold", [(0, "#fff08a"), (1, "#e09a10")])
            + linear("inside", [(0, "#3a1a08"), (1, "#6e3512")])
            + radial("shine", [(0, "#fff6b0", 0.95), (0.6, "#ffd23a", 0.5), (1, "#ffd23a", 0)]))
    box = (rrect(12, 60, 104, 52, 8, 'fill="url(#wood)" stroke="#4a2408" stroke-width="4"')
           + '<line x1="16" y1="86" x2="112" y2="86" stroke="#5a2e0e" stroke-width="2.5" opacity="0.6"/>'
           + rrect(24, 60, 12, 52, 2, 'fill="url(#gold)" stroke="#a35a00" stroke-width="2.5"')
           + rrect(92, 60, 12, 52, 2, 'fill="url(#gold)" stroke="#a35a00" stroke-width="2.5"'))
    if not open_:
        lid = ('<path d="M12,64 L12,44 C12,20 116,20 116,44 L116,64 Z" fill="url(#wood)" stroke="#4a2408" stroke-width="4" stroke-linejoin="round"/>'
               + '<path d="M24,64 L24,32 C28,27 32,26 36,25 L36,64 Z" fill="url(#gold)" stroke="#a35a00" stroke-width="2.5"/>'
               + '<path d="M92,64 L92,25 C96,26 100,27 104,32 L104,64 Z" fill="url(#gold)" stroke="#a35a00" stroke-width="2.5"/>'
               + '<path d="M22,40 C36,30 92,30 106,40" fill="none" stroke="#f4c080" stroke-width="3" stroke-linecap="round" opacity="0.7"/>'
               + rrect(10, 58, 108, 10, 3, 'fill="url(#gold)" stroke="#a35a00" stroke-width="3"')
               + rrect(52, 56, 24, 28, 5, 'fill="url(#gold)" stroke="#a35a00" stroke-width="3"')
               + '<circle cx="64" cy="67" r="4" fill="#6a3a00"/><rect x="62" y="68" width="4" height="9" fill="#6a3a00"/>')
        body = ground(64, 117, 52, 5) + box + lid
    else:
        coins = "".join(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="6" fill="url(#gold)" stroke="#a35a00" stroke-width="2"/>'
                        for x, y in ((34, 60), (52, 56), (70, 54), (88, 58), (44, 52), (62, 48), (80, 50), (56, 42), (72, 44)))
        lid = ('<path d="M16,40 L22,12 C26,4 102,4 106,12 L112,40 Z" fill="url(#wood)" stroke="#4a2408" stroke-width="4" stroke-linejoin="round"/>'
               + '<path d="M22,40 L26,20 L102,20 L106,40 Z" fill="url(#inside)"/>')
        body = (ground(64, 117, 52, 5) + lid
                + '<circle cx="64" cy="46" r="44" fill="url(#shine)"/>'
                + '<path d="M14,62 L14,50 L114,50 L114,62 Z" fill="url(#inside)" stroke="#4a2408" stroke-width="4"/>'
                + coins + box
                + rrect(10, 58, 108, 10, 3, 'fill="url(#gold)" stroke="#a35a00" stroke-width="3"')
                + rrect(52, 60, 24, 22, 5, 'fill="url(#gold)" stroke="#a35a00" stroke-width="3"')
                + '<path d="M30,20 l2.5,6 6,2.5 -6,2.5 -2.5,6 -2.5,-6 -6,-2.5 6,-2.5 z" fill="#ffffff"/>'
                + '<path d="M98,26 l2,5 5,2 -5,2 -2,5 -2,-5 -5,-2 5,-2 z" fill="#ffffff"/>')
    return icon(body, defs)


MEDALS = {
    "Gold": (("#fff3a0", "#ffc928", "#d08000"), "#9a5800", ("#ff6a5a", "#c8302a")),
    "Silver": (("#ffffff", "#c9d2de", "#7d8a9c"), "#4e5a6a", ("#5ab8ff", "#2266c0")),
    "Bronze": (("#ffd8b0", "#d98c4c", "#8e4c20"), "#5e2e10", ("#6ad06a", "#2e8a3a")),
}


def medal(kind):
    (light, mid, dark), outline, (ribbon_a, ribbon_b) = MEDALS[kind]
    defs = GLOSS + linear("m", [(0, light), (0.5, mid), (1, dark)]) + linear("mi", [(0, dark), (1, light)])
    body = (ground(64, 118, 34, 5)
            + f'<path d="M30,6 L54,6 L70,56 L50,62 Z" fill="{ribbon_a}" stroke="{ribbon_b}" stroke-width="3.5" stroke-linejoin="round"/>'
            + f'<path d="M98,6 L74,6 L58,56 L78,62 Z" fill="{ribbon_b}" stroke="{ribbon_b}" stroke-width="3.5" stroke-linejoin="round"/>'
            + '<path d="M38,10 L50,10" stroke="#ffffff" stroke-width="3" opacity="0.6" stroke-linecap="round"/>'
            + f'<circle cx="64" cy="80" r="36" fill="url(#m)" stroke="{outline}" stroke-width="4"/>'
            + '<circle cx="64" cy="80" r="26" fill="url(#mi)" opacity="0.6"/>'
            + f'<path d="{star_path(64, 82, 20, 9, 3)}" fill="url(#m)" stroke="{outline}" stroke-width="2.5" stroke-linejoin="round"/>'
            + gloss(52, 62, 16, 8, 0.8, -30))
    return icon(body, defs)


def music():
    beam = "M44,28 L100,16 L100,30 L44,42 Z"
    return glyph(glyph_fill("M44,36 L44,86 A15,12 0 1 0 52,98 L52,44 L92,36 L92,74 A15,12 0 1 0 100,86 L100,20 L44,32 Z")
                 + f'<path d="{beam}" fill="#ffffff" opacity="0"/>')


def sound():
    speaker = rounded_polygon([(18, 48), (40, 48), (66, 24), (66, 104), (40, 80), (18, 80)], 6)
    return glyph(glyph_fill(speaker)
                 + glyph_stroke("M80,46 C88,54 88,74 80,82", 9)
                 + glyph_stroke("M94,32 C110,48 110,80 94,96", 9))


def back():
    return glyph(glyph_stroke("M42,46 L80,46 C104,46 110,62 110,72 C110,84 100,98 80,98 L58,98", 16)
                 + glyph_fill(rounded_polygon([(14, 46), (48, 20), (48, 72)], 6)))


def side_arrow(right):
    shape = [(18, 50), (62, 50), (62, 22), (110, 64), (62, 106), (62, 78), (18, 78)]
    if not right:
        shape = [(S - x, y) for x, y in shape]
    return glyph(glyph_fill(rounded_polygon(shape, 6)))


def plus():
    shape = [(50, 18), (78, 18), (78, 50), (110, 50), (110, 78), (78, 78), (78, 110), (50, 110), (50, 78),
             (18, 78), (18, 50), (50, 50)]
    return glyph(glyph_fill(rounded_polygon(shape, 7)))


def check():
    d = "M22,66 L50,94 L106,32"
    body = (f'<path d="{d}" transform="translate(0 5)" fill="none" stroke="#1a4a0a" stroke-opacity="0.35" stroke-width="30" '
            'stroke-linecap="round" stroke-linejoin="round" filter="url(#sh)"/>'
            f'<path d="{d}" fill="none" stroke="#246b10" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#cg)" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M26,64 L50,88" fill="none" stroke="#eaffc0" stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    return icon(body, linear("cg", [(0, "#b8f070"), (1, "#4fbb24")], units="userSpaceOnUse", y1=30, y2=100))


def muted(drawing):
    """A glyph with a red bar across it, for a sound switched off."""
    bar = "M24,24 L104,104"
    return drawing + (f'<path d="{bar}" fill="none" stroke="#7a1008" stroke-opacity="0.6" stroke-width="22" stroke-linecap="round"/>'
                      f'<path d="{bar}" fill="none" stroke="#ee3d2f" stroke-width="13" stroke-linecap="round"/>')


def music_off():
    return muted(music()[:-6]) + "</svg>"


def sound_off():
    return muted(sound()[:-6]) + "</svg>"


def coin_pile():
    """Coins stacked and spilled, for a pack of coins."""
    defs = GLOSS + linear("rim", [(0, "#fff08a"), (0.5, "#ffc629"), (1, "#d98a00")]) + linear("side", [(0, "#e9a410"), (1, "#b86e00")])

    def flat(cx, cy):
        return (f'<ellipse cx="{cx}" cy="{cy + 5}" rx="22" ry="9" fill="url(#side)" stroke="#a35a00" stroke-width="2.5"/>'
                f'<ellipse cx="{cx}" cy="{cy}" rx="22" ry="9" fill="url(#rim)" stroke="#a35a00" stroke-width="2.5"/>'
                f'<ellipse cx="{cx}" cy="{cy}" rx="13" ry="5" fill="none" stroke="#c47c00" stroke-width="2"/>')

    stacks = ""
    for cx, base, count in ((40, 106, 4), (88, 106, 3), (64, 110, 6)):
        for k in range(count):
            stacks += flat(cx, base - k * 10)
    body = (ground(64, 118, 54, 5) + stacks
            + '<circle cx="98" cy="58" r="17" fill="url(#rim)" stroke="#a35a00" stroke-width="3"/>'
            + '<circle cx="98" cy="58" r="10" fill="none" stroke="#c47c00" stroke-width="2"/>'
            + '<path d="M30,30 l2.5,6 6,2.5 -6,2.5 -2.5,6 -2.5,-6 -6,-2.5 6,-2.5 z" fill="#ffffff"/>')
    return icon(body, defs)


def gift():
    defs = (GLOSS + linear("box", [(0, "#ff8ab0"), (1, "#d8306a")]) + linear("lid", [(0, "#ffa0c0"), (1, "#e84a80")])
            + linear("band", [(0, "#fff3a0"), (1, "#e8a010")]))
    body = (ground(64, 118, 46, 5)
            + rrect(20, 58, 88, 54, 6, 'fill="url(#box)" stroke="#8a1440" stroke-width="4"')
            + rrect(12, 42, 104, 22, 6, 'fill="url(#lid)" stroke="#8a1440" stroke-width="4"')
            + rrect(55, 42, 18, 70, 2, 'fill="url(#band)" stroke="#a06000" stroke-width="2.5"')
            + '<path d="M64,42 C44,14 22,26 38,40 C44,44 56,44 64,42 Z" fill="url(#band)" stroke="#a06000" stroke-width="3" stroke-linejoin="round"/>'
            + '<path d="M64,42 C84,14 106,26 90,40 C84,44 72,44 64,42 Z" fill="url(#band)" stroke="#a06000" stroke-width="3" stroke-linejoin="round"/>'
            + '<circle cx="64" cy="42" r="7" fill="#ffd23a" stroke="#a06000" stroke-width="2.5"/>'
            + rrect(18, 46, 40, 6, 3, 'fill="#ffffff" opacity="0.5"'))
    return icon(body, defs)


def trophy():
    defs = GLOSS + linear("gold", [(0, "#fff3a0"), (0.5, "#ffc928"), (1, "#d08000")]) + linear("base", [(0, "#a0643a"), (1, "#5e3418")])
    cup = "M32,16 L96,16 L94,40 C92,66 78,76 64,78 C50,76 36,66 34,40 Z"
    body = (ground(64, 118, 38, 5)
            + '<path d="M34,26 C12,26 12,56 38,60" fill="none" stroke="#9a5800" stroke-width="11" stroke-linecap="round"/>'
            + '<path d="M34,26 C12,26 12,56 38,60" fill="none" stroke="#ffc928" stroke-width="5" stroke-linecap="round"/>'
            + '<path d="M94,26 C116,26 116,56 90,60" fill="none" stroke="#9a5800" stroke-width="11" stroke-linecap="round"/>'
            + '<path d="M94,26 C116,26 116,56 90,60" fill="none" stroke="#ffc928" stroke-width="5" stroke-linecap="round"/>'
            + f'<path d="{cup}" fill="url(#gold)" stroke="#9a5800" stroke-width="4" stroke-linejoin="round"/>'
            + rrect(56, 76, 16, 16, 3, 'fill="url(#gold)" stroke="#9a5800" stroke-width="3"')
            + rrect(36, 90, 56, 24, 5, 'fill="url(#base)" stroke="#3e1e08" stroke-width="3.5"')
            + rrect(48, 96, 32, 10, 2, 'fill="url(#gold)" stroke="#9a5800" stroke-width="2"')
            + f'<path d="{star_path(64, 42, 14, 6.5, 2)}" fill="#fff7c0" stroke="#c07a00" stroke-width="2"/>'
            + gloss(48, 28, 8, 14, 0.8, 10))
    return icon(body, defs)


def hand():
    """A pointing hand for a tutorial: the index finger up at the left, the others curled, the thumb across."""
    defs = linear("skin", [(0, "#fff1e0"), (1, "#f7c9a0")]) + linear("cuff", [(0, "#7fd8ff"), (1, "#2f98ea")])
    edge = 'stroke="#8a4a2a" stroke-width="4" stroke-linejoin="round"'
    index = "M38,66 L38,20 C38,8 56,8 56,20 L56,66 Z"
    fist = rrect(34, 52, 62, 54, 20, f'fill="url(#skin)" {edge}')
    curled = "".join(f'<path d="M{x},{70} L{x},{60} C{x},{52} {x + 13},{52} {x + 13},{60} L{x + 13},{70}" fill="url(#skin)" {edge}/>'
                     for x in (56, 69, 82))
    thumb = "M34,78 C42,74 58,76 68,84 C74,90 68,96 60,94 C50,92 42,92 34,94 Z"
    body = (ground(66, 121, 30, 4)
            + fist + curled
            + f'<path d="{index}" fill="url(#skin)" {edge}/>'
            + '<rect x="40" y="56" width="14" height="12" fill="#f9d6b4"/>'
            + f'<path d="{thumb}" fill="url(#skin)" {edge}/>'
            + '<ellipse cx="47" cy="20" rx="4" ry="6.5" fill="#ffffff" opacity="0.85"/>'
            + rrect(42, 102, 48, 20, 6, 'fill="url(#cuff)" stroke="#15508f" stroke-width="3.5"'))
    return icon(body, defs)


def sprites():
    yield "Coin", coin()
    yield "star_on", star()
    yield "star_off", star(empty=True)
    yield "Hint", hint()
    yield "Shuffle", shuffle()
    yield "Undo", undo()
    yield "Bomb", bomb()
    yield "Timer", timer()
    yield "Home", home()
    yield "Pause", pause()
    yield "Play", play()
    yield "Shop", shop()
    yield "Video", video()
    yield "Calendar", calendar()
    yield "Settings", settings()
    yield "Lock", lock()
    yield "ChestClosed", chest(False)
    yield "ChestOpen", chest(True)
    yield "medal", medal("Gold")
    yield "medal_silver", medal("Silver")
    yield "medal_copper", medal("Bronze")
    yield "Music", music()
    yield "Sound", sound()
    yield "MusicOff", music_off()
    yield "SoundOff", sound_off()
    yield "CoinPile", coin_pile()
    yield "Gift", gift()
    yield "Trophy", trophy()
    yield "Back", back()
    yield "ArrowLeft", side_arrow(False)
    yield "ArrowRight", side_arrow(True)
    yield "Plus", plus()
    yield "Check", check()
    yield "Hand", hand()
