"""Buildings and island props: the pier, the fishmonger's stall and barrel, the tackle shop, the
boathouse with its door, chest and crate, the stone quay with its dock gate, the crane, lever, pump,
telescope, buoy basket and buoy, and the bell.

Every model is built facing -z (its front, door, counter or opening; the engine shows it facing its
forward, +z, see meshkit) and stands on its origin (y = 0 is the ground) unless its entry in PARTS says otherwise; moving parts are separate models whose origin is
their pivot, and PARTS gives where each pivot sits on its parent.
"""

import math
import os

import meshkit as mk
import palette as P

# Where the moving and loose parts sit on their parents, in the coordinates the parent is built in.
PARTS = {}


def _attach(parent, child, position, note):
    PARTS.setdefault(parent, []).append((child, position, note))


# ----------------------------------------------------------------------------------------------------------
# Helpers


def plank(lo, hi, color, rng, amount=0.07):
    return mk.box(lo, hi, mk.jitter(color, rng, amount))


def boards(x0, x1, y0, y1, z0, z1, width, color, rng, vertical=True, gap=0.012):
    """A panel of separate boards, standing (vertical) or lying across (horizontal), with a dark
    backing in the middle of its thickness so that the gaps between the boards are not see-through."""
    m = mk.Mesh()
    lo, hi = [x0, y0, z0], [x1, y1, z1]
    thin = min(range(3), key=lambda k: hi[k] - lo[k])
    for k in range(3):
        inset = (hi[k] - lo[k]) * 0.3 if k == thin else gap
        lo[k], hi[k] = lo[k] + inset, hi[k] - inset
    m.add(mk.box(tuple(lo), tuple(hi), mk.shade(color, 0.5)))
    if vertical:
        n = max(1, int(round((x1 - x0) / width)))
        w = (x1 - x0) / n
        for i in range(n):
            m.add(plank((x0 + i * w + gap / 2, y0, z0), (x0 + (i + 1) * w - gap / 2, y1, z1), color, rng))
    else:
        n = max(1, int(round((y1 - y0) / width)))
        h = (y1 - y0) / n
        for i in range(n):
            m.add(plank((x0, y0 + i * h + gap / 2, z0), (x1, y0 + (i + 1) * h - gap / 2, z1), color, rng))
    return m


def wall(x0, x1, y0, y1, z0, z1, openings, board_width, color, rng, vertical=True):
    """A board wall in the x-y plane with rectangular openings [(ox0, ox1, oy0, oy1)]."""
    cuts = sorted({x0, x1} | {o[0] for o in openings} | {o[1] for o in openings})
    m = mk.Mesh()
    for a, b in zip(cuts, cuts[1:]):
        holes = sorted((o[2], o[3]) for o in openings if o[0] <= a and o[1] >= b)
        y = y0
        for h0, h1 in holes + [(y1, y1)]:
            if h0 > y + 1e-6:
                m.add(boards(a, b, y, h0, z0, z1, board_width, color, rng, vertical))
            y = max(y, h1)
    return m


def slab(corners, thickness, color):
    """A thin panel under four top corners given counter-clockwise seen from above."""
    n = mk.face_normal(corners[0], corners[1], corners[2])
    low = [mk.sub(c, mk.mul(n, thickness)) for c in corners]
    m = mk.Mesh()
    m.quad(*corners, color)
    m.quad(low[3], low[2], low[1], low[0], color)
    for i in range(4):
        j = (i + 1) % 4
        m.quad(low[i], low[j], corners[j], corners[i], color)
    return m


def pitched_roof(width, depth, eave, ridge, overhang, rows, colors, rng):
    """A roof with its ridge along z: rows of overlapping shingle slabs on both sides."""
    m = mk.Mesh()
    half = width / 2 + overhang
    z0, z1 = -depth / 2 - overhang, depth / 2 + overhang
    drop = (ridge - eave) * (overhang / (width / 2))
    for side in (-1, 1):
        for r in range(rows):
            t0, t1 = r / rows, (r + 1.15) / rows
            x0, x1 = side * half * (1 - t0), side * half * max(0.0, 1 - t1)
            y0 = eave - drop + (ridge - eave + drop) * t0
            y1 = eave - drop + (ridge - eave + drop) * min(1.0, t1)
            col = mk.jitter(colors[r % len(colors)], rng, 0.04)
            if side < 0:
                corners = [(x0, y0, z1), (x1, y1, z1), (x1, y1, z0), (x0, y0, z0)]
            else:
                corners = [(x0, y0, z0), (x1, y1, z0), (x1, y1, z1), (x0, y0, z1)]
            m.add(slab(corners, 0.05, col))
    m.add(mk.box((-0.08, ridge - 0.02, z0), (0.08, ridge + 0.1, z1), mk.shade(colors[-1], 0.8)))
    return m


def gable(width, eave, ridge, z, thickness, color, rng):
    return mk.extrude([(-width / 2, eave), (width / 2, eave), (0.0, ridge)], thickness,
                      mk.jitter(color, rng, 0.04)).move(0, 0, z)


def open_vessel(profile, thickness, segments, colors, inside, phase=0.0):
    """A vessel open at the top (barrel, basket): outer wall, inner wall, rim and a floor."""
    outer = mk.lathe(profile, segments, colors, phase=phase, caps=False)
    inner_profile = [(max(0.0, r - thickness), y if k else y + thickness) for k, (r, y) in enumerate(profile)]
    inner = mk.lathe(list(reversed(inner_profile)), segments, inside, phase=phase, caps=False)
    m = mk.combine(outer, inner)
    r0, y0 = profile[0]
    m.add(mk.lathe([(r0, y0), (0.0, y0)], segments, colors if isinstance(colors[0], float) else colors[0],
                   phase=phase, caps=False).map_points(lambda p: p, flips=True))
    m.add(mk.lathe([(inner_profile[0][0], inner_profile[0][1]), (0.0, inner_profile[0][1])], segments, inside,
                   phase=phase, caps=False))
    rt, yt = profile[-1]
    ri = inner_profile[-1][0]
    m.add(mk.lathe([(rt, yt), (ri, yt)], segments, colors if isinstance(colors[0], float) else colors[-1],
                   phase=phase, caps=False))
    return m


def post(x, z, y0, y1, radius, color, segments=6, wet=None):
    """A round post; wet gives the water line below which it darkens."""
    if wet is None or not (y0 < wet < y1):
        return mk.cylinder(radius, y1 - y0, segments, color, y0=y0).move(x, 0, z)
    band = [(radius, y0), (radius, wet - 0.35), (radius, wet + 0.15), (radius, y1)]
    m = mk.lathe(band, segments, [mk.shade(P.WOOD_WET, 0.8), P.WOOD_WET, color], phase=math.pi / segments)
    return m.move(x, 0, z)


# ----------------------------------------------------------------------------------------------------------
# Pier


