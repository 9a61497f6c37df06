"""The six theme backgrounds: layered scenery, quiet in the middle where the board lies.

A background is painted at WIDTH x HEIGHT, wider and taller than the 1080 x 1920 design screen, because the
game scales it to cover screens from 9:21 to 3:4 and wide windows. What must be seen sits inside the bands
that every shape of screen keeps (SAFE_*); the board covers roughly BOARD_*, so that part stays calm.
The pictures are soft and are rasterised at three quarters of their size (SCALE), which is still sharp
where a 9:16 screen shows them.
"""
import math
import random

WIDTH, HEIGHT = 1620, 2340
SCALE = 0.75
# Kept on every screen from 9:21 (the narrowest) to 3:4 (the widest portrait).
SAFE_LEFT, SAFE_RIGHT = 310, WIDTH - 310
SAFE_TOP, SAFE_BOTTOM = 90, HEIGHT - 90
# Where the board lies on a 9:16 screen.
BOARD_TOP, BOARD_BOTTOM = 450, 1950


def number(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


class Scene:
    """Definitions and marks of one background, with ids under one prefix."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.defs = []
        self.marks = []
        self.count = 0

    def new_id(self, name):
        self.count += 1
        return f"{self.prefix}{name}{self.count}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        key = self.new_id("g")
        body = "".join(f'<stop offset="{number(o)}" stop-color="{c}" stop-opacity="{number(a)}"/>'
                       for o, c, a in (s if len(s) == 3 else (*s, 1) for s in stops))
        self.defs.append(f'<linearGradient id="{key}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{body}</linearGradient>')
        return f"url(#{key})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        key = self.new_id("r")
        body = "".join(f'<stop offset="{number(o)}" stop-color="{c}" stop-opacity="{number(a)}"/>'
                       for o, c, a in (s if len(s) == 3 else (*s, 1) for s in stops))
        self.defs.append(f'<radialGradient id="{key}" cx="{cx}" cy="{cy}" r="{r}">{body}</radialGradient>')
        return f"url(#{key})"

    def blur(self, amount):
        key = self.new_id("b")
        self.defs.append(f'<filter id="{key}" x="-0.5" y="-0.5" width="2" height="2">'
                         f'<feGaussianBlur stdDeviation="{number(amount)}"/></filter>')
        return f'filter="url(#{key})"'

    def drop_shadow(self, dx, dy, amount, opacity, colour="#000"):
        """A paper-cut shadow under a shape."""
        key = self.new_id("s")
        self.defs.append(
            f'<filter id="{key}" x="-0.2" y="-0.2" width="1.4" height="1.4">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{number(amount)}"/>'
            f'<feOffset dx="{number(dx)}" dy="{number(dy)}" result="o"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{number(opacity)}"/>'
            '<feComposite in2="o" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
        return f'filter="url(#{key})"'

    def add(self, *marks):
        self.marks.extend(marks)

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                f'viewBox="0 0 {WIDTH} {HEIGHT}" data-scale="{SCALE}"><defs>{"".join(self.defs)}</defs>'
                f'{"".join(self.marks)}</svg>')


# ---------------------------------------------------------------------------------------------------------------
# Shapes

def edge_weight(x, power=3.0):
    """0 in the middle of the picture, 1 at its sides."""
    return abs((x - WIDTH / 2) / (WIDTH / 2)) ** power


def ridge(seed, base, amplitude, lift=0.0, waves=(3, 7, 13), power=3.0, bottom=HEIGHT + 40, step=20):
    """A hill line from left to right, closed downwards; `lift` raises it towards the sides."""
    rng = random.Random(seed)
    phases = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.0)) for _ in waves]
    points = []
    for x in range(-40, WIDTH + 41, step):
        y = base - lift * edge_weight(x, power)
        y += sum(amplitude * weight / (k + 1) * math.sin(x / WIDTH * math.pi * wave + phase)
                 for k, (wave, (phase, weight)) in enumerate(zip(waves, phases)))
        points.append(f"{x},{number(y)}")
    return f'M-40,{bottom} L{" L".join(points)} L{WIDTH + 40},{bottom} Z'


def ceiling(seed, base, amplitude, lift=0.0, waves=(3, 7, 13), power=3.0, step=20):
    """Like `ridge`, but hanging from the top: foliage or clouds that dip towards the sides."""
    rng = random.Random(seed)
    phases = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.0)) for _ in waves]
    points = []
    for x in range(-40, WIDTH + 41, step):
        y = base + lift * edge_weight(x, power)
        y += sum(amplitude * weight / (k + 1) * math.sin(x / WIDTH * math.pi * wave + phase)
                 for k, (wave, (phase, weight)) in enumerate(zip(waves, phases)))
        points.append(f"{x},{number(y)}")
    return f'M-40,-40 L{" L".join(points)} L{WIDTH + 40},-40 Z'


def pine(x, y, h, fill, tiers=4):
    """A fir tree standing on (x, y)."""
    w = h * 0.42
    parts = [f'<rect x="{number(x - h * 0.03)}" y="{number(y - h * 0.16)}" width="{number(h * 0.06)}" '
             f'height="{number(h * 0.17)}" fill="{fill}"/>']
    parts.append(f'<path d="M{number(x)},{number(y - h)} L{number(x + w * 0.4)},{number(y - h * 0.12)} '
                 f'L{number(x - w * 0.4)},{number(y - h * 0.12)} Z" fill="{fill}"/>')
    for k in range(tiers):
        top = y - h + k * h * 0.2
        bottom = y - h * 0.12 - (tiers - 1 - k) * h * 0.15
        half = w * (0.45 + 0.55 * (k + 1) / tiers)
        parts.append(f'<path d="M{number(x)},{number(top)} L{number(x + half)},{number(bottom)} '
                     f'Q{number(x)},{number(bottom - h * 0.05)} {number(x - half)},{number(bottom)} Z" fill="{fill}"/>')
    return "".join(parts)


def round_tree(x, y, r, fill, light, trunk):
    return (f'<rect x="{number(x - r * 0.1)}" y="{number(y - r * 0.6)}" width="{number(r * 0.2)}" '
            f'height="{number(r * 0.6)}" fill="{trunk}"/>'
            f'<circle cx="{number(x)}" cy="{number(y - r * 1.3)}" r="{number(r)}" fill="{fill}"/>'
            f'<circle cx="{number(x - r * 0.6)}" cy="{number(y - r * 0.9)}" r="{number(r * 0.7)}" fill="{fill}"/>'
            f'<circle cx="{number(x + r * 0.6)}" cy="{number(y - r * 0.95)}" r="{number(r * 0.75)}" fill="{fill}"/>'
            f'<circle cx="{number(x - r * 0.25)}" cy="{number(y - r * 1.6)}" r="{number(r * 0.45)}" fill="{light}"/>')


def cloud(x, y, w, fill, extra=""):
    h = w * 0.32
    return (f'<g {extra}><ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(w / 2)}" ry="{number(h / 2)}" fill="{fill}"/>'
            f'<circle cx="{number(x - w * 0.18)}" cy="{number(y - h * 0.35)}" r="{number(h * 0.6)}" fill="{fill}"/>'
            f'<circle cx="{number(x + w * 0.12)}" cy="{number(y - h * 0.55)}" r="{number(h * 0.75)}" fill="{fill}"/></g>')


def grass(seed, y, height, fill, count=90, left=-20, right=WIDTH + 20, lean=0.25):
    """Tufts of blades along a line."""
    rng = random.Random(seed)
    blades = []
    for _ in range(count):
        x = rng.uniform(left, right)
        h = height * rng.uniform(0.5, 1.0) * (0.6 + 0.4 * edge_weight(x, 1.5))
        tip = x + rng.uniform(-lean, lean) * h
        w = rng.uniform(7, 13)
        blades.append(f'M{number(x - w)},{number(y)} Q{number(x)},{number(y - h * 0.5)} {number(tip)},{number(y - h)} '
                      f'Q{number(x + w * 0.3)},{number(y - h * 0.45)} {number(x + w)},{number(y)} Z')
    return f'<path d="{" ".join(blades)}" fill="{fill}"/>'


def flower_dot(x, y, r, petal, heart):
    petals = "".join(f'<circle cx="{number(x + math.cos(a) * r)}" cy="{number(y + math.sin(a) * r)}" '
                     f'r="{number(r * 0.75)}" fill="{petal}"/>'
                     for a in (2 * math.pi * k / 5 - math.pi / 2 for k in range(5)))
    return petals + f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(r * 0.55)}" fill="{heart}"/>'


def butterfly(x, y, size, turn, wing, spot):
    upper = f"M0,0 C{-size * 0.2},{-size * 1.1} {-size * 1.2},{-size * 1.0} {-size * 1.0},{-size * 0.2} Z"
    lower = f"M0,0 C{-size * 0.9},{size * 0.1} {-size * 0.9},{size * 0.9} {-size * 0.2},{size * 0.6} Z"
    half = (f'<path d="{upper}" fill="{wing}"/><path d="{lower}" fill="{wing}"/>'
            f'<circle cx="{number(-size * 0.55)}" cy="{number(-size * 0.45)}" r="{number(size * 0.17)}" fill="{spot}"/>')
    return (f'<g transform="translate({number(x)} {number(y)}) rotate({turn})">'
            f'<g>{half}</g><g transform="scale(-1 1)">{half}</g>'
            f'<ellipse cx="0" cy="{number(size * 0.1)}" rx="{number(size * 0.1)}" ry="{number(size * 0.5)}" fill="#4a3422"/></g>')


def scatter(seed, count, area, avoid_middle=True):
    """Points spread over area (x0, y0, x1, y1), thinned towards the middle of the picture."""
    rng = random.Random(seed)
    points = []
    while len(points) < count:
        x, y = rng.uniform(area[0], area[2]), rng.uniform(area[1], area[3])
        if not avoid_middle or rng.random() < 0.15 + 0.85 * edge_weight(x, 1.2):
            points.append((x, y))
    return points


def quiet_middle(scene, colour, opacity):
    """A soft veil over the board's part of the picture."""
    veil = scene.radial([(0, colour, opacity), (0.65, colour, opacity * 0.6), (1, colour, 0)], r=0.5)
    scene.add(f'<ellipse cx="{WIDTH / 2}" cy="{(BOARD_TOP + BOARD_BOTTOM) / 2}" rx="{WIDTH * 0.42}" '
              f'ry="{(BOARD_BOTTOM - BOARD_TOP) * 0.62}" fill="{veil}"/>')


# ---------------------------------------------------------------------------------------------------------------
# 0: a forest glade

def forest(s):
    s.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{s.linear([(0, "#dcefc8"), (0.35, "#b9dca6"), (0.6, "#86bf7e"), (1, "#3f8a52")])}"/>')
    s.add(f'<circle cx="1060" cy="330" r="520" fill="{s.radial([(0, "#fffbe0", 0.9), (1, "#fffbe0", 0)])}"/>')
    # light through the trees
    rays = s.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
    s.add(f'<g opacity="0.6" {s.blur(18)}>' + "".join(
        f'<path d="M{x},0 L{x + 120},0 L{x - 260},{1500} L{x - 420},{1500} Z" fill="{rays}"/>'
        for x in (820, 1050, 1320)) + '</g>')
    # far ridges and forest rows that climb at the sides
    for k, (base, lift, colour, blur, size) in enumerate(((760, 420, "#a8cfa0", 6, 150), (900, 560, "#7fb67c", 3, 210),
                                                         (1060, 760, "#4f9560", 0, 300))):
        s.add(f'<path d="{ridge(10 + k, base, 40, lift, power=2.5)}" fill="{colour}" {s.blur(blur) if blur else ""}/>')
        trees = []
        for x in range(-60, WIDTH + 80, int(size * 0.42)):
            y = base - lift * edge_weight(x, 2.5) + 30
            h = size * (0.75 + 0.5 * random.Random(x * 7 + k).random()) * (0.55 + 0.9 * edge_weight(x, 1.5))
            trees.append(pine(x, y, h, colour))
        s.add(f'<g {s.blur(blur) if blur else ""}>{"".join(trees)}</g>')
    # the glade where the board lies
    s.add(f'<path d="{ridge(20, 1240, 40, 330, waves=(2, 5), power=2.0)}" fill="{s.linear([(0, "#a6d48e"), (1, "#7ab872")])}"/>',
          f'<path d="{ridge(19, 1660, 50, 260, waves=(2, 4), power=2.0)}" fill="{s.linear([(0, "#8cc57c"), (1, "#63a463")])}" {s.blur(2)}/>')
    quiet_middle(s, "#dff0c8", 0.35)
    # near trunks and boughs at the sides
    for x, w, lean in ((70, 120, -30), (1560, 130, 30)):
        s.add(f'<path d="M{x - w / 2},{HEIGHT} C{x - w / 2},1500 {x - w / 3 + lean},700 {x - w / 4 + lean},-40 '
              f'L{x + w / 4 + lean},-40 C{x + w / 3 + lean},700 {x + w / 2},1500 {x + w / 2},{HEIGHT} Z" '
              f'fill="#3d6b3f"/>')
    # the canopy: leaf clumps along two hanging edges
    for seed, base, lift, colour, light in ((21, 150, 560, "#2f7a44", "#3f9456"), (22, 60, 460, "#25653a", "#2f7a44")):
        edge = ceiling(seed, base, 50, lift, power=2.2)
        s.add(f'<path d="{edge}" fill="{colour}"/>')
        rng = random.Random(seed)
        rim = [(float(x), float(y)) for x, y in (point.split(",") for point in edge.split(" L")[1:-1])]
        for x, y in rim[::3]:
            r = rng.uniform(50, 90) * (0.6 + 0.6 * edge_weight(x, 1.0))
            s.add(f'<circle cx="{number(x)}" cy="{number(y - r * 0.35)}" r="{number(r)}" fill="{colour}"/>',
                  f'<circle cx="{number(x - r * 0.3)}" cy="{number(y - r * 0.6)}" r="{number(r * 0.45)}" fill="{light}"/>')
    # ferns, grass and flowers in front
    s.add(f'<path d="{ridge(24, 2080, 40, 160)}" fill="#3c8048"/>',
          grass(25, 2140, 190, "#2f6e3c", 110),
          f'<path d="{ridge(26, 2200, 30, 120)}" fill="#2a6337"/>',
          grass(27, HEIGHT, 200, "#225a30", 110))
    for x, y in scatter(28, 26, (0, 2120, WIDTH, 2300)):
        s.add(flower_dot(x, y, 11, "#ffffff", "#ffd447"))
    for x, y in scatter(29, 12, (0, 2180, WIDTH, 2320)):
        s.add(flower_dot(x, y, 9, "#ffd0e0", "#ff8fb0"))
    # mushrooms by the trunks, butterflies in the light
    for x, y, r in ((190, 2090, 34), (250, 2110, 24), (1400, 2080, 30)):
        s.add(f'<rect x="{x - r * 0.3}" y="{y - r * 0.6}" width="{r * 0.6}" height="{r * 0.9}" rx="{r * 0.2}" fill="#f6ecd6"/>',
              f'<path d="M{x - r},{y - r * 0.5} Q{x},{y - r * 1.9} {x + r},{y - r * 0.5} Z" fill="#e0523a"/>',
              f'<circle cx="{x - r * 0.35}" cy="{y - r * 0.95}" r="{r * 0.16}" fill="#fff6e8"/>'
              f'<circle cx="{x + r * 0.3}" cy="{y - r * 0.8}" r="{r * 0.12}" fill="#fff6e8"/>')
    for x, y, size, turn, wing in ((420, 330, 50, -20, "#ffd45a"), (1230, 420, 42, 25, "#ffffff"),
                                   (1310, 1980, 38, 10, "#ffb0c8")):
        s.add(butterfly(x, y, size, turn, wing, "#ff8a3a"))
    for x, y in scatter(30, 14, (300, 200, WIDTH - 300, 900), avoid_middle=False):
        r = random.Random(int(x)).uniform(14, 34)
        s.add(f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(r)}" fill="#fffbe0" opacity="0.22"/>')


# ---------------------------------------------------------------------------------------------------------------
# 1: a garden pond, seen from above

def lily_pad(s, x, y, r, turn, bloom=None):
    notch = math.radians(turn)
    a1, a2 = notch - 0.22, notch + 0.22
    pad = (f'M{number(x)},{number(y)} L{number(x + math.cos(a1) * r)},{number(y + math.sin(a1) * r)} '
           f'A{number(r)},{number(r)} 0 1 0 {number(x + math.cos(a2) * r)},{number(y + math.sin(a2) * r)} Z')
    veins = "".join(f'M{number(x)},{number(y)} L{number(x + math.cos(notch + a) * r * 0.85)},'
                    f'{number(y + math.sin(notch + a) * r * 0.85)} ' for a in (1.0, 1.8, 2.6, 3.4, 4.2, 5.0))
    marks = [f'<ellipse cx="{number(x + 10)}" cy="{number(y + 14)}" rx="{number(r)}" ry="{number(r * 0.96)}" '
             'fill="#1d5a5a" opacity="0.35"/>',
             f'<path d="{pad}" fill="#5fae4e" stroke="#3f8a3a" stroke-width="5"/>',
             f'<path d="{veins}" stroke="#8fd07a" stroke-width="4" stroke-linecap="round" opacity="0.7"/>']
    if bloom:
        bx, by = x + r * 0.15, y - r * 0.1
        for k in range(8):
            a = 360 * k / 8 + 22
            marks.append(f'<ellipse cx="{number(bx)}" cy="{number(by - r * 0.3)}" rx="{number(r * 0.14)}" '
                         f'ry="{number(r * 0.3)}" fill="#ffc2d6" stroke="#e77aa0" stroke-width="3" '
                         f'transform="rotate({a} {number(bx)} {number(by)})"/>')
        for k in range(6):
            a = 360 * k / 6
            marks.append(f'<ellipse cx="{number(bx)}" cy="{number(by - r * 0.18)}" rx="{number(r * 0.1)}" '
                         f'ry="{number(r * 0.2)}" fill="#fff0f5" transform="rotate({a} {number(bx)} {number(by)})"/>')
        marks.append(f'<circle cx="{number(bx)}" cy="{number(by)}" r="{number(r * 0.1)}" fill="#ffd24a"/>')
    s.add(*marks)


def koi(s, x, y, length, turn, colour, spots):
    w = length * 0.28
    body = (f'M{number(length * 0.5)},0 C{number(length * 0.35)},{number(-w)} {number(-length * 0.2)},{number(-w * 0.8)} '
            f'{number(-length * 0.45)},0 C{number(-length * 0.2)},{number(w * 0.8)} {number(length * 0.35)},{number(w)} '
            f'{number(length * 0.5)},0 Z')
    tail = (f'M{number(-length * 0.4)},0 L{number(-length * 0.72)},{number(-w * 0.9)} Q{number(-length * 0.6)},0 '
            f'{number(-length * 0.72)},{number(w * 0.9)} Z')
    fins = (f'M{number(length * 0.15)},{number(-w * 0.6)} L{number(-length * 0.05)},{number(-w * 1.4)} L{number(-length * 0.02)},'
            f'{number(-w * 0.5)} Z M{number(length * 0.15)},{number(w * 0.6)} L{number(-length * 0.05)},{number(w * 1.4)} '
            f'L{number(-length * 0.02)},{number(w * 0.5)} Z')
    clip = s.new_id("koi")
    s.defs.append(f'<clipPath id="{clip}"><path d="{body}"/></clipPath>')
    spot_marks = "".join(f'<circle cx="{number(length * a)}" cy="{number(w * b)}" r="{number(w * c)}" fill="{spots}"/>'
                         for a, b, c in ((0.22, -0.25, 0.6), (-0.12, 0.3, 0.45)))
    s.add(f'<g transform="translate({number(x)} {number(y)}) rotate({turn})">'
          f'<g transform="translate(14 18)" opacity="0.25"><path d="{body} {tail}" fill="#0d3d4a"/></g>'
          f'<path d="{tail} {fins}" fill="{colour}" opacity="0.85"/>'
          f'<path d="{body}" fill="{colour}"/><g clip-path="url(#{clip})">{spot_marks}</g>'
          f'<circle cx="{number(length * 0.36)}" cy="{number(-w * 0.35)}" r="5" fill="#2a2a2a"/>'
          f'<circle cx="{number(length * 0.36)}" cy="{number(w * 0.35)}" r="5" fill="#2a2a2a"/></g>')


def pond(s):
    s.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{s.linear([(0, "#7fd0d8"), (0.5, "#5dbccb"), (1, "#3c9db5")])}"/>')
    # slow light on the water
    key = s.new_id("w")
    s.defs.append(f'<filter id="{key}" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" '
                  'baseFrequency="0.004 0.008" numOctaves="3" seed="4"/>'
                  '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  1.2 0 0 0 -0.45"/></filter>')
    s.add(f'<rect width="{WIDTH}" height="{HEIGHT}" filter="url(#{key})" opacity="0.55"/>')
    quiet_middle(s, "#8fdbe0", 0.35)
    # ripples
    for x, y, r in ((520, 700, 90), (1130, 1250, 120), (640, 1750, 80), (1000, 560, 60)):
        for k in range(3):
            s.add(f'<ellipse cx="{x}" cy="{y}" rx="{r + k * 55}" ry="{(r + k * 55) * 0.55}" fill="none" '
                  f'stroke="#ffffff" stroke-width="6" opacity="{0.28 - k * 0.08:.2f}"/>')
    # koi gliding near the edges; the low one keeps to the right of the buttons centred near the bottom
    koi(s, 380, 1080, 230, -70, "#ff7a2a", "#ffffff")
    koi(s, 1290, 820, 200, 115, "#ffffff", "#ff5a2a")
    koi(s, 1240, 1890, 190, -60, "#ffa21a", "#d8381a")
    # mossy stones at the bottom corners
    for x, y, rx, ry, colour in ((-20, 2280, 260, 160, "#8d9a94"), (140, 2360, 200, 120, "#a7b2aa"),
                                 (1640, 2250, 260, 180, "#8d9a94"), (1470, 2370, 200, 110, "#b3bcb3")):
        s.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{colour}"/>',
              f'<ellipse cx="{x - rx * 0.2}" cy="{y - ry * 0.35}" rx="{rx * 0.55}" ry="{ry * 0.35}" fill="#ffffff" opacity="0.18"/>',
              f'<ellipse cx="{x + rx * 0.1}" cy="{y - ry * 0.75}" rx="{rx * 0.6}" ry="{ry * 0.25}" fill="#6aa35a" opacity="0.6"/>')
    # lily pads gathered at the rims, lotus blooms on some
    pads = [(120, 180, 170, 30, True), (380, 90, 120, 200, False), (1480, 260, 190, 150, True), (1250, 120, 110, 80, False),
            (60, 760, 130, 300, False), (1580, 1180, 160, 210, True), (1500, 1500, 100, 40, False),
            (90, 1500, 150, 320, True), (300, 1720, 90, 250, False), (200, 2230, 190, 10, True),
            (520, 2310, 130, 280, False), (1400, 2200, 180, 120, True), (1130, 2330, 120, 60, False),
            (1600, 1900, 120, 180, False), (760, 40, 100, 120, False)]
    for x, y, r, turn, bloom in pads:
        lily_pad(s, x, y, r, turn, bloom)


