"""Packs SVG pictures into atlases.

Every folder under content/art/ is one atlas: content/art/Skin/ becomes Skin.png and Skin.json, and its
Panel.svg the sprite "Skin/Panel". Beside SVG files a folder may hold scripts whose function sprites()
yields (name, svg text) for a whole family. Scripts import shared pieces from content/art/_shared/.

The root element of a picture gives its size in pixels of a 1080 x 1920 screen (width, height), and may give
  data-border="left top right bottom"   the edges that keep their size when the sprite is sliced
  data-pivot="x y"                      the pixel, from the top left, that sits on its object (default: the middle)
  data-scale="0.5"                      rasterise at this fraction of the size, for soft pictures that need no more
"""
import base64
import dataclasses
import json
import math
import pathlib
import runpy
import sys
import xml.etree.ElementTree as ElementTree

from builder import ContentError, digest, run

# Cells start on this grid and lie this far apart, so that reduced copies of an atlas do not mix neighbours.
GRID = 8
MAX_SIDE = 4096


@dataclasses.dataclass
class Picture:
    name: str
    svg: str
    width: int
    height: int
    details: dict
    x: int = 0
    y: int = 0


def read_picture(name, svg, origin):
    try:
        root = ElementTree.fromstring(svg)
        size = [float(root.attrib["width"]), float(root.attrib["height"])]
        scale = float(root.get("data-scale", 1))
        details = {"size": size}
        for key, count in (("border", 4), ("pivot", 2)):
            if text := root.get(f"data-{key}"):
                details[key] = [float(number) for number in text.split()]
                if len(details[key]) != count:
                    raise ValueError(f"data-{key} takes {count} numbers")
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        raise ContentError(f"{origin}: picture {name} cannot be read: {error!r}") from None
    return Picture(name, svg, math.ceil(size[0] * scale), math.ceil(size[1] * scale), details)


def collect(folder):
    """The pictures of one atlas folder."""
    pictures = {}
    for path in sorted(folder.iterdir()):
        if path.suffix == ".svg":
            found = [(path.stem, path.read_text())]
        elif path.suffix == ".py":
            found = runpy.run_path(str(path))["sprites"]()
        else:
            continue
        for name, svg in found:
            if name in pictures:
                raise ContentError(f"{path}: a second picture named {name}")
            pictures[name] = read_picture(name, svg, path)
    return list(pictures.values())


def cell(length):
    return (math.ceil(length / GRID) + 1) * GRID


def place(pictures, width):
    """Drops each picture, tallest first, where the skyline is lowest. Returns the height used."""
    skyline = [GRID] * (width // GRID)
    for picture in sorted(pictures, key=lambda p: (-p.height, -p.width, p.name)):
        span = cell(picture.width) // GRID
        top, column = min((max(skyline[c:c + span]), c) for c in range(1, len(skyline) - span + 1))
        picture.x, picture.y = column * GRID, top
        skyline[column:column + span] = [top + cell(picture.height)] * span
    return max(skyline)


def pack(pictures, origin):
    """Gives every picture its place and returns the atlas's size. A lone picture fills its atlas.

    The atlas is as wide as makes it smallest (it is held whole in memory while drawn): from the widest
    picture to twice the side of a square of the pictures' area, each width is tried."""
    if len(pictures) == 1:
        return pictures[0].width, pictures[0].height
    area = sum(cell(p.width) * cell(p.height) for p in pictures)
    widest = max(cell(p.width) for p in pictures) + GRID
    best = None
    for width in range(widest, max(widest, 2 * cell(math.sqrt(area))) + GRID, GRID):
        height = place(pictures, width)
        fits = max(width, height) <= MAX_SIDE
        key = (not fits, width * height, max(width, height))
        if best is None or key < best[0]:
            best = (key, width, height)
    (too_large, _, _), width, height = best
    if too_large:
        raise ContentError(f"{origin}: the atlas would be {width} x {height}; split it")
    place(pictures, width)
    return width, height


def rasterise(builder, picture):
    path = builder.cache / "pictures" / f"{digest(picture.svg)}.png"
    if not path.exists():
        path.parent.mkdir(exist_ok=True)
        png = run("rsvg-convert", "-w", picture.width, "-h", picture.height, stdin=picture.svg.encode())
        partial = path.with_suffix(f".{id(picture)}")
        partial.write_bytes(png)
        partial.rename(path)
    return path.read_bytes()


def compose(pictures, pngs, width, height):
    if len(pictures) == 1:
        return pngs[0]
    cells = "".join(f'<image x="{p.x}" y="{p.y}" width="{p.width}" height="{p.height}" '
                    f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>' for p, png in zip(pictures, pngs))
    sheet = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{cells}</svg>'
    return run("rsvg-convert", "--unlimited", stdin=sheet.encode())


def build_atlas(builder, pictures, target):
    """Writes `target` + ".png" and + ".json"."""
    image, index = target.with_name(target.name + ".png"), target.with_name(target.name + ".json")

    def write():
        width, height = pack(pictures, target)
        pngs = builder.each(lambda picture: rasterise(builder, picture), pictures)
        image.write_bytes(compose(pictures, pngs, width, height))
        sprites = {p.name: {"rect": [p.x, p.y, p.width, p.height], **p.details} for p in pictures}
        index.write_text(json.dumps({"size": [width, height], "sprites": sprites}, separators=(",", ":")))

    builder.make([image, index], [pathlib.Path(__file__)] + [p.name + p.svg for p in pictures], write)


def build(builder):
    root = builder.source / "art"
    sys.path.insert(0, str(root / "_shared"))
    folders = [path.relative_to(root) for path in sorted(root.rglob("*")) if path.is_dir()]
    atlases = [(collect(root / folder), builder.output / folder)
               for folder in folders if not any(part.startswith("_") for part in folder.parts)]
    builder.each(lambda atlas: build_atlas(builder, *atlas), [atlas for atlas in atlases if atlas[0]])
