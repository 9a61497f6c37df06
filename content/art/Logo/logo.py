"""The logo: "Lumora" over "Mahjong" in Quicksand Bold, with three tiles fanned behind the first word."""
from skin_kit import blur, linear, radial
from skin_tile import bamboo_face, circle_face, lotus_face, tile, tile_defs

W, H = 900, 420
FONT = 'font-family="Quicksand" font-weight="bold" text-anchor="middle"'


def word(text, x, y, size, fill, outline, width):
    """Lettering with a soft shadow, a cream rim that lifts it off any background, a dark outline and a bright face."""
    return (f'<text x="{x}" y="{y + size * 0.06:.0f}" {FONT} font-size="{size}" fill="#3a1002" opacity="0.35" stroke="#3a1002" '
            f'stroke-width="{width + 14}" stroke-linejoin="round" filter="url(#shadow)">{text}</text>'
            f'<text x="{x}" y="{y}" {FONT} font-size="{size}" fill="#fff6e0" stroke="#fff6e0" stroke-width="{width + 14}" stroke-linejoin="round">{text}</text>'
            f'<text x="{x}" y="{y}" {FONT} font-size="{size}" fill="{outline}" stroke="{outline}" stroke-width="{width}" stroke-linejoin="round">{text}</text>'
            f'<text x="{x}" y="{y}" {FONT} font-size="{size}" fill="#ffffff" stroke="#ffffff" stroke-width="{width * 0.3:.0f}" stroke-linejoin="round">{text}</text>'
            f'<text x="{x}" y="{y}" {FONT} font-size="{size}" fill="{fill}">{text}</text>')


def logo():
    defs = (tile_defs("t") + blur("shadow", 5)
            + linear("gold", [(0, "#fff7c8"), (0.45, "#ffd23a"), (1, "#f08c00")])
            + linear("jade", [(0, "#c8f78a"), (0.5, "#5cc83a"), (1, "#238a2a")])
            + radial("halo", [(0, "#fff6c0", 0.7), (1, "#fff6c0", 0)]))
    tw, th = 104, 150
    tiles = (tile("t", 300, 36, tw, th, circle_face(tw, th), -16)
             + tile("t", 496, 36, tw, th, bamboo_face(tw, th), 16)
             + tile("t", 398, 10, tw, th, lotus_face(tw, th), 0))
    sparkles = "".join(
        f'<path d="M{x},{y - s} Q{x},{y} {x + s},{y} Q{x},{y} {x},{y + s} Q{x},{y} {x - s},{y} Q{x},{y} {x},{y - s} Z" fill="#ffffff"/>'
        for x, y, s in ((250, 70, 16), (660, 50, 20), (700, 120, 10), (206, 130, 9)))
    body = (f'<ellipse cx="450" cy="112" rx="300" ry="104" fill="url(#halo)"/>' + tiles + sparkles
            + word("Lumora", 450, 246, 170, "url(#gold)", "#7f2706", 30)
            + word("Mahjong", 450, 356, 110, "url(#jade)", "#1e5a14", 24))
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}"><defs>{defs}</defs>{body}</svg>'


def sprites():
    yield "Logo", logo()