def pier(length=30.0, width=2.6):
    """Origin on the deck's top at its landward end; the pier runs 30 m toward -z. Posts reach 8 m
    down, so the deck stands 1.2 m above the water when placed at y = 1.2."""
    rng = mk.make_rng("pier")
    m = mk.Mesh()
    pitch = 0.31
    n = int(length / pitch)
    for i in range(n):
        z1 = -i * pitch
        z0 = z1 - pitch + 0.035
        dx = (rng.random() - 0.5) * 0.08
        dy = (rng.random() - 0.5) * 0.015
        col = mk.mix(P.PLANK, P.WOOD_GREY, rng.random() * 0.5)
        m.add(plank((-width / 2 + dx, -0.06 + dy, z0), (width / 2 + dx, dy, z1), col, rng, 0.05))
    for x in (-0.9, 0.9):
        m.add(mk.box((x - 0.08, -0.28, -length), (x + 0.08, -0.06, 0.0), P.WOOD_DARK))
    wet = -1.2  # the water's surface below the deck
    for k in range(11):
        z = -0.3 - k * (length - 0.6) / 10
        m.add(mk.box((-width / 2 - 0.1, -0.42, z - 0.09), (width / 2 + 0.1, -0.28, z + 0.09), P.WOOD_DARK))
        for x in (-width / 2 - 0.02, width / 2 + 0.02):
            m.add(post(x, z, -9.2, -0.05, 0.13, P.WOOD, 7, wet))
            # rail posts
            m.add(mk.box((x - 0.05 + (0.07 if x > 0 else -0.07), -0.3, z - 0.05),
                         (x + 0.05 + (0.07 if x > 0 else -0.07), 1.0, z + 0.05), P.WOOD))
        if k % 3 == 1:  # cross bracing between the posts under the deck
            m.add(mk.beam((-width / 2, -0.45, z), (width / 2, -1.1, z - 0.05), 0.07, P.WOOD_DARK))
    for x in (-width / 2 - 0.09, width / 2 + 0.09):
        m.add(mk.box((x - 0.06, 0.94, -length + 0.25), (x + 0.06, 1.04, -0.25), P.WOOD_LIGHT))
        m.add(mk.box((x - 0.035, 0.5, -length + 0.25), (x + 0.035, 0.58, -0.25), P.WOOD))
    # the end rail with a bollard, and a lamp post
    m.add(mk.box((-width / 2 - 0.1, 0.94, -length + 0.2), (width / 2 + 0.1, 1.04, -length + 0.32), P.WOOD_LIGHT))
    m.add(mk.lathe([(0.14, 0.0), (0.14, 0.35), (0.2, 0.38), (0.2, 0.45), (0.0, 0.47)], 8,
                   [P.IRON, P.IRON, P.IRON, P.METAL_DARK]).move(0.75, 0, -length + 1.0))
    # The lamp stands a few steps back from the end, out of the view of someone fishing there.
    lamp_x, lamp_z = -width / 2 + 0.2, -length + 5.0
    lamp = mk.cylinder(0.05, 2.6, 6, P.IRON).move(lamp_x, 0, lamp_z)
    lamp.add(mk.cbox((lamp_x, 2.75, lamp_z), (0.26, 0.3, 0.26), P.PAINT_YELLOW))
    lamp.add(mk.lathe([(0.2, 2.9), (0.0, 3.05)], 4, P.IRON, phase=math.pi / 4).move(lamp_x, 0, lamp_z))
    m.add(lamp)
    # rope coil on the deck
    m.add(mk.torus(0.22, 0.05, 10, 4, P.ROPE).move(0.6, 0.04, -length + 2.2))
    return mk.bake(m, -1.5, 1.4, 0.72)


# ----------------------------------------------------------------------------------------------------------
# Fishmonger's stall


def _little_fish(length, color):
    body = mk.lathe([(0.0, -0.5), (0.13, -0.3), (0.16, 0.0), (0.1, 0.3), (0.03, 0.5)], 6, color)
    body.scale(1.0, 1.0, 0.6).rx(-90).scale(length)
    tail = mk.extrude([(0.0, 0.0), (-0.12, 0.2), (0.12, 0.2)], 0.02, mk.shade(color, 0.8), axis="y")
    tail.scale(length).move(0, 0, 0.45 * length)
    return body.add(tail)


def fish_stall():
    """Counter to the front (-z), striped awning, crushed ice with the day's catch."""
    rng = mk.make_rng("stall")
    m = mk.Mesh()
    w, d = 2.6, 1.0
    m.add(boards(-w / 2, w / 2, 0.05, 0.95, -d / 2, -d / 2 + 0.04, 0.2, P.PAINT_TEAL, rng))
    m.add(boards(-w / 2, w / 2, 0.05, 0.95, d / 2 - 0.04, d / 2, 0.2, P.PAINT_TEAL, rng))
    for x in (-w / 2, w / 2 - 0.04):
        m.add(boards(x, x + 0.04, 0.05, 0.95, -d / 2, d / 2, 0.2, P.PAINT_TEAL, rng, vertical=False))
    m.add(plank((-w / 2 - 0.08, 0.95, -d / 2 - 0.1), (w / 2 + 0.08, 1.02, d / 2 + 0.05), P.WOOD_LIGHT, rng))
    m.add(mk.box((-w / 2 + 0.1, 1.02, -d / 2 + 0.05), (w / 2 - 0.1, 1.07, d / 2 - 0.1), P.PAINT_WHITE))
    ice = mk.Mesh()
    for i in range(14):
        x = -w / 2 + 0.2 + rng.random() * (w - 0.4)
        z = -d / 2 + 0.15 + rng.random() * (d - 0.4)
        ice.add(mk.icosphere(0.06, mk.jitter(P.PAINT_WHITE, rng, 0.05), rng, 0.3, 0).scale(1, 0.5, 1).move(x, 1.08, z))
    m.add(ice)
    for k, (x, col, s) in enumerate(((-0.8, P.METAL, 0.42), (-0.3, P.PAINT_RED, 0.36), (0.25, P.GULL_GREY, 0.45),
                                     (0.8, P.PAINT_YELLOW, 0.34))):
        m.add(_little_fish(s, col).ry(10 + 25 * k).move(x, 1.13, -0.05))
    for x in (-w / 2 + 0.05, w / 2 - 0.05):
        for z, top in ((-d / 2 - 0.05, 2.25), (d / 2 - 0.05, 2.55)):
            m.add(mk.box((x - 0.05, 0.0, z - 0.05), (x + 0.05, top, z + 0.05), P.WOOD))
    # the awning: red and white stripes sloping to the front with a scalloped edge
    stripes = 8
    x0, x1 = -w / 2 - 0.2, w / 2 + 0.2
    for i in range(stripes):
        xa, xb = x0 + (x1 - x0) * i / stripes, x0 + (x1 - x0) * (i + 1) / stripes
        col = P.CLOTH_RED if i % 2 == 0 else P.CLOTH_WHITE
        m.add(slab([(xa, 2.25, -d / 2 - 0.5), (xb, 2.25, -d / 2 - 0.5), (xb, 2.6, d / 2 + 0.1),
                    (xa, 2.6, d / 2 + 0.1)], 0.03, col))
        xm = (xa + xb) / 2
        flap = mk.Mesh().tri((xa, 2.24, -d / 2 - 0.5), (xm, 2.02, -d / 2 - 0.5), (xb, 2.24, -d / 2 - 0.5), col)
        flap.tri((xa, 2.24, -d / 2 - 0.49), (xb, 2.24, -d / 2 - 0.49), (xm, 2.02, -d / 2 - 0.49), col)
        m.add(flap)
    # a fish-shaped sign on top
    sign = mk.extrude([(-0.55, 0.0), (-0.2, -0.2), (0.3, -0.12), (0.55, -0.28), (0.45, 0.0), (0.55, 0.28),
                       (0.3, 0.12), (-0.2, 0.2)], 0.05, P.PAINT_YELLOW, P.WOOD_DARK)
    m.add(sign.move(0, 2.85, -d / 2 - 0.2))
    m.add(mk.cbox((-0.2, 2.66, -d / 2 - 0.2), (0.04, 0.2, 0.04), P.WOOD_DARK))
    m.add(mk.cbox((0.2, 2.66, -d / 2 - 0.2), (0.04, 0.2, 0.04), P.WOOD_DARK))
    m.add(mk.cbox((-0.36, 2.85, -d / 2 - 0.23), (0.06, 0.06, 0.01), P.EYE_BLACK))
    # scales hanging at the side
    m.add(mk.cylinder(0.015, 0.5, 4, P.IRON).move(w / 2 - 0.05, 1.6, -d / 2 - 0.15))
    m.add(mk.lathe([(0.0, 1.5), (0.16, 1.55), (0.17, 1.6)], 8, P.BRASS).move(w / 2 - 0.05, 0, -d / 2 - 0.15))
    return mk.bake(m)


