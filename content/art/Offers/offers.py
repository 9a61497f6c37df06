"""The offers: the premium sets' six package pictures (small framed landscapes), the discount badges, the
bundle card, the stamp of a set already owned, and the banners of the starter pack and the weekend sale.
"""
import math

from skin_kit import BLUE, GOLD, GREEN, ORANGE, RED, blur, linear, radial, rrect, svg
from skin_scenery import Scene

BOX = 220


def lake():
    s = Scene(BOX, BOX, 311)
    s.sky([(0, "#7fc8f0"), (1, "#dff3ff")])
    s.sun(160, 60, 22, "#fff6c0", "#fff6c0")
    s.peaks([(60, 90, 60), (130, 70, 70), (200, 100, 50)], 140, "#6a8fb8", snow="#ffffff")
    s.ridge(140, 6, "#3f8a5a", waves=2)
    s.add('<rect x="0" y="146" width="220" height="80" fill="#4aa3d8"/>',
          '<path d="M20,170 L90,170 M120,186 L200,186 M40,200 L110,200" stroke="#ffffff" stroke-width="3" opacity="0.6"/>')
    for x in (24, 190):
        s.pine(x, 150, 50, "#2e6a3a")
    return s.svg()


def fire():
    s = Scene(BOX, BOX, 312)
    s.sky([(0, "#3a1a4a"), (0.6, "#c8503a"), (1, "#ffb060")])
    s.peaks([(110, 70, 90)], 170, "#5a2a22")
    s.add('<path d="M96,76 L110,66 L124,76 L116,90 L104,90 Z" fill="#ff8a1f"/>',
          '<path d="M104,80 C96,50 120,44 110,20 C130,40 128,60 116,80 Z" fill="#ffd23a" opacity="0.9"/>')
    s.ridge(176, 8, "#2a1410", waves=2)
    for x, h in ((40, 30), (70, 22), (160, 26), (190, 34)):
        s.add(f'<path d="M{x},{200 - h} C{x - 12},{200 - h / 2} {x - 8},200 {x},200 C{x + 8},200 {x + 12},{200 - h / 2} {x},{200 - h} Z" fill="#ff8a1f"/>')
    return s.svg()


def mountain():
    s = Scene(BOX, BOX, 313)
    s.sky([(0, "#9ad0f5"), (1, "#f0f8ff")])
    s.cloud(60, 50, 40)
    s.peaks([(40, 110, 60), (110, 50, 80), (180, 90, 60)], 170, "#7a8ca8", snow="#ffffff", shade="#5a6a88")
    s.ridge(170, 10, "#5aa05a", waves=2)
    s.ridge(196, 6, "#3f8a3f", waves=3)
    return s.svg()


def balance():
    s = Scene(BOX, BOX, 314)
    s.sky([(0, "#f5d0a0"), (1, "#fff4e0")])
    s.sun(110, 90, 40, "#ff9a5a", "#ffd0a0")
    s.mist(120, 30, 0.5)
    s.ridge(170, 6, "#c8a070", waves=2)
    for i, (w, h) in enumerate(((70, 22), (54, 20), (40, 18))):
        y = 190 - 20 * i
        s.add(f'<ellipse cx="110" cy="{y - h / 2}" rx="{w / 2}" ry="{h / 2}" fill="#6a5a52" stroke="#3a2e28" stroke-width="3"/>')
    return s.svg()


def harmony():
    s = Scene(BOX, BOX, 315)
    s.sky([(0, "#b8e0c8"), (1, "#f0fff4")])
    s.peaks([(50, 110, 70), (170, 100, 70)], 160, "#8ab8a0")
    s.add('<rect x="0" y="156" width="220" height="70" fill="#5ab0a8"/>')
    s.roof(110, 110, 120, 36, "#c0392b", edge="#7a1a12")
    s.add('<rect x="72" y="110" width="76" height="46" fill="#f6e6c8" stroke="#7a4a22" stroke-width="3"/>',
          '<rect x="100" y="124" width="20" height="32" fill="#7a4a22"/>')
    s.lantern(40, 120, 16)
    s.lantern(180, 120, 16)
    return s.svg()


def life():
    s = Scene(BOX, BOX, 316)
    s.sky([(0, "#aee6ff"), (1, "#f4fff0")])
    s.sun(170, 50, 20, "#fff6c0", "#fff6c0")
    s.ridge(150, 12, "#7fcf5a", waves=2)
    s.round_tree(110, 150, 90, ["#3f9a3a", "#5ab84a", "#7fd05a"])
    s.ridge(186, 8, "#5ab83a", waves=3)
    for x, c in ((40, "#ff6f8a"), (70, "#ffd23a"), (150, "#ff8ad0"), (186, "#ffffff")):
        s.add(f'<circle cx="{x}" cy="196" r="6" fill="{c}"/><circle cx="{x}" cy="196" r="2.5" fill="#ffb000"/>')
    return s.svg()


def framed(scene_svg):
    """A package picture: the landscape, clipped round, with a white frame and a soft shadow."""
    inner = scene_svg[scene_svg.index(">") + 1:scene_svg.rindex("</svg>")]
    defs = blur("sh", 4)
    body = (rrect(8, 12, BOX - 16, BOX - 16, 26, 'fill="#3a1a05" opacity="0.3" filter="url(#sh)"')
            + '<clipPath id="clip"><rect x="10" y="8" width="200" height="200" rx="24"/></clipPath>'
            + f'<g clip-path="url(#clip)"><g transform="translate(10 8) scale({200 / BOX:.4f})">{inner}</g></g>'
            + rrect(10, 8, 200, 200, 24, 'fill="none" stroke="#ffffff" stroke-width="8"'))
    return svg(BOX, BOX, body, defs)


