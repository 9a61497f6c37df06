"""The prize wheel, the prize chest and the prizes that fly out of it, and the pictures of pushed gifts.
One light from the top left, as the icons have it.
"""
import math

from skin_kit import BLUE, GOLD, GREEN, ORANGE, RED, blur, linear, radial, rrect, svg

WHEEL = 760
C = WHEEL / 2
# Segment colours, slot 0 first, counter-clockwise from the top: warm and cool by turns.
SEGMENTS = [("#ffd75e", "#f5a623"), ("#7fd8ff", "#2f98ea"), ("#ff9a7a", "#ee4d3a"), ("#a5ec5a", "#4fbb24"),
            ("#ffd75e", "#f5a623"), ("#c9a2ff", "#8a55e0"), ("#ff9a7a", "#ee4d3a"), ("#7fe3c8", "#1fae8a")]
BULB_RADIUS = 353
BULBS = 16


def polar(angle, radius):
    """A point `radius` from the centre at `angle` degrees counter-clockwise from the top (SVG y down)."""
    a = math.radians(angle)
    return C - radius * math.sin(a), C - radius * math.cos(a)


def wheel():
    r = 318
    defs = (linear("rim", [(0, "#fff3a0"), (0.45, "#ffc928"), (1, "#b86a00")])
            + linear("rimIn", [(0, "#8a4800"), (1, "#e08a00")])
            + radial("shade", [(0, "#ffffff", 0), (0.75, "#ffffff", 0), (1, "#3a1a05", 0.28)])
            + radial("gloss", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], cx=0.35, cy=0.25, r=0.6)
            + blur("sh", 8))
    for i, (top, bottom) in enumerate(SEGMENTS):
        defs += radial(f"s{i}", [(0, top), (1, bottom)], cx=0.5, cy=0.5, r=0.5)
    body = f'<circle cx="{C}" cy="{C + 10}" r="{C - 6}" fill="#3a1a05" opacity="0.35" filter="url(#sh)"/>'
    body += f'<circle cx="{C}" cy="{C}" r="{C - 4}" fill="url(#rim)" stroke="#8a4800" stroke-width="5"/>'
    body += f'<circle cx="{C}" cy="{C}" r="{r + 14}" fill="url(#rimIn)"/>'
    for i in range(8):
        start, end = i * 45 - 22.5, i * 45 + 22.5
        x1, y1 = polar(start, r)
        x2, y2 = polar(end, r)
        # Counter-clockwise on screen is sweep 0 in SVG.
        body += (f'<path d="M{C},{C} L{x1:.1f},{y1:.1f} A{r},{r} 0 0 0 {x2:.1f},{y2:.1f} Z" fill="url(#s{i})" '
                 f'stroke="#fff6dc" stroke-width="5" stroke-linejoin="round"/>')
    body += f'<circle cx="{C}" cy="{C}" r="{r}" fill="url(#shade)"/>'
    for i in range(8):
        x, y = polar(i * 45 + 22.5, r - 6)
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="9" fill="#fff3a0" stroke="#a85f00" stroke-width="3"/>'
    for i in range(BULBS):
        x, y = polar(i * 360 / BULBS, BULB_RADIUS)
        body += (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="14" fill="#8a5a22" stroke="#5a2e10" stroke-width="3"/>'
                 f'<circle cx="{x - 4:.1f}" cy="{y - 4:.1f}" r="5" fill="#d9b27a" opacity="0.7"/>')
    body += f'<circle cx="{C}" cy="{C}" r="{C - 4}" fill="url(#gloss)"/>'
    return svg(WHEEL, WHEEL, body, defs)


def wheel_light():
    s = 58
    defs = radial("glow", [(0, "#ffffff"), (0.35, "#fff6a0"), (0.7, "#ffc928", 0.7), (1, "#ffb000", 0)])
    body = (f'<circle cx="29" cy="29" r="28" fill="url(#glow)"/>'
            f'<circle cx="29" cy="29" r="12" fill="#fffbe0" stroke="#ffd23a" stroke-width="2"/>')
    return svg(s, s, body, defs)


