"""Nature: rocks, trees, bushes, grass, flowers, shells and a seagull. Plants and shells stand on their
origin (y = 0 is the ground); the gull's origin is its centre and its beak points to -z."""

import math

import meshkit as mk
import palette as P


def _clip_bottom(mesh, floor):
    """Presses every corner below the floor onto it: a flat base that sits on the ground."""
    return mesh.map_points(lambda p: (p[0], max(p[1], floor), p[2]))


def rock(kind, seed="rock", size=1.0):
    """Three shapes: 'boulder' (round), 'slab' (wide and flat), 'spire' (tall and leaning)."""
    rng = mk.make_rng(seed + kind)
    squash = {"boulder": (1.15, 0.85, 1.0), "slab": (1.6, 0.55, 1.2), "spire": (0.75, 1.7, 0.8)}[kind]
    m = mk.icosphere(size, P.ROCK, rng, roughness=0.22, subdivide=1).scale(*squash)
    if kind == "spire":
        m.map_points(lambda p: (p[0] + 0.25 * size * max(0.0, p[1]) / (1.7 * size), p[1], p[2]))
    _clip_bottom(m, -0.25 * size * squash[1])
    m.move(0, 0.25 * size * squash[1], 0)

    def color(centre, n, _old):
        if n[1] > 0.75:
            base = mk.mix(P.ROCK_LIGHT, P.MOSS, 0.35 if rng.random() < 0.3 else 0.0)
        elif n[1] < -0.2:
            base = P.ROCK_DARK
        else:
            base = mk.mix(P.ROCK, P.ROCK_LIGHT, max(0.0, n[1]))
        return mk.jitter(base, rng, 0.06)

    m.recolor(color)
    return mk.bake(m, 0.0, 0.5 * size, 0.7)


def _blade(base, tip, width, color, thickness=0.006):
    """A thin leaf or blade from base to tip, its flat side facing sideways to the path."""
    d = mk.sub(tip, base)
    n = mk.length(d)
    leaf = mk.extrude([(-width / 2, 0.0), (width / 2, 0.0), (width * 0.3, n * 0.6), (0.0, n)], thickness, color)
    return mk.orient_y_to(leaf, base, tip)


def _leaf(corners, thickness, color):
    """A thin blade under four top corners given counter-clockwise seen from above: its top and its
    underside, without the edges, which are too thin to see."""
    n = mk.face_normal(corners[0], corners[1], corners[2])
    low = [mk.sub(c, mk.mul(n, thickness)) for c in corners]
    return mk.Mesh().quad(*corners, color).quad(low[3], low[2], low[1], low[0], color)


def palm(seed="palm", height=6.0):
    """A leaning palm: ringed trunk, a crown of drooping fronds and coconuts."""
    rng = mk.make_rng(seed)
    lean = 0.9 + rng.random() * 0.6
    path = [(lean * (t ** 1.6), height * t, 0.0) for t in [k / 8 for k in range(9)]]
    radii = [0.2 - 0.08 * k / 8 for k in range(9)]
    cols = [P.PALM_TRUNK if k % 2 else mk.shade(P.PALM_TRUNK, 0.8) for k in range(8)]
    m = mk.tube(path, radii, 7, cols)
    top = path[-1]
    # Few segments to a frond and plain coconuts: five palms share the island's triangle budget.
    segments = 4
    m.add(mk.icosphere(0.22, P.PALM_TRUNK, rng, 0.1, 0).move(*top))
    for k in range(8):
        ang = 2 * math.pi * k / 8 + rng.random() * 0.4
        reach = 2.4 + rng.random() * 0.8
        lift = 0.5 + rng.random() * 0.3
        dirx, dirz = math.cos(ang), -math.sin(ang)
        pts = []
        for s in range(segments + 1):
            t = s / segments
            pts.append((top[0] + dirx * reach * t, top[1] + lift * math.sin(math.pi * t * 0.8) - 1.4 * t * t,
                        top[2] + dirz * reach * t))
        side = mk.normalize((-dirz, 0.0, dirx))
        col = P.PALM_LEAF if k % 2 else P.PALM_LEAF_DARK
        for s in range(segments):
            a, b = pts[s], pts[s + 1]
            wa = 0.55 * math.sin(math.pi * (s + 0.3) / (segments + 0.3))
            wb = 0.55 * math.sin(math.pi * (s + 1.3) / (segments + 0.3))
            droop = (0.0, -0.18, 0.0)
            for sg in (-1, 1):
                la = mk.add(mk.add(a, mk.mul(side, sg * wa)), mk.mul(droop, wa))
                lb = mk.add(mk.add(b, mk.mul(side, sg * wb)), mk.mul(droop, wb))
                m.add(_leaf([a, b, lb, la] if sg > 0 else [la, lb, b, a], 0.02, mk.jitter(col, rng, 0.06)))
    for k in range(3):
        ang = 2 * math.pi * k / 3
        m.add(mk.icosphere(0.13, P.WOOD_DARK, rng, 0.05, 0)
              .move(top[0] + 0.18 * math.cos(ang), top[1] - 0.2, top[2] - 0.18 * math.sin(ang)))
    return mk.bake(m, 0.0, 0.8, 0.7)