def barrel():
    """An open barrel of staves and hoops, 0.95 m tall; the fishmonger buys what lands in it."""
    prof = [(0.3, 0.0), (0.36, 0.24), (0.38, 0.48), (0.36, 0.72), (0.31, 0.95)]
    seg = 12
    m = mk.Mesh()
    rng = mk.make_rng("barrel")
    staves = open_vessel(prof, 0.035, seg, P.WOOD, mk.shade(P.WOOD_DARK, 0.6))
    staves.recolor(lambda c, n, old: old if n[1] > 0.9 or mk.length((c[0], 0, c[2])) < 0.3 else
                   mk.jitter(P.WOOD if int((math.atan2(c[2], c[0]) + math.pi) / (2 * math.pi) * seg) % 2
                             else P.WOOD_LIGHT, rng, 0.04))
    m.add(staves)
    for y in (0.12, 0.8):
        r = 0.3 + 0.06 * (1 - abs(y - 0.48) / 0.48) + 0.012
        m.add(mk.lathe([(r, y - 0.04), (r + 0.005, y + 0.04)], seg, P.IRON, caps=False))
        m.add(mk.lathe([(r + 0.005, y + 0.04), (r - 0.01, y + 0.04)], seg, P.IRON, caps=False))
    m.add(mk.cylinder(0.3, 0.02, seg, P.SEABED_MID, y0=0.7).scale(1.05, 1, 1.05))  # water and brine inside
    return mk.bake(m, 0.0, 0.3)


# ----------------------------------------------------------------------------------------------------------
# Tackle shop


def tackle_shop():
    """A small hut with a counter hatch to the front (-z); inside, rods in a rack and bobbers on
    shelves, to be seen across the counter."""
    rng = mk.make_rng("tackle")
    m = mk.Mesh()
    w, d, h = 3.4, 2.8, 2.4
    t = 0.08
    # front wall with the hatch, back wall, and the sides with a door on the right
    m.add(wall(-w / 2, w / 2, 0.0, h, -d / 2, -d / 2 + t, [(-1.2, 1.2, 0.95, 2.0)], 0.22, P.PAINT_BLUE, rng))
    m.add(wall(-w / 2, w / 2, 0.0, h, d / 2 - t, d / 2, [], 0.22, P.PAINT_BLUE, rng))
    side = wall(-d / 2 + t, d / 2 - t, 0.0, h, -t / 2, t / 2, [], 0.22, P.PAINT_BLUE, rng)
    m.add(side.copy().ry(90).move(-w / 2 + t / 2, 0, 0))
    right = wall(-d / 2 + t, d / 2 - t, 0.0, h, -t / 2, t / 2, [(-0.3, 0.6, 0.0, 2.0)], 0.22, P.PAINT_BLUE, rng)
    m.add(right.ry(90).move(w / 2 - t / 2, 0, 0))
    m.add(mk.box((0.3, 0.0, 0.62), (0.34, 2.0, 1.3), P.WOOD_DARK).ry(0).move(w / 2 - 0.3, 0, -0.62 - 0.3 + 0.3))
    # inside, the walls are lined with bare pine, so that the shelves are seen against warm wood; its
    # boards are broad, as they are only seen through the hatch and the door
    lining, inner, broad = 0.02, t + 0.01, 0.34
    m.add(wall(-w / 2 + inner, w / 2 - inner, 0.05, h, -d / 2 + t, -d / 2 + t + lining, [(-1.2, 1.2, 0.95, 2.0)],
               broad, P.WOOD_LIGHT, rng))
    m.add(wall(-w / 2 + inner, w / 2 - inner, 0.05, h, d / 2 - t - lining, d / 2 - t, [], broad, P.WOOD_LIGHT, rng))
    for x, doors in ((-1, []), (1, [(-0.3, 0.6, 0.0, 2.0)])):
        side = wall(-d / 2 + t + lining, d / 2 - t - lining, 0.05, h, -lining / 2, lining / 2, doors, broad,
                    P.WOOD_LIGHT, rng)
        m.add(side.ry(90).move(x * (w / 2 - inner), 0, 0))
    # corner trims, floor
    for x in (-w / 2 - 0.02, w / 2 - 0.08):
        for z in (-d / 2 - 0.02, d / 2 - 0.08):
            m.add(mk.box((x, 0.0, z), (x + 0.1, h, z + 0.1), P.PAINT_WHITE))
    m.add(boards(-w / 2, w / 2, 0.0, 0.05, -d / 2, d / 2, 0.25, P.WOOD, rng))
    # hatch: counter board, a propped-up shutter and a sign
    m.add(plank((-1.3, 0.95, -d / 2 - 0.3), (1.3, 1.02, -d / 2 + 0.35), P.WOOD_LIGHT, rng))
    m.add(mk.box((-1.3, 0.3, -d / 2 - 0.3), (1.3, 0.95, -d / 2 - 0.26), P.PAINT_WHITE))
    m.add(slab([(-1.3, 2.05, -d / 2), (1.3, 2.05, -d / 2), (1.3, 2.25, -d / 2 - 0.7), (-1.3, 2.25, -d / 2 - 0.7)],
               0.04, P.PAINT_YELLOW))
    for x in (-1.2, 1.2):
        m.add(mk.beam((x, 1.02, -d / 2 - 0.25), (x, 2.2, -d / 2 - 0.66), 0.04, P.WOOD_DARK))
    m.add(mk.box((-0.8, 2.45, -d / 2 - 0.06), (0.8, 2.85, -d / 2 - 0.01), P.PAINT_WHITE))
    m.add(mk.beam((-0.65, 2.55, -d / 2 - 0.07), (0.3, 2.75, -d / 2 - 0.07), 0.02, P.WOOD_DARK, 0.05))  # a rod
    m.add(mk.beam((0.3, 2.75, -d / 2 - 0.07), (0.45, 2.57, -d / 2 - 0.07), 0.01, P.BLACK, 0.01))  # its line
    m.add(mk.cbox((0.45, 2.57, -d / 2 - 0.075), (0.1, 0.1, 0.02), P.PAINT_RED))  # and its float
    # shelves on the back wall with bobbers, a rod rack on the left
    for y in (1.25, 1.65, 2.05):
        m.add(plank((-1.4, y, d / 2 - 0.4), (0.8, y + 0.04, d / 2 - t), P.WOOD_LIGHT, rng))
        for k in range(5):
            x = -1.25 + k * 0.45
            col = [P.PAINT_RED, P.PAINT_YELLOW, P.PAINT_GREEN, P.GOLD, P.PAINT_WHITE][(k + int(y * 10)) % 5]
            m.add(mk.sphere(0.06, 4, 6, col).move(x, y + 0.1, d / 2 - 0.25))
            m.add(mk.sphere(0.061, 4, 6, P.PAINT_WHITE).scale(1, 0.5, 1).move(x, y + 0.13, d / 2 - 0.25))
            m.add(mk.cylinder(0.008, 0.08, 4, P.BLACK).move(x, y + 0.15, d / 2 - 0.25))
    m.add(plank((1.0, 0.05, d / 2 - 0.5), (1.5, 0.25, d / 2 - 0.15), P.WOOD_DARK, rng))
    m.add(plank((1.0, 1.6, d / 2 - 0.2), (1.5, 1.66, d / 2 - 0.1), P.WOOD_DARK, rng))
    for k, col in enumerate((P.WOOD_LIGHT, P.PAINT_YELLOW, P.WOOD_DARK, P.BLACK, P.PAINT_GREEN)):
        x = 1.05 + k * 0.1
        m.add(mk.rod_between((x, 0.25, d / 2 - 0.32), (x + 0.02, 2.3, d / 2 - 0.15), 0.012, 4, col, 0.006))
        m.add(mk.cylinder(0.022, 0.35, 5, P.CORK).move(x, 0.25, d / 2 - 0.32))
    # the roof
    m.add(pitched_roof(w, d, h, h + 1.1, 0.35, 4, [P.ROOF_RED, P.ROOF_DARK], rng))
    m.add(gable(w, h, h + 1.1, -d / 2 + t / 2, t, P.PAINT_BLUE, rng))
    m.add(gable(w, h, h + 1.1, d / 2 - t / 2, t, P.PAINT_BLUE, rng))
    return mk.bake(m)