def wheel_hub():
    s = 170
    defs = (linear("hub", [(0, "#fff3a0"), (0.5, "#ffc928"), (1, "#c47000")])
            + linear("face", [(0, "#ff8a76"), (1, "#c0281c")]) + blur("sh", 4))
    star = []
    for k in range(10):
        radius = 44 if k % 2 == 0 else 19
        a = math.radians(k * 36)
        star.append(f"{85 + radius * math.sin(a):.1f},{85 - radius * math.cos(a):.1f}")
    body = (f'<circle cx="85" cy="90" r="74" fill="#3a1a05" opacity="0.35" filter="url(#sh)"/>'
            f'<circle cx="85" cy="85" r="74" fill="url(#hub)" stroke="#8a4800" stroke-width="5"/>'
            f'<circle cx="85" cy="85" r="56" fill="url(#face)" stroke="#861811" stroke-width="4"/>'
            f'<polygon points="{" ".join(star)}" fill="#fff3a0" stroke="#a85f00" stroke-width="3" stroke-linejoin="round"/>'
            f'<ellipse cx="64" cy="56" rx="26" ry="12" fill="#ffffff" opacity="0.45" transform="rotate(-30 64 56)"/>')
    return svg(s, s, body, defs)


def wheel_pointer():
    w, h = 120, 150
    top, bottom, lip, edge = RED
    defs = linear("p", [(0, top), (1, bottom)]) + blur("sh", 4)
    shape = "M60,142 L18,52 C10,30 30,8 60,8 C90,8 110,30 102,52 Z"
    body = (f'<path d="{shape}" fill="#3a1a05" opacity="0.35" filter="url(#sh)" transform="translate(3 5)"/>'
            f'<path d="{shape}" fill="url(#p)" stroke="{edge}" stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="60" cy="46" r="18" fill="#fff3a0" stroke="#a85f00" stroke-width="4"/>'
            f'<ellipse cx="42" cy="28" rx="14" ry="7" fill="#ffffff" opacity="0.55" transform="rotate(-30 42 28)"/>')
    return svg(w, h, body, defs)