def pine(seed="pine", height=7.0):
    """A pine: a brown trunk and four stacked, jagged tiers of needles."""
    rng = mk.make_rng(seed)
    m = mk.cylinder(0.18, height * 0.35, 6, P.PINE_TRUNK)
    tiers = 4
    for k in range(tiers):
        y0 = height * (0.2 + 0.18 * k)
        r = 1.7 * (1 - k / (tiers + 0.8))
        h = height * 0.34
        cone = mk.lathe([(r * 0.6, y0), (r, y0 + 0.15), (0.0, y0 + h)], 8, [P.PINE_NEEDLES, P.PINE_NEEDLES],
                        phase=rng.random())
        cone.map_points(lambda p, r=r: (p[0], p[1] + (rng.random() - 0.5) * 0.15 * r, p[2]))
        cone.recolor(lambda c, n, old, k=k: mk.jitter(P.PINE_NEEDLES_LIGHT if n[1] > 0.45 else
                                                     mk.shade(P.PINE_NEEDLES, 0.85 + 0.05 * k), rng, 0.05))
        m.add(cone)
    return mk.bake(m, 0.0, 1.2, 0.7)


def bush(seed="bush", size=1.0):
    """A round bush of a few leafy lumps."""
    rng = mk.make_rng(seed)
    m = mk.Mesh()
    for k in range(4):
        ang = 2 * math.pi * k / 4 + rng.random()
        d = 0.0 if k == 0 else 0.35 * size
        r = size * (0.55 if k == 0 else 0.38 + rng.random() * 0.1)
        lump = mk.icosphere(r, P.BUSH, rng, 0.18, 1)
        lump.move(d * math.cos(ang), r * 0.8, -d * math.sin(ang))
        m.add(lump)
    _clip_bottom(m, 0.0)
    m.recolor(lambda c, n, old: mk.jitter(P.BUSH_LIGHT if n[1] > 0.5 else P.BUSH, rng, 0.07))
    # a few berries
    for k in range(3):
        ang = rng.random() * 2 * math.pi
        m.add(mk.icosphere(0.04 * size, P.PAINT_RED, None, 0, 0)
              .move(0.5 * size * math.cos(ang), size * (0.4 + 0.4 * rng.random()), -0.5 * size * math.sin(ang)))
    return mk.bake(m, 0.0, 0.5 * size, 0.6)


def grass_tuft(seed="grass"):
    """A tuft of nine blades some 0.4 m tall."""
    rng = mk.make_rng(seed)
    m = mk.Mesh()
    for k in range(9):
        ang = 2 * math.pi * k / 9 + rng.random() * 0.5
        r = 0.03 + rng.random() * 0.06
        base = (r * math.cos(ang), 0.0, -r * math.sin(ang))
        h = 0.25 + rng.random() * 0.2
        tip = (base[0] * 3 + (rng.random() - 0.5) * 0.1, h, base[2] * 3 + (rng.random() - 0.5) * 0.1)
        col = mk.mix(P.GRASS_DARK, P.GRASS_WARM, rng.random())
        m.add(_blade(base, tip, 0.035, col).ry(rng.random() * 40))
    return mk.bake(m, 0.0, 0.25, 0.6)


