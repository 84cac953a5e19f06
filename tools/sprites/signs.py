"""`signs/`: the painted boards on the island's buildings, one picture for each language of the game,
their words set in the game's own Comfortaa Bold."""

import functools
import os

from lettering import Font, Lettering
from palette import CREAM, OUTLINE, WOOD, WOOD_DARK
from raster import Canvas, Gradient, Move, RoundRect, rgb, with_alpha

FONT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "fonts",
                         "Comfortaa-Bold.ttf")
WIDTH, HEIGHT = 512, 128
WOOD_LIGHT = rgb("#c99462")


@functools.lru_cache(maxsize=None)
def font():
    return Font(FONT_FILE)


def board(word):
    """A plank with a darker rim and its word in cream with a soft shadow, shrunk to fit when long."""
    c = Canvas(WIDTH, HEIGHT)
    c.fill(RoundRect(2, 2, WIDTH - 2, HEIGHT - 2, 22), WOOD_DARK)
    c.fill(RoundRect(10, 10, WIDTH - 10, HEIGHT - 10, 15), Gradient((0, 10), WOOD_LIGHT, (0, HEIGHT - 10), WOOD))
    size = 84.0
    text = Lettering(font(), word, WIDTH / 2.0, 94, size, tracking=6)
    room = WIDTH - 72.0
    if text.width > room:
        size *= room / text.width
        text = Lettering(font(), word, WIDTH / 2.0, 64 + size * 0.36, size, tracking=6 * room / text.width)
    c.fill(Move(text, 0, 4), with_alpha(OUTLINE, 0.45))
    c.fill(text, CREAM)
    return c


# The fishmonger's board, in English, Russian, Ukrainian and Spanish.
SPRITES = {
    "signs/fish_en.png": lambda: board("FISH"),
    "signs/fish_ru.png": lambda: board("РЫБА"),
    "signs/fish_uk.png": lambda: board("РИБА"),
    "signs/fish_es.png": lambda: board("PESCADO"),
}