# ----------------------------------------------------------------------------------------------------------
# Boathouse: walls and roof, a door that swings, a chest with a lid, a crate that falls apart


BH_W, BH_D, BH_H = 6.0, 8.0, 3.0
DOOR_W, DOOR_H = 1.1, 2.1


def boathouse():
    """Door opening in the front wall (-z), boat doors in the back wall toward the water."""
    rng = mk.make_rng("boathouse")
    m = mk.Mesh()
    w, d, h, t = BH_W, BH_D, BH_H, 0.12
    dx0 = -1.6
    m.add(mk.box((-w / 2 - 0.15, -0.3, -d / 2 - 0.15), (w / 2 + 0.15, 0.2, d / 2 + 0.15), P.STONE,
                 {"top": P.STONE_DARK}))
    m.add(boards(-w / 2 + t, w / 2 - t, 0.2, 0.26, -d / 2 + t, d / 2 - t, 0.3, P.WOOD_GREY, rng))
    m.add(wall(-w / 2, w / 2, 0.2, h, -d / 2, -d / 2 + t, [(dx0, dx0 + DOOR_W, 0.2, 0.2 + DOOR_H),
                                                         (0.8, 2.0, 1.2, 2.0)], 0.22, P.WOOD_GREY, rng))
    m.add(wall(-w / 2, w / 2, 0.2, h, d / 2 - t, d / 2, [(-1.8, 1.8, 0.2, 2.6)], 0.22, P.WOOD_GREY, rng))
    for x, wins in ((-w / 2 + t / 2, [(-1.5, -0.3, 1.2, 2.0)]), (w / 2 - t / 2, [(0.5, 1.7, 1.2, 2.0)])):
        side = wall(-d / 2 + t, d / 2 - t, 0.2, h, -t / 2, t / 2, wins, 0.22, P.WOOD_GREY, rng)
        m.add(side.ry(90).move(x, 0, 0))
    # big boat doors, closed, with a white cross brace
    for x0, x1 in ((-1.8, 0.0), (0.0, 1.8)):
        m.add(boards(x0 + 0.01, x1 - 0.01, 0.22, 2.6, d / 2 - t + 0.01, d / 2 - 0.01, 0.25, P.WOOD, rng))
        m.add(mk.beam((x0 + 0.1, 0.4, d / 2 + 0.01), (x1 - 0.1, 2.4, d / 2 + 0.01), 0.06, P.PAINT_WHITE, 0.1))
    # trims: door frame, window frames with panes, corners
    m.add(mk.box((dx0 - 0.1, 0.2, -d / 2 - 0.04), (dx0, 2.42, -d / 2 + 0.02), P.PAINT_WHITE))
    m.add(mk.box((dx0 + DOOR_W, 0.2, -d / 2 - 0.04), (dx0 + DOOR_W + 0.1, 2.42, -d / 2 + 0.02), P.PAINT_WHITE))
    m.add(mk.box((dx0 - 0.1, 2.3, -d / 2 - 0.04), (dx0 + DOOR_W + 0.1, 2.42, -d / 2 + 0.02), P.PAINT_WHITE))
    m.add(mk.box((0.8, 1.55, -d / 2 + 0.05), (2.0, 1.62, -d / 2 + 0.07), P.PAINT_WHITE))
    m.add(mk.box((1.37, 1.2, -d / 2 + 0.05), (1.43, 2.0, -d / 2 + 0.07), P.PAINT_WHITE))
    for x in (-w / 2 - 0.02, w / 2 - 0.1):
        for z in (-d / 2 - 0.02, d / 2 - 0.1):
            m.add(mk.box((x, 0.2, z), (x + 0.12, h, z + 0.12), P.WOOD_DARK))
    m.add(pitched_roof(w, d, h, h + 1.6, 0.4, 5, [P.ROOF_TEAL, mk.shade(P.ROOF_TEAL, 0.85)], rng))
    m.add(gable(w, h, h + 1.6, -d / 2 + t / 2, t, P.WOOD_GREY, rng))
    m.add(gable(w, h, h + 1.6, d / 2 - t / 2, t, P.WOOD_GREY, rng))
    # inside: an oar and a coiled rope on the wall, a lantern
    m.add(mk.beam((-w / 2 + 0.2, 0.5, 1.0), (-w / 2 + 0.2, 2.5, 1.6), 0.05, P.WOOD_LIGHT))
    m.add(mk.box((-w / 2 + 0.16, 2.2, 1.45), (-w / 2 + 0.24, 2.7, 1.75), P.WOOD_LIGHT))
    m.add(mk.torus(0.3, 0.05, 10, 4, P.ROPE).rz(90).move(w / 2 - 0.2, 1.8, 1.5))
    _attach("boathouse", "boathouse_door", (dx0, 0.2, -d / 2 + t / 2),
            "hinge of the door at the left side of the opening; the door swings about y")
    _attach("boathouse", "chest", (1.8, 0.26, 2.6), "against the right wall, facing the door")
    _attach("boathouse", "crate", (-1.6, 0.26, 2.2), "on the floor by the left wall")
    return mk.bake(m, 0.2, 0.6, 0.7)


def boathouse_door():
    """Origin at the bottom of the hinge side; the door reaches 1.1 m along +x and 2.1 m up, with its
    outside to -z. A plank door with a Z brace, a ring handle and a keyhole."""
    rng = mk.make_rng("door")
    w, h, t = DOOR_W - 0.02, DOOR_H - 0.02, 0.06
    m = boards(0.01, w, 0.0, h, -t / 2, t / 2, 0.18, P.WOOD, rng)
    for y in (0.25, h - 0.3):
        m.add(mk.box((0.05, y - 0.07, -t / 2 - 0.03), (w - 0.05, y + 0.07, -t / 2), P.WOOD_DARK))
    m.add(mk.beam((0.12, 0.3, -t / 2 - 0.015), (w - 0.12, h - 0.35, -t / 2 - 0.015), 0.12, P.WOOD_DARK, 0.03))
    for y in (0.25, h - 0.3):
        m.add(mk.box((-0.02, y - 0.04, -t / 2 - 0.04), (0.35, y + 0.04, -t / 2 - 0.03), P.IRON))
    m.add(mk.cbox((w - 0.15, 1.0, -t / 2 - 0.04), (0.1, 0.16, 0.02), P.IRON))
    m.add(mk.cbox((w - 0.15, 0.96, -t / 2 - 0.052), (0.02, 0.05, 0.005), P.BLACK))
    m.add(mk.torus(0.05, 0.01, 8, 3, P.IRON).rx(90).move(w - 0.15, 1.12, -t / 2 - 0.06))
    m.add(mk.cbox((w - 0.15, 1.0, t / 2 + 0.02), (0.06, 0.12, 0.04), P.IRON))
    return mk.bake(m, 0.0, 0.3, 0.75)


