"""The one icon style: flat colour shapes with a lighter top and a darker lower lip, inside one soft
outline that follows the union of the icon's solid parts. Icons are drawn on a 128 x 128 grid."""

import contextlib

from palette import OUTLINE
from raster import Canvas, Move, Offset, Scale, Subtract, Union

SIZE = 128
OUTLINE_WIDTH = 5.0


class Icon:
    """Parts painted in order over one shared outline."""

    def __init__(self, size=SIZE, outline=OUTLINE_WIDTH, outline_colour=OUTLINE):
        self.size = size
        self.outline = outline
        self.outline_colour = outline_colour
        self.parts = []
        self.solids = []
        self._place = None

    def add(self, shape, paint, solid=True):
        """A part; solid parts make the silhouette the outline goes round, details sit inside it."""
        if self._place:
            shape = self._place(shape)
        self.parts.append((shape, paint))
        if solid:
            self.solids.append(shape)
        return shape

    def shaded(self, shape, base, dark, lip=6.0, solid=True):
        """A part with a darker band along its lower edge, the flat style's hint of depth."""
        self.add(shape, base, solid)
        self.add(lower_lip(shape, lip), dark, solid=False)
        return shape

    def rimmed(self, shape, paint, solid=True):
        """A part with its own outline, to stand apart from the parts under it."""
        self.add(Offset(shape, self.outline), self.outline_colour, solid=False)
        return self.add(shape, paint, solid)

    @contextlib.contextmanager
    def placed(self, factor, x, y, outline=None):
        """Parts added inside are drawn scaled about the grid's centre, then with their centre at (x, y),
        over an outline of their own (a small icon set on a larger one), by default scaled too."""
        c = self.size * 0.5
        first_part, first_solid = len(self.parts), len(self.solids)
        self._place = lambda s: Move(Scale(s, factor, c, c), x - c, y - c)
        try:
            yield
        finally:
            self._place = None
        group = self.solids[first_solid:]
        if group:
            width = outline if outline is not None else max(2.5, self.outline * factor)
            self.parts.insert(first_part, (Offset(Union(*group), width), self.outline_colour))

    def render(self):
        canvas = Canvas(self.size, self.size)
        if self.solids and self.outline > 0:
            canvas.fill(Offset(Union(*self.solids), self.outline), self.outline_colour)
        for shape, paint in self.parts:
            canvas.fill(shape, paint)
        return canvas


# The shape cut away from a crescent is grown by a pixel, so that no trace of the crescent's colour is
# left along the shape's upright sides, where the two edges coincide.


def lower_lip(shape, depth):
    """The crescent of a shape that is not covered by itself moved up by `depth`."""
    return Subtract(shape, Offset(Move(shape, 0.0, -depth), 1.0))


def upper_shine(shape, depth):
    """The crescent along a shape's top edge that the shape moved down by `depth` leaves."""
    return Subtract(shape, Offset(Move(shape, 0.0, depth), 1.0))