def chest(open_):
    """A wooden chest bound in gold: closed with its lock, or open with light and coins spilling."""
    w, h = 420, 420
    defs = (linear("wood", [(0, "#d08a4c"), (1, "#7a3d17")]) + linear("woodLid", [(0, "#e09a58"), (1, "#8a4a1e")])
            + linear("band", [(0, "#fff3a0"), (0.5, "#ffc928"), (1, "#b86a00")])
            + linear("inside", [(0, "#2a1003"), (1, "#5a2e10")])
            + radial("light", [(0, "#fffbe0", 0.95), (0.6, "#ffe27a", 0.5), (1, "#ffe27a", 0)])
            + linear("coin", [(0, "#fff08a"), (1, "#e9a410")]) + blur("sh", 8))
    x, y, bw, bh = 60, 200, 300, 170
    body = f'<ellipse cx="210" cy="380" rx="170" ry="22" fill="#3a1a05" opacity="0.35" filter="url(#sh)"/>'
    if open_:
        # The lid tipped back, its inside showing.
        body += (f'<path d="M{x + 10},{y + 4} L{x + 30},{y - 120} Q210,{y - 170} {x + bw - 30},{y - 120} L{x + bw - 10},{y + 4} Z" '
                 f'fill="url(#woodLid)" stroke="#3a1a05" stroke-width="6" stroke-linejoin="round"/>'
                 f'<path d="M{x + 34},{y - 6} L{x + 48},{y - 104} Q210,{y - 146} {x + bw - 48},{y - 104} L{x + bw - 34},{y - 6} Z" '
                 f'fill="url(#inside)"/>'
                 f'<path d="M{x + 30},{y - 120} Q210,{y - 170} {x + bw - 30},{y - 120}" fill="none" stroke="url(#band)" stroke-width="16"/>'
                 f'<ellipse cx="210" cy="{y - 10}" rx="190" ry="120" fill="url(#light)"/>')
        for cx, cy in ((150, y - 4), (196, y - 18), (244, y - 8), (276, y + 2), (124, y + 6), (220, y + 2)):
            body += (f'<ellipse cx="{cx}" cy="{cy}" rx="26" ry="11" fill="url(#coin)" stroke="#a35a00" stroke-width="3"/>'
                     f'<ellipse cx="{cx}" cy="{cy}" rx="15" ry="6" fill="none" stroke="#c47c00" stroke-width="2"/>')
        body += (f'<path d="M{x},{y} L{x + bw},{y} L{x + bw - 8},{y + bh} L{x + 8},{y + bh} Z" '
                 f'fill="url(#wood)" stroke="#3a1a05" stroke-width="6" stroke-linejoin="round"/>')
    else:
        body += (f'<path d="M{x},{y} L{x + bw},{y} L{x + bw - 8},{y + bh} L{x + 8},{y + bh} Z" '
                 f'fill="url(#wood)" stroke="#3a1a05" stroke-width="6" stroke-linejoin="round"/>'
                 f'<path d="M{x - 8},{y + 6} L{x - 8},{y - 50} Q210,{y - 150} {x + bw + 8},{y - 50} L{x + bw + 8},{y + 6} Z" '
                 f'fill="url(#woodLid)" stroke="#3a1a05" stroke-width="6" stroke-linejoin="round"/>'
                 f'<path d="M{x + 40},{y - 86} Q210,{y - 136} {x + bw - 40},{y - 86}" fill="none" stroke="#ffffff" '
                 f'stroke-width="8" opacity="0.3" stroke-linecap="round"/>')
        body += rrect(x - 12, y - 8, bw + 24, 26, 8, 'fill="url(#band)" stroke="#8a4800" stroke-width="4"')
    for bx in (x + 52, x + bw - 76):
        body += rrect(bx, y + 18, 24, bh - 24, 6, 'fill="url(#band)" stroke="#8a4800" stroke-width="3"')
    body += rrect(x + 4, y + bh - 30, bw - 8, 22, 6, 'fill="url(#band)" stroke="#8a4800" stroke-width="3"')
    if not open_:
        body += (rrect(182, y - 20, 56, 70, 12, 'fill="url(#band)" stroke="#8a4800" stroke-width="4"')
                 + f'<circle cx="210" cy="{y + 8}" r="9" fill="#5a2e10"/>'
                 + f'<path d="M206,{y + 12} L214,{y + 12} L217,{y + 32} L203,{y + 32} Z" fill="#5a2e10"/>')
    for sx, sy, s in ((88, 120, 16), (340, 96, 12), (322, 168, 9)) if open_ else ((350, 150, 12),):
        body += (f'<path d="M{sx},{sy - s} Q{sx + s * 0.2},{sy - s * 0.2} {sx + s},{sy} Q{sx + s * 0.2},{sy + s * 0.2} '
                 f'{sx},{sy + s} Q{sx - s * 0.2},{sy + s * 0.2} {sx - s},{sy} Q{sx - s * 0.2},{sy - s * 0.2} {sx},{sy - s} Z" fill="#ffffff"/>')
    return svg(w, h, body, defs)


def trail():
    s = 96
    defs = radial("t", [(0, "#fffbe0", 0.95), (0.4, "#ffe27a", 0.6), (1, "#ffc928", 0)])
    return svg(s, s, '<circle cx="48" cy="48" r="47" fill="url(#t)"/>', defs)


def heart(big):
    s = 220 if big else 96
    k = s / 128
    d = ("M64,112 C28,86 10,64 12,42 C14,22 32,10 48,14 C56,16 62,22 64,30 C66,22 72,16 80,14 "
         "C96,10 114,22 116,42 C118,64 100,86 64,112 Z")
    defs = linear("h", [(0, "#ff8fa3"), (0.5, "#f2385a"), (1, "#b0153a")]) + blur("sh", 3)
    body = (f'<g transform="scale({k:.3f})">'
            f'<path d="{d}" fill="#5a0a1e" opacity="0.3" filter="url(#sh)" transform="translate(2 5)"/>'
            f'<path d="{d}" fill="url(#h)" stroke="#8a0f2c" stroke-width="5" stroke-linejoin="round"/>'
            '<ellipse cx="40" cy="36" rx="15" ry="9" fill="#ffffff" opacity="0.6" transform="rotate(-35 40 36)"/>')
    if big:
        body += ('<path d="M64,52 L70,66 L85,67 L73,76 L77,91 L64,83 L51,91 L55,76 L43,67 L58,66 Z" fill="#fff3a0" '
                 'stroke="#a85f00" stroke-width="2.5" stroke-linejoin="round"/>')
    body += '</g>'
    return svg(s, s, body, defs)