# ---------------------------------------------------------------------------------------------------------------
# 2: sunny paper: paper-cut hills under a big sun

def paper(s):
    s.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{s.linear([(0, "#8fd3ff"), (0.45, "#c9ecff"), (1, "#fff6d8")])}"/>')
    # the sun, in paper rings
    cx, cy = 1200, 300
    rays = "".join(f'<path d="M{cx},{cy} L{number(cx + math.cos(a - 0.09) * 720)},{number(cy + math.sin(a - 0.09) * 720)} '
                   f'L{number(cx + math.cos(a + 0.09) * 720)},{number(cy + math.sin(a + 0.09) * 720)} Z"/>'
                   for a in (2 * math.pi * k / 16 for k in range(16)))
    s.add(f'<g fill="#fff8c8" opacity="0.35">{rays}</g>')
    shadow = s.drop_shadow(0, 10, 8, 0.18, "#7a5a10")
    for r, colour in ((230, "#ffe58a"), (180, "#ffd34d"), (130, "#ffc21f")):
        s.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" {shadow}/>')
    cloud_shadow = s.drop_shadow(0, 12, 6, 0.16, "#2a6a9a")
    for x, y, w in ((260, 260, 420), (700, 150, 300), (1450, 620, 360), (180, 820, 280), (1350, 1080, 220)):
        s.add(cloud(x, y, w, "#ffffff", cloud_shadow))
    quiet_middle(s, "#ffffff", 0.25)
    # hills in paper layers, higher at the sides
    layers = [(1750, 620, "#bfe59a"), (1900, 520, "#9bd67a"), (2030, 420, "#77c25e"), (2160, 320, "#56ad4a")]
    for k, (base, lift, colour) in enumerate(layers):
        hill_shadow = s.drop_shadow(0, -8, 10, 0.22, "#2a5a1a")
        s.add(f'<path d="{ridge(40 + k, base, 50, lift, waves=(2, 5), power=2.2)}" fill="{colour}" {hill_shadow}/>')
        if k == 1:
            for x in (170, 330, 1300, 1470):
                y = base - lift * edge_weight(x, 2.2) + 20
                s.add(round_tree(x, y, 48, "#4fa445", "#7cc864", "#9a6a3a"))
    # flowers along the front
    stem = "#3f8f3a"
    for x, y in scatter(44, 30, (0, 2190, WIDTH, 2320)):
        h = 90 + 60 * edge_weight(x, 1)
        s.add(f'<path d="M{number(x)},{HEIGHT} L{number(x)},{number(y - h * 0.3)}" stroke="{stem}" stroke-width="8"/>')
        s.add(flower_dot(x, y - h * 0.3, 18, random.Random(x).choice(["#ffffff", "#ff8fa8", "#ffd23a", "#ffa24a"]),
                         "#ff7a1a"))
    # sunflowers at the sides
    for x, y, r in ((110, 1720, 70), (250, 1860, 56), (1510, 1680, 74), (1370, 1850, 54)):
        s.add(f'<path d="M{x},{HEIGHT} L{x},{y}" stroke="{stem}" stroke-width="14"/>',
              f'<ellipse cx="{x + 30}" cy="{y + 160}" rx="44" ry="18" fill="#56ad4a" transform="rotate(-30 {x + 30} {y + 160})"/>')
        petals = "".join(f'<ellipse cx="{x}" cy="{number(y - r * 0.75)}" rx="{number(r * 0.22)}" ry="{number(r * 0.5)}" '
                         f'transform="rotate({k * 360 / 14} {x} {y})"/>' for k in range(14))
        s.add(f'<g fill="#ffc62a" {shadow}>{petals}</g>',
              f'<circle cx="{x}" cy="{y}" r="{number(r * 0.45)}" fill="#8a4a1a"/>')