def chest():
    """Body; the lid is its own model hinged at the back top edge (see PARTS)."""
    rng = mk.make_rng("chest")
    w, d, h = 0.9, 0.55, 0.45
    m = boards(-w / 2, w / 2, 0.0, h, -d / 2, d / 2, 0.15, P.WOOD, rng, vertical=False)
    m.add(mk.box((-w / 2 + 0.03, h - 0.04, -d / 2 + 0.03), (w / 2 - 0.03, h - 0.02, d / 2 - 0.03),
                 mk.shade(P.WOOD_DARK, 0.5)))
    for x in (-w / 2 + 0.12, w / 2 - 0.12):
        m.add(mk.box((x - 0.04, -0.005, -d / 2 - 0.01), (x + 0.04, h, d / 2 + 0.01), P.IRON))
    for x in (-w / 2 - 0.01, w / 2 - 0.05):
        for z in (-d / 2 - 0.01, d / 2 - 0.05):
            m.add(mk.box((x, -0.005, z), (x + 0.06, h, z + 0.06), P.METAL_DARK))
    m.add(mk.cbox((0.0, h - 0.07, -d / 2 - 0.015), (0.09, 0.11, 0.02), P.BRASS))
    _attach("chest", "chest_lid", (0.0, h, d / 2), "hinge along x at the back top edge; opens by turning about x")
    return mk.bake(m, 0.0, 0.15)


def chest_lid():
    """Origin on the hinge line; the lid lies toward -z and arches up."""
    rng = mk.make_rng("lid")
    w, d = 0.9, 0.55
    m = mk.Mesh()
    steps = 5
    for i in range(steps):
        a0, a1 = math.pi * i / steps, math.pi * (i + 1) / steps
        z0, z1 = -d / 2 + d / 2 * math.cos(a0), -d / 2 + d / 2 * math.cos(a1)
        y0, y1 = 0.14 * math.sin(a0), 0.14 * math.sin(a1)
        col = mk.jitter(P.WOOD_LIGHT if i % 2 else P.WOOD, rng, 0.04)
        m.add(slab([(-w / 2, y1, z1), (w / 2, y1, z1), (w / 2, y0, z0), (-w / 2, y0, z0)], 0.03, col))
    for x in (-w / 2, w / 2):
        cap = [(d / 2 * math.cos(math.pi * i / steps) - d / 2, 0.14 * math.sin(math.pi * i / steps))
               for i in range(steps + 1)]
        m.add(mk.extrude([(z, y) for z, y in cap], 0.03, P.WOOD_DARK, axis="x").move(x, 0, 0))
    for x in (-w / 2 + 0.12, w / 2 - 0.12):
        for i in range(steps):
            a0, a1 = math.pi * i / steps, math.pi * (i + 1) / steps
            p0 = (x, 0.145 * math.sin(a0) + 0.005, -d / 2 + (d / 2 + 0.01) * math.cos(a0))
            p1 = (x, 0.145 * math.sin(a1) + 0.005, -d / 2 + (d / 2 + 0.01) * math.cos(a1))
            m.add(mk.beam(p0, p1, 0.012, P.IRON, 0.08))
    m.add(mk.cbox((0.0, 0.0, -d - 0.012), (0.08, 0.06, 0.02), P.BRASS))
    return mk.bake(m, -0.2, 0.2, 0.9)


CRATE = 0.7


def crate_pieces():
    """The crate's boards and battens as (name, model kind, centre, rotation about y, size) so that the
    whole crate and its loose planks come from one list."""
    s = CRATE
    pieces = []
    rows = 4
    bh = s / rows
    for side in range(4):
        for r in range(rows):
            y = bh * (r + 0.5)
            x, z = [(0.0, -s / 2 + 0.012), (s / 2 - 0.012, 0.0), (0.0, s / 2 - 0.012), (-s / 2 + 0.012, 0.0)][side]
            pieces.append(("side%d_board%d" % (side, r), "crate_board", (x, y, z), 90.0 * side))
    for k in range(4):
        pieces.append(("top_board%d" % k, "crate_board", (0.0, s - 0.012, -s / 2 + bh * (k + 0.5)), "top"))
    for k, (x, z) in enumerate(((-1, -1), (1, -1), (1, 1), (-1, 1))):
        pieces.append(("batten%d" % k, "crate_batten", (x * (s / 2 - 0.005), s / 2, z * (s / 2 - 0.005)), 0.0))
    return pieces


def crate_board(seed="board"):
    """One loose board, centred on its origin, 0.7 m along x."""
    rng = mk.make_rng(seed)
    return mk.bake(plank((-CRATE / 2 + 0.01, -CRATE / 8 + 0.008, -0.012),
                         (CRATE / 2 - 0.01, CRATE / 8 - 0.008, 0.012), P.WOOD_LIGHT, rng, 0.1), -1, 0.1, 1.0, 0.85)


def crate_batten():
    """A corner batten, centred, 0.7 m tall."""
    return mk.bake(mk.box((-0.03, -CRATE / 2, -0.03), (0.03, CRATE / 2, 0.03), P.WOOD_DARK), -1, 0.1, 1.0, 0.85)


def crate():
    """Whole crate, origin at the bottom centre; each board is its own node so that the crate can
    come apart where it stands (the same boards exist as crate_board and crate_batten models)."""
    parts = []
    for k, (name, kind, centre, rot) in enumerate(crate_pieces()):
        piece = crate_board("board%d" % k) if kind == "crate_board" else crate_batten()
        if rot == "top":
            piece.rx(90)
        else:
            piece.ry(-rot)
        # a little contact shade near the floor, baked per board from its place in the crate
        piece.shade_vertices(lambda p, n, cy=centre[1]: mk.lerp(0.7, 1.0, mk.smoothstep(0.0, 0.35, p[1] + cy)))
        parts.append(mk.Part(name, piece, centre))
    return parts


# ----------------------------------------------------------------------------------------------------------
# Quay, dock gate, crane, lever, pump


Q_GAP = 7.0  # basin width between the jetties
Q_JETTY = 2.5
Q_LEN = 12.0
Q_DEEP = -4.2  # foot of the walls below the quay's top (the basin's floor is some 3.9 m below)


def _stone_course(x0, x1, y0, y1, z0, z1, along_x, rng, block=1.2, offset=0.0):
    m = mk.Mesh()
    a0, a1 = (x0, x1) if along_x else (z0, z1)
    pos = a0 - offset
    while pos < a1 - 1e-6:
        b0, b1 = max(a0, pos), min(a1, pos + block * (0.8 + 0.4 * rng.random()))
        col = mk.jitter(mk.mix(P.STONE, P.STONE_DARK, rng.random() * 0.6), rng, 0.04)
        if along_x:
            m.add(mk.box((b0 + 0.01, y0, z0), (b1 - 0.01, y1 - 0.02, z1), col))
        else:
            m.add(mk.box((x0, y0, b0 + 0.01), (x1, y1 - 0.02, b1 - 0.01), col))
        pos = b1
    return m


