"""Quick look at written models: a tiny software rasteriser that reads .glb files back and draws them,
lit by a low sun, into a contact sheet PNG. Only for judging shapes; the game never uses these pictures.

    python3 tools/models/preview.py OUT.png assets/models/fish/*.glb [--tile 220] [--yaw 35] [--pitch 25]
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import meshkit as mk  # noqa: E402


def load_triangles(path):
    gl, blob = mk.read_glb(path)
    tris = []

    def walk(index, offset):
        node = gl["nodes"][index]
        t = node.get("translation", [0, 0, 0])
        off = (offset[0] + t[0], offset[1] + t[1], offset[2] + t[2])
        if "mesh" in node:
            for prim in gl["meshes"][node["mesh"]]["primitives"]:
                pos = mk.read_accessor(gl, blob, prim["attributes"]["POSITION"])
                col = mk.read_accessor(gl, blob, prim["attributes"]["COLOR_0"])
                idx = mk.read_accessor(gl, blob, prim["indices"])
                for k in range(0, len(idx), 3):
                    # Back from the file into the space the models are built in.
                    tris.append(([mk.to_file(mk.add(pos[idx[k + i]], off)) for i in range(3)],
                                 [col[idx[k + i]][:3] for i in range(3)]))
        for child in node.get("children", []):
            walk(child, off)

    for root in gl["scenes"][0]["nodes"]:
        walk(root, (0.0, 0.0, 0.0))
    return tris


def render(tris, size, yaw=35.0, pitch=25.0, background=(0.86, 0.9, 0.93), zoom=1.0):
    """Orthographic view from the front (-z) turned by yaw to the right and looking down by pitch."""
    m = mk.mat_mul(mk.rot_x(-pitch), mk.rot_y(yaw))
    light = mk.normalize((-0.4, 0.8, -0.5))
    view = [([mk.mat_apply(m, p) for p in pts], cols, mk.face_normal(*pts)) for pts, cols in tris]
    # looking from -z toward +z: screen x = -x so that the model's right is on the picture's right
    xs = [p[0] for v in view for p in v[0]]
    ys = [p[1] for v in view for p in v[0]]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    span = max(max(xs) - min(xs), max(ys) - min(ys), 1e-6) * 1.08 / zoom
    scale = size / span
    w = h = size
    color = [background] * (w * h)
    depth = [math.inf] * (w * h)
    for pts, cols, n in view:
        lit = 0.6 + 0.4 * max(0.0, mk.dot(n, light))
        sp = [((-(p[0] - cx)) * scale + w / 2, (-(p[1] - cy)) * scale + h / 2, p[2]) for p in pts]
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = sp
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if area >= -1e-9:  # screen x is mirrored, so front faces come out clockwise here
            continue
        minx, maxx = max(0, int(min(x0, x1, x2))), min(w - 1, int(max(x0, x1, x2)) + 1)
        miny, maxy = max(0, int(min(y0, y1, y2))), min(h - 1, int(max(y0, y1, y2)) + 1)
        for py in range(miny, maxy + 1):
            fy = py + 0.5
            for px in range(minx, maxx + 1):
                fx = px + 0.5
                a = ((x1 - fx) * (y2 - fy) - (x2 - fx) * (y1 - fy)) / area
                b = ((x2 - fx) * (y0 - fy) - (x0 - fx) * (y2 - fy)) / area
                c = 1.0 - a - b
                if a < 0 or b < 0 or c < 0:
                    continue
                z = a * z0 + b * z1 + c * z2
                k = py * w + px
                if z < depth[k]:
                    depth[k] = z
                    color[k] = tuple(min(1.0, (a * cols[0][i] + b * cols[1][i] + c * cols[2][i]) * lit)
                                     for i in range(3))
    return color


def write_png(path, width, height, pixels):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            r, g, b = pixels[y * width + x]
            rows.extend((int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5)))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def sheet(out, paths, tile=220, yaw=35.0, pitch=25.0, columns=None):
    columns = columns or min(len(paths), 5)
    rows = (len(paths) + columns - 1) // columns
    W, H = columns * tile, rows * tile
    pixels = [(1.0, 1.0, 1.0)] * (W * H)
    for n, path in enumerate(paths):
        img = render(load_triangles(path), tile - 4, yaw, pitch)
        ox, oy = (n % columns) * tile + 2, (n // columns) * tile + 2
        for y in range(tile - 4):
            pixels[(oy + y) * W + ox:(oy + y) * W + ox + tile - 4] = img[y * (tile - 4):(y + 1) * (tile - 4)]
    write_png(out, W, H, pixels)


if __name__ == "__main__":
    args = sys.argv[1:]
    opts = {"--tile": 220, "--yaw": 35.0, "--pitch": 25.0, "--columns": 0}
    files = []
    i = 1
    while i < len(args):
        if args[i] in opts:
            opts[args[i]] = type(opts[args[i]])(args[i + 1])
            i += 2
        else:
            files.append(args[i])
            i += 1
    sheet(args[0], files, opts["--tile"], opts["--yaw"], opts["--pitch"], opts["--columns"] or None)


def island_scene(models_dir, centre, radius):
    """The terrain with the buildings placed by the layout file, around a map point: checks that the
    layout and the models agree (engine coordinates are turned back into glTF's here)."""
    tris = [t for t in load_triangles(os.path.join(models_dir, "island", "terrain.glb"))
            if all(abs(p[0] - centre[0]) < radius and abs(-p[2] - centre[1]) < radius for p in t[0])]
    placed = {"pier": "pier", "fishmonger": "fish_stall", "tackle_shop": "tackle_shop", "boathouse": "boathouse",
              "dock": "quay", "crane": "crane_base", "gate_lever": "lever_base", "crane_lever": "lever_base",
              "pump": "pump", "lookout": "telescope_stand", "buoy_basket": "buoy_basket", "bell": "bell_frame"}
    spots = {}
    with open(os.path.join(models_dir, "island_layout.yaml")) as f:
        for line in f:
            line = line.strip()
            if line.split(":")[0] in placed and "position" in line:
                name = line.split(":")[0]
                nums = line[line.index("[") + 1:line.index("]")].split(",")
                yaw = float(line.split("yaw:")[1].split(",")[0].strip(" }"))
                spots[name] = ([float(v) for v in nums], yaw)
    for name, ((x, y, z), yaw) in spots.items():
        if abs(x - centre[0]) > radius or abs(z - centre[1]) > radius:
            continue
        m = mk.rot_y(-yaw)
        for pts, cols in load_triangles(os.path.join(models_dir, "structures", placed[name] + ".glb")):
            tris.append(([mk.add(mk.mat_apply(m, p), (x, y, -z)) for p in pts], cols))
    return tris