def _petal(color):
    """A flat petal pointing along +x, seen from above and below."""
    m = mk.Mesh()
    base, side, tip, other = (0.0, 0.0, 0.0), (0.04, 0.0, -0.024), (0.065, 0.0, 0.0), (0.04, 0.0, 0.024)
    m.quad(base, other, tip, side, color)
    m.quad(base, side, tip, other, color)
    return m


def flowers(color, seed="flowers"):
    """Three flowers on stems with leaves, four petals of the given colour round a yellow heart: few
    triangles, as a meadow holds many of them."""
    rng = mk.make_rng(seed)
    m = mk.Mesh()
    for k in range(3):
        ang = 2 * math.pi * k / 3 + rng.random()
        x, z = 0.08 * math.cos(ang), -0.08 * math.sin(ang)
        h = 0.22 + rng.random() * 0.15
        head = (x * 1.5, h, z * 1.5)
        m.add(mk.rod_between((x, 0.0, z), head, 0.006, 4, P.GRASS_DARK))
        m.add(_blade((x, 0.0, z), (x * 2.5, 0.12, z * 2.5), 0.04, P.GRASS))
        flower = mk.Mesh()
        for p in range(4):
            a = 2 * math.pi * p / 4
            flower.add(_petal(mk.jitter(color, rng, 0.05)).ry(math.degrees(a)))
        heart = P.FLOWER_YELLOW if color != P.FLOWER_YELLOW else P.WOOD
        flower.add(mk.icosphere(0.018, heart, None, 0, 0))
        m.add(flower.rx(-15).ry(rng.random() * 360).move(*head))
    return mk.bake(m, 0.0, 0.15, 0.7)


def shell_scallop():
    """A ribbed fan shell 9 cm across."""
    m = mk.Mesh()
    ribs = 9
    for k in range(ribs):
        a0 = math.radians(-65 + 130 * k / ribs)
        a1 = math.radians(-65 + 130 * (k + 1) / ribs)
        am = (a0 + a1) / 2
        r = 0.08
        base = (0.0, 0.004, 0.035)
        p0 = (r * math.sin(a0), 0.008, 0.035 - r * math.cos(a0))
        p1 = (r * math.sin(a1), 0.008, 0.035 - r * math.cos(a1))
        pm = (r * 1.03 * math.sin(am), 0.022, 0.035 - r * 1.03 * math.cos(am))
        col = P.FLOWER_PINK if k % 2 else mk.mix(P.FLOWER_PINK, P.PAINT_WHITE, 0.5)
        m.tri(base, pm, p0, col)
        m.tri(base, p1, pm, col)
        m.tri(base, p0, (p0[0], 0.0, p0[2]), mk.shade(col, 0.8))
        m.tri(base, (p1[0], 0.0, p1[2]), p1, mk.shade(col, 0.8))
        m.tri((p0[0], 0.0, p0[2]), p0, pm, col)
        m.tri(pm, p1, (p1[0], 0.0, p1[2]), col)
        m.tri((p0[0], 0.0, p0[2]), pm, (p1[0], 0.0, p1[2]), col)
        m.tri(base, (p0[0], 0.0, p0[2]), (p1[0], 0.0, p1[2]), mk.shade(col, 0.7))
    m.add(mk.box((-0.018, 0.0, 0.03), (0.018, 0.01, 0.045), mk.mix(P.FLOWER_PINK, P.PAINT_WHITE, 0.3)))
    return mk.bake(m, 0.0, 0.012, 0.8)


def shell_spiral():
    """A pointed spiral shell 10 cm long, lying on its side, tip to +z."""
    rng = mk.make_rng("spiral")
    turns = 10
    path, radii = [], []
    for k in range(turns + 1):
        t = k / turns
        path.append((0.0, 0.0, -0.05 + 0.1 * t))
        radii.append(0.032 * (1 - t) ** 0.9 + 0.001)
    cols = [mk.jitter(P.SAND_LIGHT if k % 2 else P.WOOD_LIGHT, rng, 0.05) for k in range(turns)]
    m = mk.tube(path, radii, 7, cols)
    m.map_points(lambda p: (p[0], p[1], p[2] + 0.004 * math.sin(math.atan2(p[1], p[0]) * 1.0 + p[2] * 120)))
    m.add(mk.sphere(0.02, 3, 7, mk.shade(P.FLOWER_PINK, 0.9)).scale(1.1, 1.0, 0.6).move(0.0, 0.0, -0.05))
    m.move(0, 0.03, 0)
    return mk.bake(m, 0.0, 0.02, 0.8)


