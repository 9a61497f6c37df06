"""The chapter cards: one small landscape per package, true to its title. The title is drawn by the game."""
import math

from skin_scenery import Scene

W, H = 900, 420


def tufts(s, x, base, height, colour):
    """A clump of grass blades."""
    blades = "".join(f'<path d="M{x + dx - 4:.1f},{base} Q{x + dx + lean * 0.3:.1f},{base - height * 0.6:.1f} {x + dx + lean:.1f},{base - height * k:.1f} '
                     f'Q{x + dx + lean * 0.2 + 2:.1f},{base - height * 0.4:.1f} {x + dx + 4:.1f},{base} Z"/>'
                     for dx, lean, k in ((-10, -12, 0.7), (-3, -4, 1), (4, 6, 0.9), (11, 14, 0.65)))
    s.add(f'<g fill="{colour}">{blades}</g>')


def bamboo_grove():
    s = Scene(W, H, 100)
    s.sky([(0, "#d8f3d0"), (0.6, "#f4f8dc"), (1, "#fff4d0")])
    s.sun(640, 120, 46, "#fffbe8", "#fff6c0", 200)
    s.ridge(250, 60, "#a9d6a0", waves=2)
    s.ridge(300, 40, "#8cc684", waves=3)
    for _ in range(9):
        x = s.random.uniform(260, 660)
        s.bamboo(x, -10, 330, s.random.uniform(7, 10), "#b5dc90", "#8ebd6a", "#9fd07e")
    s.mist(300, 40, 0.5)
    s.ridge(350, 22, "#6fb45e", waves=2)
    for x in (40, 95, 150, 205, 700, 760, 820, 870):
        s.bamboo(x + s.random.uniform(-10, 10), -10, 430, s.random.uniform(14, 20), "#6fb648", "#3f8a2a", "#4e9e36")
    for x in (20, 120, 800, 880):
        s.bamboo(x, -10, 440, 26, "#4f9a34", "#2e6a1e", "#3a8028")
    # stepping stones that lead into the grove, smaller as they go
    for k in range(7):
        t = k / 6
        x = 470 + (34 if k % 2 else -34) * (1 - t * 0.8)
        y = 408 - 80 * t ** 0.8
        rx, ry = 46 * (1 - t * 0.75), 15 * (1 - t * 0.75)
        s.add(f'<ellipse cx="{x:.0f}" cy="{y + ry * 0.35:.0f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#4e8a3a" opacity="0.6"/>',
              f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#e4dcc4"/>',
              f'<ellipse cx="{x - rx * 0.2:.0f}" cy="{y - ry * 0.3:.0f}" rx="{rx * 0.55:.1f}" ry="{ry * 0.4:.1f}" fill="#ffffff" opacity="0.6"/>')
    for x in range(230, 700, 38):
        tufts(s, x + s.random.uniform(-10, 10), 420 - s.random.uniform(0, 12), 26, "#4e9a36")
    for _ in range(6):
        x, y = s.random.uniform(260, 640), s.random.uniform(40, 260)
        s.add(f'<rect x="{x:.0f}" y="{y:.0f}" width="60" height="3" fill="#ffffff" opacity="0.18" transform="rotate(60 {x:.0f} {y:.0f})"/>')
    return s.svg()