def quay():
    """Stone quay: a strip along the shore (its back at z = +2) and two jetties that run 12 m toward -z
    around a 7 m basin. Origin on the top at the middle of the shore edge; the gate's hinges stand at
    the jetties' ends (see PARTS)."""
    rng = mk.make_rng("quay")
    m = mk.Mesh()
    top, course = 0.0, 0.7
    half = Q_GAP / 2 + Q_JETTY
    blocks = [(-half - 1.5, half + 1.5, -1.0, 2.0)]  # shore strip: x0, x1, z0, z1
    blocks += [(-half, -Q_GAP / 2, -Q_LEN, -1.0), (Q_GAP / 2, half, -Q_LEN, -1.0)]
    for x0, x1, z0, z1 in blocks:
        y = top - 0.25
        k = 0
        while y > -1.6 + 1e-6:  # stone courses down to just below the water; a plain footing under them
            y0 = max(-1.6, y - course)
            off = 0.6 * (k % 2)
            m.add(_stone_course(x0, x1, y0, y, z0, z0 + 0.35, True, rng, offset=off))
            m.add(_stone_course(x0, x1, y0, y, z1 - 0.35, z1, True, rng, offset=off))
            m.add(_stone_course(x0, x0 + 0.35, y0, y, z0 + 0.35, z1 - 0.35, False, rng, offset=off))
            m.add(_stone_course(x1 - 0.35, x1, y0, y, z0 + 0.35, z1 - 0.35, False, rng, offset=off))
            y = y0
            k += 1
        m.add(mk.box((x0, Q_DEEP, z0), (x1, -1.6, z1), P.STONE_DARK))
        # coping slabs on top
        along_x = (x1 - x0) > (z1 - z0)
        m.add(_stone_course(x0 - 0.05, x1 + 0.05, top - 0.25, top + 0.02, z0 - 0.05, z1 + 0.05, along_x, rng, 0.9))
    # bollards, iron rings, the gate's hinge posts
    for x in (-half + 0.5, half - 0.5):
        m.add(mk.lathe([(0.13, 0.0), (0.13, 0.32), (0.19, 0.36), (0.19, 0.42), (0.0, 0.44)], 8,
                       [P.IRON, P.IRON, P.IRON, P.METAL_DARK]).move(x, top, -6.0))
    for x in (-Q_GAP / 2, Q_GAP / 2):
        m.add(mk.torus(0.12, 0.02, 8, 3, P.IRON).rz(90).move(x - (0.02 if x > 0 else -0.02), -0.5, -4.0))
        m.add(mk.box((x - 0.2 if x < 0 else x, -1.9, -Q_LEN + 0.05), (x if x < 0 else x + 0.2, 1.3, -Q_LEN + 0.45),
                     P.WOOD_DARK))
    # algae line at the water (the water's surface is 1.25 m below the top)
    for x0, x1, z0, z1 in blocks[1:]:
        m.add(mk.box((x0 - 0.01, -1.4, z0 - 0.01), (x1 + 0.01, -1.2, z1 + 0.01), P.MOSS))
    for x in (-Q_GAP / 2, Q_GAP / 2):
        _attach("quay", "dock_gate_leaf_%s" % ("left" if x < 0 else "right"), (x, 0.0, -Q_LEN + 0.25),
                "hinge of the gate leaf at the end of the %s jetty" % ("left" if x < 0 else "right"))
    return mk.bake(m, Q_DEEP, 2.0, 0.55)


def gate_leaf(side):
    """One leaf of the dock gate, 3.5 m wide: origin on the hinge at the quay's top level; the left leaf
    reaches along +x, the right one along -x. It reaches 1.3 m above the top and 2.6 m below it."""
    rng = mk.make_rng("gate" + side)
    w = Q_GAP / 2 - 0.04
    m = boards(0.12, w, -2.6, 1.0, -0.07, 0.07, 0.3, P.WOOD, rng, vertical=False)
    m.add(mk.box((0.0, -2.7, -0.12), (0.14, 1.3, 0.12), P.WOOD_DARK))
    m.add(mk.box((w - 0.1, -2.7, -0.11), (w, 1.3, 0.11), P.WOOD_DARK))
    m.add(mk.box((0.0, 1.0, -0.1), (w, 1.12, 0.1), P.WOOD_DARK))
    m.add(mk.beam((0.2, -2.4, -0.1), (w - 0.15, 0.9, -0.1), 0.1, P.WOOD_DARK, 0.15))
    for y in (-2.0, -0.6, 0.7):
        m.add(mk.box((0.0, y - 0.05, -0.09), (w, y + 0.05, -0.07), P.IRON))
    m.add(mk.box((-0.04, 0.9, -0.14), (0.18, 1.05, 0.14), P.IRON))
    m.add(mk.box((-0.04, -1.5, -0.14), (0.18, -1.35, 0.14), P.IRON))
    # handrail on top
    for x in (0.3, w / 2, w - 0.3):
        m.add(mk.box((x - 0.03, 1.12, -0.03), (x + 0.03, 1.8, 0.03), P.IRON))
    m.add(mk.box((0.3, 1.76, -0.035), (w - 0.3, 1.82, 0.035), P.IRON))
    m.shade_vertices(lambda p, n: 0.75 if p[1] < -1.25 else 1.0)  # wet below the water line
    if side == "right":
        m.scale(-1, 1, 1)
    return mk.bake(m, -2.7, 0.5, 0.8)


def crane_base():
    """A timber post on a stone plinth; the arm turns on its top (see PARTS). 3.6 m tall. The plinth is
    kept small, so that it stands by the jetty's outer edge and leaves the walk along it open."""
    rng = mk.make_rng("crane")
    m = mk.box((-0.45, 0.0, -0.45), (0.45, 0.4, 0.45), P.STONE, {"top": P.STONE_DARK})
    m.add(mk.box((-0.22, 0.4, -0.22), (0.22, 3.4, 0.22), mk.jitter(P.WOOD, rng)))
    for a in range(4):
        brace = mk.beam((0.0, 1.6, 0.2), (0.0, 0.42, 0.42), 0.1, P.WOOD_DARK)
        m.add(brace.ry(90 * a))
    m.add(mk.cylinder(0.34, 0.16, 10, P.IRON, y0=3.4))
    # a winch drum with its crank at the side
    m.add(mk.cylinder(0.16, 0.5, 8, P.WOOD_LIGHT).rz(90).move(0.25, 1.1, 0.0))
    m.add(mk.torus(0.16, 0.03, 8, 3, P.ROPE).rz(90).move(0.0, 1.1, 0.0))
    m.add(mk.box((-0.3, 1.05, -0.05), (-0.25, 1.35, 0.05), P.IRON))
    _attach("crane_base", "crane_arm", (0.0, 3.56, 0.0), "the arm turns about y on the top of the post")
    return mk.bake(m)


CRANE_REACH = 4.2


def crane_arm():
    """Origin at the turning point; the boom reaches 4.2 m toward -z with a pulley at its tip, a
    counterweight at the back."""
    m = mk.box((-0.3, 0.0, -0.4), (0.3, 0.25, 0.9), P.WOOD_DARK)
    m.add(mk.beam((0.0, 0.2, 0.3), (0.0, 1.1, -CRANE_REACH), 0.18, P.WOOD, 0.2))
    m.add(mk.beam((0.0, 0.25, -1.6), (0.0, 0.85, -1.4), 0.1, P.WOOD_DARK))
    m.add(mk.beam((0.0, 1.6, 0.0), (0.0, 1.05, -CRANE_REACH + 0.1), 0.05, P.ROPE))
    m.add(mk.box((-0.06, 0.2, -0.06), (0.06, 1.65, 0.06), P.WOOD_DARK))
    m.add(mk.beam((0.0, 1.6, 0.0), (0.0, 0.25, 0.85), 0.05, P.ROPE))
    m.add(mk.box((-0.35, -0.35, 0.5), (0.35, 0.25, 1.1), P.STONE_DARK))
    m.add(mk.cylinder(0.14, 0.08, 8, P.IRON).rz(90).move(0.04, 1.02, -CRANE_REACH - 0.05))
    _attach("crane_arm", "crane_rope", (0.0, 0.9, -CRANE_REACH - 0.05),
            "top of the rope under the pulley; the rope is 1 m long, stretch it along y to lower the hook")
    _attach("crane_arm", "crane_hook", (0.0, 0.9 - 1.5, -CRANE_REACH - 0.05), "the hook's eye at the rope's end")
    return mk.bake(m, -0.4, 0.6, 0.85)


def crane_rope():
    """A rope 1 m long from the origin downward; scale it along y to its length."""
    return mk.cylinder(0.02, 1.0, 5, P.ROPE, y0=-1.0)


def crane_hook():
    """Origin at the eye on top: a pulley block with an iron hook under it."""
    m = mk.torus(0.05, 0.015, 8, 3, P.IRON).rx(90).move(0, -0.05, 0)
    m.add(mk.box((-0.09, -0.35, -0.07), (0.09, -0.1, 0.07), P.WOOD_DARK))
    m.add(mk.cylinder(0.02, 0.15, 5, P.IRON, y0=-0.5))
    path = [(0.0, -0.5, 0.0), (0.0, -0.62, 0.0), (0.03, -0.72, 0.0), (0.1, -0.74, 0.0), (0.14, -0.68, 0.0),
            (0.13, -0.6, 0.0)]
    m.add(mk.tube(path, 0.022, 5, P.IRON))
    _attach("crane_hook", "crane_net", (0.08, -0.72, 0.0), "the net's ring hangs in the hook")
    return mk.bake(m, -1, 0.1, 1.0, 0.85)


