#!/usr/bin/env python3
"""Writes the small glTF models that the renderer's tests draw, into tests/data/models/.

Each model is a list of flat triangles with a colour per corner. Colours are written as they should
appear (#rrggbb) and stored linear, as glTF wants. The same script always writes the same files.
"""
import base64
import json
import struct
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "tests" / "data" / "models"


def linear(hex_colour):
    """A display colour '#rrggbb' as linear RGBA."""
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    rgb = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    return [round(channel(v), 6) for v in rgb] + [1.0]


def write_gltf(name, triangles):
    """triangles: ((a, b, c), colour) with corners in glTF's space, counter-clockwise seen from the front."""
    positions, colours = bytearray(), bytearray()
    for corners, colour in triangles:
        for corner in corners:
            positions += struct.pack("<3f", *corner)
            colours += struct.pack("<4f", *linear(colour))
    count = len(triangles) * 3
    points = [c for corners, _ in triangles for c in corners]
    data = bytes(positions + colours)
    gltf = {
        "asset": {"version": "2.0", "generator": "tools/models/make_test_models.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "name": name}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}, "mode": 4}]}],
        "buffers": [{"byteLength": len(data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
        "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": len(positions)},
                        {"buffer": 0, "byteOffset": len(positions), "byteLength": len(colours)}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": count, "type": "VEC3",
             "min": [min(p[i] for p in points) for i in range(3)],
             "max": [max(p[i] for p in points) for i in range(3)]},
            {"bufferView": 1, "componentType": 5126, "count": count, "type": "VEC4"},
        ],
    }
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / f"{name}.gltf").write_text(json.dumps(gltf, indent=1) + "\n")


def quad(a, b, c, d, colour):
    """Two triangles of the quad a b c d, counter-clockwise seen from the front."""
    return [((a, b, c), colour), ((a, c, d), colour)]


def cube():
    """A unit cube whose faces each have a colour: red toward glTF's +x, which is our left."""
    faces = {  # outward axis: (colour, four corners counter-clockwise seen from outside)
        "+x": ("#e04030", [(1, -1, 1), (1, -1, -1), (1, 1, -1), (1, 1, 1)]),
        "-x": ("#30a040", [(-1, -1, -1), (-1, -1, 1), (-1, 1, 1), (-1, 1, -1)]),
        "+y": ("#f0d040", [(-1, 1, 1), (1, 1, 1), (1, 1, -1), (-1, 1, -1)]),
        "-y": ("#604830", [(-1, -1, -1), (1, -1, -1), (1, -1, 1), (-1, -1, 1)]),
        "+z": ("#3060e0", [(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)]),
        "-z": ("#e0e0e0", [(1, -1, -1), (-1, -1, -1), (-1, 1, -1), (1, 1, -1)]),
    }
    triangles = []
    for colour, corners in faces.values():
        triangles += quad(*[tuple(v * 0.5 for v in corner) for corner in corners], colour)
    return triangles


def shore():
    """Ground 80 m square that rises gently from 6 m under the sea far ahead (+z) to a beach near -z."""
    def height(z):
        return max(-6.0, min(1.0, 1.0 - (z + 20) * 0.12))
    triangles = []
    rows = [-40 + 8 * i for i in range(11)]
    for z0, z1 in zip(rows, rows[1:]):
        colour = "#dcc48e" if height(z1) > -0.5 else "#b8a070"
        for x0, x1 in zip(rows, rows[1:]):
            # Seen from above: x toward glTF's left, so counter-clockwise runs (x0,z0) (x0,z1) (x1,z1).
            triangles += quad((x0, height(z0), z0), (x0, height(z1), z1), (x1, height(z1), z1),
                              (x1, height(z0), z0), colour)
    return triangles


if __name__ == "__main__":
    write_gltf("cube", cube())
    write_gltf("shore", shore())
