"""Tile pictures: the body of a tile, the 42 faces, the back, the penguin and the gold tile, in six materials.

A tile sprite is the face (1.34 x 2.08 world units) with the body's thickness showing to the right and below,
ivory first and then the coloured back, and a soft shadow beyond. The pivot is the middle of the face, so a
tile placed at a point has its face centred there. Everything is drawn in face coordinates: (0, 0) is the
face's top left corner and FACE_W x FACE_H its size; `sprite()` moves it into the padded cell.

Face numbers follow the board's table: 1-9 bamboo, 10-18 characters, 19-27 circles, 28-31 winds (east, south,
west, north), 32-34 dragons (red, green, white), 35-38 seasons, 39-42 flowers, 94 the back of a face-down
tile, 98 the penguin and 99 the gold tile.

Each material has its own face, its own three inks and its own finish, the way the marks sit on it (under a
glaze, printed, carved, raised, inlaid), so that one face alone tells the themes apart.

Strokes are at least 2.5 pixels wide and textures are low in frequency, so that a tile drawn at half size
neither shimmers nor loses its marks.
"""
import dataclasses
import math
import subprocess

UNIT = 96
FACE_W = 1.34 * UNIT
FACE_H = 2.08 * UNIT
DEPTH = 0.17 * UNIT
RADIUS = 13
# Room around the tile for the blurred edge of the shadow: sampling never reaches a neighbour's pixels.
PAD = 8
SHADOW_REACH = 22
SPRITE_W = math.ceil(PAD + FACE_W + DEPTH + SHADOW_REACH)
SPRITE_H = math.ceil(PAD + FACE_H + DEPTH + SHADOW_REACH)
PIVOT = (PAD + FACE_W / 2, PAD + FACE_H / 2)
# Share of the thickness that is ivory; the rest is the coloured back.
IVORY_SHARE = 0.5

CJK = "AR PL UKai CN"
LATIN = "Quicksand"

BAMBOO = range(1, 10)
CHARACTERS = range(10, 19)
CIRCLES = range(19, 28)
WINDS = range(28, 32)
DRAGONS = range(32, 35)
SEASONS = range(35, 39)
FLOWERS = range(39, 43)
BACK, PENGUIN, GOLD = 94, 98, 99
FACES = list(range(1, 43)) + [BACK, PENGUIN, GOLD]

NUMERALS = "一二三四五六七八九"
WIND_SIGNS = [("東", "E"), ("南", "S"), ("西", "W"), ("北", "N")]
SEASON_SIGNS = "春夏秋冬"
FLOWER_SIGNS = "梅蘭菊竹"


@dataclasses.dataclass(frozen=True)
class Material:
    """What one theme's tiles are made of and the inks painted on them."""
    name: str
    face_light: str      # the face, top left
    face_dark: str       # the face, bottom right, and its bevelled rim
    side_light: str      # the ivory part of the thickness
    side_dark: str
    back_light: str      # the coloured back
    back_dark: str
    green: str           # the three inks of the suits; "blue" is the third ink, gold on jade and lacquer
    red: str
    blue: str
    black: str           # the ink of numerals, winds and signs
    season_ground: str   # tint laid over the face of the four seasons
    flower_ground: str   # and of the four flowers
    texture: str = ""    # "grain", "mottle", "fibre", "veins" or none
    texture_colour: str = "#000"
    texture_strength: float = 0.0
    gloss: float = 0.0   # strength of the glaze highlight along the top of the face
    shadow: float = 0.42
    emblem: str = "#fff"  # the pattern on the back
    radius: float = RADIUS
    rim: str = ""        # the bevelled edge of the face; by default a shade of face_dark
    inlay: str = ""      # a line painted around the face, inside its edge
    bevel: float = 0.75  # strength of the highlight along the top left edge
    stitched: bool = False  # the inlaid line is dashed, like a stitch through paper
    frame: str = ""      # the white dragon's frame; by default the blue ink
    ink: str = ""        # how the marks sit on the face: "glaze", "print", "carved", "relief", "inlaid" or painted
    pearl: bool = False  # a faint mother-of-pearl play of colour over the face


MATERIALS = [
    # 0: ivory on forest green: lacquer red, jade green and ink blue, crisply painted
    Material("ivory", "#fffaf0", "#efe1c2", "#f7ecd2", "#d9c59c", "#3f9a5c", "#1d5e37",
             "#178a4a", "#cc2229", "#1b4fa8", "#1e2a38", "#f7d7d2", "#d5ecd8",
             texture="mottle", texture_colour="#b08a4a", texture_strength=0.06, emblem="#bfe8c8"),
    # 1: porcelain on a garden pond: blue and white under a glaze, the cobalt softened where it sank in
    Material("porcelain", "#ffffff", "#dde8f2", "#f4f7fa", "#c3d0dc", "#3f79c9", "#1b3f86",
             "#2f86b8", "#c2334f", "#1840a8", "#142c6e", "#fbdbe4", "#d3e6f6",
             gloss=0.6, shadow=0.38, emblem="#d4e4ff", radius=18, inlay="#2a5cc0", ink="glaze"),
    # 2: sunny paper: the brightest, since a blocked tile of this theme is dimmed to half; warm printed inks
    Material("paper", "#fffefa", "#fff6df", "#fffaea", "#eedcae", "#ffc23d", "#e48a12",
             "#3da83a", "#f2542a", "#2c86d0", "#4a3020", "#ffe0cf", "#e4f5c8",
             texture="fibre", texture_colour="#e8c070", texture_strength=0.10, shadow=0.30, emblem="#fff3c4",
             radius=7, rim="#f3e0b0", inlay="#ffb52e", stitched=True, bevel=0.0, ink="print"),
    # 3: wood at dusk: honey grain, the marks carved in and stained burnt brown and deep red
    Material("wood", "#f8dba6", "#e2b170", "#f0d4a8", "#c99a62", "#8a4a2a", "#4f2414",
             "#4f6e1e", "#9c2414", "#2e4577", "#5a2c12", "#f3c9a2", "#dcdca6",
             texture="grain", texture_colour="#a0622a", texture_strength=0.26, shadow=0.48, emblem="#d79a6a",
             radius=11, rim="#c08a50", inlay="#b27a44", bevel=0.5, ink="carved"),
    # 4: jade: pale green stone with darker veins, the marks raised in deep green and gold
    Material("jade", "#eaf7ea", "#c5e4cf", "#e5f4e9", "#a9d2ba", "#2fa383", "#0f6a55",
             "#0f6140", "#b5262c", "#b07d10", "#0c3a2a", "#f2dcd2", "#dcdcf0",
             texture="veins", texture_colour="#2f8a62", texture_strength=0.30, gloss=0.35, emblem="#a8efd8",
             radius=20, frame="#1f4f8a", ink="relief"),
    # 5: night lacquer: a mother-of-pearl face set in black and red lacquer, inlaid gold and vermilion
    Material("lacquer", "#fdf7ee", "#e8dcc8", "#f1e4c6", "#c9b184", "#b3202f", "#4a0c18",
             "#13606e", "#e0401c", "#b8871a", "#8a5a0c", "#f5d2cf", "#d6e4dc",
             gloss=0.30, shadow=0.55, emblem="#f0c860", radius=10, rim="#d9a640", inlay="#d9a640",
             frame="#23386e", ink="inlaid", pearl=True),
]


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def rounded(x, y, w, h, r, extra=""):
    return (f'<rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" '
            f'rx="{number(r)}" {extra}/>')


