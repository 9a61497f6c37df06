"""The free booster the fail popup's gift offers, as a prize: the booster's own icon on a glowing plate
with a ribbon of light behind it. The sprites "shuffle", "item_hint" and "item_bomb"."""
import pathlib
import re
import runpy

from skin_kit import blur, radial, star_path, svg

SIZE = 260
ICON = 170
ICONS = runpy.run_path(str(pathlib.Path(__file__).resolve().parent.parent / "Icons" / "icons.py"))


def nested(icon_svg, ident):
    """The 128-unit icon as a picture inside this one; its ids are made its own so two never clash."""
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{ident}{m.group(1)}"', icon_svg)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{ident}{m.group(1)})', body)
    inner = body[body.index(">") + 1:body.rindex("</svg>")]
    offset = (SIZE - ICON) / 2
    return f'<svg x="{offset}" y="{offset + 6}" width="{ICON}" height="{ICON}" viewBox="0 0 128 128">{inner}</svg>'


def prize(icon_svg, glow, ident):
    c = SIZE / 2
    defs = (radial("halo", [(0, glow, 0.95), (0.55, glow, 0.45), (1, glow, 0)])
            + radial("plate", [(0, "#fffdf4"), (0.8, "#fbe7bd"), (1, "#e7c27e")]) + blur("b", 5))
    body = (f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#halo)"/>'
            f'<path d="{star_path(c, c, c - 6, c - 40, 10)}" fill="#ffffff" opacity="0.35" filter="url(#b)"/>'
            f'<circle cx="{c}" cy="{c + 6}" r="86" fill="#b07a36" opacity="0.5" filter="url(#b)"/>'
            f'<circle cx="{c}" cy="{c}" r="84" fill="url(#plate)" stroke="#c99a4e" stroke-width="6"/>'
            + nested(icon_svg, ident))
    return svg(SIZE, SIZE, body, defs)


def sprites():
    yield "shuffle", prize(ICONS["shuffle"](), "#9be8ff", "s")
    yield "item_hint", prize(ICONS["hint"](), "#fff2a0", "h")
    yield "item_bomb", prize(ICONS["bomb"](), "#ffb08a", "b")
