"""Small bold motifs in a 100 x 100 box, each with a dark outline and a gloss, for the collectables of the
packages and the accents of their wings. Every function takes the colours it is drawn in and returns SVG
text; `g` names a gradient the caller defines (a light-to-dark fill of the main colour).
"""
import math

from skin_kit import star_path

OUT = 'stroke="{edge}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def _o(edge):
    return OUT.format(edge=edge)


def shine(x, y, rx=10, ry=6, turn=-30):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="0.7" '
            f'transform="rotate({turn} {x} {y})"/>')


def leaf(main, edge):
    return (f'<path d="M50,8 C80,24 86,60 50,92 C14,60 20,24 50,8 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,20 L50,88 M50,44 L66,32 M50,60 L34,46 M50,72 L64,62" fill="none" stroke="{edge}" stroke-width="3" stroke-linecap="round"/>'
            + shine(38, 30))


def acorn(main, edge, cap="#8a5224"):
    return (f'<path d="M24,48 C24,78 40,92 50,94 C60,92 76,78 76,48 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M16,48 C16,28 84,28 84,48 C84,54 16,54 16,48 Z" fill="{cap}" {_o(edge)}/>'
            f'<path d="M50,30 C50,20 54,12 60,8" fill="none" stroke="{edge}" stroke-width="6" stroke-linecap="round"/>'
            + shine(36, 64, 7, 12, 10))


def mushroom(main, edge, dots="#ffffff"):
    return (f'<path d="M38,56 L34,90 L66,90 L62,56 Z" fill="#fff2dc" {_o(edge)}/>'
            f'<path d="M8,58 C8,18 92,18 92,58 Z" fill="{main}" {_o(edge)}/>'
            f'<circle cx="32" cy="40" r="7" fill="{dots}"/><circle cx="56" cy="30" r="6" fill="{dots}"/>'
            f'<circle cx="72" cy="46" r="5" fill="{dots}"/>')


def pinecone(main, edge):
    scales = "".join(f'<path d="M{30 + (r % 2) * 8 + c * 16},{30 + r * 14} q8,10 16,0" fill="none" stroke="{edge}" stroke-width="3"/>'
                     for r in range(4) for c in range(3 - (r % 2)))
    return (f'<path d="M50,10 C76,24 80,60 50,94 C20,60 24,24 50,10 Z" fill="{main}" {_o(edge)}/>' + scales
            + f'<path d="M50,10 L50,2" stroke="#4f8a2a" stroke-width="6" stroke-linecap="round"/>' + shine(38, 30))


def flower(main, edge, heart="#ffd23a", petals=5):
    out = ""
    for i in range(petals):
        a = i * 360 / petals
        out += (f'<ellipse cx="50" cy="26" rx="15" ry="22" fill="{main}" {_o(edge)} '
                f'transform="rotate({a:.1f} 50 50)"/>')
    return out + f'<circle cx="50" cy="50" r="13" fill="{heart}" {_o(edge)}/>' + shine(45, 45, 4, 3)


def butterfly(main, edge, spots="#ffffff"):
    return (f'<path d="M48,46 C30,8 4,16 10,40 C14,54 36,54 48,50 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M52,46 C70,8 96,16 90,40 C86,54 64,54 52,50 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M48,52 C30,58 16,74 28,84 C38,90 46,72 48,58 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M52,52 C70,58 84,74 72,84 C62,90 54,72 52,58 Z" fill="{main}" {_o(edge)}/>'
            f'<rect x="45" y="32" width="10" height="52" rx="5" fill="{edge}"/>'
            f'<circle cx="26" cy="34" r="6" fill="{spots}"/><circle cx="74" cy="34" r="6" fill="{spots}"/>'
            f'<path d="M47,32 C42,22 38,18 32,16 M53,32 C58,22 62,18 68,16" fill="none" stroke="{edge}" stroke-width="3" stroke-linecap="round"/>')