def badge(percent, colours):
    s = 150
    top, bottom, lip, edge = colours
    points = []
    for k in range(24):
        r = 72 if k % 2 == 0 else 60
        a = math.radians(k * 15)
        points.append(f"{75 + r * math.sin(a):.1f},{75 - r * math.cos(a):.1f}")
    defs = linear("b", [(0, top), (1, bottom)]) + blur("sh", 3)
    body = (f'<polygon points="{" ".join(points)}" fill="#3a1a05" opacity="0.3" filter="url(#sh)" transform="translate(2 4)"/>'
            f'<polygon points="{" ".join(points)}" fill="url(#b)" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="75" cy="75" r="50" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>'
            f'<text x="75" y="78" font-family="Quicksand" font-weight="bold" font-size="40" fill="#ffffff" '
            f'stroke="{edge}" stroke-width="1.5" text-anchor="middle">-{percent}%</text>'
            f'<text x="75" y="108" font-family="Quicksand" font-weight="bold" font-size="22" fill="#ffffff" '
            f'text-anchor="middle">OFF</text>')
    return svg(s, s, body, defs)


def card():
    w, h = 240, 180
    defs = linear("c", [(0, "#fff3d6"), (1, "#f6d9a0")]) + linear("band", [(0, "#b58cff"), (1, "#6c3fd1")])
    body = (rrect(4, 4, w - 8, h - 8, 30, 'fill="url(#c)" stroke="#a45a26" stroke-width="6"')
            + '<path d="M4,34 Q4,4 34,4 L206,4 Q236,4 236,34 L236,84 L4,84 Z" fill="url(#band)"/>'
            + '<path d="M4,84 L236,84" stroke="#4a2a9a" stroke-width="4"/>'
            + rrect(4, 4, w - 8, h - 8, 30, 'fill="none" stroke="#a45a26" stroke-width="6"'))
    return svg(w, h, body, defs, border=(48, 90, 48, 40))


def bought():
    w, h = 300, 110
    top, bottom, lip, edge = GREY_STAMP
    defs = linear("s", [(0, top), (1, bottom)])
    body = (rrect(6, 6, w - 12, h - 12, 40, f'fill="url(#s)" stroke="{edge}" stroke-width="5"')
            + '<path d="M40,58 L58,76 L92,36" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(w, h, body, defs)


GREY_STAMP = ("#9ed6a0", "#4f9a52", "#2f6a30", "#2a5a2a")


def starter_banner():
    """A gift on a heap of coins over a meadow; the game lays the pack's boosters along the meadow's foot."""
    s = Scene(720, 480, 321)
    s.sky([(0, "#7fc8f0"), (1, "#fff4d8")])
    s.sun(600, 90, 50, "#fff6c0", "#fff0a0", halo_r=120)
    s.cloud(140, 90, 80)
    s.ridge(320, 30, "#7fcf5a", waves=2)
    s.ridge(370, 20, "#5ab83a", waves=3)
    defs = (linear("coin", [(0, "#fff08a"), (1, "#e9a410")]) + linear("box", [(0, BLUE[0]), (1, BLUE[1])])
            + linear("rib", [(0, "#ff8a76"), (1, "#c0281c")]))
    s.defs.append(defs)
    s.add(rrect(280, 160, 160, 150, 14, f'fill="url(#box)" stroke="{BLUE[3]}" stroke-width="6"'),
          rrect(262, 130, 196, 46, 12, f'fill="{BLUE[0]}" stroke="{BLUE[3]}" stroke-width="6"'),
          '<rect x="344" y="130" width="32" height="180" fill="url(#rib)" stroke="#861811" stroke-width="3"/>',
          '<path d="M360,130 C326,80 284,90 300,116 C310,130 340,130 360,130 Z" fill="url(#rib)" stroke="#861811" stroke-width="4"/>',
          '<path d="M360,130 C394,80 436,90 420,116 C410,130 380,130 360,130 Z" fill="url(#rib)" stroke="#861811" stroke-width="4"/>')
    for x, y in ((200, 310), (236, 324), (480, 312), (520, 326), (500, 292), (220, 290)):
        s.add(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="14" fill="url(#coin)" stroke="#a35a00" stroke-width="3"/>')
    return s.svg()


def weekend_banner():
    s = Scene(720, 480, 322)
    s.sky([(0, "#2a2a6e"), (0.6, "#8a4ab0"), (1, "#ffa070")])
    s.stars(40, 0, 220)
    s.crescent(600, 90, 40, "#fff6d0")
    s.ridge(380, 30, "#3a2a5a", waves=2)
    s.add('<text x="360" y="220" font-family="Quicksand" font-weight="bold" font-size="120" fill="#ffd23a" '
          'stroke="#a85f00" stroke-width="5" text-anchor="middle">SALE</text>',
          '<text x="360" y="300" font-family="Quicksand" font-weight="bold" font-size="56" fill="#ffffff" '
          'stroke="#5a2a6e" stroke-width="3" text-anchor="middle">-50%</text>')
    for x, c in ((140, "#ff6f8a"), (580, "#7fd8ff"), (250, "#ffd23a"), (470, "#a5ec5a")):
        s.lantern(x, 360, 30, body=c)
    return s.svg()


def sprites():
    for name, scene in (("lake", lake), ("fire", fire), ("mountain", mountain), ("balance", balance),
                        ("harmony", harmony), ("life", life)):
        yield f"image_box_{name}", framed(scene())
    yield "badge_50", badge(50, RED)
    yield "badge_33", badge(33, ORANGE)
    yield "Card", card()
    yield "Bought", bought()
    yield "StarterPack", starter_banner()
    yield "WeekendSale", weekend_banner()
