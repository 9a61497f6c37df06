"""Markers that every theme shares, drawn over a tile's face: the selection glow, the hint and the bonus clock.

"select" and "hint" are centred on the face and reach GLOW pixels beyond it; "bonus_time" is a small badge.
"""
import math

import tile_kit as kit

GLOW = 22
W, H = math.ceil(kit.FACE_W + 2 * GLOW), math.ceil(kit.FACE_H + 2 * GLOW)
BADGE = 64


def frame(prefix, glow, line, inner, extra=""):
    x, y = (W - kit.FACE_W) / 2, (H - kit.FACE_H) / 2
    r = kit.RADIUS
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<defs><filter id="{prefix}blur" x="-0.2" y="-0.2" width="1.4" height="1.4">'
            '<feGaussianBlur stdDeviation="6"/></filter></defs>'
            f'<rect x="{x - 3:.2f}" y="{y - 3:.2f}" width="{kit.FACE_W + 6:.2f}" height="{kit.FACE_H + 6:.2f}" rx="{r + 3}" '
            f'fill="none" stroke="{glow}" stroke-width="16" opacity="0.85" filter="url(#{prefix}blur)"/>'
            f'<rect x="{x:.2f}" y="{y:.2f}" width="{kit.FACE_W:.2f}" height="{kit.FACE_H:.2f}" rx="{r}" '
            f'fill="{inner}" fill-opacity="0.16" stroke="{line}" stroke-width="5"/>'
            f'<rect x="{x + 5:.2f}" y="{y + 5:.2f}" width="{kit.FACE_W - 10:.2f}" height="{kit.FACE_H - 10:.2f}" '
            f'rx="{r - 4}" fill="none" stroke="#ffffff" stroke-width="2.5" opacity="0.7"/>{extra}</svg>')


def sparkle(x, y, size, fill):
    return (f'<path d="M{x} {y - size} Q{x} {y} {x + size} {y} Q{x} {y} {x} {y + size} Q{x} {y} {x - size} {y} '
            f'Q{x} {y} {x} {y - size} Z" fill="{fill}" stroke="#ffffff" stroke-width="2.5" stroke-linejoin="round"/>')


def select():
    return frame("select", "#ffe25a", "#ffd21f", "#fff6a0")


def hint():
    x0, y0 = (W - kit.FACE_W) / 2, (H - kit.FACE_H) / 2
    stars = (sparkle(x0 + kit.FACE_W - 4, y0 + 6, 17, "#7dffb0") + sparkle(x0 + 6, y0 + kit.FACE_H - 8, 12, "#7dffb0"))
    return frame("hint", "#5cf2a0", "#2fd27e", "#b8ffd8", stars)


def bonus_time():
    """A clock with a plus: this tile adds time."""
    cx, cy, r = 29, 35, 25
    ticks = "".join(f'<rect x="{cx - 2}" y="{cy - 17}" width="4" height="6" rx="2" fill="#2a6fc0" '
                    f'transform="rotate({k * 90} {cx} {cy})"/>' for k in range(4))
    plus = f"M{BADGE - 21} 13 h16 M{BADGE - 13} 5 v16"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BADGE}" height="{BADGE}" viewBox="0 0 {BADGE} {BADGE}">'
            '<defs><linearGradient id="bonusring" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#5ab8ff"/><stop offset="1" stop-color="#1f63c8"/></linearGradient></defs>'
            f'<circle cx="{cx}" cy="{cy + 2}" r="{r}" fill="#0b2a5a" opacity="0.3"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#bonusring)" stroke="#ffffff" stroke-width="3.5"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 7}" fill="#ffffff"/>{ticks}'
            f'<path d="M{cx} {cy} V{cy - 12} M{cx} {cy} L{cx + 8} {cy + 5}" stroke="#e8402a" stroke-width="4" '
            'stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="3.5" fill="#1f3f7a"/>'
            f'<path d="{plus}" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="{plus}" stroke="#2fbf5a" stroke-width="5" stroke-linecap="round"/></svg>')


def sprites():
    return [("select", select()), ("hint", hint()), ("bonus_time", bonus_time())]
