"""The quest pictures: the gold banner that slides in when a quest is achieved, the soft disc behind its
medal, the cream row of the achievement list, the green stamp of a claimed reward and the empty trophy
shelf the list shows while it has nothing. One light from the top left, as the icons have it.
"""
from skin_kit import GOLD, GREEN, WOOD, blur, linear, radial, rrect, star_path, svg


def banner():
    """A gold plate with a darker rim and a gloss band; sliced, so its middle stretches."""
    w, h = 240, 180
    light, mid, dark, edge = GOLD
    defs = (linear("f", [(0, light), (0.45, mid), (1, dark)]) + linear("g", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)])
            + blur("sh", 4))
    body = (rrect(10, 16, w - 20, h - 26, 46, 'fill="#5a2e05" opacity="0.35" filter="url(#sh)"')
            + rrect(8, 8, w - 16, h - 22, 44, f'fill="{edge}"')
            + rrect(12, 10, w - 24, h - 30, 40, 'fill="url(#f)"')
            + rrect(24, 18, w - 48, 46, 22, 'fill="url(#g)"')
            + rrect(20, 16, w - 40, h - 42, 34, 'fill="none" stroke="#fff6c8" stroke-width="4" stroke-opacity="0.8"'))
    return svg(w, h, body, defs, border=(70, 60, 70, 60))


def icon_back():
    """A white disc, tinted by the banner, soft at its edge."""
    s = 160
    defs = radial("r", [(0, "#ffffff", 1), (0.75, "#ffffff", 0.9), (1, "#ffffff", 0)])
    return svg(s, s, f'<circle cx="80" cy="80" r="78" fill="url(#r)"/>', defs)


def row():
    """A cream card with a thin wooden edge, for one achievement."""
    w, h = 200, 200
    defs = linear("f", [(0, "#fffdf6"), (1, "#f6e6c2")]) + blur("sh", 3)
    body = (rrect(8, 12, w - 16, h - 18, 34, 'fill="#5a2e05" opacity="0.22" filter="url(#sh)"')
            + rrect(6, 6, w - 12, h - 16, 32, f'fill="{WOOD[0]}"')
            + rrect(10, 9, w - 20, h - 23, 28, 'fill="url(#f)"')
            + rrect(18, 16, w - 36, 22, 11, 'fill="#ffffff" opacity="0.6"'))
    return svg(w, h, body, defs, border=(60, 60, 60, 60))


def claimed_badge():
    """A round green stamp with a white tick on a gold ribbon."""
    w, h = 230, 160
    light, mid, dark, edge = GREEN
    defs = (linear("f", [(0, light), (1, dark)]) + linear("r", [(0, GOLD[1]), (1, GOLD[2])])
            + linear("g", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)]) + blur("sh", 3))
    body = (f'<path d="M16,96 L60,82 L60,128 L16,140 L30,118 Z" fill="url(#r)" stroke="{GOLD[3]}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M214,96 L170,82 L170,128 L214,140 L200,118 Z" fill="url(#r)" stroke="{GOLD[3]}" stroke-width="3" stroke-linejoin="round"/>'
            + rrect(48, 82, 134, 46, 10, f'fill="url(#r)" stroke="{GOLD[3]}" stroke-width="3"')
            + '<circle cx="115" cy="72" r="62" fill="#1d4a10" opacity="0.3" filter="url(#sh)"/>'
            + f'<circle cx="115" cy="68" r="60" fill="{edge}"/>'
            + '<circle cx="115" cy="66" r="54" fill="url(#f)"/>'
            + '<circle cx="115" cy="66" r="44" fill="none" stroke="#ffffff" stroke-width="3" stroke-dasharray="6 6" opacity="0.7"/>'
            + '<ellipse cx="100" cy="36" rx="30" ry="14" fill="url(#g)"/>'
            + f'<path d="M88,68 L108,88 L144,48" fill="none" stroke="{edge}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
            + '<path d="M88,66 L108,86 L144,46" fill="none" stroke="#ffffff" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(w, h, body, defs)


def trophy_outline(cx, base, size):
    """A cup drawn as a dashed outline: a place on the shelf still waiting for its trophy."""
    s = size
    cup = (f"M{cx - s * 0.5},{base - s * 1.15} L{cx + s * 0.5},{base - s * 1.15} "
           f"C{cx + s * 0.5},{base - s * 0.6} {cx + s * 0.2},{base - s * 0.45} {cx + s * 0.08},{base - s * 0.42} "
           f"L{cx + s * 0.08},{base - s * 0.18} L{cx + s * 0.3},{base - s * 0.18} L{cx + s * 0.3},{base} "
           f"L{cx - s * 0.3},{base} L{cx - s * 0.3},{base - s * 0.18} L{cx - s * 0.08},{base - s * 0.18} "
           f"L{cx - s * 0.08},{base - s * 0.42} C{cx - s * 0.2},{base - s * 0.45} {cx - s * 0.5},{base - s * 0.6} "
           f"{cx - s * 0.5},{base - s * 1.15} Z")
    return (f'<path d="{cup}" fill="#ffffff" fill-opacity="0.35" stroke="#b98a52" stroke-width="5" '
            f'stroke-dasharray="12 9" stroke-linejoin="round"/>')


def empty_shelf():
    """A wooden shelf with three dashed places for trophies and one small star of hope."""
    w, h = 420, 380
    defs = (linear("wood", [(0, WOOD[0]), (1, WOOD[1])]) + linear("edge", [(0, WOOD[1]), (1, WOOD[2])])
            + radial("glow", [(0, "#fff4c0", 0.9), (1, "#fff4c0", 0)]) + blur("sh", 5)
            + linear("star", [(0, GOLD[0]), (1, GOLD[2])]))
    body = ('<ellipse cx="210" cy="190" rx="200" ry="170" fill="url(#glow)"/>'
            + trophy_outline(100, 262, 110) + trophy_outline(210, 262, 150) + trophy_outline(320, 262, 110)
            + '<rect x="30" y="276" width="360" height="36" rx="10" fill="#3a1a05" opacity="0.3" filter="url(#sh)"/>'
            + '<rect x="24" y="262" width="372" height="30" rx="10" fill="url(#wood)" stroke="#6a3414" stroke-width="4"/>'
            + '<rect x="36" y="266" width="348" height="8" rx="4" fill="#ffffff" opacity="0.35"/>'
            + '<path d="M64,292 L80,340 L96,340 L100,292 Z M324,292 L320,340 L336,340 L352,292 Z" fill="url(#edge)" stroke="#6a3414" stroke-width="3" stroke-linejoin="round"/>'
            + f'<path d="{star_path(210, 160, 30, 13)}" fill="url(#star)" stroke="{GOLD[3]}" stroke-width="3" stroke-linejoin="round"/>')
    return svg(w, h, body, defs)


def sprites():
    yield "Banner", banner()
    yield "IconBack", icon_back()
    yield "Row", row()
    yield "ClaimedBadge", claimed_badge()
    yield "EmptyShelf", empty_shelf()