def shell_cockle():
    """A round, ridged clam shell 6 cm across, domed."""
    m = mk.sphere(0.03, 4, 12, P.PAINT_WHITE, squash=(1.0, 0.55, 0.9))
    m.map_points(lambda p: (p[0], max(0.0, p[1]), p[2]))
    m.recolor(lambda c, n, old: mk.mix(P.SAND_LIGHT, P.WOOD_LIGHT,
                                       0.6 if int((math.atan2(c[2], c[0]) + math.pi) * 12 / (2 * math.pi)) % 2 else
                                       0.1) if n[1] > -0.5 else P.SAND)
    return mk.bake(m, 0.0, 0.01, 0.8)


def seagull():
    """A gull with its wings spread: body, head and beak to -z; the wings are nodes that can flap
    about their roots (at x = +-0.08)."""
    body = mk.loft([(-0.2, 0.0, 0.0, 0.02), (-0.16, 0.05, 0.055, 0.03), (-0.09, 0.07, 0.07, 0.0),
                    (0.05, 0.075, 0.07, -0.005), (0.18, 0.04, 0.035, 0.0), (0.3, 0.012, 0.01, 0.01)],
                   mk.ellipse_section(8), lambda k, i, c: P.GULL_WHITE if c[1] < 0.04 or k < 2 else P.GULL_GREY)
    body.add(mk.lathe([(0.012, 0.0), (0.0, 0.06)], 4, P.GULL_BEAK).rx(-90).move(0, 0.035, -0.2))
    for x in (-0.03, 0.03):
        body.add(mk.cbox((x, 0.05, -0.16), (0.008, 0.012, 0.012), P.EYE_BLACK))
    body.add(mk.extrude([(-0.05, 0.0), (0.05, 0.0), (0.07, 0.1), (-0.07, 0.1)], 0.01, P.GULL_GREY, axis="y")
             .move(0, 0.01, 0.26))
    for x in (-0.02, 0.02):
        body.add(mk.rod_between((x, -0.05, 0.05), (x, -0.06, 0.14), 0.006, 4, P.GULL_BEAK))

    def wing(sign):
        outline = [(0.0, -0.07), (0.25, -0.04), (0.45, 0.02), (0.5, 0.08), (0.3, 0.1), (0.0, 0.08)]
        w = mk.extrude(outline, 0.012, P.GULL_GREY, axis="y")
        w.recolor(lambda c, n, old: P.BLACK if c[0] > 0.36 else (P.GULL_WHITE if n[1] < -0.5 else P.GULL_GREY))
        w.rz(8)
        if sign < 0:
            w.scale(-1, 1, 1)
        return w

    return [mk.Part("body", body),
            mk.Part("wing_left", wing(-1), (-0.06, 0.03, 0.0)),
            mk.Part("wing_right", wing(1), (0.06, 0.03, 0.0))]


MODELS = {
    "rock_boulder": lambda: rock("boulder", "rock"), "rock_slab": lambda: rock("slab", "rock"),
    "rock_spire": lambda: rock("spire", "rock"),
    "palm": lambda: palm("palm", 6.0), "pine": lambda: pine("pine", 7.0),
    "bush": lambda: bush("bush", 1.0), "grass_tuft": lambda: grass_tuft("grass"),
    "flowers_pink": lambda: flowers(P.FLOWER_PINK, "pink"), "flowers_yellow": lambda: flowers(P.FLOWER_YELLOW, "yellow"),
    "flowers_blue": lambda: flowers(P.FLOWER_BLUE, "blue"),
    "shell_scallop": shell_scallop, "shell_spiral": shell_spiral, "shell_cockle": shell_cockle,
    "seagull": seagull,
}


def build(out_dir):
    import os
    folder = os.path.join(out_dir, "nature")
    os.makedirs(folder, exist_ok=True)
    return {"nature/%s.glb" % name: mk.write_glb(os.path.join(folder, name + ".glb"), fn())
            for name, fn in MODELS.items()}
