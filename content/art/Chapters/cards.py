"""The two chapter cards for the chapters whose season no other card shows: a snowy Christmas night and a
Halloween hill. Same size and frame as the other chapter cards."""
import math

from skin_scenery import Scene

W, H = 900, 420


def present(s, x, base, w, h, box, ribbon):
    s.add(f'<rect x="{x - w / 2:.0f}" y="{base - h:.0f}" width="{w}" height="{h}" rx="4" fill="{box}"/>',
          f'<rect x="{x - w / 2:.0f}" y="{base - h:.0f}" width="{w}" height="{h * 0.28:.0f}" rx="4" fill="#ffffff" opacity="0.18"/>',
          f'<rect x="{x - 4:.0f}" y="{base - h:.0f}" width="8" height="{h}" fill="{ribbon}"/>',
          f'<path d="M{x:.0f},{base - h:.0f} q-16,-16 -22,-4 q4,8 22,4 q16,-16 22,-4 q-4,8 -22,4 Z" fill="{ribbon}"/>')


def christmas():
    s = Scene(W, H, 207)
    s.sky([(0, "#1a2e6e"), (0.55, "#3a5aa8"), (1, "#8ab0e0")])
    s.stars(50, 0, 200, "#ffffff", big=0.1)
    s.add(f'<circle cx="160" cy="80" r="110" fill="{s.glow_gradient([(0, "#fff6d0", 0.5), (1, "#fff6d0", 0)])}"/>')
    s.crescent(160, 80, 36, "#fff6d0")
    s.ridge(300, 50, "#c8dcf4", waves=2)
    for _ in range(10):
        s.pine(s.random.uniform(0, W), 310 + s.random.uniform(-8, 8), s.random.uniform(60, 90), "#2f6a66", snow="#ffffff")
    snow = s.gradient([(0, "#ffffff"), (1, "#d6e6fa")])
    s.ridge(350, 24, snow, waves=2)
    # a cabin with warm windows and a wreath on its door
    s.add('<rect x="90" y="300" width="150" height="80" fill="#a0643a"/>',
          ''.join(f'<rect x="90" y="{y}" width="150" height="3" fill="#7a4622"/>' for y in (316, 334, 352, 370)),
          '<rect x="112" y="322" width="30" height="26" rx="3" fill="#ffd27a"/>', '<rect x="188" y="322" width="30" height="26" rx="3" fill="#ffd27a"/>',
          f'<circle cx="165" cy="340" r="80" fill="{s.glow_gradient([(0, "#ffd27a", 0.35), (1, "#ffd27a", 0)])}"/>',
          '<rect x="152" y="338" width="26" height="42" rx="3" fill="#6a3a1a"/>',
          '<circle cx="165" cy="352" r="9" fill="none" stroke="#2e8a3a" stroke-width="5"/>', '<circle cx="165" cy="344" r="3" fill="#e8402e"/>',
          '<path d="M74,306 L165,252 L256,306 Z" fill="#ffffff"/>', '<path d="M74,306 L165,252 L256,306 L256,312 L74,312 Z" fill="none" stroke="#c8dcef" stroke-width="3"/>')
    # the tree, hung with baubles and lights, a star on top
    x, base, height = 560, 405, 330
    s.add(f'<rect x="{x - 14}" y="{base - 40}" width="28" height="40" fill="#6a3a1a"/>')
    tiers = []
    for tier in range(4):
        top = base - height + tier * 62
        bottom = base - 30 - (3 - tier) * 58
        half = 50 + tier * 42
        tiers.append((tier, top, bottom, half))
        s.add(f'<path d="M{x},{top} L{x + half},{bottom} Q{x},{bottom - 18} {x - half},{bottom} Z" fill="#2e8a3a"/>',
              f'<path d="M{x},{top} L{x + half * 0.28:.0f},{top + (bottom - top) * 0.32:.0f} Q{x},{top + (bottom - top) * 0.24:.0f} '
              f'{x - half * 0.28:.0f},{top + (bottom - top) * 0.32:.0f} Z" fill="#ffffff" opacity="0.9"/>')
    # the lights and baubles go on last, so that no tier hides those of the tier above
    for tier, top, bottom, half in tiers:
        garland = " ".join(f"{x - half * 0.8 + k * half * 0.16:.0f},{bottom - 12 - 14 * math.sin(k / 10 * math.pi):.0f}" for k in range(11))
        s.add(f'<polyline points="{garland}" fill="none" stroke="#ffd23a" stroke-width="4" stroke-linecap="round"/>')
        for k in range(2 + tier):
            bx = x - half * 0.6 + k * half * 1.2 / max(1 + tier, 1)
            colour = ("#e8402e", "#3a8ae8", "#ffd23a", "#c84ad8")[(k + tier) % 4]
            s.add(f'<circle cx="{bx:.0f}" cy="{bottom - 6:.0f}" r="9" fill="{colour}"/>',
                  f'<circle cx="{bx - 3:.0f}" cy="{bottom - 9:.0f}" r="3" fill="#ffffff" opacity="0.7"/>')
    s.add(f'<circle cx="{x}" cy="{base - height - 6}" r="40" fill="{s.glow_gradient([(0, "#fff3a0", 0.8), (1, "#fff3a0", 0)])}"/>')
    s.star_shape(x, base - height - 6, 26, "#ffd23a")
    for px, w, h, box, ribbon in ((470, 56, 44, "#e8402e", "#ffd23a"), (520, 44, 34, "#3a8ae8", "#ffffff"),
                                  (612, 60, 40, "#c84ad8", "#ffd23a"), (664, 40, 30, "#2e9a4a", "#e8402e")):
        present(s, px, 412, w, h, box, ribbon)
    for gx in (780, 850):
        s.pine(gx, 420, 170 + (gx - 780), "#2a6a5a", snow="#ffffff")
    for _ in range(60):
        s.add(f'<circle cx="{s.random.uniform(0, W):.0f}" cy="{s.random.uniform(0, H):.0f}" r="{s.random.uniform(1.5, 4):.1f}" fill="#ffffff" opacity="0.9"/>')
    return s.svg()


