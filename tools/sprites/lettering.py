"""Words in one of the game's own font files, as a shape for the canvas: the glyph outlines are read from
the TrueType file's tables, their curves flattened into short edges, and the shape's distance is the
distance to the nearest edge, negative where the outline winds around the point."""

import struct

from raster import Shape, clamp, sqrt

CURVE_STEPS = 8  # edges per quadratic curve


def _flatten(points):
    """A closed TrueType contour of (x, y, on_curve) points as a list of (x, y) corners."""
    full = []
    for i, (x, y, on) in enumerate(points):
        nx, ny, next_on = points[(i + 1) % len(points)]
        full.append((x, y, on))
        if not on and not next_on:  # two control points imply an on-curve point between them
            full.append(((x + nx) / 2.0, (y + ny) / 2.0, True))
    if not any(on for _, _, on in full):
        return []
    start = next(i for i, p in enumerate(full) if p[2])
    full = full[start:] + full[:start] + [full[start]]
    corners = [full[0][:2]]
    i = 1
    while i < len(full):
        x, y, on = full[i]
        if on:
            corners.append((x, y))
            i += 1
            continue
        (ax, ay), (bx, by) = corners[-1], full[i + 1][:2]
        for s in range(1, CURVE_STEPS + 1):
            t = s / CURVE_STEPS
            u = 1.0 - t
            corners.append((u * u * ax + 2 * u * t * x + t * t * bx, u * u * ay + 2 * u * t * y + t * t * by))
        i += 2
    return corners[:-1]


class Font:
    """The outlines, advances and character map of a TrueType font file."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        self.tables = {}
        for i in range(self._u16(4)):
            tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = offset
        head, maxp, hhea = self.tables["head"], self.tables["maxp"], self.tables["hhea"]
        self.units_per_em = self._u16(head + 18)
        glyphs = self._u16(maxp + 4)
        if struct.unpack_from(">h", data, head + 50)[0] == 1:
            self.loca = struct.unpack_from(">%dI" % (glyphs + 1), data, self.tables["loca"])
        else:
            self.loca = [2 * v for v in struct.unpack_from(">%dH" % (glyphs + 1), data, self.tables["loca"])]
        hmtx = self.tables["hmtx"]
        self.advances = [self._u16(hmtx + 4 * i) for i in range(self._u16(hhea + 34))]
        self.cmap = self._unicode_map()

    def _u16(self, at):
        return struct.unpack_from(">H", self.data, at)[0]

    def _s16(self, at):
        return struct.unpack_from(">h", self.data, at)[0]

    def _unicode_map(self):
        base = self.tables["cmap"]
        for i in range(self._u16(base + 2)):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            if (platform, encoding) in ((3, 1), (0, 3)) and self._u16(base + offset) == 4:
                return self._format4(base + offset)
        raise ValueError("the font has no Unicode character map")

    def _format4(self, table):
        segments = self._u16(table + 6) // 2
        ends = table + 14
        starts = ends + 2 * segments + 2
        deltas = starts + 2 * segments
        ranges = deltas + 2 * segments
        mapping = {}
        for s in range(segments):
            end, start = self._u16(ends + 2 * s), self._u16(starts + 2 * s)
            delta, range_offset = self._s16(deltas + 2 * s), self._u16(ranges + 2 * s)
            for code in range(start, min(end, 0xFFFE) + 1):
                if range_offset == 0:
                    glyph = (code + delta) & 0xFFFF
                else:
                    glyph = self._u16(ranges + 2 * s + range_offset + 2 * (code - start))
                    glyph = (glyph + delta) & 0xFFFF if glyph else 0
                mapping[code] = glyph
        return mapping

    def glyph(self, character):
        glyph = self.cmap.get(ord(character), 0)
        if glyph == 0:
            raise ValueError("the font has no glyph for %r" % character)
        return glyph

    def advance(self, glyph):
        return self.advances[min(glyph, len(self.advances) - 1)]

    def outline(self, glyph):
        """The glyph's contours as lists of (x, y) corners in font units, y up."""
        at = self.tables["glyf"] + self.loca[glyph]
        if self.loca[glyph] == self.loca[glyph + 1]:
            return []
        contours = self._s16(at)
        if contours < 0:
            return self._composite(at + 10)
        ends = struct.unpack_from(">%dH" % contours, self.data, at + 10)
        count = ends[-1] + 1
        p = at + 12 + 2 * contours + self._u16(at + 10 + 2 * contours)
        flags = []
        while len(flags) < count:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * self.data[p])
                p += 1
        xs, p = self._coordinates(flags[:count], p, 2, 16)
        ys, _ = self._coordinates(flags[:count], p, 4, 32)
        loops, first = [], 0
        for last in ends:
            loops.append(_flatten([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(first, last + 1)]))
            first = last + 1
        return loops

    def _coordinates(self, flags, p, short_bit, same_bit):
        values, v = [], 0
        for flag in flags:
            if flag & short_bit:
                v += self.data[p] if flag & same_bit else -self.data[p]
                p += 1
            elif not flag & same_bit:
                v += self._s16(p)
                p += 2
            values.append(v)
        return values, p

    def _composite(self, p):
        loops = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, p)
            dx, dy = struct.unpack_from(">hh" if flags & 1 else ">bb", self.data, p + 4)
            p += 8 if flags & 1 else 6
            if not flags & 2 or flags & 0xC0:
                raise ValueError("composite glyph %d is placed in a way this reader does not follow" % glyph)
            scale = 1.0
            if flags & 8:
                scale = self._s16(p) / 16384.0
                p += 2
            loops += [[(x * scale + dx, y * scale + dy) for x, y in loop] for loop in self.outline(glyph)]
            if not flags & 0x20:
                return loops


