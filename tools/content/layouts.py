"""Level layouts: reading the text files under content/levels/, the rules a layout must keep, and the deal test.

The notation is described in content/levels/README.md. In short: a level opens with a header line
    level 12: Bamboo shoot [hand] faces=6
followed by one grid per layer, bottom layer first, separated by a line holding only "-". A grid is drawn on
half-tile cells, one character each, top row first: "#" is the top-left cell of a face-up tile, "@" that of a
face-down tile, "+" any other cell a tile covers and "." an empty cell. Lines starting with ";" are comments.

Board coordinates follow the game: x grows to the right, y grows upward, and a tile's ground cell is its
lowest-left cell. Layouts are moved so that the smallest ground x and y are 0.
"""
import dataclasses
import random
import re

MAX_WIDTH_TILES = 9
MAX_HEIGHT_TILES = 8
MAX_LAYERS = 6
# Portrait: the board is at least this tall for its width, in world units (a cell is 0.67 x 1.04).
CELL_WIDTH, CELL_HEIGHT = 0.67, 1.04
PORTRAIT_RATIO = 0.9
# The deal test plays this many deals and allows this many restarts from an empty history in all of them.
DEAL_TRIALS = 12
DEAL_RESTARTS_ALLOWED = 0

TILE_UP, TILE_DOWN, COVERED, EMPTY = "#", "@", "+", "."
HEADER = re.compile(r"^level\s+(\d+)\s*:\s*([^\[=]*?)\s*((?:\[[a-z]+\]\s*)*)((?:[a-z]+=\S+\s*)*)$")


class LayoutError(Exception):
    """A broken rule; the text names the file and line."""


@dataclasses.dataclass(frozen=True)
class Tile:
    x: int
    y: int
    layer: int
    faceDown: bool = False

    def cells(self):
        return ((self.x, self.y), (self.x + 1, self.y), (self.x, self.y + 1), (self.x + 1, self.y + 1))


@dataclasses.dataclass
class Layout:
    index: int
    name: str
    tiles: list
    tags: set = dataclasses.field(default_factory=set)
    options: dict = dataclasses.field(default_factory=dict)
    path: str = "?"
    line: int = 0

    @property
    def hand(self):
        return "hand" in self.tags

    @property
    def layers(self):
        return 1 + max((t.layer for t in self.tiles), default=-1)

    def where(self):
        return f"{self.path}:{self.line}"


@dataclasses.dataclass
class LayoutFile:
    kind: str          # "package" or "month"
    number: int
    title: str
    levels: list
    path: str


# ---------------------------------------------------------------- reading and writing

def parse_grid(rows, layer, path, first_line):
    """Tiles of one layer from its grid rows (top row first). Faults name the line of the cell."""
    height, width = len(rows), max(len(row) for row in rows)
    rows = [row.ljust(width, EMPTY) for row in rows]
    owner = {}
    tiles = []
    for r, row in enumerate(rows):
        for c, mark in enumerate(row):
            if mark not in (TILE_UP, TILE_DOWN, COVERED, EMPTY):
                raise LayoutError(f"{path}:{first_line + r}: unknown mark {mark!r} in column {c + 1}")
            if mark in (TILE_UP, TILE_DOWN):
                # The mark is the top-left cell; the tile covers this row and the next one down.
                if r + 1 >= height or c + 1 >= width:
                    raise LayoutError(f"{path}:{first_line + r}: the tile in column {c + 1} runs off the grid")
                tile = Tile(c, height - 2 - r, layer, mark == TILE_DOWN)
                for cell in tile.cells():
                    if cell in owner:
                        raise LayoutError(f"{path}:{first_line + r}: the tile in column {c + 1} overlaps another "
                                          f"one on layer {layer}")
                    owner[cell] = tile
                tiles.append(tile)
    for r, row in enumerate(rows):
        for c, mark in enumerate(row):
            cell = (c, height - 1 - r)
            tile = owner.get(cell)
            if mark == COVERED and (tile is None or (tile.x, tile.y + 1) == cell):
                raise LayoutError(f"{path}:{first_line + r}: a '+' in column {c + 1} that no tile covers")
            if mark == EMPTY and tile is not None:
                raise LayoutError(f"{path}:{first_line + r}: column {c + 1} is left '.' inside a tile")
    return tiles


def normalise(tiles):
    if not tiles:
        return tiles
    dx, dy = min(t.x for t in tiles), min(t.y for t in tiles)
    return sorted((Tile(t.x - dx, t.y - dy, t.layer, t.faceDown) for t in tiles),
                  key=lambda t: (t.layer, -t.y, t.x))


