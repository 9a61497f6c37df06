"""The wardrobe: hats (0), glasses and face pieces (1), clothes (2) and things to carry or pets (3), each
"<category>_<name><ending>", the ending "_s_new" for hats and clothes and "_s" for the rest, as the game
names them. Bold shapes with a dark outline and one light from the top left, drawn on 200 x 200.
"""
import math

from skin_kit import blur, linear, radial, star_path, svg

EDGE = "#3a1a0a"
O = f'stroke="{EDGE}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def shine(x, y, rx=14, ry=8, turn=-30):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.6" transform="rotate({turn} {x} {y})"/>'


def picture(body, defs=""):
    return svg(200, 200, '<ellipse cx="100" cy="182" rx="64" ry="9" fill="#2a1405" opacity="0.22" filter="url(#sh)"/>' + body,
               defs + blur("sh", 4))


def fill(ident, light, dark):
    return linear(ident, [(0, light), (1, dark)])


# ---------------------------------------------------------------- hats

def flowerband():
    band = f'<path d="M26,120 C50,90 150,90 174,120" fill="none" stroke="{EDGE}" stroke-width="22" stroke-linecap="round"/>' \
           '<path d="M26,120 C50,90 150,90 174,120" fill="none" stroke="#6fcf3f" stroke-width="13" stroke-linecap="round"/>'
    flowers = ""
    for x, y, c in [(52, 104, "#ff8ac0"), (100, 92, "#ffd23a"), (148, 104, "#ff6a5a")]:
        for i in range(5):
            flowers += f'<ellipse cx="{x}" cy="{y - 14}" rx="10" ry="15" fill="{c}" {O} transform="rotate({i * 72} {x} {y})"/>'
        flowers += f'<circle cx="{x}" cy="{y}" r="8" fill="#fff2b0" {O}/>'
    return picture(band + flowers)


def applehat():
    return picture(f'<path d="M100,56 C64,34 22,58 28,104 C32,136 60,150 100,140 C140,150 168,136 172,104 C178,58 136,34 100,56 Z" fill="url(#a)" {O}/>'
                   f'<path d="M40,128 C70,152 130,152 160,128 L166,144 C130,168 70,168 34,144 Z" fill="#ffe0a0" {O}/>'
                   f'<path d="M100,56 C100,40 106,28 114,20" fill="none" stroke="#6a3414" stroke-width="9" stroke-linecap="round"/>'
                   f'<path d="M112,34 C126,16 150,20 154,26 C140,40 124,40 112,34 Z" fill="#5fb83a" {O}/>' + shine(62, 80, 16, 22, 30),
                   fill("a", "#ff7a6a", "#c8201a"))


def beachhat():
    return picture(f'<ellipse cx="100" cy="128" rx="90" ry="30" fill="url(#s)" {O}/>'
                   f'<path d="M50,126 C50,60 150,60 150,126 Z" fill="url(#s)" {O}/>'
                   f'<path d="M52,112 C80,124 120,124 148,112 L150,126 C120,138 80,138 50,126 Z" fill="#3aa0ff" {O}/>'
                   f'<circle cx="134" cy="110" r="12" fill="#ff6a8a" {O}/>' + shine(78, 84, 16, 10),
                   fill("s", "#fff0b0", "#e0b050"))


def witchhat():
    return picture(f'<ellipse cx="100" cy="150" rx="88" ry="22" fill="url(#w)" {O}/>'
                   f'<path d="M54,150 C62,110 76,70 92,40 C100,24 120,14 140,22 C124,30 116,50 118,70 C122,100 140,130 146,150 Z" fill="url(#w)" {O}/>'
                   f'<path d="M58,132 C84,142 118,142 144,132 L147,148 C118,158 84,158 55,148 Z" fill="#ff9a2a" {O}/>'
                   f'<path d="{star_path(100, 140, 9, 4)}" fill="#ffe14a"/>' + shine(86, 70, 6, 16, 20),
                   fill("w", "#8a5cd0", "#3a1a6a"))