def tulip(main, edge):
    return (f'<path d="M50,56 L50,94" stroke="#3f8a2a" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M50,82 C36,80 28,70 26,60 C40,62 48,70 50,82 Z" fill="#5fb83a" {_o(edge)}/>'
            f'<path d="M24,20 L38,32 L50,14 L62,32 L76,20 C80,48 70,62 50,62 C30,62 20,48 24,20 Z" fill="{main}" {_o(edge)}/>'
            + shine(38, 36, 6, 10, 10))


def apple(main, edge):
    return (f'<path d="M50,28 C30,14 10,30 14,56 C18,80 36,94 50,86 C64,94 82,80 86,56 C90,30 70,14 50,28 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,28 C50,18 54,12 58,8" fill="none" stroke="#6a3414" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M56,18 C66,6 80,10 82,14 C72,22 62,22 56,18 Z" fill="#5fb83a" {_o(edge)}/>' + shine(32, 44, 8, 12, 20))


def cactus(main, edge):
    return (f'<path d="M40,92 L40,20 C40,8 60,8 60,20 L60,92 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M40,60 L26,60 C18,60 16,52 16,46 L16,34 C16,28 26,28 26,34 L26,50 L40,50" fill="{main}" {_o(edge)}/>'
            f'<path d="M60,50 L74,50 L74,28 C74,22 84,22 84,28 L84,48 C84,56 80,60 74,60 L60,60" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,24 L50,84" stroke="{edge}" stroke-width="2.5" opacity="0.5"/>'
            f'<circle cx="50" cy="10" r="6" fill="#ff6a8a" {_o(edge)}/>')


def sun(main, edge):
    rays = "".join(f'<path d="M50,4 L56,18 L44,18 Z" fill="{main}" {_o(edge)} transform="rotate({i * 45} 50 50)"/>'
                   for i in range(8))
    return rays + f'<circle cx="50" cy="50" r="26" fill="{main}" {_o(edge)}/>' + shine(40, 40, 9, 6)


def pyramid(main, edge):
    return (f'<path d="M50,12 L92,88 L8,88 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,12 L60,88 L92,88 Z" fill="#000000" opacity="0.18"/>'
            f'<path d="M22,64 L78,64 M30,48 L70,48 M38,32 L62,32" stroke="{edge}" stroke-width="2.5" opacity="0.5"/>')


def gem(main, edge):
    return (f'<path d="M24,34 L36,16 L64,16 L76,34 L50,88 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M24,34 L76,34 M36,16 L42,34 L50,88 L58,34 L64,16" fill="none" stroke="{edge}" stroke-width="2.5"/>'
            f'<path d="M36,18 L42,32 L28,32 Z" fill="#ffffff" opacity="0.6"/>')


def shell(main, edge):
    ribs = "".join(f'<path d="M50,86 L{50 + 34 * math.cos(math.radians(a)):.1f},{60 - 44 * math.sin(math.radians(a)):.1f}" '
                   f'stroke="{edge}" stroke-width="3" opacity="0.6"/>' for a in range(30, 160, 25))
    return (f'<path d="M50,86 C20,86 6,60 14,38 C22,16 78,16 86,38 C94,60 80,86 50,86 Z" fill="{main}" {_o(edge)}/>'
            + ribs + f'<path d="M38,86 L50,96 L62,86 Z" fill="{main}" {_o(edge)}/>' + shine(34, 34))


def starfish(main, edge):
    return (f'<path d="{star_path(50, 54, 44, 20, 10)}" fill="{main}" {_o(edge)}/>'
            f'<circle cx="50" cy="54" r="4" fill="#ffffff" opacity="0.8"/>'
            + "".join(f'<circle cx="{50 + 22 * math.cos(math.radians(-90 + i * 72)):.1f}" '
                      f'cy="{54 + 22 * math.sin(math.radians(-90 + i * 72)):.1f}" r="3" fill="#ffffff" opacity="0.8"/>'
                      for i in range(5)))