def text(x, y, content, size, fill, family=CJK, weight="normal", outline=0.0, anchor="middle", extra=""):
    """Text centred on x with its baseline at y; `outline` thickens brush strokes so they survive reduction."""
    stroke = (f' stroke="{fill}" stroke-width="{number(outline)}" stroke-linejoin="round"' if outline else "")
    return (f'<text x="{number(x)}" y="{number(y)}" font-family="{family}" font-size="{number(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}"{stroke} {extra}>{content}</text>')


class Face:
    """Collects the definitions and the marks of one picture, with ids that stay unique when pictures are nested."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.defs = []
        self.marks = []
        self.defined = set()

    def id(self, name):
        return f"{self.prefix}{name}"

    def url(self, name):
        return f"url(#{self.id(name)})"

    def gradient(self, name, stops, x1=0, y1=0, x2=0, y2=1, units=""):
        """A linear gradient, defined on first use; later uses of the name share it."""
        if name in self.defined:
            return self.url(name)
        self.defined.add(name)
        stops_svg = "".join(f'<stop offset="{number(o)}" stop-color="{c}"/>' for o, c in stops)
        unit_attr = f' gradientUnits="{units}"' if units else ""
        self.defs.append(f'<linearGradient id="{self.id(name)}" x1="{number(x1)}" y1="{number(y1)}" '
                         f'x2="{number(x2)}" y2="{number(y2)}"{unit_attr}>{stops_svg}</linearGradient>')
        return self.url(name)

    def radial(self, name, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        stops_svg = "".join(f'<stop offset="{number(o)}" stop-color="{c}"/>' for o, c in stops)
        focus = f' fx="{number(fx)}" fy="{number(fy)}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{self.id(name)}" cx="{number(cx)}" cy="{number(cy)}" '
                         f'r="{number(r)}"{focus}>{stops_svg}</radialGradient>')
        return self.url(name)

    def add(self, *marks):
        self.marks.extend(marks)


# ---------------------------------------------------------------------------------------------------------------
# Marks shared by several faces

def shade(colour, amount):
    """Mixes a #rrggbb colour towards black (amount < 0) or white (amount > 0)."""
    value = int(colour[1:], 16)
    channels = [(value >> shift) & 255 for shift in (16, 8, 0)]
    target = 255 if amount > 0 else 0
    mixed = [round(c + (target - c) * abs(amount)) for c in channels]
    return "#" + "".join(f"{c:02x}" for c in mixed)


def index_mark(face, sign, colour):
    """The small Latin index in the top left corner, a shade darker than its ink so that it holds when small."""
    face.add(text(18, 29, sign, 21, shade(colour, -0.15), family=LATIN, weight="bold", outline=0.8))


def stick(face, material, cx, cy, h, colour_name, angle=0.0, w=15.0):
    """One bamboo stick: three segments between knots, a light stripe down its middle."""
    colour = getattr(material, colour_name)
    fill = face.gradient(f"stick_{colour_name}", [(0, shade(colour, 0.25)), (0.45, shade(colour, 0.55)),
                                                  (1, shade(colour, -0.1))], x1=0, y1=0, x2=1, y2=0)
    dark = shade(colour, -0.35)
    parts = [rounded(cx - w / 2, cy - h / 2, w, h, w * 0.42, f'fill="{fill}" stroke="{dark}" stroke-width="2.6"')]
    for knot in (-1 / 6, 1 / 6):
        y = cy + knot * h
        parts.append(rounded(cx - w / 2 - 2, y - 2.4, w + 4, 4.8, 2.4, f'fill="{dark}"'))
    parts.append(f'<path d="M{number(cx)} {number(cy - h / 2 + 5)} V{number(cy + h / 2 - 5)}" '
                 f'stroke="{shade(colour, 0.7)}" stroke-width="2.6" stroke-linecap="round" opacity="0.8"/>')
    rotate = f' transform="rotate({number(angle)} {number(cx)} {number(cy)})"' if angle else ""
    face.add(f'<g{rotate}>{"".join(parts)}</g>')


def ring(face, material, cx, cy, r, colour_name, centre_name="red"):
    """One circle: a thick outer ring, a light band with notches, an inner ring and a coloured heart."""
    colour = getattr(material, colour_name)
    heart = getattr(material, centre_name)
    marks = [f'<circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r * 0.88)}" fill="{shade(colour, 0.82)}" '
             f'stroke="{colour}" stroke-width="{number(max(2.8, r * 0.24))}"/>']
    if r >= 20:
        spokes = 8
        for k in range(spokes):
            a = 2 * math.pi * k / spokes
            marks.append(f'<circle cx="{number(cx + math.cos(a) * r * 0.6)}" cy="{number(cy + math.sin(a) * r * 0.6)}" '
                         f'r="{number(r * 0.1)}" fill="{colour}"/>')
    marks.append(f'<circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r * 0.36)}" fill="{heart}" '
                 f'stroke="{shade(heart, -0.3)}" stroke-width="{number(max(2.5, r * 0.1))}"/>')
    marks.append(f'<circle cx="{number(cx - r * 0.1)}" cy="{number(cy - r * 0.12)}" r="{number(r * 0.12)}" '
                 f'fill="#fff" opacity="0.7"/>')
    face.add(*marks)


# Symbols lie in this box, which leaves the corner of the index free.
BOX_LEFT, BOX_RIGHT = 14, FACE_W - 14
BOX_TOP, BOX_BOTTOM = 34, FACE_H - 12


def column(k, count):
    return BOX_LEFT + (BOX_RIGHT - BOX_LEFT) * (k + 0.5) / count