def santa():
    return picture(f'<path d="M34,130 C40,70 90,40 130,50 C160,58 172,90 170,120 L150,110 C150,90 140,76 124,74 C100,72 80,96 76,130 Z" fill="url(#r)" {O}/>'
                   f'<rect x="26" y="118" width="132" height="34" rx="17" fill="#ffffff" {O}/>'
                   f'<circle cx="166" cy="124" r="18" fill="#ffffff" {O}/>' + shine(74, 80, 10, 18, 40),
                   fill("r", "#ff5a4a", "#b0101a"))


def swimminghat():
    return picture(f'<path d="M30,132 C30,60 170,60 170,132 C140,144 60,144 30,132 Z" fill="url(#c)" {O}/>'
                   f'<path d="M60,84 C80,96 120,96 140,84" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.7"/>'
                   + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff" opacity="0.9"/>' for x, y in [(70, 110), (100, 104), (130, 110), (86, 80), (116, 80)])
                   + shine(66, 80, 12, 8), fill("c", "#7fd8ff", "#1c66b8"))


# ---------------------------------------------------------------- face

def ribbon():
    return picture(f'<path d="M100,100 C70,60 24,60 26,100 C24,140 70,140 100,100 Z" fill="url(#p)" {O}/>'
                   f'<path d="M100,100 C130,60 176,60 174,100 C176,140 130,140 100,100 Z" fill="url(#p)" {O}/>'
                   f'<path d="M92,106 L70,164 L90,156 L100,172 L108,106 Z" fill="url(#p)" {O}/>'
                   f'<rect x="84" y="84" width="32" height="34" rx="12" fill="#ff5a9a" {O}/>' + shine(56, 86, 12, 7),
                   fill("p", "#ffa0c8", "#e0307a"))


def seekout():
    lens = radial("l", [(0, "#e0f6ff"), (1, "#7ac8f0")], fx=0.35, fy=0.3)
    return picture(f'<path d="M22,96 L40,80 M178,96 L160,80" stroke="{EDGE}" stroke-width="8" stroke-linecap="round"/>'
                   f'<circle cx="62" cy="104" r="38" fill="url(#l)" stroke="#d84a1a" stroke-width="12"/>'
                   f'<circle cx="138" cy="104" r="38" fill="url(#l)" stroke="#d84a1a" stroke-width="12"/>'
                   f'<path d="M96,98 C100,90 100,90 104,98" fill="none" stroke="#d84a1a" stroke-width="10"/>'
                   f'<circle cx="62" cy="104" r="44" fill="none" stroke="{EDGE}" stroke-width="3"/>'
                   f'<circle cx="138" cy="104" r="44" fill="none" stroke="{EDGE}" stroke-width="3"/>'
                   + shine(50, 92, 10, 6) + shine(126, 92, 10, 6), lens)


def hibiscus():
    petals = "".join(f'<path d="M100,100 C70,80 70,40 100,34 C130,40 130,80 100,100 Z" fill="url(#h)" {O} transform="rotate({i * 72} 100 100)"/>'
                     for i in range(5))
    return picture(petals + f'<circle cx="100" cy="100" r="14" fill="#ffd23a" {O}/>'
                   f'<path d="M100,100 L128,74" stroke="#ffd23a" stroke-width="6" stroke-linecap="round"/>'
                   f'<circle cx="130" cy="72" r="6" fill="#ffd23a" {O}/>', fill("h", "#ff7a8a", "#d8203a"))


# ---------------------------------------------------------------- clothes

def shirt(colours, extra=""):
    return (f'<path d="M70,34 L40,44 L14,84 L40,102 L52,86 L52,176 L148,176 L148,86 L160,102 L186,84 L160,44 L130,34 '
            f'C124,52 76,52 70,34 Z" fill="url(#t)" {O}/>' + extra)


