#!/usr/bin/env python3
"""Writes the level files content/levels/package_NN.txt and daily_NN.txt. Run by hand; its output is committed.

    compose_levels.py [package_03 daily_07 ...]     (every file when none is named)

Hand-drawn figures come from content/levels/figures.txt (see README.md there) and take the slots whose planned
size fits them best; the other slots are composed here from seeded, mirror-symmetric motifs. The plan of sizes
and depths is in plan(). A level tagged [edited] in an existing file is kept as it stands, so a layout touched up
by hand survives a new run. The same seed always gives the same files.
"""
import calendar
import math
import pathlib
import random
import re
import sys

sys.dont_write_bytecode = True

import layouts  # noqa: E402
from layouts import Tile  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "levels"
SEED = 20261229
PACKAGES = ["Bamboo Grove", "Cherry Blossom", "Lotus Pond", "Desert Oasis", "Autumn Maple", "Snowy Peaks",
            "Coral Reef", "Misty Mountains", "Lantern Festival", "Starry Night", "Golden Palace"]
LEVELS_PER_PACKAGE = 60
MONTHS = 15
# The frame every composed layout is drawn in, in cells: 9 x 8 tiles.
FRAME_W, FRAME_H = 18, 16
ENDLESS_LEVELS = 10
# The first level deals from this many faces, and each of the next nine from two more.
FIRST_FACES = 4


# ---------------------------------------------------------------- the plan

def package_size(p, l):
    """Planned tile count: each package starts a little larger than the one before and rises in waves of ten
    levels (each wave starts lower than the last one ended) to 144 and more in the later packages."""
    low, high = 20 + 6 * p, 100 + 7 * p
    trend = low + (high - low) * (l / (LEVELS_PER_PACKAGE - 1)) ** 0.9
    wave = (l % 10) / 9
    size = trend * (0.86 + 0.3 * wave)
    if p == 0 and l == 0:
        size = 20
    return min(168, 2 * round(size / 2))


def depth_for(size, rng):
    base = 1 + (size - 14) / 30
    return max(1, min(layouts.MAX_LAYERS, round(base + rng.uniform(-0.6, 0.6))))


def month_days(m):
    """Month index 0 is October of last year; February always has its 29th (a common year skips it)."""
    month = (9 + m) % 12 + 1
    return 29 if month == 2 else calendar.monthrange(2024, month)[1]


def month_name(m):
    return calendar.month_name[(9 + m) % 12 + 1] + (" (last year)" if m < 3 else "")


def daily_size(m, d, package_counts):
    """A daily level takes the level-table row of its own month and day numbers, which for months 0 to 10 is
    the row of that package level; months 11 to 14 have rows of their own, planned here."""
    if m < len(PACKAGES):
        return package_counts[m][d]
    week = [0.8, 0.9, 1.0, 0.85, 1.05, 1.2, 1.3][d % 7]
    return 2 * round((56 + 14 * (m - 11) + d * 1.2) * week / 2)


# ---------------------------------------------------------------- hand-drawn figures

def read_figures(path):
    """Figures from their sketches: one character per tile ('x' face up, 'o' face down, '.' none), rows top
    first. A row that starts with '>' sits half a tile to the right, one that starts with 'v' half a tile lower.
    '-' starts the next layer; '- >' and '- v' (or both) shift that whole layer by half a tile."""
    figures, current = {}, None
    for number, raw in enumerate(path.read_text().split("\n"), 1):
        line = raw.rstrip()
        if not line or line.startswith(";"):
            continue
        found = re.match(r"^figure\s+(\S+)\s*:\s*(.+)$", line)
        if found:
            current = {"where": f"{path}:{number}", "name": found.group(2).strip(), "layers": [[[], ""]]}
            figures.setdefault(found.group(1), []).append(current)
            continue
        if line.startswith("-"):
            current["layers"].append([[], line[1:].strip()])
            continue
        current["layers"][-1][0].append(line)
    result = {}
    for group, items in figures.items():
        result[group] = [(f["name"], even_out(sketch_tiles(f["layers"], f["where"])), f["where"]) for f in items]
    return result