def row(k, count):
    return BOX_TOP + (BOX_BOTTOM - BOX_TOP) * (k + 0.5) / count


# ---------------------------------------------------------------------------------------------------------------
# Bamboo

def bird(face, m):
    """The one of bamboo: a perching bird with a bamboo-leaf tail."""
    g, r, b = m.green, m.red, m.blue
    cx, cy = FACE_W / 2, FACE_H / 2 + 10
    body = face.gradient("bird_body", [(0, shade(g, 0.35)), (1, shade(g, -0.15))])
    wing = face.gradient("bird_wing", [(0, shade(b, 0.3)), (1, shade(b, -0.2))])
    dark = shade(g, -0.45)
    face.add(
        # tail feathers, fanned down and to the left
        f'<g stroke="{dark}" stroke-width="2.6" stroke-linejoin="round">'
        f'<path d="M{cx - 6} {cy + 18} C{cx - 30} {cy + 30} {cx - 44} {cy + 52} {cx - 40} {cy + 74} '
        f'C{cx - 26} {cy + 60} {cx - 12} {cy + 40} {cx + 2} {cy + 26} Z" fill="{shade(g, 0.1)}"/>'
        f'<path d="M{cx} {cy + 20} C{cx - 10} {cy + 40} {cx - 14} {cy + 62} {cx - 6} {cy + 82} '
        f'C{cx + 4} {cy + 62} {cx + 8} {cy + 42} {cx + 10} {cy + 22} Z" fill="{shade(r, 0.15)}"/>'
        f'<path d="M{cx + 6} {cy + 18} C{cx + 14} {cy + 36} {cx + 26} {cy + 54} {cx + 36} {cy + 66} '
        f'C{cx + 34} {cy + 46} {cx + 26} {cy + 30} {cx + 14} {cy + 14} Z" fill="{shade(b, 0.2)}"/>'
        '</g>',
        # a bamboo perch, behind the body and in front of the tail
        f'<g transform="rotate(-8 {cx} {cy + 28})">'
        f'<rect x="{cx - 46}" y="{cy + 22}" width="92" height="11" rx="5.5" fill="{shade(g, 0.3)}" '
        f'stroke="{dark}" stroke-width="2.6"/>'
        f'<rect x="{cx - 14}" y="{cy + 19}" width="5" height="17" rx="2.5" fill="{dark}"/>'
        f'<rect x="{cx + 24}" y="{cy + 19}" width="5" height="17" rx="2.5" fill="{dark}"/></g>',
        # body
        f'<path d="M{cx - 26} {cy - 8} C{cx - 28} {cy - 34} {cx - 6} {cy - 48} {cx + 14} {cy - 44} '
        f'C{cx + 34} {cy - 40} {cx + 36} {cy - 16} {cx + 26} {cy + 4} C{cx + 16} {cy + 24} {cx - 18} {cy + 30} '
        f'{cx - 26} {cy - 8} Z" fill="{body}" stroke="{dark}" stroke-width="2.8"/>',
        # belly
        f'<path d="M{cx + 22} {cy - 34} C{cx + 30} {cy - 18} {cx + 24} {cy + 2} {cx + 6} {cy + 12} '
        f'C{cx + 2} {cy - 6} {cx + 10} {cy - 26} {cx + 22} {cy - 34} Z" fill="{shade(g, 0.7)}"/>',
        # wing
        f'<path d="M{cx - 18} {cy - 10} C{cx - 8} {cy - 26} {cx + 14} {cy - 24} {cx + 22} {cy - 8} '
        f'C{cx + 10} {cy + 2} {cx - 4} {cy + 14} {cx - 18} {cy + 14} Z" fill="{wing}" '
        f'stroke="{shade(b, -0.4)}" stroke-width="2.6"/>',
        f'<path d="M{cx - 12} {cy + 2} C{cx - 2} {cy - 4} {cx + 8} {cy - 8} {cx + 14} {cy - 8}" fill="none" '
        f'stroke="{shade(b, 0.6)}" stroke-width="2.6" stroke-linecap="round"/>',
        # head
        f'<circle cx="{cx + 18}" cy="{cy - 54}" r="17" fill="{body}" stroke="{dark}" stroke-width="2.8"/>',
        # crest
        f'<path d="M{cx + 12} {cy - 68} C{cx + 6} {cy - 84} {cx + 14} {cy - 90} {cx + 22} {cy - 86} '
        f'C{cx + 20} {cy - 80} {cx + 22} {cy - 74} {cx + 24} {cy - 70} Z" fill="{r}" stroke="{shade(r, -0.35)}" '
        'stroke-width="2.4" stroke-linejoin="round"/>',
        # beak and eye
        f'<path d="M{cx + 33} {cy - 58} L{cx + 48} {cy - 52} L{cx + 33} {cy - 47} Z" fill="#f0a020" '
        f'stroke="{shade("#f0a020", -0.4)}" stroke-width="2.2" stroke-linejoin="round"/>',
        f'<circle cx="{cx + 22}" cy="{cy - 57}" r="5" fill="#fff"/>',
        f'<circle cx="{cx + 23}" cy="{cy - 57}" r="3.2" fill="{m.black}"/>',
        # red breast
        f'<path d="M{cx + 24} {cy - 30} C{cx + 32} {cy - 20} {cx + 30} {cy - 4} {cx + 22} {cy + 6}" fill="none" '
        f'stroke="{r}" stroke-width="5" stroke-linecap="round"/>',
        # toes over the perch
        f'<path d="M{cx - 6} {cy + 20} l-1 9 M{cx + 7} {cy + 18} l0 9" stroke="#e08a20" stroke-width="4" '
        'stroke-linecap="round"/>',
    )