def schooluniform():
    return picture(shirt(None, f'<path d="M70,34 L100,84 L130,34" fill="#ffffff" {O}/>'
                               f'<path d="M92,70 L100,120 L108,70 Z" fill="#ee3d2f" {O}/>'
                               f'<circle cx="100" cy="136" r="5" fill="{EDGE}"/><circle cx="100" cy="158" r="5" fill="{EDGE}"/>'
                               + shine(70, 110, 8, 18, 0)), fill("t", "#5a7ad8", "#233a8a"))


def hawaiian():
    dots = "".join(f'<g transform="translate({x} {y}) scale(0.22)">' + "".join(
        f'<ellipse cx="50" cy="26" rx="15" ry="22" fill="#ffffff" transform="rotate({i * 72} 50 50)"/>' for i in range(5))
        + '</g>' for x, y in [(62, 96), (114, 90), (80, 140), (126, 138)])
    return picture(shirt(None, dots + f'<path d="M70,34 L92,74 L100,60 L108,74 L130,34" fill="#ffd23a" {O}/>'
                                      f'<path d="M100,70 L100,176" stroke="{EDGE}" stroke-width="3"/>'),
                   fill("t", "#ffb02a", "#e0502a"))


def swimmingsuit():
    return picture(f'<path d="M64,30 L78,30 C80,60 120,60 122,30 L136,30 C140,70 150,100 148,130 C140,160 120,174 100,176 '
                   f'C80,174 60,160 52,130 C50,100 60,70 64,30 Z" fill="url(#t)" {O}/>'
                   f'<path d="M56,110 C80,124 120,124 144,110" fill="none" stroke="#ffffff" stroke-width="8"/>'
                   f'<path d="M54,128 C80,142 120,142 146,128" fill="none" stroke="#ffffff" stroke-width="8"/>' + shine(80, 80, 8, 16, 10),
                   fill("t", "#ff8ac0", "#d0307a"))


def witch():
    return picture(f'<path d="M70,30 L130,30 L150,80 L176,176 L24,176 L50,80 Z" fill="url(#t)" {O}/>'
                   f'<path d="M70,30 L100,62 L130,30" fill="#2a1040" {O}/>'
                   f'<path d="M24,176 L40,160 L56,176 L72,160 L88,176 L104,160 L120,176 L136,160 L152,176 L168,160 L176,176 Z" fill="#ff9a2a" {O}/>'
                   f'<path d="{star_path(100, 110, 16, 7)}" fill="#ffe14a" {O}/>', fill("t", "#8a5cd0", "#3a1a6a"))


def ghostcostume():
    return picture(f'<path d="M40,182 L40,90 C40,24 160,24 160,90 L160,182 L140,166 L120,182 L100,166 L80,182 L60,166 Z" fill="url(#t)" {O}/>'
                   f'<ellipse cx="78" cy="92" rx="11" ry="16" fill="{EDGE}"/><ellipse cx="122" cy="92" rx="11" ry="16" fill="{EDGE}"/>'
                   f'<ellipse cx="100" cy="128" rx="12" ry="10" fill="{EDGE}"/>' + shine(70, 56, 16, 8),
                   fill("t", "#ffffff", "#cfd4e8"))


def rudolph():
    return picture(f'<path d="M60,70 C40,50 30,30 40,14 M60,54 L40,44 M140,70 C160,50 170,30 160,14 M140,54 L160,44" fill="none" stroke="#8a5224" stroke-width="12" stroke-linecap="round"/>'
                   f'<path d="M60,70 C40,50 30,30 40,14 M140,70 C160,50 170,30 160,14" fill="none" stroke="{EDGE}" stroke-width="3" opacity="0.4"/>'
                   f'<path d="M50,100 C50,50 150,50 150,100 L150,176 L50,176 Z" fill="url(#t)" {O}/>'
                   f'<circle cx="78" cy="104" r="9" fill="{EDGE}"/><circle cx="122" cy="104" r="9" fill="{EDGE}"/>'
                   f'<circle cx="100" cy="134" r="18" fill="#ee2d2f" {O}/>' + shine(94, 128, 5, 3),
                   fill("t", "#c08050", "#7a4220"))