def ball(main, edge, second="#ffffff", third="#3aa0ff"):
    return (f'<circle cx="50" cy="50" r="40" fill="{second}" {_o(edge)}/>'
            f'<path d="M50,10 C30,30 30,70 50,90 C24,86 10,70 10,50 C10,30 24,14 50,10 Z" fill="{main}"/>'
            f'<path d="M50,10 C70,30 70,70 50,90 C76,86 90,70 90,50 C90,30 76,14 50,10 Z" fill="{third}"/>'
            f'<circle cx="50" cy="50" r="40" fill="none" {_o(edge)}/>' + shine(34, 28, 10, 6))


def fish(main, edge):
    return (f'<path d="M14,50 C30,22 66,22 78,50 C66,78 30,78 14,50 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M76,50 L94,32 L94,68 Z" fill="{main}" {_o(edge)}/>'
            f'<circle cx="30" cy="46" r="5" fill="{edge}"/><circle cx="29" cy="45" r="2" fill="#ffffff"/>'
            f'<path d="M46,34 C54,42 54,58 46,66" fill="none" stroke="{edge}" stroke-width="3"/>' + shine(40, 38))


def moon(main, edge):
    return (f'<path d="M62,10 C34,12 16,34 18,58 C20,80 42,94 64,90 C44,82 34,62 38,44 C42,26 54,14 62,10 Z" '
            f'fill="{main}" {_o(edge)}/><circle cx="72" cy="26" r="5" fill="#ffffff"/><circle cx="84" cy="48" r="3" fill="#ffffff"/>')


def star(main, edge):
    return f'<path d="{star_path(50, 54, 44, 20, 8)}" fill="{main}" {_o(edge)}/>' + shine(38, 36, 8, 5)


def lantern(main, edge):
    return (f'<path d="M40,8 L60,8 L60,16 L40,16 Z" fill="#6a3414" {_o(edge)}/>'
            f'<path d="M30,20 C10,40 10,64 30,82 L70,82 C90,64 90,40 70,20 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,20 L50,82 M36,22 C28,44 28,60 36,80 M64,22 C72,44 72,60 64,80" fill="none" stroke="{edge}" stroke-width="2.5" opacity="0.6"/>'
            f'<path d="M44,82 L56,82 L52,96 L48,96 Z" fill="#ffd23a" {_o(edge)}/>' + shine(36, 40, 6, 12, 10))


def firefly(main, edge):
    return (f'<circle cx="50" cy="62" r="30" fill="{main}" opacity="0.35"/>'
            f'<ellipse cx="50" cy="66" rx="16" ry="20" fill="{main}" {_o(edge)}/>'
            f'<ellipse cx="34" cy="38" rx="14" ry="20" fill="#e8f6ff" {_o(edge)} transform="rotate(-30 34 38)"/>'
            f'<ellipse cx="66" cy="38" rx="14" ry="20" fill="#e8f6ff" {_o(edge)} transform="rotate(30 66 38)"/>'
            f'<circle cx="50" cy="34" r="11" fill="#3a3a5a" {_o(edge)}/>' + shine(44, 60, 5, 8, 0))


def snowflake(main, edge):
    arm = ("M50,50 L50,8 M50,22 L40,14 M50,22 L60,14 M50,36 L38,28 M50,36 L62,28")
    arms = "".join(f'<path d="{arm}" fill="none" stroke="{edge}" stroke-width="11" stroke-linecap="round" transform="rotate({i * 60} 50 50)"/>'
                   for i in range(6))
    arms += "".join(f'<path d="{arm}" fill="none" stroke="{main}" stroke-width="6" stroke-linecap="round" transform="rotate({i * 60} 50 50)"/>'
                    for i in range(6))
    return arms + f'<circle cx="50" cy="50" r="8" fill="#ffffff" {_o(edge)}/>'


