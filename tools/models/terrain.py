"""The island terrain: a round island some 120 m across with a beach, grass, a hill with a lookout,
rocky outcrops and a seabed that falls from light shallows to deep water; the wall in the shallows
that keeps the player on the island; and the layout file that says where the buildings stand.

The island is designed in the engine's map frame (X east, Z north, y up; water at y = 0). A point
built at (x, y, z) stands at (x, y, -z) in the engine (see meshkit), so a map point (X, y, Z) is
built at (X, y, -Z).
"""

import math

import meshkit as mk
import nature
import palette as P

CELL = 3.0  # metres between grid points in the detailed square
HALF = 81.0  # the detailed square reaches this far from the centre
SKIRT = (170.0, 420.0)  # the coarse rings around it, out into deep water
SKIRT_STEP = 4  # border points to each point of the coarse rings
SEED = "stillwater island"


# ----------------------------------------------------------------------------------------------------------
# Noise


def _hash(ix, iz, salt):
    h = (ix * 374761393 + iz * 668265263 + salt * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def noise(x, z, scale, salt=0):
    """Smooth value noise in [0, 1]."""
    x, z = x / scale, z / scale
    ix, iz = math.floor(x), math.floor(z)
    fx, fz = x - ix, z - iz
    fx, fz = fx * fx * (3 - 2 * fx), fz * fz * (3 - 2 * fz)
    a, b = _hash(ix, iz, salt), _hash(ix + 1, iz, salt)
    c, d = _hash(ix, iz + 1, salt), _hash(ix + 1, iz + 1, salt)
    return mk.lerp(mk.lerp(a, b, fx), mk.lerp(c, d, fx), fz)


# ----------------------------------------------------------------------------------------------------------
# The shape of the island


def shore_radius(theta):
    return 56.0 + 3.5 * math.sin(3 * theta + 1.0) + 2.0 * math.sin(5 * theta + 2.2) + 1.2 * math.sin(8 * theta + 0.4)


def shore_point(theta, inset=0.0):
    r = shore_radius(theta) - inset
    return (r * math.cos(theta), r * math.sin(theta))


# Depth below the water by distance out from the shore: shallows, a slope, then deep water.
SEA_PROFILE = [(0.0, 0.0), (4.0, -0.45), (9.0, -1.1), (16.0, -2.6), (25.0, -5.2), (40.0, -9.0),
               (60.0, -12.5), (90.0, -14.0), (400.0, -16.0)]


def _piecewise(table, x):
    if x <= table[0][0]:
        return table[0][1]
    for (x0, y0), (x1, y1) in zip(table, table[1:]):
        if x <= x1:
            return mk.lerp(y0, y1, mk.smoothstep(0.0, 1.0, (x - x0) / (x1 - x0)) * 0.5 + 0.5 * (x - x0) / (x1 - x0))
    return table[-1][1]


# Places (map frame). Heights left as None take the natural ground there.
PIER_THETA = math.radians(-90.0)
DOCK_THETA = math.radians(2.0)


def _layout():
    sx, sz = shore_point(PIER_THETA)  # the beach's edge where the pier starts
    ex, ez = shore_point(DOCK_THETA)
    places = {
        # the pier: 5 m over the beach and 25 m out over the water, pointing south
        "pier": {"position": (sx, 1.2, sz + 5.0), "yaw": 180.0, "length": 30.0},
        "fishmonger": {"position": (sx - 8.5, None, sz + 11.0), "yaw": 125.0, "flat": 4.0},
        "tackle_shop": {"position": (sx + 9.0, None, sz + 11.5), "yaw": 270.0, "flat": 4.5},
        "boathouse": {"position": (ex - 9.0, 1.25, ez + 7.5), "yaw": 270.0, "flat": 6.0},
        # the stone quay with its basin; the gate closes the basin's mouth 12 m out
        "dock": {"position": (ex - 1.0, 1.25, ez), "yaw": 90.0},
        "dock_gate": {"position": (ex + 11.0, 1.25, ez), "yaw": 90.0},
        # on the south jetty (its middle line 4.75 m south of the basin's axis) and the north one; the
        # crane and both levers stand in a row by the south jetty's outer edge, leaving a walk 1.6 m
        # wide along its inner side
        "crane": {"position": (ex + 6.0, 1.25, ez - 5.55), "yaw": 90.0},
        "gate_lever": {"position": (ex + 9.3, 1.25, ez - 5.55), "yaw": 0.0},
        "crane_lever": {"position": (ex + 4.5, 1.25, ez - 5.55), "yaw": 0.0},
        "pump": {"position": (ex + 5.0, 1.25, ez + 4.75), "yaw": 180.0},
        "lookout": {"position": (-18.0, None, 14.0), "yaw": 45.0, "flat": 3.5},
        "buoy_basket": {"position": shore_point(math.radians(-125.0), 6.0), "yaw": 45.0, "flat": 2.5},
        "bell": {"position": shore_point(math.radians(-121.0), 7.5), "yaw": 45.0, "flat": 1.5},
        "boathouse_key": {"position": shore_point(math.radians(-62.0), 3.0), "yaw": 0.0},
        "player_start": {"position": (sx, 1.2, sz - 21.0), "yaw": 180.0},
    }
    for name in ("buoy_basket", "bell", "boathouse_key"):
        x, z = places[name]["position"]
        places[name]["position"] = (x, None, z)
    buoys = [shore_point(math.radians(a), inset) for a, inset in ((-140.0, 5.0), (-104.0, 4.0), (-152.0, 6.5))]
    outcrops = [(math.radians(a), inset, size) for a, inset, size in
                ((178.0, 1.0, 2.6), (150.0, -2.0, 2.0), (62.0, 0.5, 2.3), (35.0, 3.0, 1.6), (-20.0, -1.5, 1.8))]
    return places, buoys, outcrops


PLACES, BUOYS, OUTCROPS = _layout()
HILL = (-18.0, 14.0, 10.5, 14.0)  # centre x, z, height, width
PATHS = [
    [(0.0, -45.0), (-2.0, -35.0), (-6.0, -20.0), (-10.0, -5.0), (-14.0, 6.0), (-18.0, 14.0)],
    [(0.0, -45.0), (12.0, -38.0), (28.0, -22.0), (40.0, -6.0), (46.0, 4.0)],
    [(0.0, -45.0), (-14.0, -42.0), (-28.0, -40.0)],
]


def _outcrop_centres():
    out = []
    for theta, inset, size in OUTCROPS:
        x, z = shore_point(theta, inset)
        out.append((x, z, size))
    return out


OUTCROP_CENTRES = _outcrop_centres()


def _rect_weight(x, z, x0, x1, z0, z1, margin):
    dx = max(x0 - x, 0.0, x - x1)
    dz = max(z0 - z, 0.0, z - z1)
    return 1.0 - mk.smoothstep(0.0, margin, math.hypot(dx, dz))


def natural_height(x, z):
    r = math.hypot(x, z)
    theta = math.atan2(z, x)
    s = r - shore_radius(theta)  # metres out from the shore (negative inland)
    if s < 0:
        d = -s
        h = 1.4 * (1.0 - math.exp(-d / 5.0))
        h += (noise(x, z, 11.0, 1) - 0.5) * 1.2 * mk.smoothstep(8.0, 20.0, d)
    else:
        h = _piecewise(SEA_PROFILE, s)
        h += (noise(x, z, 9.0, 2) - 0.5) * 0.6 * mk.smoothstep(2.0, 10.0, s)
    hx, hz, hh, hw = HILL
    h += hh * math.exp(-((x - hx) ** 2 + (z - hz) ** 2) / (2 * hw * hw)) * mk.smoothstep(-4.0, 6.0, -s)
    for cx, cz, size in OUTCROP_CENTRES:
        h += 0.7 * size * math.exp(-((x - cx) ** 2 + (z - cz) ** 2) / (2 * (1.6 * size) ** 2))
    return h


def _flats():
    flats = []
    for name, place in PLACES.items():
        if "flat" in place:
            x, y, z = place["position"]
            y = natural_height(x, z) if y is None else y
            flats.append((x, z, y, place["flat"], place["flat"] + 5.0))
    return flats


FLATS = _flats()


def height(x, z):
    h = natural_height(x, z)
    for cx, cz, y, r0, r1 in FLATS:
        w = 1.0 - mk.smoothstep(r0, r1, math.hypot(x - cx, z - cz))
        h = mk.lerp(h, y, w)
    # the dock's land: level with the quay, falling off steeply at the quay wall into the basin
    ex, _, ez = PLACES["dock"]["position"]
    w = _rect_weight(x, z, ex - 16.0, ex + 0.5, ez - 10.0, ez + 14.0, 6.0) if x < ex + 0.5 else \
        _rect_weight(x, z, ex - 16.0, ex + 0.5, ez - 10.0, ez + 14.0, 1.5)
    h = mk.lerp(h, 1.15, w)
    basin = _rect_weight(x, z, ex + 1.5, ex + 14.0, ez - 3.5, ez + 3.5, 3.0)
    h = min(h, mk.lerp(h, -2.6, basin))
    # the pier's root: a little landing of firm sand under the first planks
    px, _, pz = PLACES["pier"]["position"]
    w = _rect_weight(x, z, px - 2.5, px + 2.5, pz - 2.0, pz + 3.0, 3.0)
    h = mk.lerp(h, min(h, 0.95), w)
    return h


def _path_distance(x, z):
    best = math.inf
    for path in PATHS:
        for (ax, az), (bx, bz) in zip(path, path[1:]):
            vx, vz = bx - ax, bz - az
            t = mk.clamp(((x - ax) * vx + (z - az) * vz) / (vx * vx + vz * vz))
            best = min(best, math.hypot(x - ax - t * vx, z - az - t * vz))
    return best


def ground_color(x, y, z, ny, rng):
    n = noise(x, z, 7.0, 5)
    if y < -0.15:
        depth = -y
        if depth < 3.0:
            col = mk.mix(P.SEABED_SHALLOW, P.SEABED_MID, depth / 3.0)
        elif depth < 9.0:
            col = mk.mix(P.SEABED_MID, P.SEABED_DEEP, (depth - 3.0) / 6.0)
        else:
            col = mk.mix(P.SEABED_DEEP, P.SEABED_DEEPEST, (depth - 9.0) / 6.0)
        if 2.5 < depth < 8.0 and noise(x, z, 6.0, 7) > 0.7:
            col = mk.mix(col, P.SEAGRASS, 0.4)
        return mk.jitter(col, rng, 0.03)
    r = math.hypot(x, z)
    inland = shore_radius(math.atan2(z, x)) - r
    for cx, cz, size in OUTCROP_CENTRES:
        if math.hypot(x - cx, z - cz) < 1.9 * size and ny < 0.93:
            return mk.jitter(P.ROCK, rng, 0.06)
    if y < 0.25:
        return mk.jitter(P.SAND_WET, rng, 0.03)
    grass_line = 8.0 + 5.0 * noise(x, z, 8.0, 3)
    if inland < grass_line or y < 0.9:
        return mk.jitter(mk.mix(P.SAND, P.SAND_LIGHT, n), rng, 0.03)
    lx, _, lz = PLACES["lookout"]["position"]
    if _path_distance(x, z) < 1.4 or math.hypot(x - lx, z - lz) < 2.5:
        return mk.jitter(P.DIRT, rng, 0.05)
    if ny < 0.8:
        return mk.jitter(mk.mix(P.ROCK, P.GRASS_DARK, 0.3), rng, 0.05)
    col = mk.mix(P.GRASS, P.GRASS_WARM, noise(x, z, 13.0, 4))
    col = mk.mix(col, P.GRASS_DARK, max(0.0, noise(x, z, 5.0, 6) - 0.55) * 2.0)
    if inland < grass_line + 2.5:
        col = mk.mix(col, P.SAND, 0.35)  # where the grass thins out into the beach
    return mk.jitter(col, rng, 0.04)


def _to_model(x, y, z):
    return (x, y, -z)


def build_ground():
    rng = mk.make_rng(SEED)
    n = int(round(2 * HALF / CELL))
    pts = {}
    for i in range(n + 1):
        for j in range(n + 1):
            x = -HALF + i * CELL
            z = -HALF + j * CELL
            if 0 < i < n and 0 < j < n:  # the border stays straight to meet the skirt
                x += (rng.random() - 0.5) * CELL * 0.5
                z += (rng.random() - 0.5) * CELL * 0.5
            pts[(i, j)] = (x, height(x, z), z)
    mesh = mk.Mesh()

    def face(a, b, c):
        # a, b, c counter-clockwise on the map seen from above (north up), which stays so in the model
        pa, pb, pc = _to_model(*a), _to_model(*b), _to_model(*c)
        normal = mk.face_normal(pa, pb, pc)
        cx, cy, cz = [(a[k] + b[k] + c[k]) / 3.0 for k in range(3)]
        mesh.tri(pa, pb, pc, ground_color(cx, cy, cz, normal[1], rng))

    for i in range(n):
        for j in range(n):
            a, b, c, d = pts[(i, j)], pts[(i + 1, j)], pts[(i + 1, j + 1)], pts[(i, j + 1)]
            if (i + j) % 2:
                face(a, b, c)
                face(a, c, d)
            else:
                face(a, b, d)
                face(b, c, d)
    # the skirt: rings of the border, pushed outward and down into deep water; out there, under the
    # deep blue, every fourth point of the border is enough
    border = [(i, 0) for i in range(n)] + [(n, j) for j in range(n)] + \
             [(i, n) for i in range(n, 0, -1)] + [(0, j) for j in range(n, 0, -1)]
    edge = [pts[k] for k in border]
    sparse = edge[::SKIRT_STEP]
    rings = []
    for reach in SKIRT:
        f = reach / HALF
        rings.append([(p[0] * f, _piecewise(SEA_PROFILE, reach * 0.8), p[2] * f) for p in sparse])
    for k in range(len(edge)):
        # the border's points fan out to the sparse ring's point of their stretch and the next one
        here, there = k // SKIRT_STEP, (k // SKIRT_STEP + 1) % len(sparse)
        a, b = edge[k], edge[(k + 1) % len(edge)]
        if (k + 1) % SKIRT_STEP == 0:
            face(a, rings[0][there], b)
            face(a, rings[0][here], rings[0][there])
        else:
            face(a, rings[0][here], b)
    for inner, outer in zip(rings, rings[1:]):
        m = len(inner)
        for k in range(m):
            a, b = inner[k], inner[(k + 1) % m]
            c, d = outer[(k + 1) % m], outer[k]
            face(a, c, b)
            face(a, d, c)
    # soft shade in hollows and at the foot of slopes
    return mesh.shade_vertices(lambda p, n: 0.9 + 0.1 * n[1] if p[1] > -0.2 else 1.0)


def build_outcrops():
    rocks = mk.Mesh()
    kinds = ["boulder", "slab", "spire"]
    for k, (cx, cz, size) in enumerate(OUTCROP_CENTRES):
        rng = mk.make_rng("outcrop%d" % k)
        for m in range(3):
            a = rng.random() * 2 * math.pi
            dist = rng.random() * size * 1.2
            x, z = cx + math.cos(a) * dist, cz + math.sin(a) * dist
            s = size * (0.45 + rng.random() * 0.5)
            piece = nature.rock(kinds[(k + m) % 3], "outcrop%d-%d" % (k, m), s)
            piece.ry(rng.random() * 360.0)
            ground = min(height(x + dx, z + dz) for dx in (-s, 0, s) for dz in (-s, 0, s))
            piece.move(x, ground - 0.15 * s, -z)
            rocks.add(piece)
    return rocks


def _fmt(v):
    return "%.2f" % (0.0 if abs(v) < 0.005 else v)


def write_layout(path):
    lines = [
        "# Where things stand on the island: made by tools/models/terrain.py together with",
        "# models/island/terrain.glb. Engine coordinates in metres: x east, y up, z north; the water's",
        "# surface is at y = 0. (A point (x, y, z) of the terrain's glTF file stands at (-x, y, z) here,",
        "# as the engine mirrors glTF's x on loading.) yaw: degrees about y, 0 faces north (+z), 90 faces",
        "# east; a building placed with this yaw turns its front (its door, counter or opening) that way.",
        "water_level: 0.0",
        "island_radius: %s" % _fmt(sum(shore_radius(2 * math.pi * k / 64) for k in range(64)) / 64),
        "spots:",
    ]
    for name, place in PLACES.items():
        x, y, z = place["position"]
        y = height(x, z) if y is None else y
        extra = "".join(", %s: %s" % (k, _fmt(v)) for k, v in place.items() if k in ("length",))
        lines.append("  %s: {position: [%s, %s, %s], yaw: %s%s}" % (name, _fmt(x), _fmt(y), _fmt(z), _fmt(place["yaw"]), extra))
    lines.append("# where the three buoys wait on the beach")
    lines.append("buoys:")
    for x, z in BUOYS:
        lines.append("  - [%s, %s, %s]" % (_fmt(x), _fmt(max(height(x, z), 0.0)), _fmt(z)))
    lines.append("# rocky outcrops at the shore (centre on the ground, rough radius); good places to fish from")
    lines.append("outcrops:")
    for x, z, size in OUTCROP_CENTRES:
        lines.append("  - {position: [%s, %s, %s], radius: %s}" % (_fmt(x), _fmt(height(x, z)), _fmt(z), _fmt(1.9 * size)))
    lines.append("# areas for the plant and shell spawners: centre and radius on the ground")
    lines.append("areas:")
    lines.append("  beach_south: {position: [-20.00, 0.90, -46.00], radius: 10.00}")
    lines.append("  beach_west: {position: [-46.00, 0.90, -12.00], radius: 8.00}")
    lines.append("  meadow: {position: [8.00, %s, 6.00], radius: 22.00}" % _fmt(height(8.0, 6.0)))
    lines.append("  hill: {position: [-18.00, %s, 14.00], radius: 12.00}" % _fmt(height(-18.0, 14.0)))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def check_layout():
    """The spots must be usable: level ground where buildings stand, deep water at the pier's end,
    the lookout well above the rest."""
    for name, place in PLACES.items():
        if "flat" not in place:
            continue
        x, _, z = place["position"]
        r = place["flat"] * 0.8
        hs = [height(x + r * math.cos(a / 4.0), z + r * math.sin(a / 4.0)) for a in range(26)] + [height(x, z)]
        if max(hs) - min(hs) > 0.2:
            raise ValueError("the ground at %s is not level (%.2f m)" % (name, max(hs) - min(hs)))
    px, _, pz = PLACES["pier"]["position"]
    end = height(px, pz - PLACES["pier"]["length"])
    if end > -4.0:
        raise ValueError("the water at the pier's end is only %.1f m deep" % -end)
    if height(px, pz) > 1.05:
        raise ValueError("the beach rises above the pier's deck")
    lx, _, lz = PLACES["lookout"]["position"]
    if height(lx, lz) < 8.0:
        raise ValueError("the lookout is too low")


# The wall in the shallows that keeps the player on the island: this far out from the shore, from the
# seabed to well above a jump. Where the pier and the quay cross it, it leaves a gap as wide as they
# are, which their own walls close. It is never drawn; the game takes it as a collider.
SHORE_WALL_OUT = 8.0
SHORE_WALL_BOTTOM = -6.0
SHORE_WALL_TOP = 3.0
SHORE_WALL_SEGMENTS = 96


def _shore_wall_gaps():
    """Rectangles on the map (x0, x1, z0, z1) that the wall leaves open: the pier's deck between its
    rails, and the quay from the outer side of one jetty to the other's."""
    px, _, pz = PLACES["pier"]["position"]
    ex, _, ez = PLACES["dock"]["position"]
    return [(px - 1.45, px + 1.45, pz - PLACES["pier"]["length"], pz),
            (ex - 2.0, ex + 12.5, ez - 6.05, ez + 6.05)]


def _outside(a, b, box):
    """The parts of the segment a-b on the map that lie outside a rectangle, as (start, end) fractions."""
    x0, x1, z0, z1 = box
    t0, t1 = 0.0, 1.0
    d = (b[0] - a[0], b[1] - a[1])
    for p, q in ((-d[0], a[0] - x0), (d[0], x1 - a[0]), (-d[1], a[1] - z0), (d[1], z1 - a[1])):
        if abs(p) < 1e-12:
            if q < 0:
                return [(0.0, 1.0)]
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
    if t0 >= t1:
        return [(0.0, 1.0)]
    return [piece for piece in ((0.0, t0), (t1, 1.0)) if piece[1] - piece[0] > 1e-6]


def _along(a, b, t):
    return (mk.lerp(a[0], b[0], t), mk.lerp(a[1], b[1], t))


def build_shore_wall():
    m = mk.Mesh()
    grey = (0.5, 0.5, 0.5)
    for k in range(SHORE_WALL_SEGMENTS):
        a, b = [shore_point(2 * math.pi * (k + i) / SHORE_WALL_SEGMENTS, -SHORE_WALL_OUT) for i in (0, 1)]
        pieces = [(0.0, 1.0)]
        for box in _shore_wall_gaps():
            pieces = [(s0 + (s1 - s0) * u0, s0 + (s1 - s0) * u1) for s0, s1 in pieces
                      for u0, u1 in _outside(_along(a, b, s0), _along(a, b, s1), box)]
        for s0, s1 in pieces:
            (x0, z0), (x1, z1) = _along(a, b, s0), _along(a, b, s1)
            lo0, lo1 = _to_model(x0, SHORE_WALL_BOTTOM, z0), _to_model(x1, SHORE_WALL_BOTTOM, z1)
            hi1, hi0 = _to_model(x1, SHORE_WALL_TOP, z1), _to_model(x0, SHORE_WALL_TOP, z0)
            inward = mk.dot(mk.cross(mk.sub(lo1, lo0), mk.sub(hi1, lo0)), (-lo0[0], 0.0, -lo0[2])) > 0
            m.quad(lo0, lo1, hi1, hi0, grey) if inward else m.quad(lo0, hi0, hi1, lo1, grey)
    return m


def build(out_dir):
    import os
    check_layout()
    os.makedirs(os.path.join(out_dir, "island"), exist_ok=True)
    info = mk.write_glb(os.path.join(out_dir, "island", "terrain.glb"),
                        [mk.Part("ground", build_ground()), mk.Part("outcrops", build_outcrops())])
    wall = mk.write_glb(os.path.join(out_dir, "island", "shore_wall.glb"), build_shore_wall())
    write_layout(os.path.join(out_dir, "island_layout.yaml"))
    return {"island/terrain.glb": info, "island/shore_wall.glb": wall}
