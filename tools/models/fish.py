"""Fifteen fish, each with its own body, fins and colours. A fish is drawn at unit length (nose at
z = -0.5, tail tip at z = +0.5, head toward -z, back up) and scaled to its length; its origin is the
middle of its length on the body's centre line."""

import math
import os

import meshkit as mk
import palette as P

C = mk.hex_color


def _catmull(keys, t, index):
    """Smooth value of column index of the key stations at t."""
    ts = [k[0] for k in keys]
    if t <= ts[0]:
        return keys[0][index]
    if t >= ts[-1]:
        return keys[-1][index]
    i = max(j for j in range(len(ts) - 1) if ts[j] <= t)
    p1, p2 = keys[i][index], keys[i + 1][index]
    p0 = keys[i - 1][index] if i > 0 else p1
    p3 = keys[i + 2][index] if i + 2 < len(keys) else p2
    u = (t - ts[i]) / (ts[i + 1] - ts[i])
    v = 0.5 * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u + (-p0 + 3 * p1 - 3 * p2 + p3) * u ** 3)
    lo, hi = min(p1, p2), max(p1, p2)
    return min(max(v, lo - 0.3 * (hi - lo + 0.01)), hi + 0.3 * (hi - lo + 0.01))


class Fish:
    """A fish described by its body stations and fins; paint(z, up, side, x) colours the body."""

    def __init__(self, keys, tail_start, paint, stations=18, sections=12):
        self.keys = keys  # (t, half width, half height, centre y), t from the nose (0) to the tail root (1)
        self.z0, self.z1 = -0.5, tail_start
        self.paint = paint
        self.mesh = mk.Mesh()
        self._build_body(stations, sections)

    def t_of(self, z):
        return (z - self.z0) / (self.z1 - self.z0)

    def at(self, z):
        t = mk.clamp(self.t_of(z))
        return tuple(max(0.0, _catmull(self.keys, t, k)) if k < 3 else _catmull(self.keys, t, k) for k in (1, 2, 3))

    def top(self, z):
        hw, hh, yc = self.at(z)
        return yc + hh

    def bottom(self, z):
        hw, hh, yc = self.at(z)
        return yc - hh

    def _build_body(self, stations, sections):
        ts = [(k / (stations - 1)) ** 0.9 for k in range(stations)]
        st = []
        for t in ts:
            z = self.z0 + t * (self.z1 - self.z0)
            hw, hh, yc = self.at(z)
            st.append((z, hw, hh, yc))

        def color(k, i, c):
            hw, hh, yc = self.at(c[2])
            up = (c[1] - yc) / hh if hh > 1e-6 else 0.0
            return self.paint(c[2], mk.clamp(up, -1.0, 1.0), 1 if c[0] >= 0 else -1, c[0])

        self.mesh.add(mk.loft(st, mk.ellipse_section(sections), color))

    # fins ---------------------------------------------------------------------------------------------

    def _fin(self, outline, color, anchor, thickness=0.008):
        self.mesh.add(mk.extrude(outline, thickness, color, axis="x", anchor=anchor))

    def dorsal(self, z0, z1, height, color, kind="tri", sink=0.015):
        """A fin on the back from z0 to z1: tri, round, spiny, sail, long or low."""
        base0, base1 = self.top(z0) - sink, self.top(z1) - sink
        pts = [(z0, base0), (z1, base1)]
        n = 6
        for k in range(n + 1):
            u = 1 - k / n  # from the back of the fin to its front
            z = z0 + (z1 - z0) * u
            b = base0 + (base1 - base0) * u
            if kind == "tri":  # a steep front edge, the peak near the front, sloping back
                h = height * (1 - u) * 1.25 if u > 0.2 else height * (0.75 + u)
            elif kind == "round":
                h = height * math.sin(math.pi * min(1.0, max(0.0, (1 - u) * 0.9 + 0.05)))
            elif kind == "spiny":
                h = height * (0.65 + 0.35 * (k % 2)) * (0.5 + 0.5 * math.sin(math.pi * (1 - u) ** 0.8))
            elif kind == "sail":  # tall at the front, falling away in a curve
                h = height * (0.15 + 0.85 * (1 - u) ** 2.5) if u > 0.0 else height * 0.12
            elif kind == "long":
                h = height * (0.6 + 0.4 * (1 - u)) if u < 0.92 else height * (1 - u) * 12
            else:  # low
                h = height * math.sin(math.pi * (1 - u)) ** 0.5
            pts.append((z, b + max(0.0, h)))
        self._fin(pts, color, ((z0 + z1) / 2, (base0 + base1) / 2))

    def anal(self, z0, z1, height, color, kind="tri", sink=0.015):
        """A fin under the belly, made like a dorsal fin turned downward."""
        base0, base1 = self.bottom(z0) + sink, self.bottom(z1) + sink
        pts = []
        n = 6
        for k in range(n + 1):
            u = k / n
            z = z0 + (z1 - z0) * u
            b = base0 + (base1 - base0) * u
            if kind == "long":
                h = height * (0.8 + 0.2 * math.sin(math.pi * u)) if u > 0.06 else height * u * 12
            elif kind == "round":
                h = height * math.sin(math.pi * min(1.0, u * 0.9 + 0.05))
            else:
                h = height * u * 1.25 if u < 0.8 else height * (1.0 - (u - 0.8) * 1.5)
            pts.append((z, b - max(0.0, h)))
        self._fin([(z0, base0)] + pts + [(z1, base1)], color, ((z0 + z1) / 2, (base0 + base1) / 2))

    def tail(self, kind, length, spread, color, pattern=None, notch=0.42):
        """forked, lunate, square, round or flowing; spread is its half height at the tips, and a
        forked tail's notch reaches this share of its length toward the root."""
        z = self.z1 - 0.01
        hw, hh, yc = self.at(self.z1)
        hh = max(hh, 0.012)
        if kind == "forked":
            pts = [(z, yc - hh), (z + length, yc - spread), (z + length * 0.85, yc - spread * 0.7),
                   (z + length * notch, yc), (z + length * 0.85, yc + spread * 0.7), (z + length, yc + spread), (z, yc + hh)]
        elif kind == "lunate":
            pts = [(z, yc - hh), (z + length * 0.6, yc - spread * 0.55), (z + length, yc - spread),
                   (z + length * 0.55, yc - spread * 0.2), (z + length * 0.4, yc), (z + length * 0.55, yc + spread * 0.2),
                   (z + length, yc + spread), (z + length * 0.6, yc + spread * 0.55), (z, yc + hh)]
        elif kind == "square":
            pts = [(z, yc - hh), (z + length, yc - spread), (z + length * 0.95, yc), (z + length, yc + spread), (z, yc + hh)]
        elif kind == "round":
            pts = [(z, yc - hh)] + [(z + length * 0.6 + length * 0.4 * math.cos(a), yc + spread * math.sin(a))
                                    for a in [math.radians(-80 + 20 * k) for k in range(9)]] + [(z, yc + hh)]
        else:  # flowing: long, wide, with a wavy edge
            pts = [(z, yc - hh), (z + length * 0.5, yc - spread * 0.8), (z + length, yc - spread),
                   (z + length * 0.8, yc - spread * 0.45), (z + length * 0.9, yc - spread * 0.1),
                   (z + length * 0.62, yc), (z + length * 0.9, yc + spread * 0.1), (z + length * 0.8, yc + spread * 0.45),
                   (z + length, yc + spread), (z + length * 0.5, yc + spread * 0.8), (z, yc + hh)]
        fin = mk.extrude(pts, 0.008, color, axis="x", anchor=(z, yc))
        if pattern:
            fin.recolor(lambda c, n, old: pattern(c, old))
        self.mesh.add(fin)

    def side_fins(self, z, y, length, width, color, down=35.0, back=35.0, name="pectoral"):
        """A pair of fins at the flanks (pectoral or pelvic), swept back and angled down."""
        hw, hh, yc = self.at(z)
        y = min(max(y, yc - 0.8 * hh), yc + 0.5 * hh)  # the root stays on the flank
        up = (y - yc) / hh if hh > 1e-6 else 0.0
        flank = hw * math.sqrt(max(0.0, 1 - up * up))
        for side in (-1, 1):
            outline = [(0.0, -width * 0.3), (length * 0.35, -width * 0.5), (length, -width * 0.25),
                       (length, width * 0.2), (length * 0.3, width * 0.5), (0.0, width * 0.3)]
            fin = mk.extrude(outline, 0.006, color, axis="y", anchor=(0.0, 0.0))
            fin.ry(-back).rz(-down)
            if side < 0:
                fin.scale(-1, 1, 1)
            self.mesh.add(fin.move(side * flank * 0.85, y, z))

    def adipose(self, z, size, color):
        self.dorsal(z - size, z + size * 0.6, size * 0.8, color, "round", sink=0.01)

    def finlets(self, z0, z1, count, size, color):
        for k in range(count):
            z = z0 + (z1 - z0) * k / max(1, count - 1)
            for edge, sign in ((self.top(z) - 0.003, 1), (self.bottom(z) + 0.003, -1)):
                pts = [(z, edge), (z + size * 1.2, edge), (z + size * 1.1, edge + sign * size)]
                if sign < 0:
                    pts = list(reversed(pts))
                self._fin(pts, color, None, 0.006)

    def eye(self, z, up, radius, ring=P.EYE_WHITE, pupil=P.EYE_BLACK, on_top=False):
        hw, hh, yc = self.at(z)
        y = yc + up * hh
        # the flank's half width at this height on the elliptical section
        flank = hw * math.sqrt(max(0.0, 1 - up * up))
        for side in ((-1, 1) if not on_top else (1,)):
            if on_top:
                c = (0.02 * side, yc + hh * 0.95, z)
                white = mk.sphere(radius, 3, 8, ring).move(*c)
                black = mk.sphere(radius * 0.6, 3, 6, pupil).move(c[0], c[1] + radius * 0.6, c[2])
            else:
                x = side * (flank - radius * 0.35)
                white = mk.sphere(radius, 3, 8, ring).scale(0.5, 1, 1).move(x, y, z)
                black = mk.sphere(radius * 0.62, 3, 6, pupil).scale(0.5, 1, 1).move(x + side * radius * 0.3, y, z)
            self.mesh.add(white, black)

    def barbel(self, start, end, radius, color, sag=0.0):
        mid = mk.lerp3(start, end, 0.5)
        mid = (mid[0], mid[1] - sag, mid[2])
        for side in (-1, 1):
            path = [(side * start[0], start[1], start[2]), (side * mid[0], mid[1], mid[2]),
                    (side * end[0], end[1], end[2])]
            self.mesh.add(mk.tube(path, [radius, radius * 0.8, radius * 0.3], 4, color))

    def mouth(self, z, y, width, color=P.EYE_BLACK):
        self.mesh.add(mk.cbox((0.0, y, z), (width, 0.006, 0.03), color))

    def finish(self, length):
        m = self.mesh.scale(length)
        # soft shade: the belly lies in the shadow of the body
        return m.shade_vertices(lambda p, n: 0.78 + 0.22 * mk.smoothstep(-0.9, 0.6, n[1]))