def even_out(tiles):
    """A figure with an odd count gives up the tile of its top layer nearest the middle."""
    if len(tiles) % 2 == 0:
        return tiles
    top = max(t.layer for t in tiles)
    middle = (max(t.x for t in tiles) + min(t.x for t in tiles)) / 2
    drop = min((t for t in tiles if t.layer == top), key=lambda t: (abs(t.x - middle), -t.y))
    return [t for t in tiles if t is not drop]


def sketch_tiles(layers, where):
    tiles = []
    height = len(layers[0][0])
    for layer, (rows, shift) in enumerate(layers):
        lx = 1 if ">" in shift else 0
        ly = -1 if "v" in shift else 0
        for r, row in enumerate(rows):
            dx = dy = 0
            while row and row[0] in "<>v^":
                dx += {">": 1, "<": -1}.get(row[0], 0)
                dy += {"v": -1, "^": 1}.get(row[0], 0)
                row = row[1:]
            for c, mark in enumerate(row):
                if mark in "xo":
                    tiles.append(Tile(2 * c + dx + lx, 2 * (height - 1 - r) + dy + ly, layer, mark == "o"))
                elif mark != ".":
                    raise layouts.LayoutError(f"{where}: unknown sketch mark {mark!r}")
    return layouts.normalise(tiles)


# ---------------------------------------------------------------- motifs

