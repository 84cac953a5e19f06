"""Small toolkit for the island's low-poly models: triangle soups with flat faces and vertex colours,
simple shapes to build them from, soft baked shade, and a writer and checker for binary glTF (.glb).

Models are built in metres, +y up, right-handed, each facing -z (its front, a fish's head, a rod's tip
point toward -z); the writer turns them half round about y, so that the files face +z as glTF expects.
The engine mirrors glTF's x on loading, so a point (x, y, z) as built stands at (x, y, -z) in the
engine's space, and the front faces the engine's forward (+z). Triangles wind counter-clockwise seen
from outside.
"""

import json
import math
import random
import struct

# ----------------------------------------------------------------------------------------------------------
# Small vector helpers (tuples of three floats).


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return (0.0, 1.0, 0.0) if n < 1e-12 else (a[0] / n, a[1] / n, a[2] / n)


def lerp(a, b, t):
    return a + (b - a) * t


def lerp3(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def face_normal(a, b, c):
    return normalize(cross(sub(b, a), sub(c, a)))


def hex_color(text):
    """'#rrggbb' to a linear-ish 0..1 triple (the renderer takes vertex colours as they are)."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def shade(color, factor):
    return (clamp(color[0] * factor), clamp(color[1] * factor), clamp(color[2] * factor))


def mix(c0, c1, t):
    return lerp3(c0, c1, clamp(t))


def jitter(color, rng, amount=0.04):
    """A slight per-face variation so that large flat areas do not look printed."""
    f = 1.0 + (rng.random() * 2.0 - 1.0) * amount
    return shade(color, f)


# ----------------------------------------------------------------------------------------------------------
# Rotation matrices (3x3 as tuples of rows); angles in degrees.


def rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((1, 0, 0), (0, c, -s), (0, s, c))


def rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, 0, s), (0, 1, 0), (-s, 0, c))


def rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))


def mat_mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def mat_apply(m, p):
    return (m[0][0] * p[0] + m[0][1] * p[1] + m[0][2] * p[2],
            m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2],
            m[2][0] * p[0] + m[2][1] * p[1] + m[2][2] * p[2])


# ----------------------------------------------------------------------------------------------------------
# The mesh: a list of triangles, each with its three corners and a colour per corner.


class Mesh:
    def __init__(self):
        self.tris = []  # [(p0, p1, p2), (c0, c1, c2)]

    def tri(self, a, b, c, color, colors=None):
        if length(cross(sub(b, a), sub(c, a))) < 1e-10:
            return self  # degenerate: nothing to draw
        self.tris.append(((a, b, c), colors if colors else (color, color, color)))
        return self

    def quad(self, a, b, c, d, color):
        """Corners counter-clockwise seen from the front."""
        self.tri(a, b, c, color)
        self.tri(a, c, d, color)
        return self

    def poly(self, points, color):
        """A convex polygon, counter-clockwise seen from the front, as a fan."""
        for i in range(1, len(points) - 1):
            self.tri(points[0], points[i], points[i + 1], color)
        return self

    def add(self, *others):
        for other in others:
            self.tris.extend(other.tris)
        return self

    def map_points(self, fn, flips=False):
        out = []
        for (a, b, c), cols in self.tris:
            pa, pb, pc = fn(a), fn(b), fn(c)
            out.append(((pa, pc, pb), (cols[0], cols[2], cols[1])) if flips else ((pa, pb, pc), cols))
        self.tris = out
        return self

    def move(self, dx=0.0, dy=0.0, dz=0.0):
        return self.map_points(lambda p: (p[0] + dx, p[1] + dy, p[2] + dz))

    def scale(self, sx, sy=None, sz=None):
        sy = sx if sy is None else sy
        sz = sx if sz is None else sz
        return self.map_points(lambda p: (p[0] * sx, p[1] * sy, p[2] * sz), flips=sx * sy * sz < 0)

    def rotate(self, matrix):
        return self.map_points(lambda p: mat_apply(matrix, p))

    def rx(self, deg):
        return self.rotate(rot_x(deg))

    def ry(self, deg):
        return self.rotate(rot_y(deg))

    def rz(self, deg):
        return self.rotate(rot_z(deg))

    def recolor(self, fn):
        """fn(centroid, normal, old colour) -> new colour for the whole face."""
        out = []
        for pts, cols in self.tris:
            centre = mul(add(add(pts[0], pts[1]), pts[2]), 1.0 / 3.0)
            col = fn(centre, face_normal(*pts), cols[0])
            out.append((pts, (col, col, col)))
        self.tris = out
        return self

    def shade_vertices(self, fn):
        """fn(point, face normal) -> factor for each corner: baked soft shade."""
        out = []
        for pts, cols in self.tris:
            n = face_normal(*pts)
            out.append((pts, tuple(shade(cols[i], fn(pts[i], n)) for i in range(3))))
        self.tris = out
        return self

    def copy(self):
        m = Mesh()
        m.tris = list(self.tris)
        return m

    def bounds(self):
        pts = [p for t, _ in self.tris for p in t]
        return (tuple(min(p[i] for p in pts) for i in range(3)), tuple(max(p[i] for p in pts) for i in range(3)))


def combine(*meshes):
    return Mesh().add(*meshes)


# ----------------------------------------------------------------------------------------------------------
# Shapes. Each returns a new Mesh; colours are one triple or, where noted, one per side.


def box(lo, hi, color, sides=None):
    """Axis-aligned box. sides: optional dict of colours by 'top','bottom','left','right','front','back'
    (front is -z)."""
    x0, y0, z0 = lo
    x1, y1, z1 = hi
    s = sides or {}
    m = Mesh()
    m.quad((x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0), s.get("top", color))
    m.quad((x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1), s.get("bottom", color))
    m.quad((x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0), s.get("front", color))
    m.quad((x1, y0, z1), (x1, y1, z1), (x0, y1, z1), (x0, y0, z1), s.get("back", color))
    m.quad((x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0), s.get("left", color))
    m.quad((x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1), s.get("right", color))
    return m


def cbox(center, size, color, sides=None):
    """Box by centre and full size."""
    h = mul(size, 0.5)
    return box(sub(center, h), add(center, h), color, sides)


def beam(a, b, thickness, color, width=None, up=(0.0, 1.0, 0.0)):
    """A square-section bar from point a to point b."""
    width = thickness if width is None else width
    axis = sub(b, a)
    n = length(axis)
    d = normalize(axis)
    ref = up if abs(dot(d, normalize(up))) < 0.95 else (1.0, 0.0, 0.0)
    side = normalize(cross(d, ref))
    top = cross(d, side)
    m = box((-width / 2, -thickness / 2, 0.0), (width / 2, thickness / 2, n), color)
    return m.map_points(lambda p: add(a, add(add(mul(side, p[0]), mul(top, p[1])), mul(d, p[2]))))


def lathe(profile, segments, colors, phase=0.0, caps=True):
    """Surface of revolution about y. profile: [(radius, y)] from bottom to top; colors: one per band
    (len(profile) - 1) or a single triple. Radius 0 ends close the shape by themselves; caps closes
    open ends with flat discs."""
    if isinstance(colors[0], (int, float)):
        colors = [colors] * (len(profile) - 1)
    ring = []
    for r, y in profile:
        ring.append([(r * math.cos(phase + 2 * math.pi * i / segments), y,
                      -r * math.sin(phase + 2 * math.pi * i / segments)) for i in range(segments)])
    m = Mesh()
    for k in range(len(profile) - 1):
        lo, hi = ring[k], ring[k + 1]
        for i in range(segments):
            j = (i + 1) % segments
            m.tri(lo[i], lo[j], hi[j], colors[k])
            m.tri(lo[i], hi[j], hi[i], colors[k])
    if caps:
        if profile[0][0] > 1e-6:
            m.poly(list(reversed(ring[0])), colors[0])
        if profile[-1][0] > 1e-6:
            m.poly(ring[-1], colors[-1])
    return m


def cylinder(radius, height, segments, color, top_color=None, y0=0.0, phase=None):
    """Upright prism from y0 to y0 + height."""
    phase = math.pi / segments if phase is None else phase
    m = lathe([(radius, y0), (radius, y0 + height)], segments, color, phase=phase, caps=False)
    ring = [(radius * math.cos(phase + 2 * math.pi * i / segments), 0,
             -radius * math.sin(phase + 2 * math.pi * i / segments)) for i in range(segments)]
    m.poly([(p[0], y0 + height, p[2]) for p in ring], top_color or color)
    m.poly([(p[0], y0, p[2]) for p in reversed(ring)], color)
    return m


def rod_between(a, b, radius, segments, color, radius_b=None):
    """A round bar (frustum) from a to b."""
    radius_b = radius if radius_b is None else radius_b
    n = length(sub(b, a))
    m = lathe([(radius, 0.0), (radius_b, n)], segments, color, caps=True)
    return orient_y_to(m, a, b)


def orient_y_to(mesh, a, b):
    """Turns a mesh built along +y from the origin so that its y axis runs from a to b."""
    d = normalize(sub(b, a))
    ref = (1.0, 0.0, 0.0) if abs(d[0]) < 0.9 else (0.0, 0.0, 1.0)
    x = normalize(cross(ref, d))
    z = cross(x, d)
    # columns x, d, z: maps local (1,0,0)->x, (0,1,0)->d, (0,0,1)->z; keeps handedness
    return mesh.map_points(lambda p: add(a, add(add(mul(x, p[0]), mul(d, p[1])), mul(z, p[2]))))


def sphere(radius, rings, segments, color, squash=(1.0, 1.0, 1.0)):
    profile = []
    for k in range(rings + 1):
        a = math.pi * k / rings
        profile.append((radius * math.sin(a), -radius * math.cos(a)))
    m = lathe(profile, segments, color, caps=False)
    return m.scale(*squash)


def icosphere(radius, color, rng=None, roughness=0.0, subdivide=1):
    """A low-poly ball; with rng and roughness its corners are pushed in and out (rocks, bushes)."""
    t = (1.0 + math.sqrt(5.0)) / 2.0
    verts = [normalize(v) for v in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                                    (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5),
             (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    for _ in range(subdivide):
        cache = {}

        def mid(i, j):
            key = (min(i, j), max(i, j))
            if key not in cache:
                verts.append(normalize(mul(add(verts[i], verts[j]), 0.5)))
                cache[key] = len(verts) - 1
            return cache[key]

        nf = []
        for a, b, c in faces:
            ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
            nf += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = nf
    radii = [radius * (1.0 + (rng.random() * 2 - 1) * roughness) if rng else radius for _ in verts]
    pts = [mul(v, r) for v, r in zip(verts, radii)]
    m = Mesh()
    for a, b, c in faces:
        m.tri(pts[a], pts[b], pts[c], color)
    return m


def extrude(outline, depth, color, side_color=None, axis="z", anchor=None):
    """A flat shape: outline is a convex or star-shaped polygon [(u, v)] counter-clockwise, extruded
    symmetrically by depth along axis ('z': outline in x-y; 'x': outline in z-y as (z, y); 'y': in x-z)."""
    side_color = side_color or color
    h = depth / 2.0

    def place(u, v, w):
        if axis == "z":
            return (u, v, w)
        if axis == "x":
            return (w, v, u)
        return (u, w, v)

    # the faces fan out from the anchor, which must see every edge (the centroid unless given)
    cx, cy = anchor or (sum(p[0] for p in outline) / len(outline), sum(p[1] for p in outline) / len(outline))
    m = Mesh()
    n = len(outline)
    front = [place(u, v, h) for u, v in outline]
    back = [place(u, v, -h) for u, v in outline]
    cf, cb = place(cx, cy, h), place(cx, cy, -h)
    for i in range(n):
        j = (i + 1) % n
        m.tri(cf, front[i], front[j], color)
        m.tri(cb, back[j], back[i], color)
        m.quad(back[i], back[j], front[j], front[i], side_color)
    # The winding above is right for axis z; the other axes swap handedness of (u, v, w).
    if axis == "x":
        m.map_points(lambda p: p, flips=True)
    elif axis == "y":
        m.map_points(lambda p: p, flips=True)
    return m


def torus(major, minor, segments, sides, color, colors_fn=None):
    m = Mesh()

    def pt(i, j):
        a = 2 * math.pi * i / segments
        b = 2 * math.pi * j / sides
        r = major + minor * math.cos(b)
        return (r * math.cos(a), minor * math.sin(b), -r * math.sin(a))

    for i in range(segments):
        for j in range(sides):
            col = colors_fn(i, j) if colors_fn else color
            a, b = pt(i, j), pt(i + 1, j)
            c, d = pt(i + 1, j + 1), pt(i, j + 1)
            m.quad(a, b, c, d, col)
    return m


def tube(path, radii, segments, colors):
    """A round tube along a path of points; radii and colors per point / per span (or one value)."""
    if isinstance(radii, (int, float)):
        radii = [radii] * len(path)
    if isinstance(colors[0], (int, float)):
        colors = [colors] * (len(path) - 1)
    rings = []
    prev_side = None
    for k, p in enumerate(path):
        if k == 0:
            d = normalize(sub(path[1], path[0]))
        elif k == len(path) - 1:
            d = normalize(sub(path[-1], path[-2]))
        else:
            d = normalize(add(normalize(sub(path[k], path[k - 1])), normalize(sub(path[k + 1], path[k]))))
        if prev_side is None:
            ref = (0.0, 1.0, 0.0) if abs(d[1]) < 0.9 else (1.0, 0.0, 0.0)
            side = normalize(cross(d, ref))
        else:
            side = normalize(sub(prev_side, mul(d, dot(prev_side, d))))
        prev_side = side
        up = cross(side, d)
        rings.append([add(p, add(mul(side, radii[k] * math.cos(2 * math.pi * i / segments)),
                                 mul(up, radii[k] * math.sin(2 * math.pi * i / segments))))
                      for i in range(segments)])
    m = Mesh()
    for k in range(len(path) - 1):
        for i in range(segments):
            j = (i + 1) % segments
            a, b, c, d = rings[k][i], rings[k][j], rings[k + 1][j], rings[k + 1][i]
            m.quad(a, d, c, b, colors[k])
    if radii[0] > 1e-6:
        m.poly(list(rings[0]), colors[0])
    if radii[-1] > 1e-6:
        m.poly(list(reversed(rings[-1])), colors[-1])
    return m


def loft(stations, section, colors_fn, close_ends=True):
    """A body lofted through cross-sections: stations [(z, half_width, half_height, y)] by rising z, the
    section a list of unit points (x, y) going counter-clockwise seen from +z.
    colors_fn(k, i, centre) gives the colour of the face between stations k, k+1 and section points i, i+1."""
    rings = []
    for z, hw, hh, yc in stations:
        rings.append([(sx * hw, yc + sy * hh, z) for sx, sy in section])
    m = Mesh()
    n = len(section)
    for k in range(len(stations) - 1):
        for i in range(n):
            j = (i + 1) % n
            a, b = rings[k][i], rings[k][j]
            c, d = rings[k + 1][j], rings[k + 1][i]
            centre = mul(add(add(a, b), add(c, d)), 0.25)
            col = colors_fn(k, i, centre)
            m.quad(a, b, c, d, col)
    if close_ends:
        for k, rev in ((0, True), (len(stations) - 1, False)):
            r = rings[k]
            if stations[k][1] > 1e-6 or stations[k][2] > 1e-6:
                c0 = mul((sum(p[0] for p in r), sum(p[1] for p in r), sum(p[2] for p in r)), 1.0 / n)
                for i in range(n):
                    j = (i + 1) % n
                    col = colors_fn(k if k == 0 else k - 1, i, c0)
                    if rev:
                        m.tri(c0, r[j], r[i], col)
                    else:
                        m.tri(c0, r[i], r[j], col)
    return m


def ellipse_section(n, flat_bottom=0.0, phase=0.0):
    """Unit cross-section points, counter-clockwise seen from +z; flat_bottom clips the underside."""
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        x, y = math.cos(a), math.sin(a)
        if flat_bottom and y < -flat_bottom:
            y = -flat_bottom
        pts.append((x, y))
    return pts


# ----------------------------------------------------------------------------------------------------------
# Baked soft shade.


def ground_shade(floor=0.0, height=0.5, darkest=0.62, under=0.8):
    """Darker near the ground the model stands on and on faces that look down: contact shade."""

    def fn(p, n):
        f = lerp(darkest, 1.0, smoothstep(floor, floor + height, p[1]))
        if n[1] < -0.5:
            f *= under
        return f

    return fn


def bake(mesh, floor=0.0, height=0.5, darkest=0.62, under=0.8):
    return mesh.shade_vertices(ground_shade(floor, height, darkest, under))


# ----------------------------------------------------------------------------------------------------------
# Writing and checking binary glTF.


class Part:
    """A named node of a model: its mesh, its place relative to the parent, and its children."""

    def __init__(self, name, mesh, translation=None, children=None):
        self.name = name
        self.mesh = mesh
        self.translation = translation
        self.children = children or []


def _q(x):
    # Rounds to a tenth of a millimetre so that the same script gives the same bytes everywhere.
    v = round(x, 4)
    return 0.0 if v == 0 else v


def to_file(p):
    """A point as built, as the file holds it: turned half round about y (see the top of this file)."""
    return (-p[0], p[1], -p[2])


def _mesh_arrays(mesh):
    """Vertex arrays and indices. Each face keeps its own normal; corners that agree in place, normal
    and colour (the two halves of a flat quad, say) share one vertex."""
    positions, normals, colors, indices = [], [], [], []
    seen = {}
    for pts, cols in mesh.tris:
        qp = [tuple(_q(c) for c in to_file(p)) for p in pts]
        n = tuple(_q(c) for c in face_normal(*qp))
        for i in range(3):
            col = tuple(round(clamp(c), 4) for c in cols[i])
            key = (qp[i], tuple(round(c, 3) for c in n), col)
            if key not in seen:
                seen[key] = len(positions)
                positions.append(qp[i])
                normals.append(n)
                colors.append(col)
            indices.append(seen[key])
    return positions, normals, colors, indices


def write_glb(path, parts, generator="Stillwater model scripts"):
    """Writes a model of one or more parts; each part with a mesh is a node with one primitive."""
    if isinstance(parts, Mesh):
        parts = [Part("model", parts)]
    gl = {"asset": {"version": "2.0", "generator": generator}, "scene": 0, "scenes": [{"nodes": []}],
          "nodes": [], "meshes": [], "materials": [{
              "name": "vertex_colour", "pbrMetallicRoughness": {
                  "baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0, "roughnessFactor": 1.0}}],
          "accessors": [], "bufferViews": []}
    blob = bytearray()

    def view(data, target):
        while len(blob) % 4:
            blob.append(0)
        gl["bufferViews"].append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        blob.extend(data)
        return len(gl["bufferViews"]) - 1

    def accessor(values, kind, bounds=False):
        flat = [c for v in values for c in v]
        data = struct.pack("<%df" % len(flat), *flat)
        acc = {"bufferView": view(data, 34962), "componentType": 5126, "count": len(values), "type": kind}
        if bounds:
            acc["min"] = [min(v[i] for v in values) for i in range(3)]
            acc["max"] = [max(v[i] for v in values) for i in range(3)]
        gl["accessors"].append(acc)
        return len(gl["accessors"]) - 1

    def node(part):
        entry = {"name": part.name}
        if part.translation:
            entry["translation"] = [_q(c) for c in to_file(part.translation)]
        if part.mesh is not None and part.mesh.tris:
            positions, normals, colors, indices = _mesh_arrays(part.mesh)
            big = len(positions) > 65535
            idx = struct.pack("<%d%s" % (len(indices), "I" if big else "H"), *indices)
            attrs = {"POSITION": accessor(positions, "VEC3", True), "NORMAL": accessor(normals, "VEC3"),
                     "COLOR_0": accessor(colors, "VEC3")}
            gl["accessors"].append({"bufferView": view(idx, 34963), "componentType": 5125 if big else 5123,
                                    "count": len(indices), "type": "SCALAR"})
            gl["meshes"].append({"name": part.name, "primitives": [{
                "attributes": attrs, "indices": len(gl["accessors"]) - 1, "material": 0, "mode": 4}]})
            entry["mesh"] = len(gl["meshes"]) - 1
        index = len(gl["nodes"])
        gl["nodes"].append(entry)
        kids = [node(c) for c in part.children]
        if kids:
            gl["nodes"][index]["children"] = kids
        return index

    gl["scenes"][0]["nodes"] = [node(p) for p in parts]
    while len(blob) % 4:
        blob.append(0)
    gl["buffers"] = [{"byteLength": len(blob)}]
    text = json.dumps(gl, separators=(",", ":")).encode("utf-8")
    while len(text) % 4:
        text += b" "
    total = 12 + 8 + len(text) + 8 + len(blob)
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, total))
        f.write(struct.pack("<II", len(text), 0x4E4F534A))
        f.write(text)
        f.write(struct.pack("<II", len(blob), 0x004E4942))
        f.write(blob)
    return check_glb(path)


_SIZES = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
_COMPONENT = {5126: ("f", 4), 5125: ("I", 4), 5123: ("H", 2), 5121: ("B", 1)}


def read_glb(path):
    """Reads a .glb back: (json, binary chunk)."""
    with open(path, "rb") as f:
        data = f.read()
    magic, version, total = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67 or version != 2 or total != len(data):
        raise ValueError("%s: not a glTF 2.0 binary file" % path)
    jlen, jtype = struct.unpack_from("<II", data, 12)
    if jtype != 0x4E4F534A:
        raise ValueError("%s: first chunk is not JSON" % path)
    gl = json.loads(data[20:20 + jlen].decode("utf-8"))
    off = 20 + jlen
    blen, btype = struct.unpack_from("<II", data, off)
    if btype != 0x004E4942:
        raise ValueError("%s: second chunk is not binary" % path)
    return gl, data[off + 8:off + 8 + blen]


def read_accessor(gl, blob, index):
    acc = gl["accessors"][index]
    bv = gl["bufferViews"][acc["bufferView"]]
    fmt, size = _COMPONENT[acc["componentType"]]
    n = acc["count"] * _SIZES[acc["type"]]
    start = bv.get("byteOffset", 0) + acc.get("byteOffset", 0)
    if start + n * size > bv.get("byteOffset", 0) + bv["byteLength"] or start + n * size > len(blob):
        raise ValueError("accessor %d runs past its buffer view" % index)
    flat = struct.unpack_from("<%d%s" % (n, fmt), blob, start)
    k = _SIZES[acc["type"]]
    return [flat[i:i + k] for i in range(0, n, k)] if k > 1 else list(flat)


def check_glb(path):
    """Parses a written model and checks what a loader relies on; returns a short summary."""
    gl, blob = read_glb(path)
    if gl["buffers"][0]["byteLength"] != len(blob):
        raise ValueError("%s: buffer length %d, chunk %d" % (path, gl["buffers"][0]["byteLength"], len(blob)))
    triangles = 0
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    for mesh in gl["meshes"]:
        for prim in mesh["primitives"]:
            attrs = prim["attributes"]
            pos = read_accessor(gl, blob, attrs["POSITION"])
            nor = read_accessor(gl, blob, attrs["NORMAL"])
            col = read_accessor(gl, blob, attrs["COLOR_0"])
            idx = read_accessor(gl, blob, prim["indices"])
            if not (len(pos) == len(nor) == len(col)):
                raise ValueError("%s/%s: attribute counts differ" % (path, mesh["name"]))
            if len(idx) % 3 or (idx and max(idx) >= len(pos)):
                raise ValueError("%s/%s: bad indices" % (path, mesh["name"]))
            acc = gl["accessors"][attrs["POSITION"]]
            for i in range(3):
                real_lo, real_hi = min(p[i] for p in pos), max(p[i] for p in pos)
                if abs(real_lo - acc["min"][i]) > 1e-5 or abs(real_hi - acc["max"][i]) > 1e-5:
                    raise ValueError("%s/%s: POSITION min/max do not match" % (path, mesh["name"]))
                lo[i], hi[i] = min(lo[i], real_lo), max(hi[i], real_hi)
            for n in nor:
                if abs(math.sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) - 1.0) > 1e-3:
                    raise ValueError("%s/%s: a normal is not of unit length" % (path, mesh["name"]))
            for c in col:
                if min(c) < 0.0 or max(c) > 1.0:
                    raise ValueError("%s/%s: a colour is out of range" % (path, mesh["name"]))
            triangles += len(idx) // 3
    for node in gl["nodes"]:
        if "mesh" in node and node["mesh"] >= len(gl["meshes"]):
            raise ValueError("%s: node %s names a missing mesh" % (path, node["name"]))
    return {"triangles": triangles, "parts": [n["name"] for n in gl["nodes"]],
            "min": [round(v, 3) for v in lo], "max": [round(v, 3) for v in hi]}


def make_rng(name):
    """A random stream fixed by a name, so each model's variation is the same on every run."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2147483647
    return random.Random(seed)