# ---------------------------------------------------------------- carried things and pets

def pack():
    return picture(f'<path d="M66,56 C66,24 134,24 134,56" fill="none" stroke="{EDGE}" stroke-width="16"/>'
                   f'<path d="M66,56 C66,24 134,24 134,56" fill="none" stroke="#a45a26" stroke-width="9"/>'
                   f'<rect x="40" y="52" width="120" height="126" rx="30" fill="url(#t)" {O}/>'
                   f'<rect x="62" y="112" width="76" height="50" rx="12" fill="#ffb02a" {O}/>'
                   f'<path d="M40,92 C80,104 120,104 160,92" fill="none" stroke="{EDGE}" stroke-width="4"/>'
                   f'<rect x="94" y="100" width="12" height="22" rx="4" fill="#ffd23a" {O}/>' + shine(66, 74, 10, 16, 10),
                   fill("t", "#ff7a4a", "#c0401a"))


def flowerbag():
    return picture(f'<path d="M62,70 C62,30 138,30 138,70" fill="none" stroke="{EDGE}" stroke-width="14"/>'
                   f'<path d="M62,70 C62,30 138,30 138,70" fill="none" stroke="#ff8ac0" stroke-width="7"/>'
                   f'<path d="M32,70 L168,70 L154,176 L46,176 Z" fill="url(#t)" {O}/>'
                   + "".join(f'<ellipse cx="100" cy="102" rx="11" ry="16" fill="#ff6a9a" {O} transform="rotate({i * 72} 100 122)"/>' for i in range(5))
                   + f'<circle cx="100" cy="122" r="9" fill="#ffd23a" {O}/>', fill("t", "#fff0d0", "#e8c890"))


def beachbag():
    return picture(f'<path d="M60,70 C60,30 140,30 140,70" fill="none" stroke="{EDGE}" stroke-width="14"/>'
                   f'<path d="M60,70 C60,30 140,30 140,70" fill="none" stroke="#3aa0ff" stroke-width="7"/>'
                   f'<path d="M26,70 L174,70 L160,176 L40,176 Z" fill="url(#t)" {O}/>'
                   + "".join(f'<path d="M{x},70 L{x - 4},176" stroke="#3aa0ff" stroke-width="10"/>' for x in (62, 100, 138))
                   + f'<path d="M26,70 L174,70 L160,176 L40,176 Z" fill="none" {O}/>', fill("t", "#ffffff", "#e0e8f0"))


def fairywing():
    wing_l = "M100,100 C70,40 20,30 22,70 C24,100 60,108 100,104 Z M100,104 C70,110 36,130 46,160 C60,176 88,150 100,112 Z"
    return picture(f'<path d="{wing_l}" fill="url(#t)" {O} opacity="0.95"/>'
                   f'<path d="{wing_l}" fill="url(#t)" {O} opacity="0.95" transform="translate(200 0) scale(-1 1)"/>'
                   f'<ellipse cx="100" cy="106" rx="9" ry="22" fill="#ffd23a" {O}/>'
                   f'<circle cx="50" cy="68" r="6" fill="#ffffff"/><circle cx="150" cy="68" r="6" fill="#ffffff"/>',
                   fill("t", "#d8f4ff", "#a080ff"))


def tube():
    return picture(f'<circle cx="100" cy="104" r="76" fill="url(#t)" {O}/><circle cx="100" cy="104" r="34" fill="#f3e3c0" {O}/>'
                   + "".join(f'<path d="M{100 + 34 * math.cos(a):.1f},{104 + 34 * math.sin(a):.1f} L{100 + 76 * math.cos(a):.1f},{104 + 76 * math.sin(a):.1f} '
                             f'A76,76 0 0 1 {100 + 76 * math.cos(a + 0.785):.1f},{104 + 76 * math.sin(a + 0.785):.1f} '
                             f'L{100 + 34 * math.cos(a + 0.785):.1f},{104 + 34 * math.sin(a + 0.785):.1f} '
                             f'A34,34 0 0 0 {100 + 34 * math.cos(a):.1f},{104 + 34 * math.sin(a):.1f} Z" fill="#ffffff"/>'
                             for a in (0, 1.571, 3.142, 4.712))
                   + f'<circle cx="100" cy="104" r="76" fill="none" {O}/><circle cx="100" cy="104" r="34" fill="none" {O}/>'
                   + shine(62, 58, 18, 9), fill("t", "#ff7a6a", "#d0202a"))