# ---------------------------------------------------------------------------------------------------------------
# 3: wood at dusk: under the eaves of a wooden pavilion, mountains at sunset

def lantern(x, y, r, glow_fill, body="#ff8a3a"):
    return (f'<circle cx="{x}" cy="{y}" r="{r * 3}" fill="{glow_fill}"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.2}" fill="{body}"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.55}" ry="{r * 1.1}" fill="#ffd27a" opacity="0.7"/>'
            f'<rect x="{x - r * 0.5}" y="{y - r * 1.35}" width="{r}" height="{r * 0.3}" fill="#5a2a14"/>'
            f'<rect x="{x - r * 0.5}" y="{y + r * 1.05}" width="{r}" height="{r * 0.3}" fill="#5a2a14"/>')


def dusk(s):
    s.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{s.linear([(0, "#4a3a78"), (0.3, "#9a5a8a"), (0.55, "#f08a6a"), (0.72, "#ffc98a"), (1, "#f3a26a")])}"/>')
    s.add(f'<ellipse cx="{WIDTH / 2}" cy="1640" rx="900" ry="520" fill="{s.radial([(0, "#fff0c0", 0.8), (1, "#ffd49a", 0)])}"/>')
    for x, y in scatter(50, 40, (0, 0, WIDTH, 700)):
        s.add(f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(random.Random(x).uniform(2.5, 5))}" fill="#fff6e0" opacity="0.7"/>')
    s.add(f'<circle cx="{WIDTH / 2 + 40}" cy="1560" r="115" fill="#ffe6a8" opacity="0.95"/>')
    streak = s.blur(10)
    for x, y, w, h in ((260, 760, 420, 34), (380, 830, 300, 24), (1330, 980, 460, 38), (1220, 1060, 300, 26),
                       (300, 1240, 360, 28), (1380, 1330, 300, 24)):
        s.add(f'<ellipse cx="{x}" cy="{y}" rx="{w / 2}" ry="{h / 2}" fill="#ffc0a8" opacity="0.55" {streak}/>')
    for k, (base, lift, colour) in enumerate(((1580, 520, "#c47a8a"), (1700, 640, "#9a5a7a"), (1840, 720, "#6e3c62"))):
        s.add(f'<path d="{ridge(60 + k, base, 60, lift, waves=(3, 6, 11), power=2.0)}" fill="{colour}"/>')
    quiet_middle(s, "#ffd6b0", 0.18)
    # pavilion posts at the sides and the eave above
    wood = s.linear([(0, "#8a4a2a"), (1, "#5a2a18")], x2=1, y2=0)
    for x in (-10, 1530):
        s.add(f'<rect x="{x}" y="0" width="100" height="{HEIGHT}" fill="{wood}"/>',
              f'<rect x="{x + 14}" y="0" width="16" height="{HEIGHT}" fill="#a0643a" opacity="0.6"/>')
    s.add(f'<path d="M-40,-40 L{WIDTH + 40},-40 L{WIDTH + 40},250 Q{WIDTH / 2},170 -40,250 Z" fill="#5a2c1a"/>',
          f'<path d="M-40,230 Q{WIDTH / 2},150 {WIDTH + 40},230 L{WIDTH + 40},270 Q{WIDTH / 2},190 -40,270 Z" fill="#a0603a"/>',
          f'<path d="M-40,-40 L{WIDTH + 40},-40 L{WIDTH + 40},120 Q{WIDTH / 2},70 -40,120 Z" fill="#3e1c10"/>')
    for x in range(40, WIDTH, 110):
        s.add(f'<rect x="{x}" y="110" width="40" height="{number(130 - 60 * (1 - edge_weight(x, 2)))}" rx="8" fill="#7a3e22"/>')
    glow = s.radial([(0, "#ffcf6a", 0.6), (1, "#ffcf6a", 0)])
    for x, y, r in ((230, 400, 42), (1390, 430, 46), (420, 330, 30), (1200, 340, 32)):
        s.add(f'<path d="M{x},230 L{x},{y - r * 1.3}" stroke="#3e1c10" stroke-width="5"/>', lantern(x, y, r, glow))
    # the deck and its railing in front
    s.add(f'<rect x="-20" y="2060" width="{WIDTH + 40}" height="300" fill="{s.linear([(0, "#9a5a32"), (1, "#5a2c18")])}"/>')
    for y in (2120, 2200, 2290):
        s.add(f'<rect x="-20" y="{y}" width="{WIDTH + 40}" height="8" fill="#4a2212" opacity="0.5"/>')
    s.add(f'<rect x="-20" y="1940" width="{WIDTH + 40}" height="44" rx="10" fill="#6a3620"/>',
          f'<rect x="-20" y="1940" width="{WIDTH + 40}" height="12" rx="6" fill="#b0703e"/>')
    for x in range(30, WIDTH, 135):
        s.add(f'<rect x="{x}" y="1980" width="34" height="90" fill="#7a3e22"/>')
    for x, y, r in ((180, 2000, 36), (1440, 2000, 40)):
        s.add(lantern(x, y, r, glow, "#ffb04a"))


