#!/usr/bin/env python3
"""Lays the pictures of the skin atlases out on a neutral backdrop, to look at them before the game draws them.

Usage: skinsheet.py OUT_DIR

Writes Skin.png, Icons.png, Fx.png, Chapters.png and Brand.png (logo and app icon), each also as *-half.png at half
size, as a reduced atlas would show them. A sliced picture is shown as it is and stretched to two further sizes,
cut into its nine parts the way the game cuts it.
"""
import base64
import html
import pathlib
import sys

sys.dont_write_bytecode = True

import art  # noqa: E402
from builder import ContentError, run  # noqa: E402

ART = pathlib.Path(__file__).resolve().parents[2] / "content" / "art"
SHEETS = {"Skin": ["Skin"], "Icons": ["Icons"], "Fx": ["Fx"], "Chapters": ["Chapters"], "Brand": ["Logo", "AppIcon"]}
SHEET_WIDTH = 2200
GAP = 28
CAPTION = 30
CAPTION_LETTER = 11  # about the width of a caption letter, so that names do not run into each other
BACKDROP = "#8e9aa6"
FX_BACKDROP = "#3d4a5c"


def png_of(picture):
    return run("rsvg-convert", "-w", picture.width, "-h", picture.height, stdin=picture.svg.encode())


def image(href, x, y, width, height):
    return f'<image x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" preserveAspectRatio="none" href="{href}"/>'


def nine_slice(href, size, border, x, y, width, height):
    """The picture drawn at width x height with its borders kept, as nine stretched parts."""
    w, h = size
    left, top, right, bottom = border
    columns = [(0, left, left), (left, w - left - right, width - left - right), (w - right, right, right)]
    rows = [(0, top, top), (top, h - top - bottom, height - top - bottom), (h - bottom, bottom, bottom)]
    parts, dy = [], y
    for sy, sh, dh in rows:
        dx = x
        for sx, sw, dw in columns:
            if sw > 0 and sh > 0 and dw > 0 and dh > 0:
                parts.append(f'<svg x="{dx:g}" y="{dy:g}" width="{dw:g}" height="{dh:g}" viewBox="{sx:g} {sy:g} {sw:g} {sh:g}" '
                             f'preserveAspectRatio="none">{image(href, 0, 0, w, h)}</svg>')
            dx += dw
        dy += dh
    return "".join(parts)


def showings(picture):
    """(caption, width, height, stretched) for each way the picture is shown."""
    w, h = picture.details["size"]
    shown = [(picture.name, w, h, False)]
    if "border" in picture.details:
        left, top, right, bottom = picture.details["border"]
        if left + right >= w or top + bottom >= h:
            raise ContentError(f"{picture.name}: its borders leave no middle to stretch")
        shown.append(("wide", round(max(w * 1.7, left + right + 8)), h, True))
        if top + bottom > 0:
            shown.append(("tall", round(max(w * 0.8, left + right + 8)), round(max(h * 1.6, top + bottom + 8)), True))
    return shown


def sheet(name, folders):
    pictures = [picture for folder in folders for picture in art.collect(ART / folder)]
    sys.stdout.write(f"{name}: {len(pictures)} pictures\n")
    pngs = {p.name: base64.b64encode(png_of(p)).decode() for p in pictures}
    items, x, y, row = [], GAP, GAP, 0
    for picture in pictures:
        href = f"data:image/png;base64,{pngs[picture.name]}"
        for caption, w, h, stretched in showings(picture):
            span = max(w, len(caption) * CAPTION_LETTER)
            if x + span + GAP > SHEET_WIDTH and x > GAP:
                x, y, row = GAP, y + row + CAPTION + GAP, 0
            if stretched:
                items.append(nine_slice(href, picture.details["size"], picture.details["border"], x, y, w, h))
            else:
                items.append(image(href, x, y, w, h))
            items.append(f'<text x="{x:g}" y="{y + h + 22:g}" font-family="Quicksand" font-weight="bold" '
                         f'font-size="20" fill="#ffffff">{html.escape(caption)}</text>')
            x += span + GAP
            row = max(row, h)
    height = y + row + CAPTION + GAP
    backdrop = FX_BACKDROP if name == "Fx" else BACKDROP
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{height:g}">'
            f'<rect width="100%" height="100%" fill="{backdrop}"/>{"".join(items)}</svg>')


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__)
    out = pathlib.Path(arguments[0])
    out.mkdir(parents=True, exist_ok=True)
    sys.path.insert(0, str(ART / "_shared"))
    wanted = [name for name in SHEETS if (ART / SHEETS[name][0]).is_dir()]
    for name in wanted:
        try:
            text = sheet(name, SHEETS[name]).encode()
        except ContentError as error:
            sys.exit(f"error: {error}")
        (out / f"{name}.png").write_bytes(run("rsvg-convert", "--unlimited", stdin=text))
        (out / f"{name}-half.png").write_bytes(run("rsvg-convert", "--unlimited", "-z", "0.5", stdin=text))


if __name__ == "__main__":
    main(sys.argv[1:])