def coin_heap(amount, piles):
    """A heap of coins that grows with the gift, its amount on a ribbon that floats clear above the tallest pile."""
    w, h = 220, 220
    # The ribbon's figures stay readable when the picture is drawn at 0.8 of its size on a phone.
    ribbon_top, ribbon_h, ribbon_w, gap, base, step = 4, 56, 176, 14, 180, 12
    defs = (linear("rim", [(0, "#fff08a"), (0.5, "#ffc629"), (1, "#d98a00")])
            + linear("side", [(0, "#e9a410"), (1, "#a85f00")]) + linear("rb", [(0, GREEN[0]), (1, GREEN[2])])
            + blur("sh", 4))
    span = 36 * (piles - 1)
    columns = [(110 - span / 2 + 36 * i, 4 + (i * 3) % 4 + piles // 2) for i in range(piles)]
    # The heap stands on the base line; its top coin keeps the gap below the ribbon.
    tallest = max(count for _, count in columns)
    step = min(step, (base - (ribbon_top + ribbon_h + gap + 11)) / max(tallest - 1, 1))
    body = f'<ellipse cx="110" cy="{base + 10}" rx="{50 + piles * 10}" ry="12" fill="#3a1a05" opacity="0.3" filter="url(#sh)"/>'
    for cx, count in columns:
        for k in range(count):
            cy = base - k * step
            body += (f'<ellipse cx="{cx:.1f}" cy="{cy + 6:.1f}" rx="28" ry="11" fill="url(#side)" stroke="#8a4800" stroke-width="2.5"/>'
                     f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="28" ry="11" fill="url(#rim)" stroke="#a35a00" stroke-width="2.5"/>')
    body += (rrect(110 - ribbon_w / 2, ribbon_top, ribbon_w, ribbon_h, 20, 'fill="url(#rb)" stroke="#246b10" stroke-width="4"')
             + f'<text x="110" y="{ribbon_top + 42}" font-family="Quicksand" font-weight="bold" font-size="42" fill="#ffffff" '
             f'stroke="#1d5a0c" stroke-width="3" paint-order="stroke" text-anchor="middle">{amount}</text>')
    return svg(w, h, body, defs)


def giftbox():
    w, h = 220, 220
    top, bottom, lip, edge = BLUE
    defs = (linear("box", [(0, top), (1, bottom)]) + linear("lid", [(0, "#a9e6ff"), (1, top)])
            + linear("rib", [(0, "#ff8a76"), (1, "#c0281c")]) + blur("sh", 4))
    body = ('<ellipse cx="110" cy="196" rx="84" ry="12" fill="#0d2a4a" opacity="0.3" filter="url(#sh)"/>'
            + rrect(40, 96, 140, 96, 12, f'fill="url(#box)" stroke="{edge}" stroke-width="5"')
            + rrect(28, 72, 164, 38, 10, f'fill="url(#lid)" stroke="{edge}" stroke-width="5"')
            + '<rect x="96" y="72" width="28" height="120" fill="url(#rib)" stroke="#861811" stroke-width="3"/>'
            + '<path d="M110,72 C84,32 50,40 62,62 C70,74 96,74 110,72 Z" fill="url(#rib)" stroke="#861811" stroke-width="4"/>'
            + '<path d="M110,72 C136,32 170,40 158,62 C150,74 124,74 110,72 Z" fill="url(#rib)" stroke="#861811" stroke-width="4"/>'
            + '<ellipse cx="70" cy="86" rx="20" ry="6" fill="#ffffff" opacity="0.5"/>')
    return svg(w, h, body, defs)


def no_ads():
    w, h = 220, 220
    defs = linear("board", [(0, "#ffffff"), (1, "#dfe6ee")]) + blur("sh", 4)
    body = ('<ellipse cx="110" cy="200" rx="70" ry="10" fill="#3a1a05" opacity="0.3" filter="url(#sh)"/>'
            + rrect(40, 60, 140, 100, 14, 'fill="url(#board)" stroke="#60656e" stroke-width="5"')
            + '<text x="110" y="126" font-family="Quicksand" font-weight="bold" font-size="46" fill="#2f98ea" text-anchor="middle">AD</text>'
            + '<rect x="102" y="160" width="16" height="36" fill="#8a5a22"/>'
            + '<circle cx="110" cy="110" r="74" fill="none" stroke="#ee3d2f" stroke-width="16"/>'
            + '<path d="M58,58 L162,162" stroke="#ee3d2f" stroke-width="16" stroke-linecap="round"/>')
    return svg(w, h, body, defs)


def collectable(kind):
    """Four keepsakes a collection counts: a shell, a leaf, a blossom and a gem."""
    s = 128
    defs = blur("sh", 3)
    if kind == 0:
        defs += linear("c", [(0, "#ffe0c8"), (1, "#f08a5d")])
        shape = ('<path d="M64,110 C30,108 14,80 20,56 C26,32 46,18 64,18 C82,18 102,32 108,56 C114,80 98,108 64,110 Z" '
                 'fill="url(#c)" stroke="#a8452a" stroke-width="5"/>'
                 + "".join(f'<path d="M64,106 L{64 + 40 * math.sin(math.radians(a)):.1f},{60 - 40 * math.cos(math.radians(a)):.1f}" '
                           f'stroke="#a8452a" stroke-width="3.5" stroke-linecap="round"/>' for a in (-60, -30, 0, 30, 60)))
    elif kind == 1:
        defs += linear("c", [(0, "#b6f07a"), (1, "#2f8a16")])
        shape = ('<path d="M22,106 C18,60 50,20 108,18 C110,76 76,110 22,106 Z" fill="url(#c)" stroke="#246b10" stroke-width="5"/>'
                 '<path d="M24,104 C50,80 74,56 100,26" stroke="#246b10" stroke-width="4" fill="none" stroke-linecap="round"/>')
    elif kind == 2:
        defs += radial("c", [(0, "#ffffff"), (1, "#ff8fb8")])
        petals = "".join(f'<ellipse cx="64" cy="36" rx="20" ry="28" fill="url(#c)" stroke="#c8426e" stroke-width="4" '
                         f'transform="rotate({a} 64 64)"/>' for a in range(0, 360, 72))
        shape = petals + '<circle cx="64" cy="64" r="14" fill="#ffd23a" stroke="#c47c00" stroke-width="3"/>'
    else:
        defs += linear("c", [(0, "#a9f0ff"), (1, "#2f7fea")])
        shape = ('<path d="M64,112 L18,50 L38,22 L90,22 L110,50 Z" fill="url(#c)" stroke="#15508f" stroke-width="5" stroke-linejoin="round"/>'
                 '<path d="M18,50 L110,50 M38,22 L52,50 L64,112 L76,50 L90,22" fill="none" stroke="#15508f" stroke-width="3" stroke-linejoin="round"/>')
    body = f'<ellipse cx="64" cy="118" rx="34" ry="6" fill="#3a1a05" opacity="0.25" filter="url(#sh)"/>' + shape
    return svg(s, s, body, defs)


def sprites():
    yield "Wheel", wheel()
    yield "WheelLight", wheel_light()
    yield "WheelHub", wheel_hub()
    yield "WheelPointer", wheel_pointer()
    yield "gift_level_close", chest(False)
    yield "gift_level_open", chest(True)
    yield "Trail", trail()
    yield "Heart", heart(False)
    yield "heart_big", heart(True)
    yield "giftbox", giftbox()
    yield "icon_noads", no_ads()
    for amount, piles in ((200, 1), (625, 2), (1350, 3), (2900, 4), (7750, 5)):
        yield f"coin_{amount}", coin_heap(amount, piles)
    for kind in range(4):
        yield f"Collectable{kind}", collectable(kind)
