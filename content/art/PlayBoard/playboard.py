"""Pictures of the board that the tile sets and markers do not hold: the undo tray and the freed penguin.

"Tray" is a shallow wooden dish that the matched pairs land in, two small tiles side by side; "Penguin" is the
bird that hops off a freed penguin tile.
"""
import skin_kit as kit

TRAY_W, TRAY_H = 156, 116
BIRD_W, BIRD_H = 128, 150


def tray():
    wood_light, wood_mid, wood_dark = kit.WOOD
    cream_light, cream_dark = kit.CREAM
    w, h = TRAY_W, TRAY_H
    body = (
        # shadow on the table
        f'<ellipse cx="{w / 2}" cy="{h - 12}" rx="{w / 2 - 8}" ry="10" fill="#2b1608" opacity="0.28" '
        'filter="url(#traysoft)"/>'
        # rim, then the well
        f'<rect x="6" y="10" width="{w - 12}" height="{h - 24}" rx="22" fill="url(#trayrim)" stroke="{wood_dark}" '
        'stroke-width="3"/>'
        f'<rect x="9" y="12" width="{w - 18}" height="10" rx="5" fill="#ffffff" opacity="0.28"/>'
        f'<rect x="16" y="20" width="{w - 32}" height="{h - 44}" rx="14" fill="url(#traywell)" stroke="{wood_mid}" '
        'stroke-width="2.5"/>'
        # the well's inner shade under its upper edge
        f'<rect x="18" y="22" width="{w - 36}" height="12" rx="6" fill="{wood_dark}" opacity="0.18"/>'
    )
    defs = (
        '<filter id="traysoft" x="-0.2" y="-1" width="1.4" height="3"><feGaussianBlur stdDeviation="4"/></filter>'
        f'<linearGradient id="trayrim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{wood_light}"/>'
        f'<stop offset="1" stop-color="{wood_mid}"/></linearGradient>'
        f'<linearGradient id="traywell" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{cream_dark}"/>'
        f'<stop offset="1" stop-color="{cream_light}"/></linearGradient>'
    )
    return kit.svg(w, h, body, defs)


def penguin():
    w, h = BIRD_W, BIRD_H
    cx = w / 2
    ink = "#22304a"
    orange, orange_edge = "#ff9a1f", "#d46a00"
    body = (
        f'<ellipse cx="{cx}" cy="{h - 8}" rx="36" ry="6" fill="#10203a" opacity="0.25"/>'
        # flippers, raised in a cheer
        f'<path d="M{cx - 30} 70 C{cx - 52} 58 {cx - 60} 38 {cx - 56} 26 C{cx - 46} 34 {cx - 36} 50 {cx - 26} 60 Z" '
        f'fill="{ink}"/>'
        f'<path d="M{cx + 30} 70 C{cx + 52} 58 {cx + 60} 38 {cx + 56} 26 C{cx + 46} 34 {cx + 36} 50 {cx + 26} 60 Z" '
        f'fill="{ink}"/>'
        # body
        f'<path d="M{cx - 34} {h - 18} C{cx - 50} 100 {cx - 44} 24 {cx} 12 C{cx + 44} 24 {cx + 50} 100 {cx + 34} {h - 18} Z" '
        f'fill="{ink}"/>'
        f'<path d="M{cx - 26} {h - 20} C{cx - 38} 104 {cx - 30} 64 {cx} 60 C{cx + 30} 64 {cx + 38} 104 {cx + 26} {h - 20} Z" '
        'fill="#ffffff"/>'
        # face
        f'<path d="M{cx - 28} 44 C{cx - 26} 26 {cx - 8} 22 {cx} 34 C{cx + 8} 22 {cx + 26} 26 {cx + 28} 44 '
        f'C{cx + 28} 58 {cx + 12} 64 {cx} 62 C{cx - 12} 64 {cx - 28} 58 {cx - 28} 44 Z" fill="#ffffff"/>'
        f'<path d="M{cx - 17} 42 q 5 -6 10 0" fill="none" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M{cx + 7} 42 q 5 -6 10 0" fill="none" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M{cx - 8} 50 L{cx + 8} 50 L{cx} 60 Z" fill="{orange}" stroke="{orange_edge}" stroke-width="2.5" '
        'stroke-linejoin="round"/>'
        f'<circle cx="{cx - 20}" cy="54" r="5" fill="#ff9db0" opacity="0.85"/>'
        f'<circle cx="{cx + 20}" cy="54" r="5" fill="#ff9db0" opacity="0.85"/>'
        # scarf
        f'<path d="M{cx - 28} 64 C{cx - 10} 72 {cx + 10} 72 {cx + 28} 64 L{cx + 29} 75 C{cx + 10} 83 {cx - 10} 83 '
        f'{cx - 29} 75 Z" fill="#e8463a"/>'
        f'<path d="M{cx + 12} 78 L{cx + 20} 100 L{cx + 29} 96 L{cx + 22} 76 Z" fill="#c1322a"/>'
        # feet
        f'<ellipse cx="{cx - 15}" cy="{h - 16}" rx="13" ry="6.5" fill="{orange}" stroke="{orange_edge}" stroke-width="2.5"/>'
        f'<ellipse cx="{cx + 15}" cy="{h - 16}" rx="13" ry="6.5" fill="{orange}" stroke="{orange_edge}" stroke-width="2.5"/>'
        # a gloss on the head
        f'<ellipse cx="{cx - 12}" cy="22" rx="10" ry="5" fill="#ffffff" opacity="0.22"/>'
    )
    return kit.svg(w, h, body)


def sprites():
    yield "Tray", tray()
    yield "Penguin", penguin()
