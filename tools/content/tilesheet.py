#!/usr/bin/env python3
"""Draws a contact sheet of every tile theme, for looking at the art without the game.

Usage: tilesheet.py OUT_DIR [THEME ...]     (every theme when none is named)

For each theme it writes OUT_DIR/Tiles-<theme>.png at full size: the theme's background, its 45 sprites in
face order, and a small board of three layers on which the blocked tiles carry the game's dim tint. A
second picture, Tiles-<theme>-half.png, is the same sheet at half size, where shimmer and lost marks show.
"""
import base64
import concurrent.futures
import pathlib
import random
import subprocess
import sys

sys.dont_write_bytecode = True
ART = pathlib.Path(__file__).resolve().parents[2] / "content" / "art"
sys.path.insert(0, str(ART / "_shared"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import art  # noqa: E402
import tile_kit as kit  # noqa: E402

THEMES = range(6)
SHEET_W, SHEET_H = 1620, 2340
COLUMNS = 9
CELL_W, CELL_H = 172, 250
# The game's dim tint of a blocked tile, and the stronger one of theme 2.
DIM = {2: 0.5}
DIM_DEFAULT = 0.7
# Ground cells (x, y) of each layer; a tile covers 2 x 2 cells.
BOARD = [
    [(x, y) for y in (0, 2, 4) for x in (0, 2, 4, 6, 8)],
    [(x, y) for y in (1, 3) for x in (1, 3, 5, 7)],
    [(3, 2), (5, 2)],
]


def rasterise(picture):
    png = subprocess.run(["rsvg-convert", "-w", str(picture.width), "-h", str(picture.height)],
                         input=picture.svg.encode(), capture_output=True, check=True).stdout
    return base64.b64encode(png).decode()


def image(png, x, y, w, h, dimmed=None):
    tint = f' filter="url(#dim{int(dimmed * 100)})"' if dimmed else ""
    return (f'<image x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" preserveAspectRatio="none"{tint} '
            f'href="data:image/png;base64,{png}"/>')


def covers(a, b):
    return abs(a[0] - b[0]) < 2 and abs(a[1] - b[1]) < 2


def blocked(layer, cell):
    """The board's rule: covered from any layer above, or held on both sides within its own layer."""
    if any(covers(cell, other) for upper in BOARD[layer + 1:] for other in upper):
        return True
    if cell[0] < 2:
        return False
    beside = [other for other in BOARD[layer] if abs(other[1] - cell[1]) < 2]
    left = any(other[0] == cell[0] - 2 for other in beside)
    right = any(other[0] == cell[0] + 2 for other in beside)
    return left and right


def sheet(theme, out):
    tiles = {p.name: p for p in art.collect(ART / f"Tiles{theme}")}
    missing = [f"tile_{n}" for n in kit.FACES if f"tile_{n}" not in tiles]
    if missing:
        sys.exit(f"theme {theme} lacks {', '.join(missing)}")
    backgrounds = art.collect(ART / f"Background{theme}") if (ART / f"Background{theme}").is_dir() else []
    pictures = [tiles[f"tile_{n}"] for n in kit.FACES] + backgrounds[:1]
    with concurrent.futures.ThreadPoolExecutor() as pool:
        pngs = dict(zip((p.name for p in pictures), pool.map(rasterise, pictures)))

    dim = DIM.get(theme, DIM_DEFAULT)
    parts = [f'<filter id="dim{int(dim * 100)}" color-interpolation-filters="sRGB"><feComponentTransfer>'
             + "".join(f'<feFunc{c} type="linear" slope="{dim}"/>' for c in "RGB")
             + '</feComponentTransfer></filter>']
    if backgrounds:
        size = backgrounds[0].details["size"]
        parts.append(image(pngs["bg"], (SHEET_W - size[0]) / 2, (SHEET_H - size[1]) / 2, size[0], size[1]))
    else:
        parts.append(f'<rect width="{SHEET_W}" height="{SHEET_H}" fill="#777"/>')

    left = (SHEET_W - COLUMNS * CELL_W) / 2
    for k, n in enumerate(kit.FACES):
        p = tiles[f"tile_{n}"]
        x = left + (k % COLUMNS) * CELL_W + (CELL_W - p.width) / 2
        y = 40 + (k // COLUMNS) * CELL_H
        parts.append(image(pngs[p.name], x, y, p.width, p.height))

    faces = random.Random(theme).choices([n for n in kit.FACES if n < 43], k=sum(map(len, BOARD)))
    faces[3], faces[9] = kit.BACK, kit.GOLD
    step_x, step_y = kit.FACE_W / 2, kit.FACE_H / 2
    origin_x = SHEET_W / 2 - 5 * step_x
    origin_y = 1420
    faces_left = iter(faces)
    for layer, cells in enumerate(BOARD):
        for cell in sorted(cells, key=lambda c: (c[1], c[0])):
            p = tiles[f"tile_{next(faces_left)}"]
            centre_x = origin_x + (cell[0] + 1) * step_x - layer * kit.DEPTH
            centre_y = origin_y + (cell[1] + 1) * step_y - layer * kit.DEPTH
            pivot = p.details["pivot"]
            parts.append(image(pngs[p.name], centre_x - pivot[0], centre_y - pivot[1], p.width, p.height,
                               dim if blocked(layer, cell) else None))

    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_W}" height="{SHEET_H}">'
           f'{"".join(parts)}</svg>')
    target = out / f"Tiles-{theme}.png"
    subprocess.run(["rsvg-convert", "--unlimited", "-o", str(target)], input=svg.encode(), check=True)
    half = out / f"Tiles-{theme}-half.png"
    subprocess.run(["rsvg-convert", "--unlimited", "-z", "0.5", "-o", str(half)], input=svg.encode(), check=True)
    return target


def main(arguments):
    if not arguments:
        sys.exit(__doc__)
    out = pathlib.Path(arguments[0])
    out.mkdir(parents=True, exist_ok=True)
    for theme in [int(word) for word in arguments[1:]] or THEMES:
        print(sheet(theme, out))


if __name__ == "__main__":
    main(sys.argv[1:])
