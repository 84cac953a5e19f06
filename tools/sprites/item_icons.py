"""Item icons, 128 x 128: each a picture of the item's own model, drawn by the model preview's
rasteriser three times larger and scaled down, so that the edges are smooth and the rest transparent,
inside the same dark outline as the other icons so that each reads by its silhouette in a slot.

`SPRITES` names the file each one makes under sprites/items/.
"""

import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "models"))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "models")))

import preview  # noqa: E402
from palette import OUTLINE  # noqa: E402
from raster import _bleed, png_bytes  # noqa: E402

SIZE = 128
SAMPLES = 3
EMPTY = (-1.0, -1.0, -1.0)
OUTLINE_WIDTH = 3.0
# Rods are a few pixels thin at this size: they are drawn fatter so that the icon is more than a hair.
THICKER = {"rod_bamboo": 3, "rod_fiberglass": 3, "rod_steel": 3, "rod_graphite": 3, "rod_carbon": 3}

# icon name: (model below assets/models, yaw, pitch)
ITEMS = {
    "shell_cockle": ("nature/shell_cockle.glb", 20.0, 55.0),
    "shell_scallop": ("nature/shell_scallop.glb", 20.0, 55.0),
    "shell_spiral": ("nature/shell_spiral.glb", 35.0, 35.0),
    "junk_boot": ("junk/junk_boot.glb", 60.0, 20.0),
    "junk_bottle": ("junk/junk_bottle.glb", 35.0, 20.0),
    "junk_can": ("junk/junk_can.glb", 35.0, 25.0),
    "junk_tire": ("junk/junk_tire.glb", 20.0, 40.0),
    "fish_perch": ("fish/perch.glb", 80.0, 20.0),
    "fish_roach": ("fish/roach.glb", 80.0, 20.0),
    "fish_bream": ("fish/bream.glb", 80.0, 20.0),
    "fish_pike": ("fish/pike.glb", 80.0, 20.0),
    "fish_carp": ("fish/carp.glb", 80.0, 20.0),
    "fish_catfish": ("fish/catfish.glb", 80.0, 20.0),
    "fish_trout": ("fish/trout.glb", 80.0, 20.0),
    "fish_salmon": ("fish/salmon.glb", 80.0, 20.0),
    "fish_mackerel": ("fish/mackerel.glb", 80.0, 20.0),
    "fish_herring": ("fish/herring.glb", 80.0, 20.0),
    "fish_cod": ("fish/cod.glb", 80.0, 20.0),
    "fish_flounder": ("fish/flounder.glb", 80.0, 20.0),
    "fish_tuna": ("fish/tuna.glb", 80.0, 20.0),
    "fish_swordfish": ("fish/swordfish.glb", 80.0, 20.0),
    "fish_golden_koi": ("fish/golden_koi.glb", 80.0, 20.0),
    "rod_bamboo": ("tackle/rod_bamboo.glb", 60.0, 20.0),
    "rod_fiberglass": ("tackle/rod_fiberglass.glb", 60.0, 20.0),
    "rod_steel": ("tackle/rod_steel.glb", 60.0, 20.0),
    "rod_graphite": ("tackle/rod_graphite.glb", 60.0, 20.0),
    "rod_carbon": ("tackle/rod_carbon.glb", 60.0, 20.0),
    "bobber_classic": ("tackle/bobber_classic.glb", 30.0, 20.0),
    "bobber_slim": ("tackle/bobber_slim.glb", 30.0, 20.0),
    "bobber_glowing": ("tackle/bobber_glowing.glb", 30.0, 20.0),
    "bobber_golden": ("tackle/bobber_golden.glb", 30.0, 20.0),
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
    if name in THICKER:
        pixels = _grown(pixels, THICKER[name])
    return ItemIcon(_outlined(pixels, OUTLINE_WIDTH, OUTLINE))


def _near(pixels, x, y, radius):
    """The solid pixels within `radius` of (x, y), each with its distance."""
    r = int(radius + 1)
    for j in range(max(0, y - r), min(SIZE, y + r + 1)):
        for i in range(max(0, x - r), min(SIZE, x + r + 1)):
            p = pixels[j * SIZE + i]
            if p is not None and p[3] >= 128:
                yield p, ((i - x) ** 2 + (j - y) ** 2) ** 0.5


def _grown(pixels, radius):
    """Each empty or faint pixel near a solid one takes its nearest neighbour's colour."""
    grown = list(pixels)
    for y in range(SIZE):
        for x in range(SIZE):
            here = pixels[y * SIZE + x]
            if here is not None and here[3] >= 128:
                continue
            best = min(_near(pixels, x, y, radius), key=lambda pd: pd[1], default=None)
            if best is not None:
                coverage = max(0.0, min(1.0, radius + 0.5 - best[1]))
                alpha = max(here[3] if here else 0, int(coverage * 255 + 0.5))
                grown[y * SIZE + x] = best[0][:3] + (alpha,)
    return grown


def _outlined(pixels, width, colour):
    """The picture over a band of `colour` that follows its silhouette, `width` pixels out."""
    result = []
    for y in range(SIZE):
        for x in range(SIZE):
            here = pixels[y * SIZE + x]
            nearest = min((d for _, d in _near(pixels, x, y, width)), default=None)
            ring = 0.0 if nearest is None else max(0.0, min(1.0, width + 0.5 - nearest))
            top = here[3] / 255 if here else 0.0
            alpha = top + ring * (1 - top)
            if alpha <= 0:
                result.append(None)
                continue
            under = [c * 255 for c in colour[:3]]
            mixed = tuple(int(((here[k] if here else 0) * top + under[k] * ring * (1 - top)) / alpha + 0.5)
                          for k in range(3))
            result.append(mixed + (int(alpha * 255 + 0.5),))
    return result


SPRITES = {"items/%s.png" % name: functools.partial(draw, name) for name in ITEMS}