BAMBOO_LAYOUTS = {
    # (column, columns, row, rows, colour, angle)
    2: [(0, 1, 0, 2, "blue", 0), (0, 1, 1, 2, "green", 0)],
    3: [(0, 1, 0, 2, "green", 0), (0, 3, 1, 2, "blue", 0), (2, 3, 1, 2, "blue", 0)],
    4: [(0, 3, 0, 2, "blue", 0), (2, 3, 0, 2, "green", 0), (0, 3, 1, 2, "green", 0), (2, 3, 1, 2, "blue", 0)],
    5: [(0, 3, 0, 2, "green", 0), (2, 3, 0, 2, "blue", 0), (1, 3, 0.5, 2, "red", 0),
        (0, 3, 1, 2, "blue", 0), (2, 3, 1, 2, "green", 0)],
    6: [(c, 3, r, 2, "green" if r == 0 else "blue", 0) for r in range(2) for c in range(3)],
    7: [(1, 3, 0, 3, "red", 0)] + [(c, 3, r, 3, "green" if r == 1 else "blue", 0)
                                   for r in (1, 2) for c in range(3)],
    8: [(0, 4, 0, 2, "green", 0), (1, 4, 0, 2, "green", 13), (2, 4, 0, 2, "green", -13), (3, 4, 0, 2, "green", 0),
        (0, 4, 1, 2, "blue", 0), (1, 4, 1, 2, "blue", -13), (2, 4, 1, 2, "blue", 13), (3, 4, 1, 2, "blue", 0)],
    9: [(c, 3, r, 3, ("green", "red", "blue")[c], 0) for r in range(3) for c in range(3)],
}


def bamboo(face, m, n):
    if n == 1:
        bird(face, m)
    else:
        for c, columns, r, rows, colour, angle in BAMBOO_LAYOUTS[n]:
            gap = 10 if rows == 2 else 8
            h = (BOX_BOTTOM - BOX_TOP) / rows - gap
            x = column(c, columns)
            if columns == 4:
                x = BOX_LEFT + 4 + (BOX_RIGHT - BOX_LEFT - 8) * (c + 0.5) / 4
            stick(face, m, x, row(r, rows), h, colour, angle, w=14 if columns == 4 else 19)
    index_mark(face, str(n), m.green)


# ---------------------------------------------------------------------------------------------------------------
# Circles

CIRCLE_LAYOUTS = {
    # centres as fractions of the symbol box, the radius, and the colour of each circle
    2: ([(0.5, 0.25), (0.5, 0.75)], 30, ["green", "blue"]),
    3: ([(0.2, 0.16), (0.5, 0.5), (0.8, 0.84)], 21, ["blue", "red", "green"]),
    4: ([(0.26, 0.27), (0.74, 0.27), (0.26, 0.73), (0.74, 0.73)], 23, ["blue", "green", "green", "blue"]),
    5: ([(0.23, 0.2), (0.77, 0.2), (0.5, 0.5), (0.23, 0.8), (0.77, 0.8)], 21,
        ["blue", "green", "red", "green", "blue"]),
    6: ([(x, y) for y in (0.16, 0.5, 0.84) for x in (0.26, 0.74)], 22,
        ["green", "green", "red", "red", "red", "red"]),
    7: ([(0.17, 0.1), (0.5, 0.22), (0.83, 0.34), (0.27, 0.62), (0.73, 0.62), (0.27, 0.89), (0.73, 0.89)], 17,
        ["green", "green", "green", "red", "red", "red", "red"]),
    8: ([(x, y) for y in (0.12, 0.375, 0.625, 0.88) for x in (0.26, 0.74)], 18, ["blue"] * 8),
    9: ([(x, y) for y in (0.16, 0.5, 0.84) for x in (0.17, 0.5, 0.83)], 17,
        ["blue"] * 3 + ["red"] * 3 + ["green"] * 3),
}


def circles(face, m, n):
    if n == 1:
        cx, cy = FACE_W / 2, (BOX_TOP + BOX_BOTTOM) / 2
        r = 48
        face.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{shade(m.green, 0.8)}" stroke="{m.green}" '
                 'stroke-width="7"/>')
        for k in range(12):
            a = 2 * math.pi * k / 12
            face.add(f'<circle cx="{number(cx + math.cos(a) * 33)}" cy="{number(cy + math.sin(a) * 33)}" r="7" '
                     f'fill="{m.blue}" stroke="{shade(m.blue, -0.35)}" stroke-width="2.5"/>')
        ring(face, m, cx, cy, 25, "blue", "red")
    else:
        spots, r, colours = CIRCLE_LAYOUTS[n]
        for (fx, fy), colour in zip(spots, colours):
            x = BOX_LEFT + (BOX_RIGHT - BOX_LEFT) * fx
            y = BOX_TOP + (BOX_BOTTOM - BOX_TOP) * fy
            ring(face, m, x, y, r, colour, "red" if colour != "red" else "blue")
    index_mark(face, str(n), m.blue)


# ---------------------------------------------------------------------------------------------------------------
# Characters, winds, dragons

def characters(face, m, n):
    cx = FACE_W / 2
    face.add(text(cx + 2, 100, NUMERALS[n - 1], 74, m.black, outline=2.8))
    face.add(text(cx, 180, "萬", 74, m.red, outline=2.4))
    index_mark(face, str(n), m.red)


def wind(face, m, n):
    sign, letter = WIND_SIGNS[n]
    face.add(text(FACE_W / 2 + 2, 148, sign, 100, m.black, outline=3))
    index_mark(face, letter, m.black)


def dragon(face, m, n):
    cx = FACE_W / 2
    if n == 0:
        face.add(text(cx, 150, "中", 108, m.red, outline=3.4))
    elif n == 1:
        face.add(text(cx + 1, 148, "發", 100, m.green, outline=2.8))
    else:
        x0, y0, x1, y1 = 22, 34, FACE_W - 22, FACE_H - 34
        blue = m.frame or m.blue
        face.add(rounded(x0, y0, x1 - x0, y1 - y0, 6, f'fill="none" stroke="{blue}" stroke-width="7"'),
                 rounded(x0 + 12, y0 + 12, x1 - x0 - 24, y1 - y0 - 24, 3,
                         f'fill="none" stroke="{blue}" stroke-width="4"'))
        for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
            face.add(f'<rect x="{number(x - 7)}" y="{number(y - 7)}" width="14" height="14" fill="{blue}" '
                     f'transform="rotate(45 {number(x)} {number(y)})"/>')


# ---------------------------------------------------------------------------------------------------------------
# Seasons and flowers: pictures over a shared tinted ground

def ground(face, m, tint, name):
    fill = face.gradient(name, [(0, shade(tint, 0.45)), (1, tint)])
    face.add(rounded(7, 7, FACE_W - 14, FACE_H - 14, m.radius - 5, f'fill="{fill}" opacity="0.95"'))
    face.add(rounded(7, 7, FACE_W - 14, FACE_H - 14, m.radius - 5,
                     f'fill="none" stroke="{shade(tint, -0.25)}" stroke-width="3"'))