# ----------------------------------------------------------------------------------------------------------
# Paint helpers


def countershade(back, side, belly, line=0.15, soft=0.35):
    def paint(z, up, sx, x):
        if up > line:
            return mk.mix(side, back, mk.smoothstep(line, line + soft, up))
        return mk.mix(belly, side, mk.smoothstep(-0.7, line, up))

    return paint


def _h(*ints):
    h = 2166136261
    for v in ints:
        h = ((h ^ (v & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    return (h & 0xFFFF) / 65535.0


def spotted(base, spot, density, cell=0.035, band=(-0.2, 1.0), seed=1):
    def paint(z, up, sx, x):
        col = base(z, up, sx, x)
        if band[0] < up < band[1] and _h(int(math.floor(z / cell)), int(math.floor(up * 4)), sx, seed) < density:
            return spot
        return col

    return paint


def barred(base, bar, count, z0, z1, below=-0.35, width=0.45):
    def paint(z, up, sx, x):
        col = base(z, up, sx, x)
        u = (z - z0) / (z1 - z0) * count
        if 0 <= u < count and (u % 1.0) < width and up > below:
            return mk.mix(col, bar, 0.85)
        return col

    return paint


# ----------------------------------------------------------------------------------------------------------
# The fifteen


def perch():
    paint = barred(countershade(C("#4f6a2c"), C("#a9b24a"), C("#f1e7c4")), C("#2e3d1c"), 6, -0.3, 0.2)
    f = Fish([(0, 0.0, 0.0, 0.0), (0.07, 0.035, 0.05, 0.0), (0.25, 0.075, 0.13, 0.01), (0.45, 0.08, 0.15, 0.025),
              (0.7, 0.055, 0.095, 0.01), (0.92, 0.022, 0.04, 0.0), (1.0, 0.02, 0.038, 0.0)], 0.3, paint)
    orange = C("#e2652b")
    f.dorsal(-0.2, 0.03, 0.13, C("#6b6a3a"), "spiny")
    f.dorsal(0.05, 0.2, 0.09, C("#8a8a4a"), "round")
    f.anal(0.1, 0.2, 0.07, orange, "tri")
    f.tail("forked", 0.2, 0.09, orange)
    f.side_fins(-0.05, -0.09, 0.08, 0.05, orange, 60, 20)
    f.side_fins(-0.2, -0.02, 0.08, 0.045, C("#c9a35a"), 15, 40)
    f.eye(-0.38, 0.25, 0.03, C("#e8c23a"))
    f.mouth(-0.49, -0.01, 0.05)
    return f.finish(0.3)


def roach():
    """Short and deep behind its small head, silver, with red eyes and red-orange fins."""
    red = C("#e2532d")
    f = Fish([(0, 0.0, 0.0, -0.005), (0.06, 0.03, 0.05, 0.0), (0.2, 0.055, 0.12, 0.015), (0.4, 0.062, 0.155, 0.02),
              (0.6, 0.055, 0.13, 0.01), (0.85, 0.028, 0.055, 0.0), (1.0, 0.02, 0.04, 0.0)], 0.28,
             countershade(C("#3e5a5e"), C("#cfd8da"), C("#f4f4ee"), 0.3))
    f.dorsal(-0.04, 0.08, 0.12, C("#7a4e44"), "tri")
    f.anal(0.1, 0.2, 0.075, red)
    f.tail("forked", 0.2, 0.12, C("#b4553f"))
    f.side_fins(-0.02, -0.13, 0.08, 0.045, red, 70, 20)
    f.side_fins(-0.26, -0.05, 0.075, 0.04, red, 20, 40)
    f.eye(-0.38, 0.15, 0.04, C("#d62f22"))
    f.mouth(-0.495, -0.005, 0.03)
    return f.finish(0.28)


def bream():
    f = Fish([(0, 0.0, 0.0, 0.0), (0.06, 0.025, 0.06, -0.01), (0.2, 0.045, 0.16, 0.02), (0.45, 0.05, 0.21, 0.02),
              (0.7, 0.04, 0.15, 0.0), (0.9, 0.018, 0.05, 0.0), (1.0, 0.015, 0.04, 0.0)], 0.32,
             countershade(C("#5d4a2a"), C("#c69a4e"), C("#e8d6a4"), 0.1))
    dark = C("#4a443c")
    f.dorsal(-0.06, 0.06, 0.14, dark, "tri")
    f.anal(-0.02, 0.26, 0.08, dark, "long")
    f.tail("forked", 0.2, 0.13, dark)
    f.side_fins(-0.25, -0.12, 0.08, 0.04, dark, 50, 30)
    f.side_fins(-0.1, -0.2, 0.07, 0.035, dark, 20, 20)
    f.eye(-0.42, 0.1, 0.03)
    f.mouth(-0.495, -0.01, 0.03)
    return f.finish(0.45)


def pike():
    base = countershade(C("#3f5a2a"), C("#7d9a44"), C("#eee8cc"), 0.0)
    paint = spotted(base, C("#d9d9a0"), 0.38, 0.03, (-0.25, 0.75), 4)
    f = Fish([(0, 0.012, 0.006, -0.01), (0.05, 0.035, 0.016, -0.008), (0.16, 0.045, 0.035, 0.0),
              (0.3, 0.05, 0.055, 0.005), (0.6, 0.05, 0.058, 0.005), (0.82, 0.035, 0.05, 0.0), (1.0, 0.018, 0.03, 0.0)],
             0.36, paint, stations=22)
    fin = C("#a35f32")
    f.dorsal(0.17, 0.3, 0.07, C("#5c6a32"), "round")
    f.anal(0.19, 0.31, 0.06, fin, "round")
    f.tail("forked", 0.15, 0.075, fin)
    f.side_fins(-0.32, -0.045, 0.06, 0.03, fin, 40, 30)
    f.side_fins(0.0, -0.05, 0.05, 0.03, fin, 30, 30)
    f.eye(-0.41, 0.6, 0.022, C("#e8c23a"))
    f.mesh.add(mk.box((-0.046, -0.017, -0.5), (0.046, -0.011, -0.36), C("#5a3b2e")))  # the long jaw line
    return f.finish(0.9)


def _scales(base, rows=6, dark=0.8):
    def paint(z, up, sx, x):
        col = base(z, up, sx, x)
        if ((int(math.floor(z / 0.05)) + int(math.floor(up * rows))) % 2) and up > -0.5:
            return mk.shade(col, dark)
        return col

    return paint


def carp():
    f = Fish([(0, 0.0, 0.0, 0.0), (0.06, 0.04, 0.05, -0.005), (0.22, 0.085, 0.12, 0.015), (0.45, 0.09, 0.145, 0.03),
              (0.75, 0.06, 0.09, 0.01), (0.93, 0.03, 0.045, 0.0), (1.0, 0.028, 0.042, 0.0)], 0.32,
             _scales(countershade(C("#5a4a24"), C("#b8903c"), C("#e7cf8c"), 0.0), 5, 0.84))
    fin = C("#8a5532")
    f.dorsal(-0.15, 0.2, 0.08, C("#6a5230"), "long")
    f.anal(0.12, 0.22, 0.07, fin, "tri")
    f.tail("forked", 0.2, 0.12, fin)
    f.side_fins(-0.22, -0.1, 0.09, 0.05, fin, 50, 25)
    f.side_fins(-0.02, -0.14, 0.08, 0.04, fin, 25, 25)
    f.eye(-0.39, 0.2, 0.028)
    f.barbel((0.02, -0.03, -0.47), (0.06, -0.07, -0.44), 0.006, C("#b8903c"), 0.01)
    f.mouth(-0.495, -0.02, 0.04, C("#7a4f32"))
    return f.finish(0.6)


def catfish():
    base = countershade(C("#4d4a3a"), C("#857f62"), C("#e0d8bc"), -0.1)
    paint = spotted(base, C("#3a382c"), 0.3, 0.04, (-0.1, 1.0), 6)
    f = Fish([(0, 0.05, 0.02, -0.01), (0.05, 0.09, 0.045, -0.005), (0.18, 0.1, 0.07, 0.0), (0.35, 0.08, 0.075, 0.0),
              (0.65, 0.045, 0.07, 0.0), (0.9, 0.022, 0.055, 0.0), (1.0, 0.018, 0.05, 0.0)], 0.4, paint, stations=20)
    fin = C("#5a5644")
    f.dorsal(-0.22, -0.15, 0.06, fin, "tri")
    f.anal(-0.1, 0.39, 0.05, fin, "long", 0.01)
    f.tail("round", 0.1, 0.06, fin)
    f.side_fins(-0.34, -0.04, 0.09, 0.045, fin, 25, 35)
    f.side_fins(-0.1, -0.06, 0.06, 0.035, fin, 25, 30)
    f.eye(-0.43, 0.45, 0.014)
    f.mesh.add(mk.box((-0.06, -0.022, -0.505), (0.06, -0.012, -0.46), C("#c9c2a6")))  # the wide mouth
    f.barbel((0.05, 0.0, -0.47), (0.3, -0.05, -0.25), 0.008, C("#2e2f2a"), 0.06)
    f.barbel((0.02, -0.025, -0.48), (0.06, -0.09, -0.42), 0.005, C("#c9c2a6"), 0.01)
    f.barbel((0.035, -0.022, -0.47), (0.1, -0.08, -0.4), 0.005, C("#c9c2a6"), 0.01)
    return f.finish(1.0)


def trout():
    base = countershade(C("#5c6636"), C("#c2b07a"), C("#f0ead8"), 0.1)

    def paint(z, up, sx, x):
        col = base(z, up, sx, x)
        if -0.15 < up < 0.15:
            col = mk.mix(col, C("#d8767a"), 0.7)  # the pink band
        if up > -0.1 and _h(int(math.floor(z / 0.028)), int(math.floor(up * 5)), sx, 7) < 0.32:
            return C("#2a2a22") if up > 0.2 else C("#c8402f")
        return col

    f = Fish([(0, 0.0, 0.0, 0.0), (0.06, 0.035, 0.04, 0.0), (0.25, 0.06, 0.095, 0.005), (0.5, 0.06, 0.1, 0.005),
              (0.8, 0.035, 0.06, 0.0), (1.0, 0.022, 0.042, 0.0)], 0.33, paint, stations=20)
    fin = C("#9a8a5a")
    f.dorsal(-0.08, 0.04, 0.08, fin, "tri")
    f.adipose(0.2, 0.02, fin)
    f.anal(0.1, 0.2, 0.06, fin)
    f.tail("square", 0.17, 0.085, fin)
    f.side_fins(-0.27, -0.06, 0.07, 0.035, fin, 45, 30)
    f.side_fins(0.0, -0.085, 0.06, 0.03, fin, 30, 30)
    f.eye(-0.4, 0.2, 0.025)
    f.mouth(-0.49, -0.015, 0.045)
    return f.finish(0.45)


def salmon():
    """Big and deep for its length, on a thick tail stalk with a square tail; silver-pink, with dark
    spots above the lateral line and a small fatty fin behind the dorsal."""
    base = countershade(C("#3c566a"), C("#eabfbd"), C("#f8f2f0"), 0.4, 0.3)

    def paint(z, up, sx, x):
        if 0.05 < up < 0.7 and _h(int(math.floor(z / 0.022)), int(math.floor(up * 7)), sx, 9) < 0.28:
            return C("#1c232c")  # small dark spots, none below the lateral line
        return base(z, up, sx, x)

    f = Fish([(0, 0.0, 0.0, -0.01), (0.05, 0.03, 0.045, -0.01), (0.18, 0.068, 0.115, 0.005), (0.42, 0.08, 0.142, 0.015),
              (0.7, 0.062, 0.1, 0.005), (0.9, 0.035, 0.055, 0.0), (1.0, 0.03, 0.05, 0.0)], 0.32, paint,
             stations=22, sections=16)
    fin, pale = C("#6c7c88"), C("#d6b9b0")
    f.dorsal(-0.06, 0.06, 0.1, fin, "tri")
    f.adipose(0.22, 0.022, fin)
    f.anal(0.12, 0.2, 0.06, pale)
    f.tail("square", 0.17, 0.12, fin)
    f.side_fins(-0.3, -0.07, 0.08, 0.04, pale, 45, 30)
    f.side_fins(0.02, -0.1, 0.065, 0.035, pale, 30, 30)
    f.eye(-0.4, 0.25, 0.02)
    f.mouth(-0.49, -0.012, 0.05)
    return f.finish(0.8)


def mackerel():
    base = countershade(C("#1f6a6e"), C("#b9c9c4"), C("#f5f5ef"), 0.15, 0.15)

    def paint(z, up, sx, x):
        col = base(z, up, sx, x)
        if up > 0.3 and math.sin(z * 70 + up * 6) > 0.35:
            return C("#122a2c")  # the wavy stripes of the back
        return col

    f = Fish([(0, 0.0, 0.0, 0.0), (0.07, 0.03, 0.035, 0.0), (0.3, 0.06, 0.08, 0.0), (0.55, 0.058, 0.078, 0.0),
              (0.85, 0.022, 0.03, 0.0), (1.0, 0.01, 0.015, 0.0)], 0.33, paint, stations=20)
    fin = C("#54706a")
    f.dorsal(-0.14, -0.04, 0.07, fin, "tri")
    f.dorsal(0.05, 0.12, 0.045, fin, "tri")
    f.anal(0.07, 0.13, 0.04, C("#c9d6d0"))
    f.finlets(0.16, 0.29, 4, 0.014, fin)
    f.tail("forked", 0.18, 0.1, fin)
    f.side_fins(-0.26, -0.02, 0.065, 0.025, fin, 30, 35)
    f.eye(-0.41, 0.15, 0.026)
    f.mouth(-0.49, -0.01, 0.04)
    return f.finish(0.35)


def herring():
    """Slim, with a blue-green back over plain silver, a big eye, an upturned jaw and a deeply forked
    tail."""
    f = Fish([(0, 0.0, 0.0, 0.012), (0.05, 0.022, 0.032, 0.006), (0.25, 0.038, 0.066, 0.0),
              (0.55, 0.038, 0.066, -0.003), (0.85, 0.018, 0.03, 0.0), (1.0, 0.012, 0.024, 0.0)], 0.3,
             countershade(C("#1f5c78"), C("#e4eaec"), C("#f8f9f6"), 0.2, 0.2))
    fin = C("#9fb3bb")
    f.dorsal(-0.04, 0.06, 0.06, fin, "tri")
    f.anal(0.14, 0.26, 0.025, fin, "long")
    f.tail("forked", 0.22, 0.14, C("#4d7488"), notch=0.18)
    f.side_fins(-0.28, -0.05, 0.06, 0.025, fin, 40, 30)
    f.side_fins(0.02, -0.06, 0.045, 0.02, fin, 30, 30)
    f.eye(-0.41, 0.15, 0.032)
    f.mouth(-0.5, 0.012, 0.035)
    return f.finish(0.3)


def cod():
    base = countershade(C("#6b5f3c"), C("#b6a774"), C("#efe9d6"), -0.05)

    def paint(z, up, sx, x):
        col = base(z, up, sx, x)
        if abs(up - 0.05) < 0.07 and z > -0.3:
            return C("#efe6c8")  # the pale lateral line
        if up > 0.1 and _h(int(math.floor(z / 0.03)), int(math.floor(up * 5)), sx, 11) < 0.35:
            return mk.shade(col, 0.7)
        return col

    f = Fish([(0, 0.0, 0.0, -0.01), (0.06, 0.045, 0.05, -0.01), (0.2, 0.075, 0.1, 0.0), (0.4, 0.075, 0.11, 0.0),
              (0.75, 0.04, 0.07, 0.0), (1.0, 0.022, 0.04, 0.0)], 0.34, paint, stations=20)
    fin = C("#8c7f56")
    f.dorsal(-0.2, -0.08, 0.07, fin, "round")
    f.dorsal(-0.05, 0.09, 0.06, fin, "round")
    f.dorsal(0.12, 0.25, 0.05, fin, "round")
    f.anal(-0.02, 0.1, 0.05, fin, "round")
    f.anal(0.13, 0.25, 0.045, fin, "round")
    f.tail("square", 0.16, 0.08, fin)
    f.side_fins(-0.24, -0.05, 0.08, 0.04, fin, 45, 30)
    f.side_fins(-0.28, -0.09, 0.05, 0.025, fin, 25, 20)
    f.eye(-0.4, 0.35, 0.024)
    f.barbel((0.0, -0.05, -0.45), (0.0, -0.1, -0.44), 0.006, C("#d8cfa8"))
    f.mesh.add(mk.box((-0.035, -0.022, -0.505), (0.035, -0.014, -0.44), C("#4a3f2a")))
    return f.finish(0.8)


def flounder():
    """A flatfish: lies on its blind white side, both eyes on the brown, orange-spotted top."""
    rng = mk.make_rng("flounder")
    top_col, spot_col, under = C("#7d6244"), C("#e0813c"), C("#f1ece0")

    def paint(z, up, sx, x):
        if up < -0.2:
            return under
        if _h(int(math.floor(z / 0.06)), int(math.floor(x / 0.06)), 3) < 0.22:
            return spot_col
        return mk.jitter(top_col, rng, 0.06)

    f = Fish([(0, 0.02, 0.008, 0.0), (0.1, 0.12, 0.025, 0.0), (0.35, 0.22, 0.04, 0.005), (0.6, 0.2, 0.035, 0.0),
              (0.88, 0.08, 0.018, 0.0), (1.0, 0.035, 0.012, 0.0)], 0.3, paint, stations=16, sections=12)
    # the fringe of fins round the body and the fan of the tail, lying flat
    fringe = [(0.27 * math.cos(2 * math.pi * k / 24), -0.12 + 0.36 * math.sin(2 * math.pi * k / 24)) for k in range(24)]
    f.mesh.add(mk.extrude(fringe, 0.006, C("#9a7a55"), axis="y"))
    f.mesh.add(mk.extrude([(0.02, 0.24), (0.11, 0.44), (0.0, 0.5), (-0.11, 0.44), (-0.02, 0.24)], 0.006,
                          C("#8a6a48"), axis="y", anchor=(0.0, 0.25)))
    for x in (0.02, 0.07):
        f.mesh.add(mk.sphere(0.022, 3, 8, P.EYE_WHITE).move(x, 0.03, -0.34))
        f.mesh.add(mk.sphere(0.013, 3, 6, P.EYE_BLACK).move(x, 0.048, -0.345))
    f.mesh.add(mk.box((0.0, 0.0, -0.5), (0.06, 0.012, -0.47), C("#5a4530")))
    return f.finish(0.4)


def tuna():
    base = countershade(C("#1c2f55"), C("#a9b4c0"), C("#eef0f0"), 0.2, 0.2)

    def paint(z, up, sx, x):
        col = base(z, up, sx, x)
        if 0.05 < up < 0.22 and z < 0.15:
            return mk.mix(col, C("#d6b74a"), 0.55)  # the golden stripe
        return col

    f = Fish([(0, 0.0, 0.0, 0.0), (0.06, 0.05, 0.05, 0.0), (0.3, 0.11, 0.13, 0.0), (0.5, 0.11, 0.13, 0.0),
              (0.8, 0.05, 0.06, 0.0), (0.96, 0.014, 0.018, 0.0), (1.0, 0.012, 0.016, 0.0)], 0.32, paint, stations=20)
    yellow = C("#e8c12e")
    dark = C("#2a3a5e")
    f.dorsal(-0.2, -0.06, 0.1, dark, "tri")
    f.dorsal(-0.02, 0.08, 0.13, yellow, "sail")
    f.anal(0.0, 0.09, 0.12, yellow, "tri")
    f.finlets(0.12, 0.28, 6, 0.014, yellow)
    f.tail("lunate", 0.2, 0.2, dark)
    f.side_fins(-0.25, 0.0, 0.22, 0.035, dark, 15, 45)
    f.side_fins(-0.2, -0.11, 0.05, 0.025, dark, 20, 30)
    f.eye(-0.4, 0.15, 0.028)
    f.mouth(-0.49, -0.015, 0.05)
    f.mesh.add(mk.cbox((0.0, 0.0, 0.31), (0.045, 0.012, 0.04), dark))  # the keel at the tail's root
    return f.finish(1.0)


def swordfish():
    f = Fish([(0, 0.012, 0.01, 0.0), (0.06, 0.04, 0.045, 0.0), (0.2, 0.075, 0.095, 0.005), (0.45, 0.075, 0.095, 0.005),
              (0.82, 0.03, 0.035, 0.0), (1.0, 0.012, 0.016, 0.0)], 0.34,
             countershade(C("#3f3450"), C("#8b8a9a"), C("#d7d6dc"), 0.05, 0.3), stations=20)
    dark = C("#2e2840")
    f.dorsal(-0.33, -0.2, 0.2, dark, "sail")
    f.dorsal(0.26, 0.3, 0.03, dark, "tri")
    f.anal(0.22, 0.27, 0.05, dark)
    f.tail("lunate", 0.2, 0.2, dark)
    f.side_fins(-0.3, -0.06, 0.14, 0.03, dark, 30, 40)
    f.eye(-0.4, 0.2, 0.028)
    f.mesh.add(mk.cbox((0.0, 0.0, 0.32), (0.04, 0.01, 0.05), dark))
    # the sword: a long flat bill reaching far ahead
    f.mesh.add(mk.extrude([(-0.004, -0.98), (0.0, -1.03), (0.004, -0.98), (0.014, -0.48), (-0.014, -0.48)], 0.009,
                          C("#3a3348"), axis="y", anchor=(0.0, -0.48)))
    return f.finish(0.75)


def koi():
    """The golden koi: a carp's shape in gold with white patches, long flowing fins and tail."""
    gold, orange, white = C("#f2c23a"), C("#ee8a2a"), C("#fbf4e0")

    def paint(z, up, sx, x):
        u = _h(int(math.floor((z + 0.5) / 0.09)), int(math.floor(up * 2.2)), 21)
        if u < 0.22 and up > -0.4:
            return white
        if up > 0.4:
            return orange
        return mk.mix(C("#fbe7a8"), gold, mk.smoothstep(-0.8, 0.0, up))

    f = Fish([(0, 0.0, 0.0, 0.0), (0.06, 0.04, 0.045, -0.005), (0.25, 0.075, 0.1, 0.01), (0.5, 0.075, 0.1, 0.015),
              (0.8, 0.045, 0.06, 0.005), (1.0, 0.028, 0.04, 0.0)], 0.22, paint, stations=20)
    fin = C("#f7d87a")
    f.dorsal(-0.15, 0.12, 0.08, gold, "long")
    f.anal(0.05, 0.15, 0.06, fin, "round")
    f.tail("flowing", 0.3, 0.17, fin, pattern=lambda c, old: orange if c[2] > 0.4 else old)
    f.side_fins(-0.25, -0.07, 0.15, 0.07, fin, 40, 35)
    f.side_fins(-0.02, -0.09, 0.1, 0.05, fin, 30, 30)
    f.eye(-0.4, 0.2, 0.026)
    f.barbel((0.025, -0.02, -0.47), (0.07, -0.06, -0.44), 0.006, gold, 0.01)
    f.mouth(-0.495, -0.015, 0.035, C("#b86a2a"))
    return f.finish(0.6)


MODELS = {
    "perch": perch, "roach": roach, "bream": bream, "pike": pike, "carp": carp, "catfish": catfish,
    "trout": trout, "salmon": salmon, "mackerel": mackerel, "herring": herring, "cod": cod,
    "flounder": flounder, "tuna": tuna, "swordfish": swordfish, "golden_koi": koi,
}


def build(out_dir):
    folder = os.path.join(out_dir, "fish")
    os.makedirs(folder, exist_ok=True)
    return {"fish/%s.glb" % name: mk.write_glb(os.path.join(folder, name + ".glb"), fn())
            for name, fn in MODELS.items()}
