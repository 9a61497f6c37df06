"""Pieces shared by the skin, the icons, the effects and the chapter cards.

Every function returns SVG text. Colours are "#rrggbb" strings; ids need only be unique inside one picture,
so each function takes the id it should use for its gradients.
"""
import math

BROWN = "#7f2706"  # text on cream
CREAM = ("#fffaf0", "#fbecc8")
WOOD = ("#d08a4c", "#a45a26", "#7a3d17")

# The three kinds of button and the close button: face top, face bottom, lip, outline.
GREEN = ("#a5ec5a", "#4fbb24", "#2f8a16", "#246b10")
ORANGE = ("#ffd066", "#ff8f1f", "#d2600c", "#a44708")
BLUE = ("#7fd8ff", "#2f98ea", "#1c66b8", "#15508f")
RED = ("#ff8a76", "#ee3d2f", "#b0231a", "#861811")
GREY = ("#e2e4e8", "#a9afb8", "#7d838d", "#60656e")
GOLD = ("#fff3a0", "#ffc928", "#e08a00", "#a85f00")


def svg(width, height, body, defs="", border=None, pivot=None, scale=None):
    """A whole picture; border, pivot and scale become the data- attributes the atlas reads."""
    extra = ""
    if border is not None:
        extra += f' data-border="{" ".join(f"{v:g}" for v in border)}"'
    if pivot is not None:
        extra += f' data-pivot="{" ".join(f"{v:g}" for v in pivot)}"'
    if scale is not None:
        extra += f' data-scale="{scale:g}"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{extra}><defs>{defs}</defs>{body}</svg>')


def linear(ident, stops, x1=0, y1=0, x2=0, y2=1, units=""):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    marks = "".join(
        f'<stop offset="{s[0]:g}" stop-color="{s[1]}"' + (f' stop-opacity="{s[2]:g}"' if len(s) > 2 else "") + "/>"
        for s in stops)
    units = f' gradientUnits="{units}"' if units else ""
    return f'<linearGradient id="{ident}" x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}"{units}>{marks}</linearGradient>'


def radial(ident, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=""):
    marks = "".join(
        f'<stop offset="{s[0]:g}" stop-color="{s[1]}"' + (f' stop-opacity="{s[2]:g}"' if len(s) > 2 else "") + "/>"
        for s in stops)
    focus = f' fx="{fx:g}" fy="{fy:g}"' if fx is not None else ""
    units = f' gradientUnits="{units}"' if units else ""
    return f'<radialGradient id="{ident}" cx="{cx:g}" cy="{cy:g}" r="{r:g}"{focus}{units}>{marks}</radialGradient>'


def blur(ident, amount):
    return (f'<filter id="{ident}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{amount:g}"/></filter>')


def rrect(x, y, w, h, r, extra=""):
    r = min(r, w / 2, h / 2)
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" ry="{r:g}" {extra}/>'


def star_points(cx, cy, outer, inner, count=5, turn=-90):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def rounded_polygon(points, radius):
    """A closed path through the points with each corner rounded by a quadratic curve."""
    count = len(points)
    parts = []
    for i in range(count):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % count]
        d1 = math.hypot(px - cx, py - cy)
        d2 = math.hypot(nx - cx, ny - cy)
        t1 = min(radius, d1 / 2) / d1
        t2 = min(radius, d2 / 2) / d2
        ax, ay = cx + (px - cx) * t1, cy + (py - cy) * t1
        bx, by = cx + (nx - cx) * t2, cy + (ny - cy) * t2
        parts.append(("M" if i == 0 else "L") + f"{ax:.2f},{ay:.2f} Q{cx:.2f},{cy:.2f} {bx:.2f},{by:.2f}")
    return " ".join(parts) + " Z"


def star_path(cx, cy, outer, inner=None, corner=None):
    inner = inner if inner is not None else outer * 0.5
    corner = corner if corner is not None else outer * 0.12
    return rounded_polygon(star_points(cx, cy, outer, inner), corner)


def glossy_button(width, height, colours, radius=None, margin=10, lip=16, pressed=False, ident="b"):
    """A rounded button: soft shadow, darker lower lip, vertical face gradient and a gloss on its upper half.

    Pressed, the face sinks onto its lip and darkens a little, inside the same picture size.
    """
    top, bottom, lip_colour, outline = colours
    radius = radius if radius is not None else (height - 2 * margin) * 0.36
    body_w, body_h = width - 2 * margin, height - 2 * margin - 4
    sink = lip - 5 if pressed else 0
    face_h = body_h - lip
    defs = (linear(f"{ident}f", [(0, top), (1, bottom)])
            + linear(f"{ident}g", [(0, "#ffffff", 0.75), (1, "#ffffff", 0.08)])
            + linear(f"{ident}l", [(0, lip_colour), (1, outline)])
            + blur(f"{ident}s", 3))
    x, y = margin, margin
    body = (rrect(x + 1, y + 6, body_w - 2, body_h, radius, f'fill="#3a1a05" opacity="0.28" filter="url(#{ident}s)"')
            + rrect(x, y + sink, body_w, body_h - sink, radius, f'fill="url(#{ident}l)"')
            + rrect(x, y + sink, body_w, face_h, radius, f'fill="url(#{ident}f)"')
            + rrect(x + 0.5, y + sink + 0.5, body_w - 1, face_h - 1, radius, f'fill="none" stroke="{outline}" stroke-opacity="0.35" stroke-width="1.5"')
            + rrect(x + 9, y + sink + 6, body_w - 18, face_h * 0.46, max(radius - 8, 4), f'fill="url(#{ident}g)"')
            + rrect(x + 3, y + sink + 2.5, body_w - 6, face_h - 5, radius - 2, 'fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"'))
    if pressed:
        body += rrect(x, y + sink, body_w, face_h, radius, 'fill="#000000" opacity="0.08"')
    return defs, body


def outlined_stroke(path, width, fill, outline, edge=7, extra=""):
    """A thick stroked line with a darker edge, used for arrows and glyphs."""
    return (f'<path d="{path}" fill="none" stroke="{outline}" stroke-width="{width + edge:g}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>'
            f'<path d="{path}" fill="none" stroke="{fill}" stroke-width="{width:g}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def drop_shadow(cx, cy, rx, ry, ident, opacity=0.3):
    """A soft oval under an object; ident names its blur filter, which the caller adds (blur(ident, ...))."""
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="#2a1405" opacity="{opacity:g}" filter="url(#{ident})"/>'