def petals(cx, cy, count, length, width, fill, stroke, turn=0.0):
    marks = []
    for k in range(count):
        a = 360 * k / count + turn
        marks.append(f'<ellipse cx="{number(cx)}" cy="{number(cy - length / 2)}" rx="{number(width / 2)}" '
                     f'ry="{number(length / 2)}" fill="{fill}" stroke="{stroke}" stroke-width="2.5" '
                     f'transform="rotate({number(a)} {number(cx)} {number(cy)})"/>')
    return "".join(marks)


def season(face, m, n):
    ground(face, m, m.season_ground, "season_ground")
    cx, cy = FACE_W / 2, 84
    brown = "#7a4a26"
    if n == 0:    # spring: a blossoming twig
        face.add(f'<path d="M{cx - 38} {cy + 44} C{cx - 16} {cy + 20} {cx + 2} {cy - 4} {cx + 30} {cy - 36}" '
                 f'fill="none" stroke="{brown}" stroke-width="6" stroke-linecap="round"/>',
                 f'<path d="M{cx - 6} {cy + 8} C{cx - 20} {cy - 4} {cx - 26} {cy - 18} {cx - 26} {cy - 30}" '
                 f'fill="none" stroke="{brown}" stroke-width="4.5" stroke-linecap="round"/>')
        for x, y, s in ((cx + 22, cy - 30, 1), (cx - 24, cy - 30, 0.85), (cx + 10, cy + 6, 0.9), (cx - 28, cy + 34, 0.75)):
            face.add(petals(x, y, 5, 17 * s, 15 * s, "#ff9fb8", "#d9506f"),
                     f'<circle cx="{number(x)}" cy="{number(y)}" r="{number(5 * s)}" fill="#ffd34a"/>')
    elif n == 1:  # summer: the sun
        rays = "".join(f'<path d="M{number(cx)} {number(cy - 30)} L{number(cx - 7)} {number(cy - 46)} '
                       f'L{number(cx + 7)} {number(cy - 46)} Z" fill="#ffb31a" stroke="#e07b00" stroke-width="2.5" '
                       f'stroke-linejoin="round" transform="rotate({30 * k} {number(cx)} {number(cy)})"/>'
                       for k in range(12))
        sun = face.radial("sun", [(0, "#fff3a0"), (1, "#ffb11a")], fx=0.4, fy=0.35)
        face.add(rays, f'<circle cx="{number(cx)}" cy="{number(cy)}" r="26" fill="{sun}" stroke="#e07b00" '
                       'stroke-width="3"/>')
    elif n == 2:  # autumn: a maple leaf
        leaf = face.gradient("leaf", [(0, "#ffa235"), (1, "#d4401c")])
        half = [(0, -50), (7, -32), (18, -38), (16, -20), (38, -30), (32, -14), (47, -10), (30, 0), (35, 10),
                (16, 8), (21, 24), (6, 16), (3, 22)]
        outline = half + [(-x, y) for x, y in reversed(half[1:])]
        points = " ".join(f"{number(cx + x * 0.95)},{number(cy + y * 0.95)}" for x, y in outline)
        face.add(f'<path d="M{cx} {cy + 14} L{cx + 3} {cy + 50}" stroke="#8a3a14" stroke-width="5" '
                 'stroke-linecap="round"/>',
                 f'<polygon points="{points}" fill="{leaf}" stroke="#9a2e12" stroke-width="3" '
                 'stroke-linejoin="round"/>',
                 f'<path d="M{cx} {cy + 16} L{cx} {cy - 34} M{cx} {cy + 8} L{cx - 30} {cy - 10} M{cx} {cy + 8} '
                 f'L{cx + 30} {cy - 10}" stroke="#fbd08a" stroke-width="2.6" stroke-linecap="round"/>')
    else:         # winter: a snowflake
        arms = []
        for k in range(6):
            a = 60 * k
            arms.append(f'<g transform="rotate({a} {number(cx)} {number(cy)})">'
                        f'<path d="M{number(cx)} {number(cy)} V{number(cy - 42)} M{number(cx)} {number(cy - 24)} '
                        f'l-11 -11 M{number(cx)} {number(cy - 24)} l11 -11" stroke="#3f86d6" stroke-width="5.5" '
                        f'stroke-linecap="round" fill="none"/></g>')
        face.add("".join(arms), f'<circle cx="{number(cx)}" cy="{number(cy)}" r="8" fill="#ffffff" '
                                'stroke="#3f86d6" stroke-width="3"/>')
    face.add(text(FACE_W / 2, 178, SEASON_SIGNS[n], 46, m.black, outline=1.6))


def flower(face, m, n):
    ground(face, m, m.flower_ground, "flower_ground")
    cx, cy = FACE_W / 2, 84
    leafy = "#2f8f4a"
    if n == 0:    # plum: five round petals
        face.add(petals(cx, cy, 5, 36, 32, "#ff7fa0", "#c8385e"),
                 f'<circle cx="{number(cx)}" cy="{number(cy)}" r="10" fill="#ffd34a" stroke="#d08a10" '
                 'stroke-width="2.5"/>')
    elif n == 1:  # orchid: long leaves and one bloom
        face.add(f'<path d="M{cx - 4} {cy + 48} C{cx - 30} {cy + 20} {cx - 44} {cy - 4} {cx - 46} {cy - 30}" '
                 f'fill="none" stroke="{leafy}" stroke-width="6" stroke-linecap="round"/>',
                 f'<path d="M{cx + 2} {cy + 48} C{cx + 18} {cy + 16} {cx + 36} {cy} {cx + 48} {cy - 6}" '
                 f'fill="none" stroke="{leafy}" stroke-width="6" stroke-linecap="round"/>',
                 f'<path d="M{cx} {cy + 48} C{cx - 4} {cy + 20} {cx} {cy} {cx + 4} {cy - 14}" '
                 f'fill="none" stroke="{leafy}" stroke-width="4" stroke-linecap="round"/>',
                 petals(cx + 4, cy - 24, 5, 24, 15, "#c99af0", "#7d4ab8", 18),
                 f'<circle cx="{cx + 4}" cy="{cy - 24}" r="6" fill="#ffe06a" stroke="#b07a10" stroke-width="2.5"/>')
    elif n == 2:  # chrysanthemum: a dense round of narrow petals
        face.add(petals(cx, cy, 16, 46, 11, "#ffc93a", "#d58a0a"),
                 petals(cx, cy, 12, 30, 10, "#ffe27a", "#d58a0a", 15),
                 f'<circle cx="{number(cx)}" cy="{number(cy)}" r="8" fill="#e07a10"/>')
    else:         # bamboo: a stalk with leaves
        face.add(f'<path d="M{cx - 6} {cy + 50} V{cy - 46}" stroke="{leafy}" stroke-width="11" '
                 'stroke-linecap="round"/>',
                 f'<path d="M{cx - 13} {cy + 12} H{cx + 1} M{cx - 13} {cy - 18} H{cx + 1}" '
                 f'stroke="{shade(leafy, -0.4)}" stroke-width="4" stroke-linecap="round"/>')
        for x, y, a in ((cx - 2, cy - 18, -30), (cx - 2, cy + 12, -55), (cx - 10, cy - 6, 210), (cx - 10, cy + 30, 235)):
            face.add(f'<ellipse cx="{number(x + 20)}" cy="{number(y)}" rx="20" ry="6.5" fill="#4fb860" '
                     f'stroke="{shade(leafy, -0.3)}" stroke-width="2.5" transform="rotate({a} {number(x)} {number(y)})"/>')
    face.add(text(FACE_W / 2, 178, FLOWER_SIGNS[n], 46, m.black, outline=1.6))


