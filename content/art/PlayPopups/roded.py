"""Roded, the little red panda who cheers a cleared level from the edge of the clear popup: the body, and
the waving arm drawn apart so that it can turn about its shoulder."""
from skin_kit import blur, linear, radial, svg

WIDTH = 340
HEIGHT = 380
ARM = 120

FUR = [(0, "#f08a3c"), (0.6, "#d8612a"), (1, "#b2461c")]
DARK = "#5a2a16"
CREAM = "#fff4e2"


def body():
    defs = (linear("fur", FUR) + radial("belly", [(0, "#ffe3c0"), (1, "#f6c490")])
            + linear("tail", [(0, "#e2702e"), (1, "#a8401a")], x1=0, y1=0, x2=1, y2=0)
            + radial("cheek", [(0, "#ff8f8f", 0.8), (1, "#ff8f8f", 0)]) + blur("s", 6))
    cx = WIDTH / 2
    tail_path = (f"M{cx + 70},300 C{cx + 170},290 {cx + 175},190 {cx + 120},150 "
                 f"C{cx + 150},215 {cx + 120},260 {cx + 50},262 Z")
    defs += f'<clipPath id="tc"><path d="{tail_path}"/></clipPath>'
    rings = "".join(f'<circle cx="{cx + 150}" cy="{y}" r="{r}" fill="none" stroke="{DARK}" stroke-width="13" '
                    f'opacity="0.75"/>' for y, r in ((330, 110), (330, 80)))
    tail = (f'<path d="{tail_path}" fill="url(#tail)"/><g clip-path="url(#tc)">{rings}</g>'
            f'<path d="{tail_path}" fill="none" stroke="{DARK}" stroke-width="6"/>')
    shadow = f'<ellipse cx="{cx}" cy="{HEIGHT - 22}" rx="120" ry="18" fill="#5b3a1a" opacity="0.3" filter="url(#s)"/>'
    trunk = (f'<path d="M{cx - 92},{HEIGHT - 40} C{cx - 104},250 {cx - 70},196 {cx},196 '
             f'C{cx + 70},196 {cx + 104},250 {cx + 92},{HEIGHT - 40} Z" fill="url(#fur)" stroke="{DARK}" stroke-width="7"/>'
             f'<ellipse cx="{cx}" cy="292" rx="52" ry="58" fill="url(#belly)"/>')
    feet = "".join(f'<ellipse cx="{cx + dx}" cy="{HEIGHT - 40}" rx="38" ry="22" fill="{DARK}"/>'
                   f'<ellipse cx="{cx + dx}" cy="{HEIGHT - 46}" rx="20" ry="9" fill="#8a4a2a"/>' for dx in (-52, 52))
    left_arm = (f'<path d="M{cx - 72},226 C{cx - 104},262 {cx - 92},300 {cx - 56},300 C{cx - 40},290 {cx - 48},262 '
                f'{cx - 50},240 Z" fill="{DARK}"/>')
    # The flower in the left paw.
    flower = (f'<path d="M{cx - 60},292 C{cx - 70},262 {cx - 78},236 {cx - 96},214" fill="none" stroke="#3c9a3c" '
              f'stroke-width="7" stroke-linecap="round"/>'
              + "".join(f'<circle cx="{cx - 96 + dx}" cy="{206 + dy}" r="14" fill="#ff7fae" stroke="#c94a7a" '
                        f'stroke-width="3"/>' for dx, dy in ((0, -14), (13, -4), (8, 12), (-8, 12), (-13, -4)))
              + f'<circle cx="{cx - 96}" cy="206" r="9" fill="#ffd23a"/>')
    ears = "".join(f'<path d="M{cx + s * 58},96 C{cx + s * 96},60 {cx + s * 112},84 {cx + s * 104},128 Z" '
                   f'fill="url(#fur)" stroke="{DARK}" stroke-width="7" stroke-linejoin="round"/>'
                   f'<path d="M{cx + s * 66},100 C{cx + s * 90},80 {cx + s * 98},94 {cx + s * 96},118 Z" fill="{DARK}"/>'
                   for s in (-1, 1))
    head = (f'<ellipse cx="{cx}" cy="140" rx="106" ry="84" fill="url(#fur)" stroke="{DARK}" stroke-width="7"/>'
            # the white mask round the eyes and the muzzle
            + "".join(f'<path d="M{cx + s * 30},114 C{cx + s * 50},86 {cx + s * 92},96 {cx + s * 90},136 '
                      f'C{cx + s * 76},150 {cx + s * 46},146 {cx + s * 30},130 Z" fill="{CREAM}"/>' for s in (-1, 1))
            + f'<ellipse cx="{cx}" cy="170" rx="46" ry="34" fill="{CREAM}"/>'
            + "".join(f'<path d="M{cx + s * 56},140 C{cx + s * 54},176 {cx + s * 38},196 {cx + s * 18},200" '
                      f'fill="none" stroke="#b2461c" stroke-width="10" stroke-linecap="round" opacity="0.7"/>'
                      for s in (-1, 1))
            + "".join(f'<ellipse cx="{cx + s * 54}" cy="128" rx="14" ry="17" fill="#2a140a"/>'
                      f'<circle cx="{cx + s * 54 - 4}" cy="121" r="6" fill="#ffffff"/>'
                      f'<circle cx="{cx + s * 54 + 5}" cy="134" r="2.5" fill="#ffffff"/>' for s in (-1, 1))
            + "".join(f'<ellipse cx="{cx + s * 74}" cy="160" rx="18" ry="11" fill="url(#cheek)"/>' for s in (-1, 1))
            + f'<path d="M{cx - 12},154 q12,-8 24,0 q-12,14 -24,0 Z" fill="#2a140a"/>'
            + f'<path d="M{cx - 22},172 q11,14 22,2 q11,12 22,-2" fill="none" stroke="#2a140a" stroke-width="5" '
              f'stroke-linecap="round"/>'
            + f'<path d="M{cx - 8},180 q8,14 16,0 Z" fill="#ff6f7f"/>'
            + "".join(f'<path d="M{cx + s * 44},88 q{s * 12},-10 {s * 24},-4" fill="none" stroke="{DARK}" '
                      f'stroke-width="5" stroke-linecap="round"/>' for s in (-1, 1)))
    return svg(WIDTH, HEIGHT, shadow + tail + trunk + feet + left_arm + flower + ears + head, defs)


def arm():
    """The right arm, raised; its shoulder is the pivot, at the bottom left."""
    defs = linear("fur", [(0, "#7a3a1e"), (1, DARK)])
    body_ = (f'<path d="M18,{ARM - 14} C8,70 30,28 62,14 C84,6 104,22 96,44 C86,66 60,70 46,{ARM - 8} Z" '
             f'fill="url(#fur)" stroke="#3a180a" stroke-width="5" stroke-linejoin="round"/>'
             f'<ellipse cx="78" cy="28" rx="16" ry="12" fill="#8a4a2a" transform="rotate(-30 78 28)"/>')
    return svg(ARM, ARM, body_, defs, pivot=(24, ARM - 16))


def sprites():
    yield "Roded", body()
    yield "RodedArm", arm()
