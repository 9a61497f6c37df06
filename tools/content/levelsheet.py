#!/usr/bin/env python3
"""Draws every package and month as one contact sheet, to look the levels over.

    levelsheet.py OUT_DIR [package_03 daily_07 ...]

Writes OUT_DIR/Levels-package_00.png ... and Levels-daily_00.png ...: every level small, its layers stacked as on
the board, with its number, its tile count and its layer count. Hand-drawn figures are marked with a dot.
"""
import pathlib
import sys

sys.dont_write_bytecode = True

import layouts  # noqa: E402
import levels  # noqa: E402
from builder import run  # noqa: E402

COLUMNS = 6
CELL_W, CELL_H = 300, 380
TITLE_H = 90
BOARD_BOX = (260, 300)


def level_svg(layout, left, top):
    shapes = levels.tile_shapes(layout.tiles)
    xs = [x for polygon, _ in shapes for x, _ in polygon]
    ys = [y for polygon, _ in shapes for _, y in polygon]
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    # One scale for every level, so that sizes compare at a glance: the largest board fills the box.
    scale = min(BOARD_BOX[0] / (2 * layouts.MAX_WIDTH_TILES * layouts.CELL_WIDTH + 1.2),
                BOARD_BOX[1] / (2 * layouts.MAX_HEIGHT_TILES * layouts.CELL_HEIGHT + 1.2))
    ox = left + (CELL_W - width * scale) / 2 - min(xs) * scale
    oy = top + 20 + (BOARD_BOX[1] - height * scale) / 2 + max(ys) * scale
    parts = []
    for polygon, colour in shapes:
        points = " ".join(f"{ox + x * scale:.1f},{oy - y * scale:.1f}" for x, y in polygon)
        parts.append(f'<polygon points="{points}" fill="rgb{colour[:3]}"/>')
    mark = "\u2022 " if layout.hand else ""
    label = f"{mark}{layout.index}  \u00b7  {len(layout.tiles)} tiles  \u00b7  {layout.layers}L"
    parts.append(f'<text x="{left + CELL_W / 2}" y="{top + CELL_H - 30}" font-family="Quicksand" font-weight="bold" '
                 f'font-size="22" text-anchor="middle" fill="#7f2706">{label}</text>')
    parts.append(f'<text x="{left + CELL_W / 2}" y="{top + CELL_H - 8}" font-family="Quicksand" font-size="17" '
                 f'text-anchor="middle" fill="#8a6a50">{layout.name}</text>')
    return "".join(parts)


def sheet(found):
    rows = -(-len(found.levels) // COLUMNS)
    width, height = COLUMNS * CELL_W, TITLE_H + rows * CELL_H
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">',
             f'<rect width="{width}" height="{height}" fill="#4f8a63"/>',
             f'<text x="{width / 2}" y="60" font-family="Quicksand" font-weight="bold" font-size="44" '
             f'text-anchor="middle" fill="#fff8e8">{found.kind.title()} {found.number}: {found.title}</text>']
    for n, layout in enumerate(found.levels):
        left, top = (n % COLUMNS) * CELL_W, TITLE_H + (n // COLUMNS) * CELL_H
        parts.append(f'<rect x="{left + 6}" y="{top + 6}" width="{CELL_W - 12}" height="{CELL_H - 12}" rx="18" '
                     f'fill="#fbf3e0"/>')
        parts.append(level_svg(layout, left, top))
    parts.append("</svg>")
    return "".join(parts)


def main(arguments):
    if not arguments:
        sys.exit(__doc__)
    out = pathlib.Path(arguments[0])
    out.mkdir(parents=True, exist_ok=True)
    folder = pathlib.Path(__file__).resolve().parents[2] / "content" / "levels"
    for path in sorted(folder.glob("*_[0-9][0-9].txt")):
        if arguments[1:] and path.stem not in arguments[1:]:
            continue
        found = layouts.read_file(path)
        png = run("rsvg-convert", stdin=sheet(found).encode())
        (out / f"Levels-{path.stem}.png").write_bytes(png)
        print(out / f"Levels-{path.stem}.png")


if __name__ == "__main__":
    main(sys.argv[1:])