def shape_library():
    """Each entry makes a random inside test over (u, v): u across (-1 to 1 at full size), v upward. All are
    even in u, so every layout comes out mirror-symmetric."""

    def superformula(rng):
        m = rng.choice([3, 4, 5, 6, 7, 8, 10])
        n1, n2, n3 = rng.uniform(0.6, 4), rng.uniform(0.8, 3), rng.uniform(0.8, 3)
        turn = rng.choice([0, math.pi / m])

        def inside(u, v):
            theta = math.atan2(abs(u), v) + turn
            a = abs(math.cos(m * theta / 4)) ** n2 + abs(math.sin(m * theta / 4)) ** n3
            return math.hypot(u, v) <= a ** (-1 / n1) * 0.9
        return inside

    def petals(rng):
        k, depth, core = rng.choice([4, 5, 6, 8]), rng.uniform(0.25, 0.5), rng.uniform(0, 0.3)

        def inside(u, v):
            theta, rho = math.atan2(abs(u), v), math.hypot(u, v)
            return core < rho <= 1 - depth + depth * abs(math.cos(k * theta / 2)) or rho < core * 0.5
        return inside

    def heart(rng):
        squash = rng.uniform(0.9, 1.2)

        def inside(u, v):
            x, y = u * 1.15, v * 1.15 * squash + 0.2
            return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0
        return inside

    def ring(rng):
        ry, hole = rng.uniform(1.0, 1.4), rng.uniform(0.35, 0.6)

        def inside(u, v):
            rho = math.hypot(u, v / ry)
            return hole < rho <= 1
        return inside

    def rings(rng):
        bands, duty = rng.choice([2, 3]), rng.uniform(0.45, 0.6)

        def inside(u, v):
            rho = math.hypot(u, v / 1.25)
            return rho <= 1 and (rho * bands) % 1 < duty + 0.15 * (rho < 0.2)
        return inside

    def diamond(rng):
        ry, hole = rng.uniform(1.1, 1.5), rng.choice([0, 0.3, 0.45])

        def inside(u, v):
            d = abs(u) + abs(v) / ry
            return hole < d <= 1
        return inside

    def cross(rng):
        w, h, bar = rng.uniform(0.2, 0.35), rng.uniform(0.2, 0.32), rng.uniform(-0.3, 0.4)

        def inside(u, v):
            return (abs(u) < w and abs(v) < 1.35) or (abs(v - bar) < h and abs(u) < 1)
        return inside

    def saltire(rng):
        w, slope = rng.uniform(0.2, 0.3), rng.uniform(1.0, 1.5)

        def inside(u, v):
            return abs(abs(v) - abs(u) * slope) < w * slope and abs(u) <= 1 or math.hypot(u, v) < 0.25
        return inside

    def hourglass(rng):
        waist, k = rng.uniform(0.15, 0.3), rng.uniform(0.55, 0.8)

        def inside(u, v):
            return abs(v) <= 1.3 and abs(u) <= waist + k * abs(v) and abs(u) <= 1
        return inside

    def arch(rng):
        inner, legs = rng.uniform(0.4, 0.6), rng.uniform(0.9, 1.3)

        def inside(u, v):
            if v >= 0:
                rho = math.hypot(u, v / 1.1)
                return inner < rho <= 1
            return v > -legs and inner < abs(u) <= 1
        return inside

    def tree(rng):
        tiers, trunk = rng.choice([2, 3, 4]), rng.uniform(0.14, 0.24)

        def inside(u, v):
            if v < -0.9:
                return abs(u) < trunk and v > -1.35
            t = (v + 0.9) / 2.2 * tiers
            frac = t % 1
            return t < tiers and abs(u) <= (1 - frac * 0.6) * (1 - 0.5 * math.floor(t) / tiers)
        return inside

    def butterfly(rng):
        tilt, size = rng.uniform(0.3, 0.8), rng.uniform(0.5, 0.62)

        def inside(u, v):
            x = abs(u)
            up = math.hypot((x - 0.5) / size, (v - 0.35 - tilt * 0.2) / (size * 1.1)) <= 1
            low = math.hypot((x - 0.45) / (size * 0.8), (v + 0.55) / (size * 0.75)) <= 1
            return up or low or (x < 0.1 and abs(v) < 0.9)
        return inside

    def vase(rng):
        a, b, c, d = rng.uniform(0.45, 0.6), rng.uniform(0.2, 0.4), rng.uniform(1.8, 3.2), rng.uniform(0, 3)

        def inside(u, v):
            return abs(v) <= 1.3 and abs(u) <= min(1, a + b * math.sin(c * v + d))
        return inside

    def waves(rng):
        bands, amp, k = rng.choice([3, 4]), rng.uniform(0.1, 0.3), rng.uniform(2, 4)

        def inside(u, v):
            y = (v + 1.3 + amp * math.cos(k * u)) / 2.6 * bands
            return abs(u) <= 1 and 0 <= y < bands and y % 1 < 0.55
        return inside

    def lattice(rng):
        fx, fy, hole = rng.choice([2, 3]), rng.choice([2, 3]), rng.uniform(0.3, 0.45)

        def inside(u, v):
            if abs(u) > 1 or abs(v) > 1.25:
                return False
            a, b = (abs(u) * fx) % 1, ((v + 1.25) / 2.5 * fy * 2) % 1
            return not (abs(a - 0.5) < hole and abs(b - 0.5) < hole)
        return inside

    def spokes(rng):
        k, width, hub = rng.choice([5, 6, 8]), rng.uniform(0.25, 0.45), rng.uniform(0.25, 0.4)

        def inside(u, v):
            theta, rho = math.atan2(abs(u), v), math.hypot(u, v / 1.2)
            return rho <= 1 and (rho < hub or abs(math.sin(k * theta / 2)) < width or rho > 0.85)
        return inside

    def crescent(rng):
        shift, inner = rng.uniform(0.35, 0.6), rng.uniform(0.75, 0.95)

        def inside(u, v):
            return math.hypot(u, v / 1.2) <= 1 and math.hypot(u, (v - shift) / 1.2) > inner
        return inside

    def temple(rng):
        cols, roof = rng.choice([2, 3]), rng.uniform(0.3, 0.5)

        def inside(u, v):
            x = abs(u)
            if v > 1.3 - roof:
                return x <= (1.3 - v) / roof * 1.0 + 0.05
            if v > 0.75:
                return x <= 1
            if v > -1.0:
                return x <= 1 and (x * cols) % 1 < 0.42
            return x <= 1 and v > -1.35
        return inside

    def pagoda(rng):
        tiers = rng.choice([3, 4])

        def inside(u, v):
            t = (v + 1.35) / 2.7 * tiers
            if not 0 <= t < tiers:
                return False
            level, frac = int(t), t % 1
            widthv = 1 - level / tiers * 0.7
            return abs(u) <= (widthv if frac < 0.45 else widthv * 0.55)
        return inside

    def shield(rng):
        top = rng.uniform(0.2, 0.6)

        def inside(u, v):
            if v > top:
                return abs(u) <= 1 and v < 1.2
            return abs(u) <= math.sqrt(max(0, 1 - ((v - top) / (1.3 + top)) ** 2)) and v > -1.3
        return inside

    def twin(rng):
        gap, r = rng.uniform(0.05, 0.25), rng.uniform(0.45, 0.55)

        def inside(u, v):
            x = abs(u)
            return (math.hypot(x - gap - r, v / 1.6) <= r) or (abs(v) < 0.25 and x < 1)
        return inside

    def stairs(rng):
        steps = rng.choice([3, 4, 5])

        def inside(u, v):
            x = abs(u)
            level = math.floor((v + 1.3) / 2.6 * steps)
            return 0 <= level < steps and x <= 1 - level / steps * 0.85 + 0.1
        return inside

    return {name: make for name, make in locals().items() if callable(make)}