# ---------------------------------------------------------------------------------------------------------------
# The penguin, the gold tile and the back

def penguin(face, m):
    ice = face.gradient("ice", [(0, "#f2fbff"), (1, "#bfe4f6")])
    face.add(rounded(7, 7, FACE_W - 14, FACE_H - 14, m.radius - 5, f'fill="{ice}"'))
    cx, cy = FACE_W / 2, FACE_H / 2 + 8
    ink = "#22304a"
    face.add(
        f'<ellipse cx="{cx}" cy="{cy + 70}" rx="40" ry="8" fill="#8ec8e6" opacity="0.8"/>',
        # body and flippers
        f'<path d="M{cx - 30} {cy + 60} C{cx - 44} {cy + 20} {cx - 40} {cy - 50} {cx} {cy - 62} '
        f'C{cx + 40} {cy - 50} {cx + 44} {cy + 20} {cx + 30} {cy + 60} Z" fill="{ink}"/>',
        f'<path d="M{cx - 34} {cy - 4} C{cx - 54} {cy + 10} {cx - 56} {cy + 30} {cx - 50} {cy + 40} '
        f'C{cx - 40} {cy + 30} {cx - 34} {cy + 20} {cx - 30} {cy + 14} Z" fill="{ink}"/>',
        f'<path d="M{cx + 34} {cy - 4} C{cx + 54} {cy + 10} {cx + 56} {cy + 30} {cx + 50} {cy + 40} '
        f'C{cx + 40} {cy + 30} {cx + 34} {cy + 20} {cx + 30} {cy + 14} Z" fill="{ink}"/>',
        # belly and face
        f'<path d="M{cx - 24} {cy + 56} C{cx - 34} {cy + 20} {cx - 28} {cy - 10} {cx} {cy - 14} '
        f'C{cx + 28} {cy - 10} {cx + 34} {cy + 20} {cx + 24} {cy + 56} Z" fill="#ffffff"/>',
        f'<path d="M{cx - 26} {cy - 30} C{cx - 24} {cy - 46} {cx - 8} {cy - 50} {cx} {cy - 38} '
        f'C{cx + 8} {cy - 50} {cx + 24} {cy - 46} {cx + 26} {cy - 30} C{cx + 26} {cy - 16} {cx + 12} {cy - 10} '
        f'{cx} {cy - 12} C{cx - 12} {cy - 10} {cx - 26} {cy - 16} {cx - 26} {cy - 30} Z" fill="#ffffff"/>',
        f'<circle cx="{cx - 11}" cy="{cy - 31}" r="5.5" fill="{ink}"/>',
        f'<circle cx="{cx + 11}" cy="{cy - 31}" r="5.5" fill="{ink}"/>',
        f'<circle cx="{cx - 9.5}" cy="{cy - 33}" r="2" fill="#fff"/>',
        f'<circle cx="{cx + 12.5}" cy="{cy - 33}" r="2" fill="#fff"/>',
        f'<path d="M{cx - 8} {cy - 22} L{cx + 8} {cy - 22} L{cx} {cy - 12} Z" fill="#ff9a1f" stroke="#d46a00" '
        'stroke-width="2.5" stroke-linejoin="round"/>',
        f'<circle cx="{cx - 19}" cy="{cy - 18}" r="5" fill="#ff9db0" opacity="0.8"/>',
        f'<circle cx="{cx + 19}" cy="{cy - 18}" r="5" fill="#ff9db0" opacity="0.8"/>',
        # feet
        f'<ellipse cx="{cx - 14}" cy="{cy + 62}" rx="12" ry="6" fill="#ff9a1f" stroke="#d46a00" stroke-width="2.5"/>',
        f'<ellipse cx="{cx + 14}" cy="{cy + 62}" rx="12" ry="6" fill="#ff9a1f" stroke="#d46a00" stroke-width="2.5"/>',
        # a scarf in the theme's red
        f'<path d="M{cx - 26} {cy - 8} C{cx - 10} {cy} {cx + 10} {cy} {cx + 26} {cy - 8} L{cx + 27} {cy + 2} '
        f'C{cx + 10} {cy + 10} {cx - 10} {cy + 10} {cx - 27} {cy + 2} Z" fill="{m.red}"/>',
        f'<path d="M{cx + 12} {cy + 4} L{cx + 20} {cy + 28} L{cx + 28} {cy + 24} L{cx + 22} {cy + 2} Z" '
        f'fill="{shade(m.red, -0.15)}"/>',
    )


def gold_face(face, m):
    cx, cy = FACE_W / 2, FACE_H / 2
    coin = face.radial("coin", [(0, "#fff6b8"), (0.6, "#ffc935"), (1, "#d88a0c")], fx=0.38, fy=0.32)
    star = []
    for k in range(10):
        a = math.pi * (-0.5 + k / 5)
        rr = 25 if k % 2 == 0 else 11
        star.append(f"{number(cx + math.cos(a) * rr)},{number(cy + math.sin(a) * rr)}")
    face.add(f'<circle cx="{cx}" cy="{cy}" r="44" fill="{coin}" stroke="#b06a06" stroke-width="4"/>',
             f'<circle cx="{cx}" cy="{cy}" r="34" fill="none" stroke="#e49a14" stroke-width="3.5"/>',
             f'<polygon points="{" ".join(star)}" fill="#fffbe0" stroke="#c07a08" stroke-width="3" '
             'stroke-linejoin="round"/>')
    for x, y, s in ((30, 36, 1.0), (FACE_W - 28, FACE_H - 40, 0.8), (FACE_W - 34, 42, 0.6), (34, FACE_H - 36, 0.55)):
        face.add(f'<path d="M{number(x)} {number(y - 14 * s)} Q{number(x)} {number(y)} {number(x + 14 * s)} {number(y)} '
                 f'Q{number(x)} {number(y)} {number(x)} {number(y + 14 * s)} Q{number(x)} {number(y)} '
                 f'{number(x - 14 * s)} {number(y)} Q{number(x)} {number(y)} {number(x)} {number(y - 14 * s)} Z" '
                 'fill="#fffbe6"/>')