def read_file(path):
    """The layouts of one package or month file. Checks the notation, not the rules (see check)."""
    text = open(path, encoding="utf-8").read().split("\n")
    kind = number = title = None
    levels = []
    current = None  # [header line number, index, name, tags, options, layers]

    def finish():
        if current is None:
            return
        line, index, name, tags, options, grids = current
        tiles = []
        for layer, (first, rows) in enumerate(grids):
            if not rows:
                raise LayoutError(f"{path}:{first}: layer {layer} has no grid")
            if len(rows) != len(grids[0][1]):
                raise LayoutError(f"{path}:{first}: layer {layer} has {len(rows)} rows; layer 0 has "
                                  f"{len(grids[0][1])}")
            tiles += parse_grid(rows, layer, path, first)
        levels.append(Layout(index, name, normalise(tiles), tags, options, str(path), line))

    for number_, raw in enumerate(text, 1):
        line = raw.rstrip()
        if not line or line.startswith(";"):
            continue
        if kind is None:
            found = re.match(r"^(package|month)\s+(\d+)\s*:\s*(.+)$", line)
            if not found:
                raise LayoutError(f"{path}:{number_}: the file must open with 'package N: Title' or 'month N: Name'")
            kind, number, title = found.group(1), int(found.group(2)), found.group(3).strip()
            continue
        if line.startswith("level"):
            found = HEADER.match(line)
            if not found:
                raise LayoutError(f"{path}:{number_}: a level header reads 'level N: Name [tag] key=value'")
            finish()
            index = int(found.group(1))
            if index != len(levels):
                raise LayoutError(f"{path}:{number_}: level {index} where level {len(levels)} was due")
            tags = set(re.findall(r"\[([a-z]+)\]", found.group(3)))
            options = dict(re.findall(r"([a-z]+)=(\S+)", found.group(4)))
            current = [number_, index, found.group(2), tags, options, [(number_ + 1, [])]]
            continue
        if current is None:
            raise LayoutError(f"{path}:{number_}: a grid before the first level header")
        if line == "-":
            current[5].append((number_ + 1, []))
            continue
        grids = current[5]
        if not grids[-1][1]:
            grids[-1] = (number_, [])
        grids[-1][1].append(line)
    finish()
    if kind is None:
        raise LayoutError(f"{path}:1: the file is empty")
    return LayoutFile(kind, number, title, levels, str(path))


def draw_grids(tiles):
    """The grid text of a layout, one list of rows per layer (the inverse of parse_grid)."""
    if not tiles:
        return [[]]
    width = max(t.x for t in tiles) + 2
    height = max(t.y for t in tiles) + 2
    layers = []
    for layer in range(1 + max(t.layer for t in tiles)):
        rows = [[EMPTY] * width for _ in range(height)]
        for t in tiles:
            if t.layer == layer:
                for cx, cy in t.cells():
                    rows[height - 1 - cy][cx] = COVERED
                rows[height - 2 - t.y][t.x] = TILE_DOWN if t.faceDown else TILE_UP
        layers.append(["".join(row) for row in rows])
    return layers


def write_level(layout):
    tags = "".join(f" [{tag}]" for tag in sorted(layout.tags))
    options = "".join(f" {key}={value}" for key, value in sorted(layout.options.items()))
    lines = [f"level {layout.index}: {layout.name}{tags}{options}"]
    for n, rows in enumerate(draw_grids(layout.tiles)):
        if n:
            lines.append("-")
        lines += rows
    return "\n".join(lines)


# ---------------------------------------------------------------- the free rule and the deal

class Board:
    """The tiles of a layout with the game's free rule precomputed: for each tile, the tiles above that
    cover one of its cells, and its neighbours on its own layer to the left and to the right."""

    def __init__(self, tiles):
        self.tiles = list(tiles)
        at, stacks = {}, {}
        for n, t in enumerate(self.tiles):
            for cell in t.cells():
                at.setdefault((cell, t.layer), n)
                stacks.setdefault(cell, []).append(n)
        self.above, self.left, self.right = [], [], []
        for t in self.tiles:
            self.above.append({m for cell in t.cells() for m in stacks[cell] if self.tiles[m].layer > t.layer})
            self.left.append({at[c] for c in (((t.x - 1, t.y), t.layer), ((t.x - 1, t.y + 1), t.layer)) if c in at})
            self.right.append({at[c] for c in (((t.x + 2, t.y), t.layer), ((t.x + 2, t.y + 1), t.layer)) if c in at})
        self.leftEdge = [t.x < 2 for t in self.tiles]

    def free(self, n, alive):
        if any(m in alive for m in self.above[n]):
            return False
        return self.leftEdge[n] or not (self.left[n] & alive) or not (self.right[n] & alive)

    def free_tiles(self, alive):
        return [n for n in sorted(alive) if self.free(n, alive)]