def crane_net():
    """Origin at the ring on top: four ropes down to a full net bag some 1.1 m across."""
    rng = mk.make_rng("net")
    m = mk.torus(0.08, 0.015, 8, 3, P.IRON)
    bag_top = -0.9
    prof = [(0.45, bag_top), (0.58, bag_top - 0.25), (0.55, bag_top - 0.55), (0.35, bag_top - 0.8),
            (0.0, bag_top - 0.9)]
    bag = mk.lathe(prof, 12, P.NET)
    bag.recolor(lambda c, n, old: mk.jitter(
        P.NET if (int((math.atan2(c[2], c[0]) + math.pi) * 12 / (2 * math.pi)) + int(-c[1] * 8)) % 2
        else mk.shade(P.NET, 0.7), rng, 0.05))
    m.add(bag)
    # what was caught: a few things show through at the top
    m.add(mk.icosphere(0.35, P.WOOD_WET, rng, 0.2, 1).scale(1.2, 0.5, 1.2).move(0, bag_top - 0.05, 0))
    m.add(mk.box((-0.2, bag_top, -0.1), (0.1, bag_top + 0.12, 0.15), P.WOOD_LIGHT).ry(20))
    m.add(mk.lathe([(0.0, 0.0), (0.08, 0.1), (0.05, 0.3), (0.0, 0.35)], 6, P.GULL_GREY).rz(70)
          .move(0.15, bag_top + 0.02, 0.1))
    for a in range(4):
        ang = math.pi / 4 + a * math.pi / 2
        m.add(mk.rod_between((0.0, -0.05, 0.0), (0.45 * math.cos(ang), bag_top, 0.45 * math.sin(ang)), 0.015, 4,
                             P.ROPE))
    m.add(mk.torus(0.46, 0.025, 12, 3, P.ROPE).move(0, bag_top, 0))
    return mk.bake(m, -2.0, 0.5, 0.9)


def lever_base():
    """An iron box with a slot; the handle turns about x on its top (see PARTS)."""
    m = mk.box((-0.22, 0.0, -0.3), (0.22, 0.12, 0.3), P.STONE_DARK)
    m.add(mk.box((-0.15, 0.12, -0.22), (0.15, 0.4, 0.22), P.IRON, {"top": P.METAL_DARK}))
    m.add(mk.box((-0.16, 0.38, -0.2), (-0.12, 0.5, 0.2), P.METAL))
    m.add(mk.box((0.12, 0.38, -0.2), (0.16, 0.5, 0.2), P.METAL))
    m.add(mk.cylinder(0.04, 0.34, 6, P.BRASS).rz(90).move(0.17, 0.42, 0.0))
    m.add(mk.cbox((0.0, 0.41, -0.16), (0.2, 0.02, 0.05), P.PAINT_GREEN))
    m.add(mk.cbox((0.0, 0.41, 0.16), (0.2, 0.02, 0.05), P.PAINT_RED))
    _attach("lever_base", "lever_handle", (0.0, 0.42, 0.0), "the handle turns about x; upright is the middle")
    return mk.bake(m, 0.0, 0.2)


def lever_handle():
    """Origin at the pivot; the handle stands up along +y, 0.85 m, with a red grip."""
    m = mk.box((-0.05, -0.06, -0.06), (0.05, 0.08, 0.06), P.METAL_DARK)
    m.add(mk.cylinder(0.025, 0.7, 6, P.METAL))
    m.add(mk.lathe([(0.0, 0.66), (0.05, 0.7), (0.055, 0.8), (0.035, 0.86), (0.0, 0.87)], 8, P.PAINT_RED))
    return m


def pump():
    """A cast-iron hand pump on a stone block, spout to the front (-z); the handle is its own model."""
    m = mk.box((-0.35, 0.0, -0.35), (0.35, 0.3, 0.35), P.STONE, {"top": P.STONE_DARK})
    m.add(mk.lathe([(0.14, 0.3), (0.14, 0.4), (0.1, 0.45), (0.1, 1.05), (0.13, 1.1), (0.13, 1.2),
                    (0.06, 1.26), (0.0, 1.3)], 10, [P.PAINT_GREEN] * 3 + [mk.shade(P.PAINT_GREEN, 0.85)] * 4))
    m.add(mk.rod_between((0.0, 0.9, -0.05), (0.0, 0.85, -0.35), 0.04, 6, P.PAINT_GREEN))
    m.add(mk.rod_between((0.0, 0.86, -0.35), (0.0, 0.76, -0.4), 0.035, 6, P.PAINT_GREEN, 0.03))
    m.add(mk.box((-0.04, 1.2, 0.02), (0.04, 1.42, 0.1), P.PAINT_GREEN))
    m.add(mk.lathe([(0.0, 1.3), (0.02, 1.36), (0.0, 1.42)], 4, P.BRASS))
    # a pipe down into the quay
    m.add(mk.rod_between((0.1, 0.4, 0.1), (0.25, 0.3, 0.3), 0.035, 6, P.IRON))
    _attach("pump", "pump_handle", (0.0, 1.38, 0.06), "the handle turns about x; work it up and down")
    return mk.bake(m)


def pump_handle():
    """Origin at the pivot; the handle reaches 0.8 m back (+z) and slightly up, with a wooden grip."""
    m = mk.box((-0.03, -0.04, -0.12), (0.03, 0.04, 0.05), P.PAINT_GREEN)
    m.add(mk.beam((0.0, 0.0, 0.0), (0.0, 0.12, 0.65), 0.04, P.PAINT_GREEN, 0.035))
    m.add(mk.rod_between((0.0, 0.11, 0.6), (0.0, 0.15, 0.82), 0.03, 6, P.WOOD_LIGHT))
    return m


# ----------------------------------------------------------------------------------------------------------
# Lookout, buoy basket, bell


def telescope_stand():
    """A tripod 1.3 m tall with a brass head; the tube turns on it (see PARTS)."""
    m = mk.Mesh()
    for a in range(3):
        ang = math.radians(90 + 120 * a)
        foot = (0.55 * math.cos(ang), 0.0, -0.55 * math.sin(ang))
        m.add(mk.beam(foot, (0.0, 1.2, 0.0), 0.05, P.WOOD, 0.05))
        m.add(mk.beam(mk.lerp3(foot, (0.0, 1.2, 0.0), 0.4), (0.0, 0.5, 0.0), 0.025, P.WOOD_DARK))
    m.add(mk.cylinder(0.08, 0.1, 8, P.BRASS, y0=1.18))
    m.add(mk.box((-0.09, 1.28, -0.03), (-0.06, 1.42, 0.03), P.BRASS))
    m.add(mk.box((0.06, 1.28, -0.03), (0.09, 1.42, 0.03), P.BRASS))
    _attach("telescope_stand", "telescope_tube", (0.0, 1.38, 0.0), "the tube turns about y and x here")
    return mk.bake(m, 0.0, 0.4, 0.7)


def telescope_tube():
    """Origin at its pivot; the lens looks toward -z, the eyepiece is at +z. About 0.9 m long."""
    prof = [(0.0, -0.35), (0.03, -0.35), (0.03, -0.28), (0.04, -0.27), (0.04, -0.05), (0.05, -0.04),
            (0.05, 0.2), (0.065, 0.22), (0.065, 0.55), (0.06, 0.56), (0.0, 0.56)]
    cols = [P.BLACK, P.BRASS, P.GOLD_DARK, P.BRASS, P.GOLD_DARK, P.WOOD_DARK, P.BRASS, P.BRASS, P.BRASS,
            P.EYE_BLACK]
    m = mk.lathe(prof, 10, cols)
    m.rx(-90)  # along -z: the wide end (lens) goes to -z
    m.scale(1, 1, 1)
    m.move(0, 0, -0.05)
    m.add(mk.box((-0.05, -0.04, -0.04), (0.05, 0.0, 0.04), P.BRASS))
    return m