def pine(main, edge, star_colour="#ffd23a"):
    return (f'<rect x="44" y="78" width="12" height="16" fill="#8a5224" {_o(edge)}/>'
            f'<path d="M50,10 L76,44 L64,44 L84,70 L60,70 L86,82 L14,82 L40,70 L16,70 L36,44 L24,44 Z" fill="{main}" {_o(edge)}/>'
            f'<circle cx="38" cy="60" r="4" fill="#ff5a5a"/><circle cx="62" cy="50" r="4" fill="#ffd23a"/><circle cx="56" cy="72" r="4" fill="#5ab8ff"/>'
            f'<path d="{star_path(50, 10, 10, 4)}" fill="{star_colour}" {_o(edge)}/>')


def mitten(main, edge):
    return (f'<path d="M30,84 L30,36 C30,14 70,14 70,36 L70,84 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M30,52 C18,50 12,40 16,32 C20,24 30,30 32,40" fill="{main}" {_o(edge)}/>'
            f'<rect x="26" y="76" width="48" height="16" rx="6" fill="#ffffff" {_o(edge)}/>'
            f'<path d="M38,50 L62,50 M38,60 L62,60" stroke="#ffffff" stroke-width="4" stroke-dasharray="5 4"/>')


def maple(main, edge):
    pts = "M50,8 L58,28 L74,20 L68,42 L90,40 L76,56 L84,64 L58,66 L54,84 L50,94 L46,84 L42,66 L16,64 L24,56 L10,40 L32,42 L26,20 L42,28 Z"
    return (f'<path d="{pts}" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,30 L50,92 M50,56 L72,44 M50,56 L28,44" fill="none" stroke="{edge}" stroke-width="3" opacity="0.6"/>')


def pumpkin(main, edge):
    return (f'<ellipse cx="30" cy="58" rx="22" ry="30" fill="{main}" {_o(edge)}/>'
            f'<ellipse cx="70" cy="58" rx="22" ry="30" fill="{main}" {_o(edge)}/>'
            f'<ellipse cx="50" cy="58" rx="22" ry="32" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,28 C50,18 54,12 60,10" fill="none" stroke="#4f8a2a" stroke-width="7" stroke-linecap="round"/>'
            + shine(40, 42, 6, 10, 10))


def jack(main, edge):
    return (pumpkin(main, edge)
            + f'<path d="M32,50 L42,42 L42,54 Z M68,50 L58,42 L58,54 Z" fill="{edge}"/>'
            f'<path d="M30,66 L38,74 L46,66 L54,74 L62,66 L70,74 C60,86 40,86 30,66 Z" fill="{edge}"/>')


def ghost(main, edge):
    return (f'<path d="M20,90 L20,46 C20,20 80,20 80,46 L80,90 L70,82 L60,90 L50,82 L40,90 L30,82 Z" fill="{main}" {_o(edge)}/>'
            f'<ellipse cx="40" cy="50" rx="6" ry="9" fill="{edge}"/><ellipse cx="60" cy="50" rx="6" ry="9" fill="{edge}"/>'
            f'<ellipse cx="50" cy="68" rx="6" ry="5" fill="{edge}"/>')


def bat(main, edge):
    return (f'<path d="M50,40 C40,30 24,26 6,34 C14,40 16,50 14,58 C22,54 30,56 34,62 C38,56 44,56 50,60 '
            f'C56,56 62,56 66,62 C70,56 78,54 86,58 C84,50 86,40 94,34 C76,26 60,30 50,40 Z" fill="{main}" {_o(edge)}/>'
            f'<circle cx="50" cy="46" r="12" fill="{main}" {_o(edge)}/><path d="M42,36 L40,26 L48,34 M58,36 L60,26 L52,34" fill="{main}" {_o(edge)}/>'
            f'<circle cx="45" cy="45" r="3" fill="#ffd23a"/><circle cx="55" cy="45" r="3" fill="#ffd23a"/>')


def candy(main, edge):
    return (f'<path d="M28,50 L8,34 L12,66 Z M72,50 L92,34 L88,66 Z" fill="{main}" {_o(edge)}/>'
            f'<circle cx="50" cy="50" r="24" fill="{main}" {_o(edge)}/>'
            f'<path d="M34,40 C44,48 56,44 66,54 M34,56 C44,62 54,58 62,66" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')