def pumpkin(s, cx, base, r, lit=True):
    body = s.gradient([(0, "#ffa53a"), (1, "#d85a0a")])
    s.add(f'<rect x="{cx - r * 0.1:.0f}" y="{base - r * 2.05:.0f}" width="{r * 0.2:.0f}" height="{r * 0.4:.0f}" rx="3" fill="#5a7a2a"/>')
    for dx, rx in ((-0.55, 0.6), (0.55, 0.6), (0, 0.62)):
        s.add(f'<ellipse cx="{cx + dx * r:.0f}" cy="{base - r * 0.85:.0f}" rx="{rx * r:.0f}" ry="{r * 0.85:.0f}" fill="{body}" stroke="#a8420a" stroke-width="2"/>')
    if lit:
        face = "#ffe27a"
        s.add(f'<path d="M{cx - r * 0.45:.0f},{base - r * 1.05:.0f} l{r * 0.18:.0f},{-r * 0.28:.0f} l{r * 0.18:.0f},{r * 0.28:.0f} Z" fill="{face}"/>',
              f'<path d="M{cx + r * 0.09:.0f},{base - r * 1.05:.0f} l{r * 0.18:.0f},{-r * 0.28:.0f} l{r * 0.18:.0f},{r * 0.28:.0f} Z" fill="{face}"/>',
              f'<path d="M{cx - r * 0.5:.0f},{base - r * 0.6:.0f} Q{cx:.0f},{base - r * 0.2:.0f} {cx + r * 0.5:.0f},{base - r * 0.6:.0f} '
              f'L{cx + r * 0.25:.0f},{base - r * 0.5:.0f} L{cx:.0f},{base - r * 0.62:.0f} L{cx - r * 0.25:.0f},{base - r * 0.5:.0f} Z" fill="{face}"/>',
              f'<circle cx="{cx:.0f}" cy="{base - r * 0.85:.0f}" r="{r * 2:.0f}" fill="{s.glow_gradient([(0, "#ffb04a", 0.35), (1, "#ffb04a", 0)])}"/>')