class Lettering(Shape):
    """A line of text centred at `cx` on the baseline `baseline`, `size` pixels to the em, with `tracking`
    pixels of extra room between letters."""

    def __init__(self, font, text, cx, baseline, size, tracking=0.0):
        scale = size / font.units_per_em
        placed, pen = [], 0.0
        for character in text:
            glyph = font.glyph(character)
            placed.append((pen, font.outline(glyph)))
            pen += font.advance(glyph) * scale + tracking
        left = cx - (pen - tracking) / 2.0
        self.width = pen - tracking
        self.glyphs = []  # per glyph: its box and its edges
        for x0, loops in placed:
            edges = []
            for loop in loops:
                points = [(left + x0 + x * scale, baseline - y * scale) for x, y in loop]
                for i, (ax, ay) in enumerate(points):
                    bx, by = points[(i + 1) % len(points)]
                    if (ax, ay) != (bx, by):
                        ex, ey = bx - ax, by - ay
                        edges.append((ax, ay, ex, ey, 1.0 / (ex * ex + ey * ey), by))
            if edges:
                xs = [e[0] for e in edges]
                ys = [e[1] for e in edges]
                self.glyphs.append(((min(xs), min(ys), max(xs), max(ys)), edges))
        boxes = [g[0] for g in self.glyphs]
        self.box = (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                    max(b[3] for b in boxes))

    def d(self, x, y):
        best = 1e30
        winding = 0
        for (x0, y0, x1, y1), edges in self.glyphs:
            gx = x0 - x if x < x0 else x - x1 if x > x1 else 0.0
            gy = y0 - y if y < y0 else y - y1 if y > y1 else 0.0
            near = gx * gx + gy * gy < best
            crosses = y0 <= y <= y1 and x <= x1
            if not (near or crosses):
                continue
            for ax, ay, ex, ey, inv, by in edges:
                wx, wy = x - ax, y - ay
                if near:
                    t = clamp((wx * ex + wy * ey) * inv)
                    qx, qy = wx - ex * t, wy - ey * t
                    q = qx * qx + qy * qy
                    if q < best:
                        best = q
                if crosses and (ay > y) != (by > y) and x < ax + ex * (y - ay) / ey:
                    winding += 1 if by > ay else -1
        distance = sqrt(best)
        return -distance if winding else distance
