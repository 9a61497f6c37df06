"""The data sync pictures: a phone, the arrow between phone and cloud (white, pointing from the cloud to
the phone, tinted and turned by the popup), the cloud linked to a phone for the popups' headers, and the
upload and download glyphs of their buttons. One light from the top left.
"""
from skin_kit import BLUE, blur, linear, radial, rrect, svg

EDGE = "#1f3350"


def phone():
    s = 180
    defs = linear("b", [(0, "#5a6a80"), (1, "#2a3446")]) + linear("s", [(0, "#bfeaff"), (1, "#4aa8e8")]) + blur("sh", 4)
    body = ('<ellipse cx="90" cy="170" rx="44" ry="7" fill="#1a1a2a" opacity="0.25" filter="url(#sh)"/>'
            + rrect(46, 10, 88, 156, 18, f'fill="url(#b)" stroke="{EDGE}" stroke-width="5"')
            + rrect(54, 26, 72, 114, 8, 'fill="url(#s)"')
            + '<rect x="64" y="44" width="24" height="30" rx="4" fill="#ffffff" opacity="0.85"/>'
            + '<rect x="92" y="44" width="24" height="30" rx="4" fill="#ffe27a" opacity="0.95"/>'
            + '<rect x="64" y="80" width="24" height="30" rx="4" fill="#9ee07a" opacity="0.95"/>'
            + '<rect x="92" y="80" width="24" height="30" rx="4" fill="#ffffff" opacity="0.85"/>'
            + '<circle cx="90" cy="153" r="7" fill="#8a9ab0"/><rect x="78" y="16" width="24" height="5" rx="2.5" fill="#8a9ab0"/>'
            + '<path d="M60,30 L80,30 L60,60 Z" fill="#ffffff" opacity="0.35"/>')
    return svg(s, s, body, defs)


def arrow():
    """A fat white arrow pointing left, with a soft grey edge so that it reads on cream."""
    w, h = 130, 96
    path = "M8,48 L56,8 L56,30 L122,30 L122,66 L56,66 L56,88 Z"
    body = (f'<path d="{path}" fill="#000000" opacity="0.18" transform="translate(0 5)"/>'
            f'<path d="{path}" fill="#ffffff" stroke="#d8d8d8" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M60,36 L116,36 L116,44 L60,44 Z" fill="#ffffff" opacity="0.6"/>')
    return svg(w, h, body)


def cloud_shape(cx, cy, k):
    return (f"M{cx - 70 * k},{cy + 30 * k} C{cx - 100 * k},{cy + 30 * k} {cx - 100 * k},{cy - 20 * k} {cx - 66 * k},{cy - 18 * k} "
            f"C{cx - 62 * k},{cy - 56 * k} {cx - 8 * k},{cy - 64 * k} {cx + 4 * k},{cy - 30 * k} "
            f"C{cx + 30 * k},{cy - 58 * k} {cx + 84 * k},{cy - 40 * k} {cx + 74 * k},{cy - 4 * k} "
            f"C{cx + 104 * k},{cy} {cx + 100 * k},{cy + 30 * k} {cx + 70 * k},{cy + 30 * k} Z")


def cloud_link():
    """The cloud above a phone, joined by two arrows: saving and loading."""
    w, h = 360, 260
    top, bottom, lip, edge = BLUE
    defs = (linear("c", [(0, "#ffffff"), (1, "#cfe8ff")]) + linear("b", [(0, "#5a6a80"), (1, "#2a3446")])
            + linear("s", [(0, "#bfeaff"), (1, "#4aa8e8")]) + radial("g", [(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)])
            + blur("sh", 5))
    cloud = cloud_shape(230, 90, 1.05)
    body = ('<ellipse cx="180" cy="130" rx="180" ry="130" fill="url(#g)"/>'
            f'<path d="{cloud}" fill="#1f3350" opacity="0.25" filter="url(#sh)" transform="translate(0 8)"/>'
            f'<path d="{cloud}" fill="url(#c)" stroke="{edge}" stroke-width="6" stroke-linejoin="round"/>'
            + rrect(40, 92, 86, 150, 16, f'fill="url(#b)" stroke="{EDGE}" stroke-width="5"')
            + rrect(48, 108, 70, 108, 8, 'fill="url(#s)"')
            + '<circle cx="83" cy="228" r="6" fill="#8a9ab0"/>'
            + f'<path d="M140,200 C170,200 186,176 190,150" fill="none" stroke="{edge}" stroke-width="16" stroke-linecap="round"/>'
            + f'<path d="M140,200 C170,200 186,176 190,150" fill="none" stroke="#4fbb24" stroke-width="9" stroke-linecap="round"/>'
            + '<path d="M176,156 L192,128 L206,158 Z" fill="#4fbb24" stroke="#246b10" stroke-width="4" stroke-linejoin="round"/>'
            + f'<path d="M262,150 C262,196 226,226 150,232" fill="none" stroke="{edge}" stroke-width="16" stroke-linecap="round"/>'
            + f'<path d="M262,150 C262,196 226,226 150,232" fill="none" stroke="{top}" stroke-width="9" stroke-linecap="round"/>'
            + f'<path d="M158,218 L132,234 L160,248 Z" fill="{top}" stroke="{lip}" stroke-width="4" stroke-linejoin="round"/>')
    return svg(w, h, body, defs)


def glyph(up):
    s = 84
    d = ("M42,14 L66,40 L52,40 L52,62 L32,62 L32,40 L18,40 Z" if up else "M42,66 L66,40 L52,40 L52,18 L32,18 L32,40 L18,40 Z")
    body = (f'<path d="{d}" fill="#ffffff" stroke="{EDGE}" stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="16" y="68" width="52" height="8" rx="4" fill="#ffffff" stroke="{EDGE}" stroke-width="3"/>')
    return svg(s, s, body)


def sprites():
    yield "Phone", phone()
    yield "Arrow", arrow()
    yield "CloudLink", cloud_link()
    yield "Upload", glyph(True)
    yield "Download", glyph(False)