def play_deal(board, rng, step_limit=200000, restart_limit=None):
    """Places pairs on two free tiles at a time as the game's deal does, taking pairs back at a dead end
    (exactly one free tile left). Returns (restarts, steps): how often the history ran empty and had to start
    over, and how many pairs were placed; steps is None when a limit ran out."""
    alive = set(range(len(board.tiles)))
    history = []
    restarts = steps = 0
    while alive:
        steps += 1
        if steps > step_limit or (restart_limit is not None and restarts > restart_limit):
            return restarts, None
        free = board.free_tiles(alive)
        if len(free) < 2:
            restarts += 1
            alive, history = set(range(len(board.tiles))), []
            continue
        p, q = rng.sample(free, 2)
        alive -= {p, q}
        if len(board.free_tiles(alive)) == 1 and alive:
            alive |= {p, q}
            while True:
                if history:
                    alive |= set(history.pop())
                else:
                    restarts += 1
                    alive = set(range(len(board.tiles)))
                if len(board.free_tiles(alive)) != 1:
                    break
            continue
        history.append((p, q))
    return restarts, steps


def deal_report(tiles, trials=DEAL_TRIALS, seed=0):
    """(worst restarts, all dealt) over a number of seeded deals."""
    board = Board(tiles)
    worst, dealt = 0, True
    for trial in range(trials):
        restarts, steps = play_deal(board, random.Random(seed * 7919 + trial), restart_limit=DEAL_RESTARTS_ALLOWED)
        worst = max(worst, restarts)
        dealt = dealt and steps is not None
    return worst, dealt


# ---------------------------------------------------------------- the rules

def upside_down(tiles):
    top = max(t.layer for t in tiles)
    return [Tile(t.x, t.y, top - t.layer, t.faceDown) for t in tiles]


def canonical(tiles):
    """One key for a layout and its mirror image, whatever their position."""
    def key(ts):
        ts = normalise(ts)
        return tuple((t.x, t.y, t.layer) for t in sorted(ts, key=lambda t: (t.layer, t.y, t.x)))
    width = max(t.x for t in tiles)
    mirrored = [Tile(width - t.x, t.y, t.layer) for t in tiles]
    return min(key(tiles), key(mirrored))


def check(layout, allow_face_down=True, also_upside_down=False, deal=True):
    """Raises LayoutError naming the level's header line when a rule of the layout is broken."""
    where = layout.where()
    tiles = layout.tiles
    if not tiles:
        raise LayoutError(f"{where}: level {layout.index} has no tiles")
    if len(tiles) % 2:
        raise LayoutError(f"{where}: level {layout.index} has {len(tiles)} tiles; the count must be even")
    width = max(t.x for t in tiles) + 2
    height = max(t.y for t in tiles) + 2
    if width > 2 * MAX_WIDTH_TILES or height > 2 * MAX_HEIGHT_TILES:
        raise LayoutError(f"{where}: level {layout.index} is {width / 2:g} x {height / 2:g} tiles; at most "
                          f"{MAX_WIDTH_TILES} x {MAX_HEIGHT_TILES}")
    if height * CELL_HEIGHT < PORTRAIT_RATIO * width * CELL_WIDTH:
        raise LayoutError(f"{where}: level {layout.index} is wider than it is tall; boards are portrait")
    if layout.layers > MAX_LAYERS:
        raise LayoutError(f"{where}: level {layout.index} has {layout.layers} layers; at most {MAX_LAYERS}")
    covered = {}
    for t in tiles:
        for cell in t.cells():
            covered.setdefault(t.layer, set()).add(cell)
    for t in tiles:
        if t.layer and not all(cell in covered.get(t.layer - 1, ()) for cell in t.cells()):
            raise LayoutError(f"{where}: level {layout.index}: the tile at ({t.x}, {t.y}) on layer {t.layer} "
                              f"does not rest on layer {t.layer - 1} with all four cells")
        if t.faceDown and not allow_face_down:
            raise LayoutError(f"{where}: level {layout.index}: no face-down tiles here")
    if deal:
        restarts, dealt = deal_report(tiles)
        if not dealt or restarts > DEAL_RESTARTS_ALLOWED:
            raise LayoutError(f"{where}: level {layout.index} cannot be dealt reliably "
                              f"(the deal had to start over {restarts} times)")
        if also_upside_down:
            restarts, dealt = deal_report(upside_down(tiles))
            if not dealt or restarts > DEAL_RESTARTS_ALLOWED:
                raise LayoutError(f"{where}: level {layout.index} cannot be dealt upside down, as the endless "
                                  f"mode stacks it")