def bell(main, edge):
    return (f'<path d="M50,12 C30,12 24,30 24,48 C24,62 16,68 12,76 L88,76 C84,68 76,62 76,48 C76,30 70,12 50,12 Z" fill="{main}" {_o(edge)}/>'
            f'<circle cx="50" cy="84" r="9" fill="{main}" {_o(edge)}/>'
            f'<path d="M40,8 C44,2 56,2 60,8" fill="none" stroke="#d8262a" stroke-width="7" stroke-linecap="round"/>'
            + shine(38, 34, 6, 12, 15))


def candy_cane(main, edge):
    hook = "M60,92 L60,34 C60,12 28,12 28,34"
    return (f'<path d="{hook}" fill="none" stroke="{edge}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="{hook}" fill="none" stroke="#ffffff" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{hook}" fill="none" stroke="{main}" stroke-width="15" stroke-dasharray="10 10" stroke-linecap="butt"/>')


def gift(main, edge, ribbon="#ffd23a"):
    return (f'<rect x="16" y="40" width="68" height="52" rx="6" fill="{main}" {_o(edge)}/>'
            f'<rect x="10" y="30" width="80" height="16" rx="5" fill="{main}" {_o(edge)}/>'
            f'<rect x="44" y="30" width="12" height="62" fill="{ribbon}" {_o(edge)}/>'
            f'<path d="M50,30 C36,10 20,18 30,30 Z M50,30 C64,10 80,18 70,30 Z" fill="{ribbon}" {_o(edge)}/>')


def fan(main, edge):
    ribs = "".join(f'<path d="M50,86 L{50 + 42 * math.cos(math.radians(a)):.1f},{86 - 42 * math.sin(math.radians(a)):.1f}" '
                   f'stroke="{edge}" stroke-width="2.5" opacity="0.6"/>' for a in range(20, 170, 20))
    return (f'<path d="M50,86 L10,72 A44,44 0 0 1 90,72 Z" fill="{main}" {_o(edge)}/>' + ribs
            + f'<circle cx="50" cy="86" r="6" fill="#8a5224" {_o(edge)}/>'
            f'<circle cx="34" cy="56" r="6" fill="#ffffff" opacity="0.8"/><circle cx="62" cy="50" r="4" fill="#ffffff" opacity="0.8"/>')


def crystal(main, edge):
    return (f'<path d="M50,6 L72,30 L64,90 L36,90 L28,30 Z" fill="{main}" {_o(edge)}/>'
            f'<path d="M50,6 L50,90 M28,30 L50,40 L72,30" fill="none" stroke="{edge}" stroke-width="2.5" opacity="0.6"/>'
            f'<path d="M20,60 L30,46 L36,90 L24,90 Z M80,60 L70,46 L64,90 L76,90 Z" fill="{main}" {_o(edge)} opacity="0.9"/>'
            f'<path d="M44,18 L48,60 L38,34 Z" fill="#ffffff" opacity="0.6"/>')


def wand(main, edge):
    return (f'<path d="M22,88 L62,40" stroke="{edge}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="M22,88 L62,40" stroke="#8a5cd0" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{star_path(66, 34, 28, 12)}" fill="{main}" {_o(edge)}/>'
            f'<circle cx="26" cy="30" r="4" fill="#ffffff"/><circle cx="88" cy="62" r="4" fill="#ffffff"/>')


def crown(main, edge):
    return (f'<path d="M12,78 L18,30 L36,52 L50,20 L64,52 L82,30 L88,78 Z" fill="{main}" {_o(edge)}/>'
            f'<rect x="12" y="74" width="76" height="14" rx="4" fill="{main}" {_o(edge)}/>'
            f'<circle cx="50" cy="62" r="7" fill="#ff5a9a" {_o(edge)}/><circle cx="30" cy="66" r="5" fill="#5ab8ff"/>'
            f'<circle cx="70" cy="66" r="5" fill="#5ab8ff"/>' + shine(30, 50, 4, 8, 10))