def cherry_blossom():
    s = Scene(W, H, 101)
    s.sky([(0, "#9fd4ff"), (0.7, "#ffe6f0"), (1, "#fff2e8")])
    s.cloud(200, 90, 50, opacity=0.85)
    s.cloud(700, 70, 38, opacity=0.75)
    s.peaks([(470, 120, 250)], 300, "#b7c8ea", snow="#ffffff", shade="#a0b2da")
    s.ridge(290, 40, "#a6dc8a", waves=2)
    s.ridge(335, 30, "#86c86a", waves=3)
    # a small red bridge over a stream
    s.add('<path d="M592,300 C604,300 600,320 628,338 C668,362 690,392 730,420 L548,420 C586,392 586,362 584,338 C580,318 584,300 592,300 Z" fill="#8fd6ff"/>',
          '<path d="M590,350 L620,350 M570,390 L630,390" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>')
    s.add('<path d="M540,366 Q610,318 680,366" fill="none" stroke="#d8342a" stroke-width="9"/>',
          '<path d="M540,354 Q610,306 680,354" fill="none" stroke="#e8503a" stroke-width="5"/>')
    for x in (556, 583, 610, 637, 664):
        y = 366 - 48 * (1 - ((x - 610) / 70) ** 2) * 0.5
        s.add(f'<line x1="{x}" y1="{y - 14:.0f}" x2="{x}" y2="{y:.0f}" stroke="#c02a20" stroke-width="4"/>')

    def blossom_tree(x, base, size):
        s.add(f'<path d="M{x - 8},{base} Q{x - 2},{base - size * 0.4} {x - size * 0.25:.0f},{base - size * 0.75:.0f} M{x - 4},{base - size * 0.35:.0f} '
              f'Q{x + size * 0.1:.0f},{base - size * 0.6:.0f} {x + size * 0.3:.0f},{base - size * 0.72:.0f} M{x - 3},{base - size * 0.5:.0f} '
              f'L{x + 2},{base - size * 0.85:.0f}" fill="none" stroke="#6e3a28" stroke-width="{size * 0.06:.0f}" stroke-linecap="round"/>')
        spots = [(s.random.uniform(-1, 1) * size * 0.55, -size * 0.78 + s.random.uniform(-0.22, 0.2) * size, size * s.random.uniform(0.1, 0.17))
                 for _ in range(22)]
        for dx, dy, r in spots:
            s.add(f'<circle cx="{x + dx:.0f}" cy="{base + dy + r * 0.25:.0f}" r="{r:.0f}" fill="#ec7ea6"/>')
        for dx, dy, r in spots:
            s.add(f'<circle cx="{x + dx - r * 0.1:.0f}" cy="{base + dy:.0f}" r="{r * 0.9:.0f}" fill="#ffadc8"/>')
        for dx, dy, r in spots[::2]:
            s.add(f'<circle cx="{x + dx - r * 0.3:.0f}" cy="{base + dy - r * 0.3:.0f}" r="{r * 0.45:.0f}" fill="#ffd4e2"/>')
        for _ in range(18):
            fx, fy = x + s.random.uniform(-0.6, 0.6) * size, base - size * 0.78 + s.random.uniform(-0.25, 0.2) * size
            s.add(f'<circle cx="{fx:.0f}" cy="{fy:.0f}" r="2.2" fill="#ffffff" opacity="0.9"/>')

    blossom_tree(150, 380, 300)
    blossom_tree(800, 370, 260)
    blossom_tree(380, 330, 120)
    s.ridge(400, 14, "#70b456", waves=2)
    for _ in range(26):
        x, y = s.random.uniform(40, 880), s.random.uniform(60, 400)
        angle = s.random.uniform(0, 180)
        s.add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="6" ry="3.5" fill="#ffc4d8" transform="rotate({angle:.0f} {x:.0f} {y:.0f})"/>')
    return s.svg()


def lotus_pond():
    s = Scene(W, H, 102)
    s.sky([(0, "#bfe8ff"), (1, "#eafaf0")])
    s.ridge(150, 30, "#8fcf9a", waves=3)
    for x in range(-20, 940, 46):
        s.round_tree(x + s.random.uniform(-10, 10), 165, s.random.uniform(90, 130), ("#3f9a58", "#5cb86a", "#8ad68a"), lumps=4)
    water = s.gradient([(0, "#7fd3d8"), (1, "#2aa0b0")])
    s.add(f'<rect y="160" width="{W}" height="{H - 160}" fill="{water}"/>')
    for y in range(180, 420, 22):
        for _ in range(3):
            x = s.random.uniform(0, W)
            s.add(f'<rect x="{x:.0f}" y="{y + s.random.uniform(-6, 6):.0f}" width="{s.random.uniform(40, 120):.0f}" height="2.5" rx="1.2" fill="#ffffff" opacity="0.35"/>')

    def pad(cx, cy, r, turn):
        notch = math.radians(turn)
        x1, y1 = cx + r * math.cos(notch - 0.25), cy + r * 0.42 * math.sin(notch - 0.25)
        x2, y2 = cx + r * math.cos(notch + 0.25), cy + r * 0.42 * math.sin(notch + 0.25)
        s.add(f'<ellipse cx="{cx:.0f}" cy="{cy + 5:.0f}" rx="{r:.0f}" ry="{r * 0.42:.0f}" fill="#1f7a5a" opacity="0.45"/>')
        s.add(f'<path d="M{cx:.0f},{cy:.0f} L{x1:.1f},{y1:.1f} A{r:.0f},{r * 0.42:.0f} 0 1 0 {x2:.1f},{y2:.1f} Z" fill="#5cc060" '
              f'stroke="#3a9a48" stroke-width="2" stroke-linejoin="round"/>')
        s.add(f'<ellipse cx="{cx - r * 0.3:.0f}" cy="{cy - r * 0.12:.0f}" rx="{r * 0.35:.0f}" ry="{r * 0.1:.0f}" fill="#a8e88a" opacity="0.6"/>')

    def lotus(cx, cy, size):
        s.add(f'<ellipse cx="{cx}" cy="{cy + size * 0.15:.0f}" rx="{size * 0.9:.0f}" ry="{size * 0.2:.0f}" fill="#1f7a5a" opacity="0.5"/>')
        for angle, colour in ((-62, "#f28ab0"), (62, "#f28ab0"), (-34, "#ff9cc0"), (34, "#ff9cc0"), (0, "#ffb6cf")):
            s.add(f'<path d="M{cx},{cy} C{cx - size * 0.4:.0f},{cy - size * 0.5:.0f} {cx - size * 0.15:.0f},{cy - size * 0.95:.0f} {cx},{cy - size:.0f} '
                  f'C{cx + size * 0.15:.0f},{cy - size * 0.95:.0f} {cx + size * 0.4:.0f},{cy - size * 0.5:.0f} {cx},{cy} Z" fill="{colour}" '
                  f'stroke="#e0668e" stroke-width="1.5" transform="rotate({angle} {cx} {cy})"/>')
        s.add(f'<ellipse cx="{cx}" cy="{cy - size * 0.3:.0f}" rx="{size * 0.16:.0f}" ry="{size * 0.1:.0f}" fill="#ffe26a"/>')

    for cx, cy, r, turn in ((120, 250, 50, 40), (300, 220, 36, 120), (520, 240, 44, 300), (720, 215, 34, 200), (820, 300, 70, 10),
                            (90, 360, 80, 250), (420, 330, 64, 160), (640, 370, 74, 70), (250, 400, 60, 330)):
        pad(cx, cy, r, turn)
    for cx, cy, size in ((140, 240, 44), (540, 232, 40), (840, 288, 56), (440, 318, 50), (210, 380, 34)):
        lotus(cx, cy, size)
    return s.svg()


