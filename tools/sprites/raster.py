"""The sprites' drawing kit: shapes described by signed distances, a canvas that paints them with smooth
edges (each pixel near an edge is sampled 4 x 4 times), and a PNG writer.

Coordinates are pixels of the canvas, x to the right and y DOWN (as the image is stored), with (0, 0)
the top-left corner of the top-left pixel. Angles are degrees clockwise from twelve o'clock, like a
clock's hands. A shape's distance is negative inside, positive outside, zero on its edge.

Only the standard library, and only arithmetic that gives the same result on every machine: sines and
cosines come from our own series, and square roots are exact in IEEE arithmetic, so the same script
writes the same pixels everywhere.
"""

import math
import struct
import zlib

PI = 3.141592653589793
SUBSAMPLES = 4  # per axis, for the pixels that an edge crosses


# ----------------------------------------------------------------------------------------------------------
# Numbers


def sqrt(x):
    return math.sqrt(x) if x > 0.0 else 0.0


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def lerp(a, b, t):
    return a + (b - a) * t


def _series_sin_cos(r):
    """Sine and cosine of r radians, |r| <= pi/4, by their Taylor series."""
    r2 = r * r
    s = term = r
    for n in range(1, 10):
        term *= -r2 / ((2 * n) * (2 * n + 1))
        s += term
    c = term = 1.0
    for n in range(1, 10):
        term *= -r2 / ((2 * n - 1) * (2 * n))
        c += term
    return s, c


def sin_cos(degrees):
    """Sine and cosine of an angle in degrees."""
    turns = (degrees + 45.0) // 90.0
    s, c = _series_sin_cos((degrees - 90.0 * turns) * (PI / 180.0))
    quadrant = int(turns) % 4
    if quadrant == 0:
        return s, c
    if quadrant == 1:
        return c, -s
    if quadrant == 2:
        return -s, -c
    return -c, s


def direction(degrees):
    """The unit vector of a clock angle: 0 points up, 90 to the right (y grows downward)."""
    s, c = sin_cos(degrees)
    return s, -c


def polar(cx, cy, r, degrees):
    dx, dy = direction(degrees)
    return cx + dx * r, cy + dy * r


# ----------------------------------------------------------------------------------------------------------
# Shapes