def buoy_basket():
    """A big woven basket 1.2 m across and 0.8 m tall, open on top, with rope handles."""
    rng = mk.make_rng("basket")
    prof = [(0.45, 0.0), (0.55, 0.25), (0.6, 0.55), (0.62, 0.8)]
    seg = 16
    m = open_vessel(prof, 0.04, seg, P.WOOD_LIGHT, mk.shade(P.WOOD, 0.55))
    m.recolor(lambda c, n, old: old if mk.length((c[0], 0, c[2])) < 0.45 or n[1] > 0.9 else mk.jitter(
        P.WOOD_LIGHT if (int((math.atan2(c[2], c[0]) + math.pi) * seg / (2 * math.pi)) + int(c[1] * 12)) % 2
        else P.WOOD, rng, 0.04))
    m.add(mk.torus(0.62, 0.035, seg, 4, P.WOOD_DARK).move(0, 0.8, 0))
    for side in (-1, 1):
        m.add(mk.torus(0.1, 0.02, 8, 3, P.ROPE).rz(90).move(side * 0.64, 0.7, 0))
    # a painted band
    m.add(mk.lathe([(0.6, 0.45), (0.605, 0.55)], seg, P.PAINT_RED, caps=False).scale(1.01, 1, 1.01))
    return mk.bake(m, 0.0, 0.3)


def buoy():
    """A round float 0.45 m across in red and white, origin at its centre, with a loop on top."""
    r = 0.22
    prof = [(r * math.sin(math.pi * k / 8), -r * math.cos(math.pi * k / 8)) for k in range(9)]
    cols = [P.PAINT_RED, P.PAINT_RED, P.PAINT_RED, P.PAINT_WHITE, P.PAINT_WHITE, P.PAINT_RED, P.PAINT_RED,
            P.PAINT_RED]
    m = mk.lathe(prof, 10, cols, caps=False)
    m.add(mk.torus(0.06, 0.015, 8, 3, P.ROPE).rx(90).move(0, r + 0.05, 0))
    m.add(mk.torus(r + 0.005, 0.012, 12, 3, P.ROPE))
    return m


def bell_frame():
    """Two posts and a beam, 2.2 m tall; the bell hangs under the beam (see PARTS)."""
    rng = mk.make_rng("bellframe")
    m = mk.Mesh()
    for x in (-0.55, 0.55):
        m.add(plank((x - 0.07, 0.0, -0.07), (x + 0.07, 2.1, 0.07), P.WOOD, rng))
        m.add(mk.beam((x, 0.0, -0.4), (x, 0.9, -0.02), 0.08, P.WOOD_DARK))
        m.add(mk.beam((x, 0.0, 0.4), (x, 0.9, 0.02), 0.08, P.WOOD_DARK))
    m.add(plank((-0.75, 2.1, -0.09), (0.75, 2.26, 0.09), P.WOOD_DARK, rng))
    m.add(slab([(-0.85, 2.3, -0.3), (0.85, 2.3, -0.3), (0.85, 2.45, 0.0), (-0.85, 2.45, 0.0)], 0.04, P.ROOF_RED))
    m.add(slab([(-0.85, 2.45, 0.0), (0.85, 2.45, 0.0), (0.85, 2.3, 0.3), (-0.85, 2.3, 0.3)], 0.04, P.ROOF_RED))
    m.add(mk.rod_between((0.0, 2.1, 0.0), (0.0, 1.95, 0.0), 0.03, 5, P.IRON))
    m.add(mk.rod_between((0.0, 1.95, 0.0), (0.2, 1.0, 0.05), 0.01, 4, P.ROPE))
    _attach("bell_frame", "bell", (0.0, 1.95, 0.0), "the bell swings about x under the beam")
    return mk.bake(m, 0.0, 0.4, 0.7)


def bell():
    """Origin at the hanging point; a bronze bell 0.45 m tall with its clapper inside."""
    prof = [(0.0, 0.0), (0.06, -0.02), (0.1, -0.06), (0.12, -0.2), (0.16, -0.34), (0.22, -0.42), (0.225, -0.45)]
    outer = mk.lathe(prof, 12, [P.BRASS, P.BRASS, P.GOLD_DARK, P.BRASS, P.BRASS, P.GOLD])
    inner = mk.lathe([(0.2, -0.45), (0.14, -0.34), (0.09, -0.12), (0.0, -0.08)], 12, mk.shade(P.BRASS, 0.45),
                     caps=False)
    m = mk.combine(outer, inner)
    m.add(mk.box((-0.03, -0.02, -0.04), (0.03, 0.03, 0.04), P.IRON))
    m.add(mk.cylinder(0.008, 0.3, 4, P.IRON, y0=-0.38))
    m.add(mk.sphere(0.035, 3, 6, P.IRON).move(0, -0.4, 0))
    return m


# ----------------------------------------------------------------------------------------------------------


MODELS = {
    "pier": pier, "fish_stall": fish_stall, "barrel": barrel, "tackle_shop": tackle_shop,
    "boathouse": boathouse, "boathouse_door": boathouse_door, "chest": chest, "chest_lid": chest_lid,
    "crate": crate, "crate_board": crate_board, "crate_batten": crate_batten,
    "quay": quay, "dock_gate_leaf_left": lambda: gate_leaf("left"), "dock_gate_leaf_right": lambda: gate_leaf("right"),
    "crane_base": crane_base, "crane_arm": crane_arm, "crane_rope": crane_rope, "crane_hook": crane_hook,
    "crane_net": crane_net, "lever_base": lever_base, "lever_handle": lever_handle, "pump": pump,
    "pump_handle": pump_handle, "telescope_stand": telescope_stand, "telescope_tube": telescope_tube,
    "buoy_basket": buoy_basket, "buoy": buoy, "bell_frame": bell_frame, "bell": bell,
}


def _engine_point(p):
    """A point as built, in the engine's space of the placed model (see meshkit), as the data files write it."""
    return ", ".join("%.3f" % (0.0 if abs(c) < 5e-4 else c) for c in (p[0], p[1], -p[2]))


def write_parts(path):
    lines = ["# How the moving and loose parts fit on their models, in the engine's coordinates of the",
             "# parent (metres, x right, y up, z toward the parent's front): a part is a child of its",
             "# parent at `at`. Made by tools/models/structures.py.", "parts:"]
    for parent, children in PARTS.items():
        lines.append("  %s:" % parent)
        for child, pos, note in children:
            lines.append("    - {model: %s, at: [%s], note: \"%s\"}" % (child, _engine_point(pos), note))
    lines.append("# the crate's boards: name, model, centre, turn (the engine's yaw in degrees, or 'top' for a")
    lines.append("# lid board laid flat: turned 90 degrees about x)")
    lines.append("crate_pieces:")
    for name, kind, centre, rot in crate_pieces():
        # A turn to the left as built is a turn to the right in the engine's mirrored space.
        lines.append("  - {name: %s, model: %s, at: [%s], turn: %s}" % (
            name, kind, _engine_point(centre), rot if isinstance(rot, str) else "%.0f" % ((-rot) % 360)))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def build(out_dir):
    PARTS.clear()
    folder = os.path.join(out_dir, "structures")
    os.makedirs(folder, exist_ok=True)
    info = {}
    for name, fn in MODELS.items():
        result = fn()
        info["structures/%s.glb" % name] = mk.write_glb(os.path.join(folder, name + ".glb"), result)
    write_parts(os.path.join(out_dir, "model_parts.yaml"))
    return info
