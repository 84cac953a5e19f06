"""Item icons, 128 x 128: each a picture of the item's own model, drawn by the model preview's
rasteriser three times larger and scaled down, so that the edges are smooth and the rest transparent.

`SPRITES` names the file each one makes under sprites/items/.
"""

import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "models"))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "models")))

import preview  # noqa: E402
from raster import _bleed, png_bytes  # noqa: E402

SIZE = 128
SAMPLES = 3
EMPTY = (-1.0, -1.0, -1.0)

# icon name: (model below assets/models, yaw, pitch)
ITEMS = {
    "shell_cockle": ("nature/shell_cockle.glb", 20.0, 55.0),
    "shell_scallop": ("nature/shell_scallop.glb", 20.0, 55.0),
    "shell_spiral": ("nature/shell_spiral.glb", 35.0, 35.0),
    "junk_boot": ("junk/junk_boot.glb", 60.0, 20.0),
    "junk_bottle": ("junk/junk_bottle.glb", 35.0, 20.0),
    "junk_can": ("junk/junk_can.glb", 35.0, 25.0),
    "junk_tire": ("junk/junk_tire.glb", 20.0, 40.0),
}


class ItemIcon:
    """Straight-alpha pixels from the top row down, as the sprite writer wants them."""

    def __init__(self, pixels):
        self.w = self.h = SIZE
        self.pixels = pixels

    def png(self):
        return png_bytes(self.w, self.h, _bleed(self.pixels, self.w, self.h))


def draw(name):
    model, yaw, pitch = ITEMS[name]
    big = SIZE * SAMPLES
    picture = preview.render(preview.load_triangles(os.path.join(MODELS, model)), big, yaw, pitch,
                             background=EMPTY, zoom=0.92)
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            covered = [picture[(y * SAMPLES + j) * big + x * SAMPLES + i]
                       for j in range(SAMPLES) for i in range(SAMPLES)]
            covered = [c for c in covered if c != EMPTY]
            if not covered:
                pixels.append(None)
                continue
            n = len(covered)
            colour = tuple(int(sum(c[k] for c in covered) / n * 255 + 0.5) for k in range(3))
            pixels.append(colour + (int(n * 255 / SAMPLES ** 2 + 0.5),))
    return ItemIcon(pixels)


SPRITES = {"items/%s.png" % name: functools.partial(draw, name) for name in ITEMS}