# ---------------------------------------------------------------------------------------------------------------
# 4: jade peaks in the mist

def peak(x, base, w, h, fill):
    """A rounded karst peak."""
    return (f'<path d="M{number(x - w / 2)},{base} C{number(x - w * 0.45)},{number(base - h * 0.7)} '
            f'{number(x - w * 0.3)},{number(base - h)} {number(x)},{number(base - h)} '
            f'C{number(x + w * 0.3)},{number(base - h)} {number(x + w * 0.45)},{number(base - h * 0.7)} '
            f'{number(x + w / 2)},{base} Z" fill="{fill}"/>')


def jade(s):
    s.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{s.linear([(0, "#d8f2e6"), (0.5, "#eef9f2"), (1, "#bfe6d4")])}"/>')
    s.add(f'<circle cx="420" cy="380" r="150" fill="#fff7e0" opacity="0.9"/>',
          f'<circle cx="420" cy="380" r="420" fill="{s.radial([(0, "#fffbe8", 0.8), (1, "#fffbe8", 0)])}"/>')
    mist = s.linear([(0, "#f4fbf7", 0), (0.5, "#f4fbf7", 0.85), (1, "#f4fbf7", 0)])
    rows = [(900, "#a9d8c4", 5, [(60, 300, 520), (300, 240, 380), (1330, 280, 460), (1560, 320, 560)]),
            (1300, "#6fbca0", 2, [(-20, 340, 760), (220, 260, 520), (1420, 300, 640), (1640, 360, 880)]),
            (1900, "#3a9a7c", 0, [(40, 380, 900), (300, 280, 560), (1300, 300, 640), (1580, 400, 1000)])]
    for base, colour, blur, peaks in rows:
        s.add(f'<g {s.blur(blur) if blur else ""}>{"".join(peak(x, base + 60, w, h, colour) for x, w, h in peaks)}'
              f'<path d="{ridge(70 + base, base, 30, 0)}" fill="{colour}"/></g>',
              f'<rect x="-20" y="{base - 160}" width="{WIDTH + 40}" height="300" fill="{mist}"/>')
    quiet_middle(s, "#f4fbf7", 0.45)
    # a river winding out of the mist
    s.add(f'<path d="M{WIDTH / 2 - 60},1950 C{WIDTH / 2 - 260},2060 {WIDTH / 2 + 240},2160 {WIDTH / 2 - 160},{HEIGHT + 20} '
          f'L{WIDTH / 2 + 260},{HEIGHT + 20} C{WIDTH / 2 + 480},2160 {WIDTH / 2 + 20},2060 {WIDTH / 2 + 60},1950 Z" '
          f'fill="{s.linear([(0, "#e6f7f0", 0), (0.25, "#e6f7f0", 0.9), (1, "#9fd8dc")])}"/>')
    # cranes far off
    for x, y, size in ((1130, 330, 1.0), (1260, 400, 0.75), (1020, 430, 0.6)):
        s.add(f'<path d="M{x - 60 * size},{y - 10 * size} Q{x - 25 * size},{y - 40 * size} {x},{y} '
              f'Q{x + 25 * size},{y - 40 * size} {x + 60 * size},{y - 10 * size} Q{x + 25 * size},{y - 22 * size} '
              f'{x},{y + 10 * size} Q{x - 25 * size},{y - 22 * size} {x - 60 * size},{y - 10 * size} Z" fill="#2f6f5c" opacity="0.7"/>')
    # bamboo in front at the sides, leaves springing from the knots
    rng = random.Random(77)
    for x, lean, top in ((90, 40, -40), (230, -30, 260), (1390, 30, 160), (1540, -40, -40)):
        s.add(f'<path d="M{x},{HEIGHT + 20} Q{x + lean},{HEIGHT / 2} {x + lean * 0.5},{top}" stroke="#2e8a62" '
              f'stroke-width="34" fill="none" stroke-linecap="round"/>')
        outward = -1 if x < WIDTH / 2 else 1
        for y in range(top + 120, HEIGHT, 230):
            t = (y - top) / (HEIGHT - top)
            sx = x + lean * 2 * t * (1 - t) + lean * 0.5 * (1 - t) ** 2
            s.add(f'<rect x="{number(sx - 22)}" y="{y}" width="44" height="9" rx="4" fill="#1f6a4a"/>')
            if rng.random() < 0.7:
                for k in range(3):
                    a = rng.uniform(-40, 30) + (0 if rng.random() < 0.6 else 180) * (outward < 0)
                    a = (a if outward > 0 else 180 - a) - 20 * k
                    s.add(f'<path d="M{number(sx)},{y} q40,-22 110,-8 q-50,22 -110,8 Z" fill="#3fae7e" '
                          f'stroke="#2a8a60" stroke-width="3" transform="rotate({number(a)} {number(sx)} {y})"/>')
    s.add(f'<path d="{ridge(79, 2250, 30, 120)}" fill="#2f8a66"/>', grass(80, HEIGHT, 150, "#1f6f50", 80))