SHAPES = shape_library()
LATTICES = ["grid", "brick", "column"]
STYLES = ["pyramid", "steps", "towers", "rim", "spine", "motif", "bridges"]


def lattice_positions(kind, offset=(0, 0)):
    """Ground cells of a no-overlap lattice in the frame, symmetric about the middle."""
    ox, oy = offset
    for gy in range(oy, FRAME_H - 1, 2):
        for gx in range(ox, FRAME_W - 1, 2):
            x, y = gx, gy
            if kind == "brick" and (gy // 2) % 2:
                x += 1
            if kind == "column" and (gx // 2) % 2:
                y += 1
            if x <= FRAME_W - 2 and y <= FRAME_H - 2:
                yield x, y


def to_uv(x, y, scale):
    """The tile centre in units of half the frame's width, so that shapes keep their proportions."""
    half = FRAME_W / 2 * layouts.CELL_WIDTH
    px = (x + 1 - FRAME_W / 2) * layouts.CELL_WIDTH
    py = (y + 1 - FRAME_H / 2) * layouts.CELL_HEIGHT
    return px / half / scale, py / half / scale


def mirrored(positions):
    """Keeps only positions whose mirror image is there too (floating point at the middle can break it)."""
    s = set(positions)
    return [p for p in positions if (FRAME_W - 2 - p[0], p[1]) in s]


def layer_zero(shape, kind, scale):
    return mirrored([(x, y) for x, y in lattice_positions(kind) if shape(*to_uv(x, y, scale))])


def supported(cells_below, positions):
    return [(x, y) for x, y in positions
            if all(c in cells_below for c in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)))]


def cells_of(positions):
    return {c for x, y in positions for c in ((x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1))}


def no_overlap(positions):
    taken, kept = set(), []
    for x, y in sorted(positions, key=lambda p: (abs(p[0] + 1 - FRAME_W / 2), p[1], p[0])):
        cells = {(x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1)}
        mirror = (FRAME_W - 2 - x, y)
        mcells = {(mirror[0] + i, mirror[1] + j) for i in (0, 1) for j in (0, 1)}
        if cells & taken or (mirror != (x, y) and (mcells & taken or mcells & cells)):
            continue
        taken |= cells
        kept.append((x, y))
        if mirror != (x, y):
            taken |= mcells
            kept.append(mirror)
    return kept


