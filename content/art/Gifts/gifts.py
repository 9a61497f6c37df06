"""The level gift popup's pieces: Dodur, the little red panda who thanks the player, and his speech bubble.

Dodur is drawn like the icons: round shapes, one dark warm outline, light from the top left, soft shade below.
"""
from skin_kit import BROWN, blur, linear, radial, svg

OUTLINE = "#5a2208"
FUR = linear("fur", [(0, "#ffb661"), (0.55, "#f0802e"), (1, "#c9561a")])
DARK = linear("dark", [(0, "#7a3a1c"), (1, "#3e1a0a")])
WHITE = linear("wh", [(0, "#ffffff"), (1, "#f6e6d2")])
GLOSS = linear("gl", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)])
EDGE = f'stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"'


def tail():
    """A thick ringed tail curling up behind his right side."""
    path = "M228,292 C300,290 318,220 292,176 C280,156 258,160 262,182 C270,222 258,256 218,262 Z"
    rings = "".join(
        f'<path d="{d}" fill="none" stroke="url(#dark)" stroke-width="13" stroke-linecap="round"/>'
        for d in ("M272,262 C286,250 296,236 300,222", "M260,206 C272,206 286,202 298,192",
                  "M262,182 C272,176 282,172 290,174"))
    return (f'<path d="{path}" fill="url(#fur)" {EDGE}/>'
            f'<clipPath id="tc"><path d="{path}"/></clipPath><g clip-path="url(#tc)">{rings}</g>'
            f'<path d="{path}" fill="none" {EDGE}/>')


def body():
    feet = "".join(f'<ellipse cx="{x}" cy="306" rx="30" ry="18" fill="url(#dark)" {EDGE}/>' for x in (122, 198))
    trunk = f'<ellipse cx="160" cy="254" rx="82" ry="68" fill="url(#dark)" {EDGE}/>'
    chest = '<ellipse cx="160" cy="236" rx="50" ry="30" fill="#f0802e" opacity="0.55"/>'
    # The left paw waves; the right one rests on his tummy.
    wave = (f'<path d="M106,236 C72,226 46,204 44,176" fill="none" stroke="{OUTLINE}" stroke-width="40" stroke-linecap="round"/>'
            '<path d="M106,236 C72,226 46,204 44,176" fill="none" stroke="url(#dark)" stroke-width="30" stroke-linecap="round"/>'
            f'<circle cx="42" cy="166" r="24" fill="url(#dark)" {EDGE}/>'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="6" fill="#f6c9a8"/>' for x, y in ((30, 156), (41, 150), (53, 155)))
            + '<ellipse cx="42" cy="170" rx="10" ry="8" fill="#f6c9a8"/>')
    rest = (f'<path d="M222,226 C236,250 224,272 196,276" fill="none" stroke="{OUTLINE}" stroke-width="40" stroke-linecap="round"/>'
            '<path d="M222,226 C236,250 224,272 196,276" fill="none" stroke="url(#dark)" stroke-width="30" stroke-linecap="round"/>')
    return feet + trunk + chest + rest, wave


def head():
    ears = "".join(
        f'<path d="M{x - 34},{96} C{x - 40},{56} {x - 20},{36} {x},{38} C{x + 20},{36} {x + 40},{56} {x + 34},{96} Z" '
        f'fill="url(#wh)" {EDGE}/>'
        f'<path d="M{x - 20},{90} C{x - 24},{66} {x - 12},{54} {x},{54} C{x + 12},{54} {x + 24},{66} {x + 20},{90} Z" fill="url(#dark)"/>'
        for x in (78, 242))
    skull = f'<ellipse cx="160" cy="144" rx="108" ry="88" fill="url(#fur)" {EDGE}/>'
    # The white of the face: brows, cheeks and the muzzle.
    marks = ('<ellipse cx="118" cy="112" rx="18" ry="11" fill="url(#wh)" transform="rotate(-12 118 112)"/>'
             '<ellipse cx="202" cy="112" rx="18" ry="11" fill="url(#wh)" transform="rotate(12 202 112)"/>'
             '<path d="M58,150 C62,196 100,222 160,224 C220,222 258,196 262,150 C244,176 212,186 188,176 '
             'C176,170 168,164 160,164 C152,164 144,170 132,176 C108,186 76,176 58,150 Z" fill="url(#wh)"/>')
    eyes = "".join(
        f'<ellipse cx="{x}" cy="146" rx="17" ry="21" fill="#2a1206"/>'
        f'<circle cx="{x - 6}" cy="138" r="7" fill="#ffffff"/><circle cx="{x + 6}" cy="154" r="3" fill="#ffffff" opacity="0.8"/>'
        for x in (120, 200))
    blush = "".join(f'<ellipse cx="{x}" cy="186" rx="18" ry="10" fill="#ff7a8a" opacity="0.45"/>' for x in (92, 228))
    nose = ('<path d="M146,174 C146,166 174,166 174,174 C174,182 164,188 160,188 C156,188 146,182 146,174 Z" fill="#2a1206"/>'
            '<ellipse cx="155" cy="172" rx="5" ry="3" fill="#ffffff" opacity="0.7"/>')
    smile = ('<path d="M140,194 C146,204 156,204 160,196 C164,204 174,204 180,194" fill="none" stroke="#2a1206" '
             'stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>')
    shine = '<ellipse cx="112" cy="84" rx="34" ry="16" fill="url(#gl)" opacity="0.55" transform="rotate(-18 112 84)"/>'
    return ears + skull + marks + eyes + blush + nose + smile + shine


def dodur():
    defs = FUR + DARK + WHITE + GLOSS + blur("sh", 4)
    shadow = '<ellipse cx="170" cy="322" rx="120" ry="12" fill="#2a1405" opacity="0.3" filter="url(#sh)"/>'
    trunk, wave = body()
    return svg(340, 340, shadow + tail() + trunk + head() + wave, defs)


def speech_bubble():
    """A cream bubble whose tail points left, toward Dodur; the middle stretches."""
    w, h = 120, 120
    defs = linear("bb", [(0, "#ffffff"), (1, "#fbf0d8")]) + blur("bs", 2.5)
    shape = (f"M34,10 L{w - 12},10 Q{w - 4},10 {w - 4},18 L{w - 4},{h - 18} Q{w - 4},{h - 10} {w - 12},{h - 10} "
             f"L34,{h - 10} Q26,{h - 10} 26,{h - 18} L26,70 L6,58 L26,48 L26,18 Q26,10 34,10 Z")
    body = (f'<path d="{shape}" transform="translate(0 3)" fill="#6a3a10" opacity="0.25" filter="url(#bs)"/>'
            f'<path d="{shape}" fill="url(#bb)" stroke="#b48a5a" stroke-width="4" stroke-linejoin="round"/>')
    return svg(w, h, body, defs, border=(44, 30, 30, 30))


def sprites():
    yield "Dodur", dodur()
    yield "Speech", speech_bubble()