def back_face(face, m):
    """A face-down tile: its coloured back with the theme's emblem, a lotus in a ring."""
    cx, cy = FACE_W / 2, FACE_H / 2
    e = m.emblem
    face.add(rounded(10, 10, FACE_W - 20, FACE_H - 20, m.radius - 6,
                     f'fill="none" stroke="{e}" stroke-width="3.5" opacity="0.55"'),
             f'<circle cx="{cx}" cy="{cy}" r="34" fill="none" stroke="{e}" stroke-width="4" opacity="0.7"/>',
             f'<g opacity="0.8">{petals(cx, cy, 8, 26, 13, "none", e)}</g>',
             f'<circle cx="{cx}" cy="{cy}" r="6" fill="{e}" opacity="0.8"/>')
    for y in (34, FACE_H - 34):
        face.add(f'<path d="M{cx - 14} {y} L{cx} {y - 8} L{cx + 14} {y} L{cx} {y + 8} Z" fill="{e}" opacity="0.6"/>')


# ---------------------------------------------------------------------------------------------------------------
# The body and the whole sprite

def texture(face, m, seed):
    """A soft material pattern on the face: wood grain, mottled stone or paper fibre."""
    if not m.texture or not m.texture_strength:
        return ""
    frequency, octaves = {"grain": ("0.012 0.11", 2), "mottle": ("0.035", 3), "fibre": ("0.03 0.012", 3),
                          "veins": ("0.011 0.018", 3)}[m.texture]
    if m.texture == "veins":
        # Turbulence is near zero along thin winding lines: those become the veins of the stone.
        noise, alpha = "turbulence", f"{number(-m.texture_strength * 9)} 0 0 0 {number(m.texture_strength * 1.6)}"
    else:
        noise, alpha = "fractalNoise", f"{number(m.texture_strength * 2.5)} 0 0 0 {number(-m.texture_strength * 0.75)}"
    face.defs.append(
        f'<filter id="{face.id("texture")}" x="0" y="0" width="1" height="1">'
        f'<feTurbulence type="{noise}" baseFrequency="{frequency}" numOctaves="{octaves}" seed="{seed}" '
        'result="noise"/>'
        f'<feColorMatrix in="noise" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {alpha}" result="alpha"/>'
        f'<feFlood flood-color="{m.texture_colour}" result="colour"/>'
        '<feComposite in="colour" in2="alpha" operator="in" result="grain"/>'
        '<feComposite in="grain" in2="SourceAlpha" operator="in"/>'
        '</filter>')
    return rounded(0, 0, FACE_W, FACE_H, m.radius, f'fill="#000" filter="{face.url("texture")}"')


def body(face, m, top_light, top_dark, low_light, low_dark):
    """The shadow and the thickness: `top` is the part beside the face, `low` the part beneath it."""
    shadow = face.id("shadow")
    face.defs.append(f'<filter id="{shadow}" x="-0.3" y="-0.3" width="1.6" height="1.6">'
                     '<feGaussianBlur stdDeviation="4.5"/></filter>')
    face.defs.append(rounded(0, 0, FACE_W, FACE_H, m.radius, f'id="{face.id("slab")}"'))
    # Light falls from the top left: the right side is lighter than the bottom one.
    along = dict(x1=FACE_W + DEPTH, y1=0, x2=0, y2=FACE_H + DEPTH, units="userSpaceOnUse")
    low = face.gradient("low", [(0, low_light), (1, low_dark)], **along)
    top = face.gradient("top", [(0, top_light), (1, top_dark)], **along)
    marks = [rounded(DEPTH * 0.6, DEPTH * 0.6 + 2, FACE_W + DEPTH * 0.6, FACE_H + DEPTH * 0.6, m.radius + 4,
                     f'fill="#000" opacity="{m.shadow * 0.5}" filter="url(#{shadow})"'),
             rounded(DEPTH + 3, DEPTH + 5, FACE_W, FACE_H, m.radius + 2,
                     f'fill="#000" opacity="{m.shadow}" filter="url(#{shadow})"')]
    steps = math.ceil(DEPTH)
    for k in range(steps, 0, -1):
        offset = DEPTH * k / steps
        fill = low if offset > DEPTH * IVORY_SHARE else top
        marks.append(f'<use href="#{face.id("slab")}" x="{number(offset)}" y="{number(offset)}" fill="{fill}"/>')
    face.add(*marks)


def top_surface(face, m, light, dark, rim, inlay=""):
    """The face itself, bevelled: a rim, a lighter field, a highlight on the top left edge, and an inlaid line."""
    field = face.gradient("field", [(0, light), (1, dark)], x1=0, y1=0, x2=0.6, y2=1)
    r = m.radius
    face.add(rounded(0, 0, FACE_W, FACE_H, r, f'fill="{rim}"'),
             rounded(3, 3, FACE_W - 5.5, FACE_H - 5.5, r - 2.5, f'fill="{field}"'))
    if m.bevel:
        face.add(f'<path d="M5 {number(FACE_H - 20)} V{number(r + 4)} Q5 5 {number(r + 4)} 5 H{number(FACE_W - 20)}" '
                 f'fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="{m.bevel}"/>')
    if inlay:
        dashes = ' stroke-dasharray="7 5" stroke-linecap="round"' if m.stitched else ""
        face.add(rounded(6.5, 6.5, FACE_W - 13, FACE_H - 13, max(r - 5, 3),
                         f'fill="none" stroke="{inlay}" stroke-width="2.5" opacity="0.7"{dashes}'))


def gloss(face, m):
    if m.gloss:
        sheen = face.gradient("gloss", [(0, "#ffffff"), (1, "#ffffff00")])
        face.add(f'<path d="M6 {m.radius + 4} Q6 6 {m.radius + 4} 6 H{FACE_W - m.radius - 6} Q{FACE_W - 8} 6 {FACE_W - 8} '
                 f'{m.radius + 4} V58 C{FACE_W * 0.7} 50 {FACE_W * 0.3} 76 6 70 Z" fill="{sheen}" '
                 f'opacity="{m.gloss}"/>')