def upper_layers(style, rng, base, shape, scale, depth):
    """The layers above layer zero, each resting on the one below."""
    layers = [base]
    second = SHAPES[rng.choice(list(SHAPES))](rng)
    spots = None
    for level in range(1, depth):
        below = cells_of(layers[-1])
        offset = rng.choice([(1, 1), (1, 0), (0, 1), (0, 0)]) if style != "towers" else (0, 0)
        grid = list(lattice_positions(rng.choice(LATTICES), offset))
        if style == "pyramid":
            shrink = scale * (0.78 ** level)
            chosen = [p for p in grid if shape(*to_uv(*p, shrink))]
        elif style == "steps":
            chosen = grid
        elif style == "towers":
            if spots is None:
                pairs = [p for p in base if p[0] < FRAME_W / 2 - 1]
                rng.shuffle(pairs)
                spots = pairs[:max(1, len(base) // 8)]
                spots += [(FRAME_W - 2 - x, y) for x, y in spots]
            # Towers stand straight up on the spots; each layer keeps the towers the one below still has.
            chosen = [p for p in layers[-1] if p in spots]
        elif style == "rim":
            inner = scale * 0.62
            chosen = [p for p in grid if shape(*to_uv(*p, scale)) and not shape(*to_uv(*p, inner))]
            if level > 1:
                chosen = grid
        elif style == "spine":
            chosen = [p for p in grid if abs(p[0] + 1 - FRAME_W / 2) < 4 + 2 * (depth - level) or level == 1]
        elif style == "motif":
            chosen = [p for p in grid if second(*to_uv(*p, scale * rng.uniform(0.8, 1.1)))]
        else:  # bridges: every other seam
            chosen = [p for p in grid if ((p[0] // 2 + p[1] // 2) % 2 == 0)]
        chosen = no_overlap(mirrored(supported(below, chosen)))
        if not chosen:
            break
        layers.append(chosen)
    return layers


def trim_to(layers, target):
    """Removes mirror pairs (or single middle tiles) from the top until the count is at most the target and
    even; nothing that holds up another tile goes."""
    layers = [list(layer) for layer in layers]

    def total():
        return sum(len(layer) for layer in layers)
    while layers and (total() > target or total() % 2):
        top = layers[-1]
        middle = [p for p in top if p[0] == FRAME_W / 2 - 1]
        if total() % 2 and middle:
            top.remove(middle[0])
        else:
            top.sort(key=lambda p: -math.hypot(p[0] + 1 - FRAME_W / 2, (p[1] + 1 - FRAME_H / 2) * 1.5))
            x, y = top[0]
            top.remove((x, y))
            if (FRAME_W - 2 - x, y) in top:
                top.remove((FRAME_W - 2 - x, y))
        if not top:
            layers.pop()
    return layers


def carving(rng):
    """A mirror-symmetric pattern of holes cut from a motif, so that solid motifs open up."""
    kind = rng.choice(["hole", "eyes", "band", "slits", "diagonals", "dots"])
    r = rng.uniform(0.18, 0.32)
    c = rng.uniform(-0.4, 0.4)
    if kind == "hole":
        return kind, lambda u, v: math.hypot(u, (v - c) / 1.2) < r
    if kind == "eyes":
        return kind, lambda u, v: math.hypot(abs(u) - 0.45, v - c) < r * 0.8
    if kind == "band":
        return kind, lambda u, v: abs(v - c) < 0.09
    if kind == "slits":
        return kind, lambda u, v: abs(abs(u) - 0.5) < 0.07 and abs(v) < 0.8
    if kind == "diagonals":
        return kind, lambda u, v: ((abs(u) + v * 0.8 + 2) * 2.2) % 1 < 0.2
    return kind, lambda u, v: (abs(u) * 2.5) % 1 < 0.3 and ((v + 2) * 2) % 1 < 0.3


def density(positions):
    xs, ys = [x for x, _ in positions], [y for _, y in positions]
    return len(positions) * 4 / ((max(xs) - min(xs) + 2) * (max(ys) - min(ys) + 2))


def densest(target):
    """How much of its bounding box the bottom layer may fill: small boards must be open shapes; the largest
    need a fuller base to carry their layers."""
    return 0.62 if target < 60 else 0.68 if target < 100 else 0.74 if target < 130 else 0.86


def compose(rng, target, depth):
    """One composed layout of about `target` tiles in `depth` layers, or None."""
    family = rng.choice(list(SHAPES))
    motif = SHAPES[family](rng)
    cut_name, cut = carving(rng)
    carve = rng.random() < 0.55

    def shape(u, v):
        return motif(u, v) and not (carve and cut(u, v))
    kind = rng.choice(LATTICES)
    style = rng.choice(STYLES) if depth > 1 else "flat"
    share = {1: 1.0, 2: 0.62, 3: 0.47, 4: 0.4, 5: 0.35, 6: 0.31}[depth]
    goal = target * share
    low, high = 0.3, 1.6
    for _ in range(18):
        scale = (low + high) / 2
        count = len(layer_zero(shape, kind, scale))
        if count < goal:
            low = scale
        else:
            high = scale
    scale = high
    base = layer_zero(shape, kind, scale)
    if len(base) < 6 or density(base) > densest(target):
        return None
    layers = upper_layers(style, rng, base, shape, scale, depth)
    layers = trim_to(layers, target)
    total = sum(len(layer) for layer in layers)
    if total < target * 0.88 or len(layers) < max(1, depth - 1):
        return None
    tiles = [Tile(x, y, n) for n, layer in enumerate(layers) for x, y in layer]
    return layouts.normalise(tiles), f"{family} {kind} {style}{' ' + cut_name if carve else ''}"


# ---------------------------------------------------------------- names

NAMES = {
    "superformula": ["Blossom", "Star Flower", "Seal", "Rosette", "Compass", "Medallion", "Emblem", "Snow Crystal",
                     "Clover", "Sea Star"],
    "petals": ["Petals", "Flower Wheel", "Bloom", "Daisy", "Camellia", "Peony", "Aster", "Marigold"],
    "heart": ["Heart", "Sweetheart", "Warm Heart", "Keepsake", "Locket", "Kind Heart"],
    "ring": ["Ring", "Moon Gate", "Halo", "Wreath", "Bangle", "Round Window"],
    "rings": ["Ripples", "Target", "Echoes", "Whirlpool", "Raindrop", "Tree Rings"],
    "diamond": ["Diamond", "Kite", "Gem", "Rhombus", "Facet", "Prism"],
    "cross": ["Crossroads", "Signpost", "Junction", "Waymark", "Milestone", "Compass Rose"],
    "saltire": ["Crossed Paths", "Windmill", "Scissors", "Chopsticks", "Crossed Oars", "Weathervane"],
    "hourglass": ["Hourglass", "Sand Clock", "Bow Tie", "Spool", "Drum Waist", "Goblet"],
    "arch": ["Arch", "Bridge", "Gateway", "Horseshoe", "Doorway", "Rainbow"],
    "tree": ["Fir", "Pine", "Evergreen", "Cedar", "Spruce", "Cypress"],
    "butterfly": ["Butterfly", "Moth", "Wings", "Swallowtail", "Flutter", "Monarch"],
    "vase": ["Vase", "Urn", "Jar", "Pitcher", "Amphora", "Flask"],
    "waves": ["Waves", "Terraces", "Ribbons", "Rice Fields", "Tides", "Dunes"],
    "lattice": ["Lattice", "Window", "Trellis", "Screen", "Weave", "Paper Door"],
    "spokes": ["Wheel", "Sun", "Spokes", "Cartwheel", "Sunburst", "Parasol"],
    "crescent": ["Bowl", "Cradle", "Cup", "Boat", "Smile", "Hammock"],
    "temple": ["Temple", "Pavilion", "Shrine", "Colonnade", "Hall", "Gatehouse"],
    "pagoda": ["Pagoda", "Tower", "Steps to the Sky", "Lighthouse", "Belfry", "Watchtower"],
    "shield": ["Shield", "Crest", "Badge", "Banner", "Pennant", "Coat of Arms"],
    "twin": ["Twin Ponds", "Spectacles", "Twins", "Dumbbell", "Two Moons", "Pair of Drums"],
    "stairs": ["Stairs", "Ziggurat", "Stepped Hill", "Terrace Hill", "Cascade", "Stacked Stones"],
}


def name_for(description, rng, used):
    """A name not yet used in the file; a motif named often enough gets a number."""
    choices = [name for name in NAMES[description.split()[0]] if name not in used]
    if choices:
        return rng.choice(choices)
    base = rng.choice(NAMES[description.split()[0]])
    n = 2
    while f"{base} {n}" in used:
        n += 1
    return f"{base} {n}"


# ---------------------------------------------------------------- files

SIMILAR = 0.7


def footprint(tiles):
    """The cells of every layer, centred, so that two layouts can be compared."""
    cells = {c + (t.layer,) for t in tiles for c in t.cells()}
    cx = (max(x for x, _, _ in cells) + min(x for x, _, _ in cells)) // 2
    cy = (max(y for _, y, _ in cells) + min(y for _, y, _ in cells)) // 2
    return {(x - cx, y - cy, layer) for x, y, layer in cells}


def existing_edited(path):
    if not path.exists():
        return {}
    return {layout.index: layout for layout in layouts.read_file(path).levels if "edited" in layout.tags}


def face_down(tiles, rng, share):
    """Turns a mirror-symmetric share of the tiles face down."""
    width = max(t.x for t in tiles)
    pairs = [t for t in tiles if t.x * 2 <= width]
    rng.shuffle(pairs)
    chosen = set()
    for t in pairs[:round(len(tiles) * share / 2)]:
        chosen |= {(t.x, t.y, t.layer), (width - t.x, t.y, t.layer)}
    return [Tile(t.x, t.y, t.layer, (t.x, t.y, t.layer) in chosen) for t in tiles]


class Composer:
    def __init__(self):
        self.seen = set()
        figures = read_figures(ROOT / "figures.txt")
        self.figures = figures

    def unique(self, tiles):
        key = layouts.canonical(tiles)
        if key in self.seen:
            return False
        self.seen.add(key)
        return True

    def alike(self, tiles):
        """True when the layout nearly repeats one already in this file, cell for cell."""
        outline = footprint(tiles)
        for other in self.outlines:
            if len(outline & other) > SIMILAR * len(outline | other):
                return True
        self.outlines.append(outline)
        return False

    def valid(self, layout):
        try:
            layouts.check(layout)
            return True
        except layouts.LayoutError:
            return False

    def composed(self, rng, target, depth, index, recent):
        for attempt in range(400):
            tries = depth if attempt < 200 else min(layouts.MAX_LAYERS, depth + 1) if attempt < 300 else max(1, depth - 1)
            found = compose(rng, target, tries)
            if not found:
                continue
            tiles, description = found
            family = description.split()[0]
            # The same motif neither twice within five levels nor, while other motifs can still be found, more
            # than its share of the file.
            if family in recent[-4:] or (attempt < 300 and recent.count(family) >= self.family_cap):
                continue
            layout = layouts.Layout(index, name_for(description, rng, self.names), tiles)
            if layouts.canonical(tiles) in self.seen or self.alike(tiles) or not self.valid(layout):
                continue
            self.unique(tiles)
            recent.append(description.split()[0])
            return layout
        raise SystemExit(f"no layout of {target} tiles in {depth} layers could be composed")

    def write(self, path, header, plan, figures, face_down_share, rng, endless=False):
        edited = existing_edited(path)
        slots = {}
        # Figures go to the slots whose planned size is nearest their own; the endless levels keep their order.
        free = [n for n in range(len(plan)) if n not in edited]
        for name, tiles, where in figures:
            if "endless" in name:
                continue
            best = min(free, key=lambda n: abs(plan[n][0] - len(tiles)) + (endless and n < ENDLESS_LEVELS) * 1000)
            free.remove(best)
            slots[best] = (name, tiles, where)
        for n, (name, tiles, where) in enumerate(f for f in figures if "endless" in f[0]):
            slots[n] = (name.replace(" (endless)", ""), tiles, where)
        recent, levels = [], []
        self.family_cap = math.ceil(len(plan) / len(SHAPES)) + 1
        self.names = {name for name, _, _ in figures}
        self.outlines = [footprint(tiles) for _, tiles, _ in figures]
        for n, (size, depth) in enumerate(plan):
            if n in edited:
                layout = edited[n]
                self.unique(layout.tiles)
            elif n in slots:
                name, tiles, where = slots[n]
                if len(tiles) % 2:
                    raise SystemExit(f"{where}: the figure {name} has an odd number of tiles")
                if not self.unique(tiles):
                    raise SystemExit(f"{where}: the figure {name} repeats another layout")
                layout = layouts.Layout(n, name, tiles, {"hand"}, path=where)
                try:
                    layouts.check(layout, also_upside_down=n < ENDLESS_LEVELS and endless)
                except layouts.LayoutError as error:
                    raise SystemExit(f"{error} ({name})")
            else:
                layout = self.composed(rng, size, depth, n, recent)
            if endless and n < ENDLESS_LEVELS:
                layout.options["faces"] = str(FIRST_FACES + 2 * n)
            if face_down_share and n % 3 == 2 and not any(t.faceDown for t in layout.tiles):
                layout.tiles = face_down(layout.tiles, rng, face_down_share)
            layout.index = n
            self.names.add(layout.name)
            levels.append(layout)
        text = [header, "; Written by tools/content/compose_levels.py; notation in README.md. Levels tagged",
                "; [edited] are kept as they stand when the tool runs again.", ""]
        for layout in levels:
            text += [layouts.write_level(layout), ""]
        path.write_text("\n".join(text))
        return [len(layout.tiles) for layout in levels]


def main(arguments):
    composer = Composer()
    wanted = set(arguments)
    counts = []
    for p, title in enumerate(PACKAGES):
        rng = random.Random(SEED + p)
        plan = [(package_size(p, l), depth_for(package_size(p, l), rng)) for l in range(LEVELS_PER_PACKAGE)]
        path = ROOT / f"package_{p:02d}.txt"
        share = 0 if p == 0 else min(0.2, 0.06 + 0.014 * p)
        if wanted and path.stem not in wanted and path.exists():
            counts.append([len(x.tiles) for x in layouts.read_file(path).levels])
            for layout in layouts.read_file(path).levels:
                composer.unique(layout.tiles)
            continue
        counts.append(composer.write(path, f"package {p}: {title}", plan,
                                     composer.figures.get(f"package_{p:02d}", []), share, rng, p == 0))
        print(path.name, min(counts[-1]), max(counts[-1]))
    for m in range(MONTHS):
        rng = random.Random(SEED + 100 + m)
        plan = []
        for d in range(month_days(m)):
            size = daily_size(m, d, counts)
            plan.append((size, depth_for(size, rng)))
        path = ROOT / f"daily_{m:02d}.txt"
        if wanted and path.stem not in wanted and path.exists():
            for layout in layouts.read_file(path).levels:
                composer.unique(layout.tiles)
            continue
        sizes = composer.write(path, f"month {m}: {month_name(m)}", plan, composer.figures.get(path.stem, []), 0, rng)
        print(path.name, min(sizes), max(sizes))


if __name__ == "__main__":
    main(sys.argv[1:])