def bat(s, cx, cy, size):
    w = size
    s.add(f'<path d="M{cx:.0f},{cy:.0f} q{-w * 0.3:.0f},{-w * 0.35:.0f} {-w:.0f},{-w * 0.2:.0f} q{w * 0.2:.0f},{w * 0.15:.0f} {w * 0.15:.0f},{w * 0.35:.0f} '
          f'q{w * 0.2:.0f},{-w * 0.1:.0f} {w * 0.35:.0f},{w * 0.05:.0f} q{w * 0.1:.0f},{-w * 0.15:.0f} {w * 0.5:.0f},{-w * 0.2:.0f} '
          f'q{w * 0.4:.0f},{w * 0.05:.0f} {w * 0.5:.0f},{w * 0.2:.0f} q{w * 0.15:.0f},{-w * 0.15:.0f} {w * 0.35:.0f},{-w * 0.05:.0f} '
          f'q{-w * 0.05:.0f},{-w * 0.2:.0f} {w * 0.15:.0f},{-w * 0.35:.0f} q{-w * 0.7:.0f},{-w * 0.15:.0f} {-w:.0f},{w * 0.2:.0f} Z" fill="#2a1a3a"/>')


def halloween():
    s = Scene(W, H, 209)
    s.sky([(0, "#3a1a5a"), (0.55, "#8a3a7a"), (1, "#f08a4a")])
    s.stars(30, 0, 160, "#ffe8d0", big=0.1)
    s.add(f'<circle cx="640" cy="130" r="150" fill="{s.glow_gradient([(0, "#fff0c0", 0.55), (1, "#fff0c0", 0)])}"/>',
          '<circle cx="640" cy="130" r="78" fill="#fff3c8"/>', '<circle cx="615" cy="110" r="12" fill="#f0dca0" opacity="0.6"/>',
          '<circle cx="668" cy="150" r="18" fill="#f0dca0" opacity="0.5"/>')
    s.ridge(300, 40, "#5a2a5a", waves=2)
    s.ridge(340, 30, "#3a1a40", waves=3)
    # a crooked house on the hill with lit windows
    s.add('<path d="M690,300 L690,238 L760,238 L760,300 Z" fill="#2a1630"/>', '<path d="M678,242 L725,196 L772,242 Z" fill="#1e0e26"/>',
          '<rect x="744" y="204" width="12" height="26" fill="#1e0e26"/>',
          '<rect x="702" y="254" width="16" height="18" fill="#ffd27a"/>', '<rect x="732" y="254" width="16" height="18" fill="#ffd27a"/>')
    # a bare, twisted tree
    s.add('<path d="M180,400 C190,340 170,300 200,250 C215,225 205,200 230,180 M200,250 C240,240 260,210 290,205 '
          'M190,300 C150,290 130,260 100,255 M215,225 C190,200 170,195 150,170 M230,180 C250,165 262,150 280,150" '
          'fill="none" stroke="#241430" stroke-width="14" stroke-linecap="round"/>')
    ground = s.gradient([(0, "#2e163a"), (1, "#1a0c22")])
    s.ridge(390, 18, ground, waves=2)
    for cx, base, r in ((120, 412, 34), (300, 404, 26), (470, 414, 40), (560, 408, 22), (830, 412, 30)):
        pumpkin(s, cx, base, r)
    for cx, cy, size in ((420, 90, 60), (500, 60, 44), (330, 130, 36), (780, 70, 40)):
        bat(s, cx, cy, size)
    s.mist(360, 30, 0.25, "#e8c0ff")
    return s.svg()


def sprites():
    yield "packImage_7", christmas()
    yield "packImage_9", halloween()