# How the marks sit on each material, as a filter over all of them: the layers drawn under the marks, each a
# copy of their outline (offset x, offset y, grow, blur, colour, opacity), then the marks themselves.
INK_LAYERS = {
    # cobalt that sank into the glaze a little
    "glaze": [(0, 0, 0.6, 1.4, "#2a5cc0", 0.35)],
    # a second, pale printing slightly out of register
    "print": [(2.2, 1.8, 0, 0, "#ffc96a", 0.75)],
    # cut into the wood: the far wall of the cut in shadow, the near edge catching the light
    "carved": [(1.6, 1.6, 0, 0, "#fff2d2", 0.9), (-1.2, -1.2, 0, 0, "#5a2e10", 0.55)],
    # standing out of the stone: lit above, a soft shadow below
    "relief": [(1.6, 2.0, 0, 1.0, "#0b3d28", 0.45), (-1.2, -1.2, 0, 0, "#ffffff", 0.9)],
    # set into the lacquer: a thin dark seat around every inlaid piece
    "inlaid": [(0, 0.8, 0.8, 0, "#3a1a10", 0.5)],
}


def ink_filter(face, m):
    """The filter that gives the marks this material's finish, or "" for plainly painted ones."""
    layers = INK_LAYERS.get(m.ink)
    if not layers:
        return ""
    steps, merged = [], []
    for k, (dx, dy, grow, blur, colour, opacity) in enumerate(layers):
        source = "SourceAlpha"
        if grow:
            steps.append(f'<feMorphology in="{source}" operator="dilate" radius="{number(grow)}" result="g{k}"/>')
            source = f"g{k}"
        if blur:
            steps.append(f'<feGaussianBlur in="{source}" stdDeviation="{number(blur)}" result="b{k}"/>')
            source = f"b{k}"
        steps.append(f'<feOffset in="{source}" dx="{number(dx)}" dy="{number(dy)}" result="o{k}"/>'
                     f'<feFlood flood-color="{colour}" flood-opacity="{number(opacity)}"/>'
                     f'<feComposite in2="o{k}" operator="in" result="l{k}"/>')
        merged.append(f'<feMergeNode in="l{k}"/>')
    face.defs.append(f'<filter id="{face.id("ink")}" x="-0.1" y="-0.1" width="1.2" height="1.2">{"".join(steps)}'
                     f'<feMerge>{"".join(merged)}<feMergeNode in="SourceGraphic"/></feMerge></filter>')
    return face.url("ink")


def pearl(face, m):
    """Mother-of-pearl: faint bands of rose, sky and mint drifting across the face."""
    if m.pearl:
        sheen = face.gradient("pearl", [(0, "#ffd6e8"), (0.3, "#fff4dc"), (0.55, "#d4ecff"), (0.8, "#dcffe8"),
                                        (1, "#ffe2d0")], x1=0, y1=0, x2=1, y2=0.7)
        face.add(rounded(3, 3, FACE_W - 5.5, FACE_H - 5.5, m.radius - 2.5, f'fill="{sheen}" opacity="0.85"'))


def paint_face(face, m, number_):
    if number_ in BAMBOO:
        bamboo(face, m, number_ - BAMBOO.start + 1)
    elif number_ in CHARACTERS:
        characters(face, m, number_ - CHARACTERS.start + 1)
    elif number_ in CIRCLES:
        circles(face, m, number_ - CIRCLES.start + 1)
    elif number_ in WINDS:
        wind(face, m, number_ - WINDS.start)
    elif number_ in DRAGONS:
        dragon(face, m, number_ - DRAGONS.start)
    elif number_ in SEASONS:
        season(face, m, number_ - SEASONS.start)
    elif number_ in FLOWERS:
        flower(face, m, number_ - FLOWERS.start)
    elif number_ == PENGUIN:
        penguin(face, m)
    elif number_ == GOLD:
        gold_face(face, m)
    elif number_ == BACK:
        back_face(face, m)
    else:
        raise ValueError(f"no face {number_}")


def tile_group(theme, number_, prefix=None):
    """The tile as (defs, marks) in sprite coordinates, for use inside larger pictures."""
    m = MATERIALS[theme]
    face = Face(prefix if prefix is not None else f"t{theme}f{number_}")
    if number_ == GOLD:
        body(face, m, "#ffe58a", "#d9a12a", "#e0a020", "#8a5a06")
        top_surface(face, m, "#fff4c0", "#f3c24a", "#c8901c")
    elif number_ == BACK:
        body(face, m, m.back_light, m.back_dark, m.side_light, m.side_dark)
        top_surface(face, m, shade(m.back_light, 0.12), m.back_dark, m.rim or shade(m.back_dark, -0.2))
    else:
        body(face, m, m.side_light, m.side_dark, m.back_light, m.back_dark)
        top_surface(face, m, m.face_light, m.face_dark, m.rim or shade(m.face_dark, -0.08),
                    "" if number_ in SEASONS or number_ in FLOWERS or number_ == PENGUIN else m.inlay)
        face.add(texture(face, m, number_))
        pearl(face, m)
    painted = len(face.marks)
    paint_face(face, m, number_)
    finish = ink_filter(face, m) if number_ < BACK else ""
    if finish:
        face.marks[painted:] = [f'<g filter="{finish}">{"".join(face.marks[painted:])}</g>']
    gloss(face, m)
    return "".join(face.defs), "".join(face.marks)


def tile_svg(theme, number_):
    defs, marks = tile_group(theme, number_)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SPRITE_W}" height="{SPRITE_H}" '
            f'viewBox="0 0 {SPRITE_W} {SPRITE_H}" data-pivot="{number(PIVOT[0])} {number(PIVOT[1])}">'
            f'<defs>{defs}</defs><g transform="translate({PAD} {PAD})">{marks}</g></svg>')


def check_fonts():
    """The faces are drawn with these fonts; a stand-in font would change every character tile unnoticed."""
    for family in (CJK, LATIN):
        found = subprocess.run(["fc-match", "-f", "%{family}", family], capture_output=True, text=True).stdout
        if family not in found.split(","):
            raise RuntimeError(f"the font {family} is not installed (fonts-arphic-ukai, fonts-quicksand)")


def sprites(theme):
    """The sprites of one tile set: (name, svg) for "tile_1" ... "tile_42", "tile_94", "tile_98", "tile_99"."""
    check_fonts()
    return [(f"tile_{n}", tile_svg(theme, n)) for n in FACES]