def desert_oasis():
    s = Scene(W, H, 103)
    s.sky([(0, "#6ec6ff"), (0.55, "#ffe2a8"), (1, "#ffc67a")])
    s.sun(700, 110, 52, "#fff8d8", "#fff0a0", 220)
    s.ridge(250, 40, "#f6c27a", waves=2)
    dune_light, dune_dark = "#f9d48e", "#e8a850"
    s.ridge(290, 60, dune_dark, waves=2)
    dune = s.ridge(300, 50, dune_light, waves=2)
    for k, x in enumerate((110, 150, 190)):
        y = min(py for px, py in dune if abs(px - x) < 14) - 13
        s.add(f'<g fill="#b8743a" transform="translate({x} {y})"><ellipse cx="0" cy="0" rx="13" ry="6"/>'
              '<ellipse cx="-2" cy="-5" rx="6" ry="5"/><path d="M10,-2 L16,-14 L22,-14 L22,-11 L18,-11 L14,0 Z"/>'
              '<rect x="-10" y="2" width="2.5" height="12"/><rect x="-4" y="2" width="2.5" height="12"/>'
              '<rect x="4" y="2" width="2.5" height="12"/><rect x="9" y="2" width="2.5" height="12"/></g>')
    water = s.gradient([(0, "#6ad8f0"), (1, "#2aa0d0")])
    s.add(f'<ellipse cx="450" cy="330" rx="210" ry="40" fill="#4ab060"/>',
          f'<ellipse cx="450" cy="332" rx="180" ry="28" fill="{water}"/>',
          '<ellipse cx="420" cy="324" rx="110" ry="5" fill="#ffffff" opacity="0.45"/>')
    for x, h, lean in ((300, 170, -30), (350, 210, 18), (590, 190, 30), (640, 150, -20), (520, 130, -14)):
        s.palm(x, 330, h, lean)
    for x in (270, 400, 480, 610, 670):
        s.add(f'<ellipse cx="{x}" cy="336" rx="26" ry="12" fill="#3e9a4a"/>', f'<ellipse cx="{x - 5}" cy="332" rx="18" ry="8" fill="#5cc060"/>')
    front = s.ridge_points(390, 40, waves=2)
    s.add(s.fill_below(front, "#f2bc6a"))
    s.add(s.fill_below([(x, y + 14) for x, y in front], "#e9a955"))
    return s.svg()


def autumn_maple():
    s = Scene(W, H, 104)
    s.sky([(0, "#8fd0ff"), (0.7, "#fff0d6"), (1, "#ffe2b8")])
    s.cloud(620, 80, 42, opacity=0.8)
    s.ridge(230, 50, "#e8b07a", waves=2)
    s.ridge(270, 40, "#dc8a4a", waves=3)
    warm = [("#c8401e", "#e8603a", "#ff9a6a"), ("#d86a10", "#f49a28", "#ffc86a"), ("#c02a2a", "#e04a3a", "#ff8a6a"),
            ("#c88a10", "#f0b828", "#ffe07a")]
    for i, x in enumerate(range(-20, 940, 60)):
        s.round_tree(x + s.random.uniform(-15, 15), 300 + s.random.uniform(-10, 10), s.random.uniform(110, 150), warm[i % 4], lumps=5)
    s.ridge(340, 24, "#c8a060", waves=2)
    path = "M360,420 Q430,370 450,340 Q470,330 500,340 Q520,370 600,420 Z"
    s.add(f'<path d="{path}" fill="#e8cfa0"/>')
    for _ in range(40):
        x, y = s.random.uniform(150, 760), s.random.uniform(352, 418)
        s.add(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{s.random.uniform(4, 7):.1f}" ry="2.5" '
              f'fill="{s.random.choice(("#e8503a", "#f49a28", "#ffc040", "#d0301e"))}" opacity="0.9"/>')
    for x, h, colours in ((90, 330, warm[2]), (820, 310, warm[0])):
        s.round_tree(x, 440, h, colours, trunk="#5a3218", lumps=18, fine=0.5)

    for _ in range(22):
        s.maple_leaf(s.random.uniform(30, 870), s.random.uniform(40, 400), s.random.uniform(8, 13), s.random.uniform(0, 360),
                   s.random.choice(("#e8503a", "#f49a28", "#ffc040", "#d0301e")))
    return s.svg()