# ---------------------------------------------------------------------------------------------------------------
# 5: night lacquer: moon, gold clouds and plum blossom over still water

def gold_cloud(x, y, w, fill):
    r = w / 6
    curls = "".join(f'<circle cx="{number(x + dx * r)}" cy="{number(y + dy * r)}" r="{number(rr * r)}"/>'
                    for dx, dy, rr in ((-2, 0.3, 1.1), (-0.6, -0.5, 1.5), (1, -0.2, 1.3), (2.3, 0.4, 0.9)))
    base = f'<rect x="{number(x - 3 * r)}" y="{number(y + 0.2 * r)}" width="{number(6 * r)}" height="{number(1.2 * r)}" rx="{number(0.6 * r)}"/>'
    return (f'<g fill="{fill}" stroke="#e8b850" stroke-width="8">{curls}{base}</g>'
            f'<g fill="{fill}">{curls}{base}</g>'
            f'<path d="M{number(x - 1.2 * r)},{number(y - 0.3 * r)} a{number(0.6 * r)},{number(0.6 * r)} 0 1 1 {number(1.1 * r)},0" '
            f'fill="none" stroke="#e8b850" stroke-width="6" stroke-linecap="round"/>')


def night(s):
    s.add(f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{s.linear([(0, "#0f1838"), (0.5, "#22306a"), (0.78, "#3a2f6a"), (1, "#1a1a40")])}"/>')
    for x, y in scatter(90, 140, (0, 0, WIDTH, 1700), avoid_middle=False):
        r = random.Random(int(x * 13 + y)).uniform(2, 5)
        s.add(f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(r)}" fill="#fff6d8" opacity="{number(0.35 + r / 10)}"/>')
    for x, y in ((360, 520), (1260, 980), (230, 1400)):
        s.add(f'<path d="M{x},{y - 26} Q{x},{y} {x + 26},{y} Q{x},{y} {x},{y + 26} Q{x},{y} {x - 26},{y} Q{x},{y} {x},{y - 26} Z" fill="#fff6d8"/>')
    s.add(f'<circle cx="1180" cy="360" r="520" fill="{s.radial([(0, "#fff0c8", 0.45), (1, "#fff0c8", 0)])}"/>',
          f'<circle cx="1180" cy="360" r="150" fill="{s.radial([(0, "#fffaf0"), (1, "#ffe6a8")])}"/>',
          '<circle cx="1130" cy="330" r="26" fill="#f2d490" opacity="0.5"/><circle cx="1230" cy="410" r="18" fill="#f2d490" opacity="0.5"/>')
    s.add(gold_cloud(1420, 520, 380, "#2a2f66"), gold_cloud(240, 760, 320, "#2a2f66"), gold_cloud(250, 1330, 260, "#2a2f66"))
    quiet_middle(s, "#2a3a78", 0.35)
    # far hills and a pagoda on the shore
    s.add(f'<path d="{ridge(91, 1880, 40, 420, power=2.0)}" fill="#1b1e48"/>')
    px, py = 1420, 1760
    for k in range(4):
        w, y = 210 - k * 40, py - k * 110
        s.add(f'<rect x="{px - w * 0.3}" y="{y - 80}" width="{w * 0.6}" height="80" fill="#14163a"/>',
              f'<path d="M{px - w / 2 - 30},{y - 70} Q{px},{y - 120} {px + w / 2 + 30},{y - 70} L{px + w / 2},{y - 90} '
              f'Q{px},{y - 150} {px - w / 2},{y - 90} Z" fill="#14163a"/>',
              f'<rect x="{px - 12}" y="{y - 60}" width="24" height="34" fill="#ffcf6a" opacity="0.8"/>')
    # still water with the moon's path
    s.add(f'<rect x="-20" y="1990" width="{WIDTH + 40}" height="400" fill="{s.linear([(0, "#232a62"), (1, "#12163a")])}"/>')
    for k, y in enumerate(range(2020, HEIGHT, 36)):
        w = 260 - k * 12
        s.add(f'<rect x="{1180 - w / 2 + (k % 2) * 30}" y="{y}" width="{w}" height="10" rx="5" fill="#ffe6a8" opacity="{0.5 - k * 0.035:.2f}"/>')
    glow = s.radial([(0, "#ff6a4a", 0.5), (1, "#ff6a4a", 0)])
    for x, y, r in ((260, 2140, 30), (480, 2240, 24), (1000, 2200, 22)):
        s.add(lantern(x, y, r, glow, "#e8402a"))
    # a plum branch across the top left corner
    s.add('<path d="M-40,300 C120,260 260,200 380,120 C450,70 520,50 640,-20" stroke="#120c1c" stroke-width="34" fill="none" stroke-linecap="round"/>',
          '<path d="M190,250 C230,330 300,380 400,400" stroke="#120c1c" stroke-width="18" fill="none" stroke-linecap="round"/>',
          '<path d="M420,110 C470,150 520,160 600,150" stroke="#120c1c" stroke-width="14" fill="none" stroke-linecap="round"/>',
          )
    for x, y, r in ((120, 270, 30), (260, 200, 26), (330, 360, 24), (400, 400, 20), (470, 90, 26), (590, 150, 20),
                    (560, 30, 22), (40, 310, 18), (210, 300, 16)):
        s.add(flower_dot(x, y, r, "#f05a7a", "#ffd26a"))


SCENES = [forest, pond, paper, dusk, jade, night]


def background(theme):
    scene = Scene(f"bg{theme}_")
    SCENES[theme](scene)
    return scene.svg()