def acorn():
    return picture(f'<path d="M48,96 C48,150 80,180 100,184 C120,180 152,150 152,96 Z" fill="url(#t)" {O}/>'
                   f'<path d="M34,96 C34,56 166,56 166,96 C166,108 34,108 34,96 Z" fill="#8a5224" {O}/>'
                   + "".join(f'<path d="M{x},74 l10,14 l10,-14" fill="none" stroke="{EDGE}" stroke-width="3" opacity="0.5"/>' for x in range(52, 150, 20))
                   + f'<path d="M100,60 C100,40 108,26 120,18" fill="none" stroke="{EDGE}" stroke-width="10" stroke-linecap="round"/>'
                   + shine(76, 128, 10, 20, 10), fill("t", "#f0b070", "#b06a2a"))


def cristalball():
    return picture(f'<path d="M58,150 L142,150 L156,178 L44,178 Z" fill="#a45a26" {O}/>'
                   f'<circle cx="100" cy="92" r="66" fill="url(#b)" {O}/>'
                   f'<path d="{star_path(116, 104, 14, 6)}" fill="#ffffff" opacity="0.9"/>'
                   f'<circle cx="84" cy="112" r="5" fill="#ffffff" opacity="0.8"/>' + shine(74, 62, 22, 12),
                   radial("b", [(0, "#f0e0ff"), (0.6, "#b080ff"), (1, "#5a30a0")], fx=0.35, fy=0.3))


def turkey():
    feathers = "".join(f'<ellipse cx="100" cy="54" rx="20" ry="50" fill="{c}" {O} transform="rotate({a} 100 118)"/>'
                       for a, c in [(-60, "#ee3d2f"), (-30, "#ffb02a"), (0, "#ffd23a"), (30, "#ffb02a"), (60, "#ee3d2f")])
    return picture(feathers + f'<ellipse cx="100" cy="128" rx="40" ry="46" fill="url(#t)" {O}/>'
                   f'<circle cx="100" cy="94" r="24" fill="url(#t)" {O}/>'
                   f'<path d="M100,98 L114,104 L100,110 Z" fill="#ffb02a" {O}/><path d="M98,108 C92,118 96,126 102,124" fill="#ee3d2f" {O}/>'
                   f'<circle cx="92" cy="90" r="5" fill="{EDGE}"/><circle cx="108" cy="90" r="5" fill="{EDGE}"/>',
                   fill("t", "#b07a4a", "#6a3a1a"))


ITEMS = [
    (0, "flowerband", flowerband), (0, "applehat", applehat), (0, "beachhat", beachhat), (0, "witchhat", witchhat),
    (0, "santa", santa), (0, "swimminghat", swimminghat),
    (1, "ribbon", ribbon), (1, "seekout", seekout), (1, "hibiscus", hibiscus),
    (2, "schooluniform", schooluniform), (2, "hawaiian", hawaiian), (2, "swimmingsuit", swimmingsuit),
    (2, "witch", witch), (2, "ghostcostume", ghostcostume), (2, "rudolph", rudolph),
    (3, "pack", pack), (3, "flowerbag", flowerbag), (3, "beachbag", beachbag), (3, "fairywing", fairywing),
    (3, "tube", tube), (3, "acorn", acorn), (3, "cristalball", cristalball), (3, "turkey", turkey),
]


def sprites():
    for category, name, draw in ITEMS:
        ending = "_s_new" if category in (0, 2) else "_s"
        yield f"{category}_{name}{ending}", draw()
