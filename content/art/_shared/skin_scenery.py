"""Landscape pieces for the chapter cards and the logo: skies, ridges, clouds, mist, trees, roofs and lanterns.

Shapes that repeat are placed from a seeded random source, so a card is the same on every build.
"""
import math
import random

from skin_kit import blur, linear, radial, star_path


class Scene:
    """Collects gradients and shapes for one picture, handing out ids that do not collide."""

    def __init__(self, width, height, seed):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self.defs, self.body = [], []
        self._count = 0

    def ident(self, prefix="g"):
        self._count += 1
        return f"{prefix}{self._count}"

    def gradient(self, stops, x2=0, y2=1, **kwargs):
        ident = self.ident()
        self.defs.append(linear(ident, stops, x2=x2, y2=y2, **kwargs))
        return f"url(#{ident})"

    def glow_gradient(self, stops, **kwargs):
        ident = self.ident()
        self.defs.append(radial(ident, stops, **kwargs))
        return f"url(#{ident})"

    def blur(self, amount):
        ident = self.ident("b")
        self.defs.append(blur(ident, amount))
        return f"url(#{ident})"

    def add(self, *parts):
        self.body.extend(parts)

    # Large pieces

    def sky(self, stops):
        self.add(f'<rect width="{self.width}" height="{self.height}" fill="{self.gradient(stops)}"/>')

    def sun(self, cx, cy, r, core, halo, halo_r=None):
        halo_r = halo_r or r * 3.2
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{halo_r}" fill="{self.glow_gradient([(0, halo, 0.75), (0.35, halo, 0.3), (1, halo, 0)])}"/>',
                 f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{core}"/>')

    def ridge_points(self, base, amplitude, waves=3, step=12, left=-20, right=None):
        right = right if right is not None else self.width + 20
        phases = [(self.random.uniform(0.6, 1.4) * (i + 1), self.random.uniform(0, math.tau), amplitude / (i + 1) ** 1.1)
                  for i in range(waves)]
        points = []
        x = left
        while x <= right + step:
            y = base - sum(a * (0.5 + 0.5 * math.sin(f * x / self.width * math.tau + p)) for f, p, a in phases)
            points.append((x, y))
            x += step
        return points

    def ridge(self, base, amplitude, fill, waves=3, opacity=1, step=12, extra=""):
        """A rolling skyline from left to right, filled down to the bottom edge."""
        points = self.ridge_points(base, amplitude, waves, step)
        self.add(self.fill_below(points, fill, opacity, extra))
        return points

    def fill_below(self, points, fill, opacity=1, extra=""):
        path = f"M{points[0][0]:.1f},{self.height + 10} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in points)
        path += f" L{points[-1][0]:.1f},{self.height + 10} Z"
        return f'<path d="{path}" fill="{fill}" opacity="{opacity:g}" {extra}/>'

    def peaks(self, tops, base, fill, snow=None, shade=None):
        """Pointed mountains: tops are (x, y, half width at the base)."""
        for x, y, half in tops:
            wobble = half * 0.08
            path = (f"M{x - half:.1f},{base} Q{x - half * 0.45:.1f},{y + (base - y) * 0.45:.1f} {x - 6:.1f},{y + 4:.1f} "
                    f"Q{x:.1f},{y - 2:.1f} {x + 6:.1f},{y + 4:.1f} Q{x + half * 0.5:.1f},{y + (base - y) * 0.5 + wobble:.1f} {x + half:.1f},{base} Z")
            self.add(f'<path d="{path}" fill="{fill}"/>')
            if shade:
                side = (f"M{x + 2:.1f},{y + 2:.1f} Q{x + half * 0.5:.1f},{y + (base - y) * 0.5 + wobble:.1f} {x + half:.1f},{base} "
                        f"L{x + half * 0.15:.1f},{base} Q{x + half * 0.2:.1f},{y + (base - y) * 0.5:.1f} {x + 2:.1f},{y + 2:.1f} Z")
                self.add(f'<path d="{side}" fill="{shade}"/>')
            if snow:
                cap_y = y + (base - y) * 0.32
                cx1, cx2 = x - half * 0.26, x + half * 0.28
                cap = (f"M{x - 6:.1f},{y + 4:.1f} Q{x:.1f},{y - 2:.1f} {x + 6:.1f},{y + 4:.1f} L{cx2:.1f},{cap_y:.1f} "
                       f"Q{x + half * 0.14:.1f},{cap_y - 14:.1f} {x + half * 0.05:.1f},{cap_y + 6:.1f} "
                       f"Q{x - half * 0.04:.1f},{cap_y - 12:.1f} {x - half * 0.12:.1f},{cap_y + 4:.1f} "
                       f"Q{x - half * 0.2:.1f},{cap_y - 10:.1f} {cx1:.1f},{cap_y:.1f} Z")
                self.add(f'<path d="{cap}" fill="{snow}"/>')

    def cloud(self, cx, cy, size, fill="#ffffff", opacity=0.9):
        lumps = [(-0.9, 0.15, 0.42), (-0.45, -0.2, 0.55), (0.1, -0.35, 0.66), (0.65, -0.1, 0.5), (1.0, 0.18, 0.36)]
        circles = "".join(f'<circle cx="{cx + dx * size:.1f}" cy="{cy + dy * size:.1f}" r="{r * size:.1f}"/>' for dx, dy, r in lumps)
        base = f'<rect x="{cx - size * 1.1:.1f}" y="{cy:.1f}" width="{size * 2.2:.1f}" height="{size * 0.5:.1f}" rx="{size * 0.25:.1f}"/>'
        self.add(f'<g fill="{fill}" opacity="{opacity:g}">{circles}{base}</g>')

    def mist(self, y, height, opacity=0.6, colour="#ffffff"):
        self.add(f'<ellipse cx="{self.width / 2}" cy="{y}" rx="{self.width * 0.75}" ry="{height}" fill="{colour}" '
                 f'opacity="{opacity:g}" filter="{self.blur(height * 0.45)}"/>')

    def mist_band(self, y, height, opacity=0.7, colour="#ffffff"):
        """A level band of haze, densest along y, that fades out above and below."""
        fill = self.gradient([(0, colour, 0), (0.5, colour, opacity), (1, colour, 0)])
        self.add(f'<rect x="0" y="{y - height / 2:.1f}" width="{self.width}" height="{height:.1f}" fill="{fill}"/>')

    def crescent(self, cx, cy, r, fill, cut=0.62):
        """A moon whose dark part is cut away, so the sky shows through it."""
        inner = r * 0.86
        ox = r * cut
        self.add(f'<path d="M{cx:.1f},{cy - r:.1f} A{r:.1f},{r:.1f} 0 1 0 {cx:.1f},{cy + r:.1f} '
                 f'A{inner:.1f},{r:.1f} 0 0 1 {cx:.1f},{cy - r:.1f} Z" fill="{fill}" transform="rotate(-20 {cx:.1f} {cy:.1f})"/>')

    # Plants

    def round_tree(self, x, base, height, greens, trunk="#7a4a22", lumps=5, fine=1.0):
        """A trunk under a crown of overlapping discs; fine below 1 makes more, smaller discs."""
        r = height * 0.3
        self.add(f'<path d="M{x - height * 0.04:.1f},{base} L{x - height * 0.02:.1f},{base - height * 0.55:.1f} '
                 f'L{x + height * 0.02:.1f},{base - height * 0.55:.1f} L{x + height * 0.04:.1f},{base} Z" fill="{trunk}"/>')
        dark, mid, light = greens
        spots = [(self.random.uniform(-0.75, 0.75) * r * (1.6 - fine * 0.6), -height * 0.62 + self.random.uniform(-0.5, 0.35) * r * (1.4 - fine * 0.4),
                  r * self.random.uniform(0.55, 0.8) * fine)
                 for _ in range(lumps)]
        for dx, dy, rr in spots:
            self.add(f'<circle cx="{x + dx:.1f}" cy="{base + dy + rr * 0.15:.1f}" r="{rr:.1f}" fill="{dark}"/>')
        for dx, dy, rr in spots:
            self.add(f'<circle cx="{x + dx - rr * 0.12:.1f}" cy="{base + dy - rr * 0.05:.1f}" r="{rr * 0.88:.1f}" fill="{mid}"/>')
        for dx, dy, rr in spots[:max(3, lumps // 2)]:
            self.add(f'<circle cx="{x + dx - rr * 0.3:.1f}" cy="{base + dy - rr * 0.32:.1f}" r="{rr * 0.42:.1f}" fill="{light}" opacity="0.8"/>')

    def maple_leaf(self, cx, cy, size, angle, colour):
        """Three long lobes, two short ones and a toothed edge."""
        lobes = ((-90, 1.0), (-38, 0.9), (-142, 0.9), (22, 0.6), (158, 0.6))
        points = []
        for i in range(48):
            theta = -90 + i * 7.5
            reach = max(peak * math.exp(-(((theta - at + 180) % 360 - 180) / 16) ** 2) for at, peak in lobes)
            radius = size * (0.32 + 0.68 * reach + (0.07 if i % 2 else 0))
            a = math.radians(theta)
            points.append(f"{cx + radius * math.cos(a):.1f},{cy + radius * math.sin(a):.1f}")
        self.add(f'<g transform="rotate({angle:.0f} {cx:.1f} {cy:.1f})"><polygon points="{" ".join(points)}" fill="{colour}"/>'
                 f'<line x1="{cx:.1f}" y1="{cy:.1f}" x2="{cx:.1f}" y2="{cy + size * 0.9:.1f}" stroke="{colour}" stroke-width="{size * 0.12:.1f}"/></g>')

    def pine(self, x, base, height, fill, snow=None, trunk="#5a3a1e"):
        w = height * 0.42
        self.add(f'<rect x="{x - height * 0.035:.1f}" y="{base - height * 0.18:.1f}" width="{height * 0.07:.1f}" height="{height * 0.18:.1f}" fill="{trunk}"/>')
        for tier in range(3):
            top = base - height + tier * height * 0.24
            bottom = base - height * 0.14 - (2 - tier) * height * 0.2
            half = w * (0.5 + tier * 0.25)
            self.add(f'<path d="M{x:.1f},{top:.1f} L{x + half:.1f},{bottom:.1f} Q{x:.1f},{bottom - height * 0.05:.1f} {x - half:.1f},{bottom:.1f} Z" fill="{fill}"/>')
            if snow:
                self.add(f'<path d="M{x:.1f},{top:.1f} L{x + half * 0.5:.1f},{top + (bottom - top) * 0.5:.1f} '
                         f'Q{x:.1f},{top + (bottom - top) * 0.38:.1f} {x - half * 0.5:.1f},{top + (bottom - top) * 0.5:.1f} Z" fill="{snow}"/>')

    def bamboo(self, x, top, bottom, width, colour, node, leaf):
        self.add(f'<rect x="{x - width / 2:.1f}" y="{top:.1f}" width="{width:.1f}" height="{bottom - top:.1f}" rx="{width / 2:.1f}" fill="{colour}"/>',
                 f'<rect x="{x - width * 0.3:.1f}" y="{top:.1f}" width="{width * 0.18:.1f}" height="{bottom - top:.1f}" fill="#ffffff" opacity="0.22"/>')
        y = bottom - self.random.uniform(20, 50)
        while y > top + 20:
            self.add(f'<rect x="{x - width / 2 - 1.5:.1f}" y="{y:.1f}" width="{width + 3:.1f}" height="{max(2.5, width * 0.16):.1f}" rx="1.5" fill="{node}"/>')
            if self.random.random() < 0.35:
                self.leaves(x, y, width * 2.6, leaf, self.random.choice((-1, 1)))
            y -= self.random.uniform(50, 80) * width / 16

    def leaves(self, x, y, length, fill, side):
        for i in range(3):
            angle = math.radians(side * (18 + i * 24) + (0 if side > 0 else 180))
            ex, ey = x + length * math.cos(angle), y + length * math.sin(angle) * 0.6 + i * 4
            mx, my = (x + ex) / 2, (y + ey) / 2
            nx, ny = -(ey - y) * 0.18, (ex - x) * 0.18
            self.add(f'<path d="M{x:.1f},{y:.1f} Q{mx + nx:.1f},{my + ny:.1f} {ex:.1f},{ey:.1f} Q{mx - nx:.1f},{my - ny:.1f} {x:.1f},{y:.1f} Z" fill="{fill}"/>')

    def palm(self, x, base, height, lean, trunk="#9a6a3a", fronds=("#2e8a3a", "#4fb64a")):
        tx, ty = x + lean, base - height
        self.add(f'<path d="M{x:.1f},{base} Q{x + lean * 0.2:.1f},{base - height * 0.5:.1f} {tx:.1f},{ty:.1f}" fill="none" stroke="{trunk}" '
                 f'stroke-width="{height * 0.07:.1f}" stroke-linecap="round"/>')
        for i in range(1, 8):
            t = i / 8
            px = x + (tx - x) * t + lean * 0.2 * 2 * t * (1 - t) * 0.0
            py = base - height * t
            self.add(f'<path d="M{px - height * 0.035:.1f},{py:.1f} l{height * 0.07:.1f},-3" stroke="#6e4620" stroke-width="2" opacity="0.6"/>')
        for k, angle in enumerate((-170, -140, -110, -70, -40, -10, 200)):
            a = math.radians(angle)
            ex, ey = tx + height * 0.55 * math.cos(a), ty + height * 0.3 * math.sin(a) + height * 0.18
            cx, cy = tx + height * 0.3 * math.cos(a), ty - height * 0.12
            colour = fronds[k % 2]
            self.add(f'<path d="M{tx:.1f},{ty:.1f} Q{cx:.1f},{cy:.1f} {ex:.1f},{ey:.1f} Q{cx:.1f},{cy + height * 0.1:.1f} {tx:.1f},{ty + 4:.1f} Z" fill="{colour}"/>')
        self.add(f'<circle cx="{tx - 4:.1f}" cy="{ty + 6:.1f}" r="5" fill="#6e4620"/><circle cx="{tx + 5:.1f}" cy="{ty + 7:.1f}" r="5" fill="#7e5428"/>')

    # Buildings and lights

    def roof(self, cx, y, width, height, fill, edge=None):
        """A sweeping eave with upturned tips; y is the ridge line."""
        w, h = width, height
        path = (f"M{cx - w * 0.3:.1f},{y:.1f} L{cx + w * 0.3:.1f},{y:.1f} "
                f"Q{cx + w * 0.36:.1f},{y + h * 0.7:.1f} {cx + w * 0.52:.1f},{y + h * 0.62:.1f} "
                f"Q{cx + w * 0.42:.1f},{y + h:.1f} {cx + w * 0.3:.1f},{y + h:.1f} L{cx - w * 0.3:.1f},{y + h:.1f} "
                f"Q{cx - w * 0.42:.1f},{y + h:.1f} {cx - w * 0.52:.1f},{y + h * 0.62:.1f} "
                f"Q{cx - w * 0.36:.1f},{y + h * 0.7:.1f} {cx - w * 0.3:.1f},{y:.1f} Z")
        self.add(f'<path d="{path}" fill="{fill}"/>')
        if edge:
            self.add(f'<path d="M{cx - w * 0.48:.1f},{y + h * 0.72:.1f} Q{cx - w * 0.4:.1f},{y + h * 0.95:.1f} {cx - w * 0.3:.1f},{y + h * 0.95:.1f} '
                     f'L{cx + w * 0.3:.1f},{y + h * 0.95:.1f} Q{cx + w * 0.4:.1f},{y + h * 0.95:.1f} {cx + w * 0.48:.1f},{y + h * 0.72:.1f}" '
                     f'fill="none" stroke="{edge}" stroke-width="{max(2, h * 0.12):.1f}" stroke-linecap="round"/>')

    def lantern(self, cx, cy, size, body="#e8402e", light="#ffd27a", glow=True):
        if glow:
            self.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{size * 2.2:.1f}" fill="{self.glow_gradient([(0, light, 0.6), (1, light, 0)])}"/>')
        self.add(f'<rect x="{cx - size * 0.35:.1f}" y="{cy - size * 0.78:.1f}" width="{size * 0.7:.1f}" height="{size * 0.18:.1f}" rx="2" fill="#5a2a10"/>',
                 f'<rect x="{cx - size * 0.35:.1f}" y="{cy + size * 0.6:.1f}" width="{size * 0.7:.1f}" height="{size * 0.18:.1f}" rx="2" fill="#5a2a10"/>',
                 f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{size * 0.62:.1f}" ry="{size * 0.68:.1f}" fill="{body}"/>',
                 f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{size * 0.3:.1f}" ry="{size * 0.62:.1f}" fill="{light}" opacity="0.45"/>',
                 f'<line x1="{cx:.1f}" y1="{cy + size * 0.78:.1f}" x2="{cx:.1f}" y2="{cy + size * 1.15:.1f}" stroke="#ffc040" stroke-width="{max(1.5, size * 0.08):.1f}"/>')

    def stars(self, count, top, bottom, colour="#ffffff", big=0.12):
        for _ in range(count):
            x, y = self.random.uniform(0, self.width), self.random.uniform(top, bottom)
            if self.random.random() < big:
                size = self.random.uniform(5, 9)
                self.add(f'<path d="M{x:.1f},{y - size:.1f} Q{x:.1f},{y:.1f} {x + size:.1f},{y:.1f} Q{x:.1f},{y:.1f} {x:.1f},{y + size:.1f} '
                         f'Q{x:.1f},{y:.1f} {x - size:.1f},{y:.1f} Q{x:.1f},{y:.1f} {x:.1f},{y - size:.1f} Z" fill="{colour}"/>')
            else:
                self.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{self.random.uniform(0.8, 2.2):.1f}" fill="{colour}" opacity="{self.random.uniform(0.5, 1):.2f}"/>')

    def star_shape(self, cx, cy, outer, fill, inner=None):
        self.add(f'<path d="{star_path(cx, cy, outer, inner)}" fill="{fill}"/>')

    def card(self, radius=30):
        """The picture with rounded corners and a faint inner rim."""
        clip = self.ident("c")
        self.defs.append(f'<clipPath id="{clip}"><rect width="{self.width}" height="{self.height}" rx="{radius}"/></clipPath>')
        rim = (f'<rect x="1.5" y="1.5" width="{self.width - 3}" height="{self.height - 3}" rx="{radius - 1.5}" fill="none" '
               f'stroke="#ffffff" stroke-opacity="0.45" stroke-width="3"/>')
        return f'<g clip-path="url(#{clip})">{"".join(self.body)}{rim}</g>'

    def svg(self, body=None, **data):
        from skin_kit import svg
        return svg(self.width, self.height, body if body is not None else self.card(), "".join(self.defs), **data)