def _enclosing(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


class Shape:
    """A region of the plane: `d(x, y)` is the signed distance to its edge; `box` bounds it."""

    box = (0.0, 0.0, 0.0, 0.0)

    def d(self, x, y):
        raise NotImplementedError


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.box = (cx - r, cy - r, cx + r, cy + r)

    def d(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return sqrt(dx * dx + dy * dy) - self.r


class Ring(Shape):
    """A circle's outline of the given width, centred on radius r."""

    def __init__(self, cx, cy, r, width):
        self.cx, self.cy, self.r, self.h = cx, cy, r, width * 0.5
        e = r + self.h
        self.box = (cx - e, cy - e, cx + e, cy + e)

    def d(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return abs(sqrt(dx * dx + dy * dy) - self.r) - self.h


class Arc(Shape):
    """Part of a ring, from clock angle a0 clockwise to a1, with round ends."""

    def __init__(self, cx, cy, r, width, a0, a1):
        self.cx, self.cy, self.r, self.h = cx, cy, r, width * 0.5
        self.mx, self.my = direction((a0 + a1) * 0.5)
        self.cos_half = sin_cos((a1 - a0) * 0.5)[1]
        self.e0 = polar(cx, cy, r, a0)
        self.e1 = polar(cx, cy, r, a1)
        e = r + self.h
        self.box = (cx - e, cy - e, cx + e, cy + e)

    def d(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        length = sqrt(dx * dx + dy * dy)
        if dx * self.mx + dy * self.my >= length * self.cos_half:
            return abs(length - self.r) - self.h
        ax, ay = x - self.e0[0], y - self.e0[1]
        bx, by = x - self.e1[0], y - self.e1[1]
        return sqrt(min(ax * ax + ay * ay, bx * bx + by * by)) - self.h


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.box = (cx - rx, cy - ry, cx + rx, cy + ry)

    def d(self, x, y):
        # A close estimate of the true distance near the edge, which is where it counts.
        px, py = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        k0 = sqrt(px * px + py * py)
        if k0 < 1e-9:
            return -min(self.rx, self.ry)
        qx, qy = px / self.rx, py / self.ry
        k1 = sqrt(qx * qx + qy * qy)
        return k0 * (k0 - 1.0) / k1


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, r):
        self.cx, self.cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
        self.hx, self.hy = (x1 - x0) * 0.5 - r, (y1 - y0) * 0.5 - r
        self.r = r
        self.box = (x0, y0, x1, y1)

    def d(self, x, y):
        qx = abs(x - self.cx) - self.hx
        qy = abs(y - self.cy) - self.hy
        ox, oy = max(qx, 0.0), max(qy, 0.0)
        return sqrt(ox * ox + oy * oy) + min(max(qx, qy), 0.0) - self.r


class Polygon(Shape):
    """A closed outline of points; `round` grows it outward with rounded corners."""

    def __init__(self, points, round=0.0):
        self.p = [(float(x), float(y)) for x, y in points]
        self.round = round
        xs = [p[0] for p in self.p]
        ys = [p[1] for p in self.p]
        self.box = (min(xs) - round, min(ys) - round, max(xs) + round, max(ys) + round)
        self.edges = []
        for i in range(len(self.p)):
            ax, ay = self.p[i]
            bx, by = self.p[(i + 1) % len(self.p)]
            ex, ey = bx - ax, by - ay
            self.edges.append((ax, ay, ex, ey, 1.0 / (ex * ex + ey * ey), by))

    def d(self, x, y):
        best = 1e30
        inside = False
        for ax, ay, ex, ey, inv, by in self.edges:
            wx, wy = x - ax, y - ay
            t = clamp((wx * ex + wy * ey) * inv)
            qx, qy = wx - ex * t, wy - ey * t
            q = qx * qx + qy * qy
            if q < best:
                best = q
            if (ay > y) != (by > y) and x < ax + ex * (y - ay) / ey:
                inside = not inside
        distance = sqrt(best)
        return (-distance if inside else distance) - self.round


class Stroke(Shape):
    """A line through points, `width` wide (or tapering from the first width to the second), round ends."""

    def __init__(self, points, width, end_width=None):
        self.p = [(float(x), float(y)) for x, y in points]
        w1 = width if end_width is None else end_width
        self.h0, self.h1 = width * 0.5, w1 * 0.5
        lengths = [0.0]
        for (ax, ay), (bx, by) in zip(self.p, self.p[1:]):
            lengths.append(lengths[-1] + sqrt((bx - ax) ** 2 + (by - ay) ** 2))
        total = lengths[-1] or 1.0
        self.segments = []
        for i in range(len(self.p) - 1):
            ax, ay = self.p[i]
            bx, by = self.p[i + 1]
            ex, ey = bx - ax, by - ay
            n = ex * ex + ey * ey
            self.segments.append((ax, ay, ex, ey, 1.0 / n if n else 0.0, lengths[i] / total, lengths[i + 1] / total))
        e = max(self.h0, self.h1)
        xs = [p[0] for p in self.p]
        ys = [p[1] for p in self.p]
        self.box = (min(xs) - e, min(ys) - e, max(xs) + e, max(ys) + e)

    def d(self, x, y):
        best = 1e30
        h0, dh = self.h0, self.h1 - self.h0
        for ax, ay, ex, ey, inv, s0, s1 in self.segments:
            wx, wy = x - ax, y - ay
            t = clamp((wx * ex + wy * ey) * inv)
            qx, qy = wx - ex * t, wy - ey * t
            v = sqrt(qx * qx + qy * qy) - (h0 + dh * (s0 + (s1 - s0) * t))
            if v < best:
                best = v
        return best


class HalfPlane(Shape):
    """Everything on the side of the line through (x, y) that the normal (nx, ny) points away from."""

    def __init__(self, x, y, nx, ny):
        n = sqrt(nx * nx + ny * ny)
        self.x, self.y, self.nx, self.ny = x, y, nx / n, ny / n
        self.box = (-1e4, -1e4, 1e4, 1e4)

    def d(self, x, y):
        return (x - self.x) * self.nx + (y - self.y) * self.ny


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = [s for s in shapes if s is not None]
        boxes = [s.box for s in self.shapes]
        self.box = _enclosing(boxes)

    def d(self, x, y):
        return min(s.d(x, y) for s in self.shapes)


class Intersect(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes
        boxes = [s.box for s in shapes]
        self.box = (max(b[0] for b in boxes), max(b[1] for b in boxes),
                    min(b[2] for b in boxes), min(b[3] for b in boxes))

    def d(self, x, y):
        return max(s.d(x, y) for s in self.shapes)


class Subtract(Shape):
    """The first shape with the others cut out of it."""

    def __init__(self, shape, *cuts):
        self.shape, self.cuts = shape, cuts
        self.box = shape.box

    def d(self, x, y):
        v = self.shape.d(x, y)
        for cut in self.cuts:
            c = -cut.d(x, y)
            if c > v:
                v = c
        return v


class Offset(Shape):
    """The shape grown (positive amount) or shrunk (negative) by a distance, corners rounded."""

    def __init__(self, shape, amount):
        self.shape, self.amount = shape, amount
        b = shape.box
        self.box = (b[0] - amount, b[1] - amount, b[2] + amount, b[3] + amount)

    def d(self, x, y):
        return self.shape.d(x, y) - self.amount


class Edge(Shape):
    """A band of the given width centred on another shape's edge."""

    def __init__(self, shape, width):
        self.shape, self.h = shape, width * 0.5
        b = shape.box
        self.box = (b[0] - self.h, b[1] - self.h, b[2] + self.h, b[3] + self.h)

    def d(self, x, y):
        return abs(self.shape.d(x, y)) - self.h


class Rotate(Shape):
    """The shape turned clockwise by an angle about (cx, cy)."""

    def __init__(self, shape, degrees, cx, cy):
        self.shape, self.cx, self.cy = shape, cx, cy
        self.s, self.c = sin_cos(degrees)
        x0, y0, x1, y1 = shape.box
        corners = [self._forward(x, y) for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
        self.box = _enclosing([(x, y, x, y) for x, y in corners])

    def _forward(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return self.cx + dx * self.c - dy * self.s, self.cy + dx * self.s + dy * self.c

    def d(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return self.shape.d(self.cx + dx * self.c + dy * self.s, self.cy - dx * self.s + dy * self.c)


class Move(Shape):
    def __init__(self, shape, dx, dy):
        self.shape, self.dx, self.dy = shape, dx, dy
        b = shape.box
        self.box = (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy)

    def d(self, x, y):
        return self.shape.d(x - self.dx, y - self.dy)


class Scale(Shape):
    """The shape scaled by a factor about (cx, cy)."""

    def __init__(self, shape, factor, cx, cy):
        self.shape, self.f, self.cx, self.cy = shape, factor, cx, cy
        b = shape.box
        self.box = (cx + (b[0] - cx) * factor, cy + (b[1] - cy) * factor,
                    cx + (b[2] - cx) * factor, cy + (b[3] - cy) * factor)

    def d(self, x, y):
        return self.shape.d(self.cx + (x - self.cx) / self.f, self.cy + (y - self.cy) / self.f) * self.f


# ----------------------------------------------------------------------------------------------------------
# Colours and paints


def rgb(hex_text, alpha=1.0):
    """A colour from '#rrggbb' as straight (r, g, b, a) in 0..1."""
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], alpha)


def mix(a, b, t):
    return tuple(lerp(a[i], b[i], t) for i in range(4))


class Gradient:
    """Colour changing along the line from point p0 to point p1 (constant across it)."""

    def __init__(self, p0, c0, p1, c1):
        self.x0, self.y0 = p0
        self.dx, self.dy = p1[0] - p0[0], p1[1] - p0[1]
        self.inv = 1.0 / (self.dx * self.dx + self.dy * self.dy)
        self.c0, self.c1 = c0, c1

    def at(self, x, y):
        t = clamp(((x - self.x0) * self.dx + (y - self.y0) * self.dy) * self.inv)
        return mix(self.c0, self.c1, t)


class Split:
    """One colour inside a shape and another outside it, blended smoothly across its edge: two colours in
    one fill, with no seam between them."""

    def __init__(self, shape, inside, outside):
        self.shape, self.inside, self.outside = shape, inside, outside

    def at(self, x, y):
        t = clamp(0.5 - self.shape.d(x, y))
        inside = self.inside if isinstance(self.inside, tuple) else self.inside.at(x, y)
        outside = self.outside if isinstance(self.outside, tuple) else self.outside.at(x, y)
        return mix(outside, inside, t)


# ----------------------------------------------------------------------------------------------------------
# Canvas


class Canvas:
    """Premultiplied RGBA pixels in floats; shapes are painted over what is there."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def _pixels_of(self, box, margin):
        i0 = max(0, int((box[0] - margin) // 1))
        j0 = max(0, int((box[1] - margin) // 1))
        i1 = min(self.w, int((box[2] + margin) // 1) + 1)
        j1 = min(self.h, int((box[3] + margin) // 1) + 1)
        return i0, j0, i1, j1

    def fill(self, shape, paint, opacity=1.0):
        """Paints the shape with a colour (r, g, b, a) or a paint that has `at(x, y)`."""
        i0, j0, i1, j1 = self._pixels_of(shape.box, 2.0)
        f = shape.d
        constant = isinstance(paint, tuple)
        n = SUBSAMPLES
        offsets = [(k + 0.5) / n for k in range(n)]
        weight = 1.0 / (n * n)
        for j in range(j0, j1):
            y = j + 0.5
            row = j * self.w
            for i in range(i0, i1):
                x = i + 0.5
                v = f(x, y)
                if v >= 1.0:
                    continue
                if v <= -1.0:
                    cover = 1.0
                else:
                    cover = 0.0
                    for oy in offsets:
                        for ox in offsets:
                            c = 0.5 - f(i + ox, j + oy) * n
                            cover += 1.0 if c >= 1.0 else (c if c > 0.0 else 0.0)
                    cover *= weight
                    if cover <= 0.0:
                        continue
                self._blend(row + i, paint if constant else paint.at(x, y), cover * opacity)

    def fill_by_distance(self, shape, colour, alpha_of, reach):
        """Paints around and inside a shape with an opacity that depends on the distance to its edge
        (in pixels, negative inside): soft glows and shadows."""
        i0, j0, i1, j1 = self._pixels_of(shape.box, reach + 1.0)
        for j in range(j0, j1):
            row = j * self.w
            for i in range(i0, i1):
                a = alpha_of(shape.d(i + 0.5, j + 0.5))
                if a > 0.0:
                    self._blend(row + i, colour, a)

    def _blend(self, index, colour, cover):
        a = colour[3] * cover
        if a <= 0.0:
            return
        p = self.px[index]
        keep = 1.0 - a
        p[0] = colour[0] * a + p[0] * keep
        p[1] = colour[1] * a + p[1] * keep
        p[2] = colour[2] * a + p[2] * keep
        p[3] = a + p[3] * keep

    def erase(self, shape):
        """Clears the shape back to transparent, edges smooth."""
        i0, j0, i1, j1 = self._pixels_of(shape.box, 2.0)
        probe = Canvas(i1 - i0, j1 - j0)
        probe.fill(Move(shape, -i0, -j0), (1.0, 1.0, 1.0, 1.0))
        for j in range(j0, j1):
            for i in range(i0, i1):
                keep = 1.0 - probe.px[(j - j0) * probe.w + (i - i0)][3]
                if keep < 1.0:
                    p = self.px[j * self.w + i]
                    for k in range(4):
                        p[k] *= keep

    def fade(self, opacity):
        """Makes the whole picture see-through by the same amount, overlaps included."""
        for p in self.px:
            for k in range(4):
                p[k] *= opacity

    def rgba8(self):
        """Straight-alpha 8-bit pixels, row by row from the top. Fully transparent pixels take the colour
        of their nearest visible neighbours so that filtering at the edges does not darken them."""
        out = []
        for p in self.px:
            a = p[3]
            if a * 255.0 + 0.5 < 1.0:
                out.append(None)
                continue
            inv = 1.0 / a
            out.append((_byte(p[0] * inv), _byte(p[1] * inv), _byte(p[2] * inv), _byte(a)))
        return _bleed(out, self.w, self.h)

    def png(self):
        return png_bytes(self.w, self.h, self.rgba8())


def _byte(v):
    return 0 if v <= 0.0 else 255 if v >= 1.0 else int(v * 255.0 + 0.5)


def _bleed(pixels, w, h, passes=4):
    """Gives transparent pixels the average colour of their visible neighbours, a few rings outward;
    the rest take the average visible colour. Their alpha stays 0."""
    known = [p is not None for p in pixels]
    colours = [p[:3] if p is not None else None for p in pixels]
    for _ in range(passes):
        filled = []
        for j in range(h):
            for i in range(w):
                k = j * w + i
                if known[k]:
                    continue
                r = g = b = n = 0
                for dj in (-1, 0, 1):
                    jj = j + dj
                    if not 0 <= jj < h:
                        continue
                    for di in (-1, 0, 1):
                        ii = i + di
                        if 0 <= ii < w and known[jj * w + ii]:
                            c = colours[jj * w + ii]
                            r, g, b, n = r + c[0], g + c[1], b + c[2], n + 1
                if n:
                    filled.append((k, ((r + n // 2) // n, (g + n // 2) // n, (b + n // 2) // n)))
        if not filled:
            break
        for k, c in filled:
            colours[k] = c
            known[k] = True
    visible = [p for p in pixels if p is not None]
    if visible:
        n = len(visible)
        rest = tuple((sum(p[c] for p in visible) + n // 2) // n for c in range(3))
    else:
        rest = (0, 0, 0)
    out = []
    for p, c in zip(pixels, colours):
        if p is not None:
            out.append(p)
        else:
            c = c or rest
            out.append((c[0], c[1], c[2], 0))
    return out


# ----------------------------------------------------------------------------------------------------------
# PNG


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filtered_rows(raw_rows, stride):
    """Each row with the filter that leaves the smallest sum of bytes as signed values."""
    previous = bytes(len(raw_rows[0]))
    for row in raw_rows:
        candidates = []
        n = len(row)
        sub = bytearray(n)
        up = bytearray(n)
        avg = bytearray(n)
        paeth = bytearray(n)
        for k in range(n):
            a = row[k - stride] if k >= stride else 0
            b = previous[k]
            c = previous[k - stride] if k >= stride else 0
            x = row[k]
            sub[k] = (x - a) & 255
            up[k] = (x - b) & 255
            avg[k] = (x - ((a + b) >> 1)) & 255
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            predictor = a if pa <= pb and pa <= pc else b if pb <= pc else c
            paeth[k] = (x - predictor) & 255
        for kind, data in ((0, row), (1, sub), (2, up), (3, avg), (4, paeth)):
            score = sum(v if v < 128 else 256 - v for v in data)
            candidates.append((score, kind, data))
        score, kind, data = min(candidates, key=lambda c: (c[0], c[1]))
        yield bytes([kind]) + bytes(data)
        previous = row


def png_bytes(width, height, pixels):
    """An RGBA PNG from straight 8-bit (r, g, b, a) pixels listed row by row from the top."""
    rows = []
    for j in range(height):
        row = bytearray()
        for p in pixels[j * width:(j + 1) * width]:
            row.extend(p)
        rows.append(bytes(row))
    # Fixed settings, so that the same pixels give the same bytes with the same zlib.
    packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_DEFAULT_STRATEGY)
    data = packer.compress(b"".join(_filtered_rows(rows, 4))) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) + _chunk(b"IEND", b"")


def read_png(path):
    """Reads back one of our own PNGs (8-bit RGBA, not interlaced): (width, height, pixels)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
            if body[8:13] != b"\x08\x06\x00\x00\x00":
                raise ValueError(path + ": not an 8-bit RGBA PNG")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, n = 4, width * 4
    previous = bytearray(n)
    pixels = []
    for j in range(height):
        kind = raw[j * (n + 1)]
        line = bytearray(raw[j * (n + 1) + 1:(j + 1) * (n + 1)])
        for k in range(n):
            a = line[k - stride] if k >= stride else 0
            b = previous[k]
            c = previous[k - stride] if k >= stride else 0
            if kind == 1:
                line[k] = (line[k] + a) & 255
            elif kind == 2:
                line[k] = (line[k] + b) & 255
            elif kind == 3:
                line[k] = (line[k] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[k] = (line[k] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixels.extend(tuple(line[k:k + 4]) for k in range(0, n, 4))
        previous = line
    return width, height, pixels