def snowy_peaks():
    s = Scene(W, H, 105)
    s.sky([(0, "#6ab8f0"), (1, "#e8f6ff")])
    s.sun(180, 90, 36, "#ffffff", "#ffffff", 150)
    s.peaks([(140, 150, 220), (760, 130, 230)], 330, "#a9c4e4", snow="#ffffff", shade="#8fb0d8")
    s.peaks([(450, 60, 260)], 340, "#94b4dc", snow="#ffffff", shade="#7a9ccc")
    s.mist(300, 40, 0.7)
    snow = s.gradient([(0, "#ffffff"), (1, "#dcecfa")])
    s.ridge(330, 30, snow, waves=2)
    for _ in range(16):
        x = s.random.uniform(0, W)
        s.pine(x, 340 + s.random.uniform(-5, 10), s.random.uniform(60, 90), "#3a7a6a", snow="#ffffff")
    # a cabin with a lit window and a thread of smoke
    s.add('<rect x="560" y="330" width="90" height="52" fill="#a0643a"/>', '<rect x="560" y="340" width="90" height="3" fill="#7a4622"/>',
          '<rect x="560" y="356" width="90" height="3" fill="#7a4622"/>', '<rect x="592" y="350" width="22" height="20" rx="2" fill="#ffd27a"/>',
          '<rect x="628" y="300" width="12" height="24" fill="#7a5a4a"/>',
          '<path d="M548,336 L605,296 L662,336 Z" fill="#ffffff"/>', '<path d="M548,336 L605,296 L662,336 L662,342 L548,342 Z" fill="none" stroke="#c8dcef" stroke-width="3"/>',
          '<path d="M634,296 C624,280 644,270 634,254 C626,240 642,232 638,220" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    s.ridge(385, 20, "#f4faff", waves=2)
    for x, h in ((50, 220), (120, 170), (790, 200), (860, 240)):
        s.pine(x, 430, h, "#2a6a5a", snow="#ffffff")
    for _ in range(40):
        s.add(f'<circle cx="{s.random.uniform(0, W):.0f}" cy="{s.random.uniform(0, H):.0f}" r="{s.random.uniform(1.5, 3.5):.1f}" fill="#ffffff" opacity="0.9"/>')
    return s.svg()


def coral_reef():
    s = Scene(W, H, 106)
    s.sky([(0, "#6ae0f0"), (0.5, "#20a8d0"), (1, "#1a78b8")])
    for x in (120, 300, 520, 700):
        ray = s.gradient([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
        s.add(f'<polygon points="{x},0 {x + 70},0 {x + 180},{H} {x + 40},{H}" fill="{ray}"/>')
    s.ridge(330, 30, "#3a8ab8", waves=2, opacity=0.6)
    sand = s.gradient([(0, "#ffe2a8"), (1, "#f0c27a")])
    s.ridge(370, 26, sand, waves=2)

    def branch_coral(x, base, size, colour, tip):
        def grow(x0, y0, angle, length, depth):
            x1, y1 = x0 + length * math.cos(math.radians(angle)), y0 - length * math.sin(math.radians(angle))
            s.add(f'<line x1="{x0:.1f}" y1="{y0:.1f}" x2="{x1:.1f}" y2="{y1:.1f}" stroke="{colour}" stroke-width="{3 + depth * 3}" stroke-linecap="round"/>')
            if depth == 0:
                s.add(f'<circle cx="{x1:.1f}" cy="{y1:.1f}" r="4" fill="{tip}"/>')
                return
            for turn in (-28, 24):
                grow(x1, y1, angle + turn + s.random.uniform(-8, 8), length * 0.72, depth - 1)
        grow(x, base, 90, size, 3)

    def fan(x, base, size, colour):
        s.add(f'<path d="M{x},{base} Q{x - size},{base - size * 0.6} {x - size * 0.7},{base - size * 1.1} Q{x},{base - size * 1.4} '
              f'{x + size * 0.7},{base - size * 1.1} Q{x + size},{base - size * 0.6} {x},{base} Z" fill="{colour}" opacity="0.9"/>')
        for k in range(-3, 4):
            s.add(f'<line x1="{x}" y1="{base}" x2="{x + k * size * 0.22:.0f}" y2="{base - size * 1.15:.0f}" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>')

    def weed(x, base, height, colour):
        s.add(f'<path d="M{x},{base} Q{x - 20},{base - height * 0.3} {x},{base - height * 0.55} Q{x + 20},{base - height * 0.8} {x},{base - height}" '
              f'fill="none" stroke="{colour}" stroke-width="9" stroke-linecap="round"/>')

    for x in (40, 200, 640, 880):
        weed(x, 400, s.random.uniform(140, 220), "#2fa860")
    fan(130, 390, 90, "#b060d8")
    fan(760, 380, 80, "#e060a0")
    branch_coral(260, 400, 60, "#ff7a5a", "#ffb08a")
    branch_coral(620, 395, 56, "#ff9a3a", "#ffd07a")
    branch_coral(830, 410, 48, "#f05a8a", "#ffa0c0")
    for x, r, colour in ((360, 34, "#f4b43a"), (520, 28, "#8ad05a"), (700, 24, "#ff8a6a")):
        s.add(f'<ellipse cx="{x}" cy="400" rx="{r * 1.3:.0f}" ry="{r:.0f}" fill="{colour}"/>',
              f'<path d="M{x - r},{400} Q{x},{400 - r * 1.4:.0f} {x + r},{400}" fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-width="3"/>')

    def fish(x, y, size, body, stripe, flip=1):
        s.add(f'<g transform="translate({x} {y}) scale({flip * size / 30:.2f} {size / 30:.2f})">'
              f'<path d="M-30,0 Q-10,-20 18,-4 L34,-16 L32,0 L34,16 L18,4 Q-10,20 -30,0 Z" fill="{body}"/>'
              f'<path d="M-8,-13 Q-2,0 -8,13" fill="none" stroke="{stripe}" stroke-width="5"/>'
              f'<circle cx="-20" cy="-3" r="3.5" fill="#1a2a3a"/><circle cx="-21" cy="-4" r="1.2" fill="#ffffff"/></g>')

    fish(420, 170, 44, "#ff9a1a", "#ffffff")
    fish(540, 110, 30, "#ffd23a", "#3a6ad0", -1)
    fish(300, 250, 26, "#ff7a5a", "#ffffff", -1)
    fish(700, 220, 36, "#6ac8ff", "#ffe04a")
    for k in range(7):
        fish(140 + k * 18 + (k % 2) * 6, 110 + (k % 3) * 12, 10, "#ffe9a0", "#ffb03a")
    for _ in range(18):
        x, y = s.random.uniform(100, 800), s.random.uniform(40, 320)
        r = s.random.uniform(3, 8)
        s.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.6"/>')
    return s.svg()


def misty_mountains():
    s = Scene(W, H, 107)
    s.sky([(0, "#b4d2ee"), (0.6, "#eef0ea"), (1, "#f8f2e6")])
    s.sun(640, 110, 38, "#fff8ec", "#ffecc8", 170)

    def karst(x, base, height, width, colour, light=None):
        lean = s.random.uniform(-0.25, 0.25) * width
        top = base - height
        path = (f"M{x - width:.0f},{base} C{x - width * 0.9:.0f},{base - height * 0.55:.0f} {x - width * 0.55 + lean:.0f},{top:.0f} "
                f"{x + lean:.0f},{top:.0f} C{x + width * 0.45 + lean:.0f},{top:.0f} {x + width * 0.8:.0f},{base - height * 0.6:.0f} {x + width:.0f},{base} Z")
        s.add(f'<path d="{path}" fill="{colour}"/>')
        if light:
            s.add(f'<path d="M{x + lean:.0f},{top + 3:.0f} C{x - width * 0.5 + lean:.0f},{top + 4:.0f} {x - width * 0.8:.0f},{base - height * 0.5:.0f} '
                  f'{x - width * 0.9:.0f},{base} L{x - width * 0.55:.0f},{base} C{x - width * 0.5:.0f},{base - height * 0.5:.0f} '
                  f'{x - width * 0.2 + lean:.0f},{top + 12:.0f} {x + lean:.0f},{top + 3:.0f} Z" fill="{light}" opacity="0.5"/>')

    def range_of(base, colour, light, xs, height, width):
        for x in xs:
            karst(x + s.random.uniform(-20, 20), base, height * s.random.uniform(0.65, 1), width * s.random.uniform(0.75, 1.2), colour, light)
        s.add(f'<rect x="0" y="{base - 1}" width="{W}" height="90" fill="{colour}"/>')

    range_of(230, "#c6d4e4", "#e2eaf4", range(-20, 940, 70), 150, 60)
    s.mist_band(220, 70, 0.85)
    range_of(290, "#a2b6cc", "#c8d6e6", (40, 150, 260, 380, 500, 590, 820, 900), 170, 62)
    s.mist_band(280, 60, 0.8)
    range_of(350, "#7a94b2", "#a8bcd2", (0, 120, 230, 330, 450, 560), 170, 64)
    s.mist_band(345, 50, 0.75)
    # the near cliff with a pavilion and pines
    s.add('<path d="M620,420 C640,300 690,218 742,214 C800,218 830,300 860,420 Z" fill="#4e6884"/>',
          '<path d="M742,216 C700,222 660,300 646,420 L690,420 C694,320 716,240 742,216 Z" fill="#6a86a4" opacity="0.6"/>')
    s.add('<rect x="722" y="184" width="40" height="32" fill="#8a3a2a"/>', '<rect x="730" y="194" width="10" height="22" fill="#ffd27a" opacity="0.8"/>')
    s.roof(742, 164, 100, 26, "#2e3e52", edge="#c89a4a")
    s.roof(742, 146, 54, 20, "#2e3e52")
    for x, base, h in ((676, 262, 60), (806, 270, 56), (660, 300, 44)):
        s.pine(x, base, h, "#2e4a52")
    water = s.gradient([(0, "#c8dcea"), (1, "#9ab8d0")])
    s.add(f'<rect y="380" width="{W}" height="40" fill="{water}"/>')
    s.add('<path d="M-10,420 L-10,392 C60,380 140,384 220,396 C300,408 360,400 400,420 Z" fill="#5a7494"/>')
    s.pine(60, 392, 70, "#2e4a52")
    s.pine(110, 390, 52, "#2e4a52")
    s.add('<path d="M420,372 L500,372 L488,382 L432,382 Z" fill="#5a4030"/>', '<line x1="470" y1="372" x2="470" y2="336" stroke="#5a4030" stroke-width="3"/>',
          '<path d="M470,340 L470,368 L448,368 Z" fill="#f4ece0"/>')
    for x, y in ((300, 110), (330, 96), (352, 118), (380, 104)):
        s.add(f'<path d="M{x - 9},{y} Q{x - 4},{y - 6} {x},{y} Q{x + 4},{y - 6} {x + 9},{y}" fill="none" stroke="#4a5a6a" stroke-width="2.5" stroke-linecap="round"/>')
    s.mist_band(392, 30, 0.6)
    for _ in range(8):
        x, y = s.random.uniform(0, W), s.random.uniform(390, 415)
        s.add(f'<rect x="{x:.0f}" y="{y:.0f}" width="{s.random.uniform(30, 80):.0f}" height="2" rx="1" fill="#ffffff" opacity="0.6"/>')
    return s.svg()


def lantern_festival():
    s = Scene(W, H, 108)
    s.sky([(0, "#1e2a5a"), (0.6, "#5a3a7a"), (1, "#c86a6a")])
    s.stars(50, 0, 200, "#fff4d0", big=0.06)
    s.add('<circle cx="160" cy="80" r="34" fill="#fff4d0"/>')
    for _ in range(12):
        s.lantern(s.random.uniform(260, 880), s.random.uniform(40, 200), s.random.uniform(8, 14), body="#ff9a3a", light="#ffe0a0")
    water = s.gradient([(0, "#3a2a5a"), (1, "#1a1a3a")])
    s.add(f'<rect y="330" width="{W}" height="90" fill="{water}"/>')
    # a pagoda and rooftops along the far bank
    s.add('<rect x="636" y="120" width="48" height="160" fill="#2a1c3e"/>')
    for k, (y, width) in enumerate(((110, 120), (150, 140), (190, 160), (230, 180))):
        s.roof(660, y, width, 24, "#22183a", edge="#5a3450")
        s.add(f'<rect x="{650}" y="{y + 28}" width="20" height="10" rx="2" fill="#ffc860" opacity="0.8"/>')
    s.add('<line x1="660" y1="84" x2="660" y2="112" stroke="#22183a" stroke-width="5"/>')
    s.add('<rect x="0" y="270" width="900" height="62" fill="#2a1e3a"/>')
    for cx, width, y in ((80, 200, 230), (300, 170, 246), (500, 210, 226), (800, 200, 236)):
        s.add(f'<rect x="{cx - width * 0.35:.0f}" y="{y + 20}" width="{width * 0.7:.0f}" height="{332 - y - 20}" fill="#3a2440"/>')
        for px in (cx - width * 0.33, cx + width * 0.33 - 8):
            s.add(f'<rect x="{px:.0f}" y="{y + 22}" width="8" height="{332 - y - 22}" fill="#8a2a2a"/>')
        s.roof(cx, y, width, 30, "#1e1630", edge="#6a3a4a")
        for wx in range(int(cx - width * 0.25), int(cx + width * 0.25), 34):
            s.add(f'<rect x="{wx}" y="{y + 44}" width="16" height="20" rx="3" fill="#ffc860" opacity="0.85"/>')
        for lx in (cx - width * 0.4, cx + width * 0.4):
            s.lantern(lx, y + 42, 9)
    s.add('<rect x="0" y="326" width="900" height="6" fill="#4a2e48"/>')
    # strings of red lanterns
    for y0, sag, x0, x1 in ((40, 60, -20, 500), (70, 50, 420, 920)):
        s.add(f'<path d="M{x0},{y0} Q{(x0 + x1) / 2},{y0 + sag * 2} {x1},{y0}" fill="none" stroke="#3a1a1a" stroke-width="2"/>')
        for k in range(1, 8):
            t = k / 8
            x = x0 + (x1 - x0) * t
            y = y0 + sag * 2 * 2 * t * (1 - t)
            s.lantern(x, y + 20, 17)
    for _ in range(20):
        x, y = s.random.uniform(0, W), s.random.uniform(340, 415)
        s.add(f'<rect x="{x:.0f}" y="{y:.0f}" width="{s.random.uniform(20, 60):.0f}" height="3" rx="1.5" fill="#ffb060" opacity="0.5"/>')
    for x, y in ((120, 372), (260, 396), (410, 360), (560, 388), (700, 366), (820, 400)):
        s.add(f'<circle cx="{x}" cy="{y}" r="30" fill="{s.glow_gradient([(0, "#ffc060", 0.55), (1, "#ffc060", 0)])}"/>',
              f'<path d="M{x - 14},{y + 12} h28 M{x - 9},{y + 18} h18 M{x - 5},{y + 24} h10" stroke="#ffc070" stroke-width="2.5" '
              'stroke-linecap="round" opacity="0.55"/>',
              f'<path d="M{x - 16},{y} L{x + 16},{y} L{x + 10},{y + 7} L{x - 10},{y + 7} Z" fill="#8a3a2a"/>',
              f'<path d="M{x - 10},{y} L{x - 7},{y - 16} L{x + 7},{y - 16} L{x + 10},{y} Z" fill="#ffd890"/>',
              f'<path d="M{x - 7},{y - 16} L{x + 7},{y - 16} L{x + 5},{y - 19} L{x - 5},{y - 19} Z" fill="#e8503a"/>')
    return s.svg()


def starry_night():
    s = Scene(W, H, 109)
    s.sky([(0, "#0c1440"), (0.6, "#22387a"), (1, "#48589e")])
    haze = s.blur(22)
    for cx, cy, rx, ry, colour, opacity in ((450, 170, 520, 46, "#b8c4ff", 0.35), (380, 190, 260, 24, "#e0d0ff", 0.3),
                                            (600, 140, 200, 20, "#c8e0ff", 0.3)):
        s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{colour}" opacity="{opacity}" filter="{haze}" transform="rotate(-14 450 160)"/>')
    s.stars(120, 0, 300, "#ffffff", big=0.07)
    for _ in range(90):
        t = s.random.uniform(0, 1)
        x = t * W
        y = 170 - (x - 450) * math.tan(math.radians(14)) + s.random.gauss(0, 22)
        s.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s.random.uniform(0.6, 1.6):.1f}" fill="#ffffff" opacity="{s.random.uniform(0.4, 0.9):.2f}"/>')
    s.add(f'<circle cx="720" cy="90" r="100" fill="{s.glow_gradient([(0, "#e8ecff", 0.35), (1, "#e8ecff", 0)])}"/>')
    s.crescent(720, 90, 40, "#fff6d0")
    streak = s.gradient([(0, "#ffffff", 0), (1, "#ffffff", 0.9)], x2=1, y2=0)
    s.add(f'<rect x="180" y="60" width="110" height="3" rx="1.5" fill="{streak}" transform="rotate(20 290 60)"/>')
    s.ridge(320, 50, "#1e2a5e", waves=2)
    ground = s.ridge(365, 30, "#141c46", waves=3)
    lake = s.gradient([(0, "#2a3a7a"), (1, "#1a2456")])
    s.add(f'<ellipse cx="720" cy="398" rx="200" ry="30" fill="{lake}"/>')
    for k, (w, y) in enumerate(((60, 384), (90, 394), (50, 404), (30, 412))):
        s.add(f'<rect x="{720 - w / 2 + (k % 2) * 8:.0f}" y="{y}" width="{w}" height="3" rx="1.5" fill="#fff6d0" opacity="{0.75 - k * 0.12:.2f}"/>')
    s.round_tree(230, 368, 130, ("#0e1638", "#18224a", "#243066"), trunk="#0e1232", lumps=12, fine=0.6)
    s.add('<rect x="430" y="318" width="80" height="52" fill="#1a2048"/>', '<path d="M418,322 L470,284 L522,322 Z" fill="#10163a"/>',
          '<rect x="452" y="334" width="20" height="18" rx="2" fill="#ffd27a"/>',
          f'<circle cx="462" cy="343" r="34" fill="{s.glow_gradient([(0, "#ffd27a", 0.55), (1, "#ffd27a", 0)])}"/>')
    for _ in range(14):
        x, y = s.random.uniform(60, 860), s.random.uniform(300, 380)
        s.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="7" fill="{s.glow_gradient([(0, "#f0ff9a", 0.8), (1, "#f0ff9a", 0)])}"/>',
              f'<circle cx="{x:.0f}" cy="{y:.0f}" r="1.8" fill="#fbffd0"/>')
    return s.svg()


def golden_palace():
    s = Scene(W, H, 110)
    s.sky([(0, "#ffb86a"), (0.5, "#ffe0a0"), (1, "#fff2d0")])
    s.sun(450, 170, 70, "#fff8e0", "#fff0b0", 300)
    rays = []
    for k in range(14):
        a1, a2 = math.radians(k * 360 / 14), math.radians(k * 360 / 14 + 9)
        rays.append(f"M450,170 L{450 + 900 * math.cos(a1):.0f},{170 + 900 * math.sin(a1):.0f} L{450 + 900 * math.cos(a2):.0f},{170 + 900 * math.sin(a2):.0f} Z")
    s.add(f'<path d="{" ".join(rays)}" fill="#ffffff" opacity="0.16"/>')
    s.cloud(150, 120, 46, "#fff6e0", 0.9)
    s.cloud(770, 100, 40, "#fff6e0", 0.9)
    s.ridge(300, 30, "#f0c888", waves=2)
    gold = s.gradient([(0, "#fff0a0"), (0.5, "#ffc628"), (1, "#d88a00")])
    red = "#c8301e"
    # the steps and the terrace
    s.add('<rect x="180" y="330" width="540" height="24" fill="#f4e2c0"/>', '<rect x="140" y="352" width="620" height="70" fill="#ead2a6"/>')
    for k in range(5):
        s.add(f'<rect x="{390 - k * 10}" y="{352 + k * 14}" width="{120 + k * 20}" height="14" fill="#fff0d6" stroke="#d8b888" stroke-width="1.5"/>')
    for x in list(range(150, 372, 24)) + list(range(534, 752, 24)):
        s.add(f'<rect x="{x}" y="340" width="8" height="14" fill="#c8301e"/><circle cx="{x + 4}" cy="339" r="4" fill="#ffd23a"/>')
    s.add('<rect x="146" y="344" width="230" height="4" fill="#c8301e"/>', '<rect x="530" y="344" width="224" height="4" fill="#c8301e"/>')
    # side halls
    for cx in (230, 670):
        s.add(f'<rect x="{cx - 70}" y="268" width="140" height="62" fill="#f6e6c8"/>')
        for px in range(cx - 60, cx + 61, 30):
            s.add(f'<rect x="{px - 4}" y="272" width="8" height="58" fill="{red}"/>')
        s.roof(cx, 236, 200, 40, gold, edge="#a86000")
        for lx in (cx - 80, cx + 80):
            s.lantern(lx, 294, 11, glow=False)
    # the main hall in two tiers
    s.add('<rect x="340" y="230" width="220" height="100" fill="#f6e6c8"/>')
    for px in range(350, 551, 40):
        s.add(f'<rect x="{px - 5}" y="236" width="10" height="94" fill="{red}"/>')
    s.add(f'<rect x="425" y="260" width="50" height="70" rx="4" fill="{red}"/>', '<circle cx="450" cy="292" r="5" fill="#ffd23a"/>')
    s.roof(450, 182, 340, 54, gold, edge="#a86000")
    s.add('<rect x="380" y="140" width="140" height="44" fill="#f6e6c8"/>')
    for px in range(390, 511, 30):
        s.add(f'<rect x="{px - 4}" y="142" width="8" height="42" fill="{red}"/>')
    s.roof(450, 102, 240, 46, gold, edge="#a86000")
    s.add('<circle cx="450" cy="96" r="9" fill="#ffd23a" stroke="#a86000" stroke-width="2"/>')
    for x in (140, 760):
        s.round_tree(x + (-50 if x < 450 else 50), 380, 120, ("#3a8a3a", "#5cae4a", "#9ad06a"), lumps=5)
    for _ in range(12):
        x, y = s.random.uniform(80, 820), s.random.uniform(30, 260)
        size = s.random.uniform(6, 11)
        s.add(f'<path d="M{x:.1f},{y - size:.1f} Q{x:.1f},{y:.1f} {x + size:.1f},{y:.1f} Q{x:.1f},{y:.1f} {x:.1f},{y + size:.1f} '
              f'Q{x:.1f},{y:.1f} {x - size:.1f},{y:.1f} Q{x:.1f},{y:.1f} {x:.1f},{y - size:.1f} Z" fill="#ffffff" opacity="0.9"/>')
    return s.svg()


# The package each landscape pictures, named "packImage_" and the package number as the package views ask for
# it; Merry Christmas (7) and Happy Halloween (9) are drawn in cards.py.
PACKAGES = {0: bamboo_grove, 1: lotus_pond, 2: desert_oasis, 3: coral_reef, 4: starry_night, 5: snowy_peaks,
            6: autumn_maple, 8: cherry_blossom, 10: golden_palace}
SPARE = {"Chapter7": misty_mountains, "Chapter8": lantern_festival}


def sprites():
    for package, draw in PACKAGES.items():
        yield f"packImage_{package}", draw()
    for name, draw in SPARE.items():
        yield name, draw()
