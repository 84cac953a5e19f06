"""The interface's frames and controls: panels, buttons and slots that stretch by nine slices, the
crosshair and the progress ring, the reel-in bar and the luck meter, the touch controls and the map
markers. `SPRITES` names each file under sprites/; `SLICES` gives the borders of those that stretch.

Sizes: panels, buttons and slots are drawn for the largest screens (2560 x 1440) at one sprite pixel
per screen pixel, so they never blow up there; smaller screens draw their borders smaller.
"""

import icons
from palette import (CORAL, CORAL_DARK, CORAL_LIGHT, CREAM, CREAM_SHADE, DEEP_BLUE, DEEP_BLUE_DARK, GOLD,
                     GOLD_LIGHT, LEAF, NIGHT, OUTLINE, SAND, TURQUOISE, TURQUOISE_DARK, TURQUOISE_LIGHT,
                     WHITE)
from raster import (Arc, Canvas, Circle, Edge, Gradient, Intersect, Polygon, Ring, RoundRect, Split, Stroke, Union,
                    polar, with_alpha)
from style import Icon, lower_lip, upper_shine

SOFT_OUTLINE = with_alpha(OUTLINE, 0.9)


# ----------------------------------------------------------------------------------------------------------
# Panels, buttons and slots


def panel(face, lip, rim=None):
    """128 x 128, corners of radius 30 inside a 4-pixel outline, and an 8-pixel lip along the bottom."""
    c = Canvas(128, 128)
    c.fill(RoundRect(1, 1, 127, 127, 34), SOFT_OUTLINE)
    body = RoundRect(5, 5, 123, 123, 30)
    c.erase(body)
    c.fill(body, Split(RoundRect(5, 5, 123, 115, 30), face, lip))
    if rim:
        c.fill(Edge(RoundRect(7, 7, 121, 113, 28), 2), rim)
    return c


def panel_light():
    return panel(CREAM, SAND)


def panel_dark():
    return panel(with_alpha(DEEP_BLUE_DARK, 0.9), with_alpha(NIGHT, 0.94), with_alpha(TURQUOISE_LIGHT, 0.3))


def button():
    """128 x 104, a coral face over a 12-pixel lip: the ordinary rounded button."""
    c = Canvas(128, 104)
    c.fill(RoundRect(1, 1, 127, 103, 30), SOFT_OUTLINE)
    c.fill(RoundRect(5, 5, 123, 99, 26), CORAL_DARK)
    face = RoundRect(5, 5, 123, 91, 26)
    c.fill(face, CORAL)
    c.fill(upper_shine(RoundRect(10, 9, 118, 87, 22), 5), with_alpha(CORAL_LIGHT, 0.9))
    return c


def round_button():
    """A cream disc with a sand lip, for icons."""
    c = Canvas(128, 128)
    c.fill(Circle(64, 64, 63), SOFT_OUTLINE)
    disc = Circle(64, 64, 59)
    c.fill(disc, SAND)
    c.fill(Intersect(disc, Circle(64, 57, 59)), CREAM)
    c.fill(upper_shine(Circle(64, 57, 53), 5), with_alpha(WHITE, 0.7))
    return c


def slot(selected):
    """128 x 128 item frame: see-through middle, a cream rim; the selected one glows gold."""
    c = Canvas(128, 128)
    shape = RoundRect(3, 3, 125, 125, 24)
    rim = RoundRect(6, 6, 122, 122, 21)
    if selected:
        c.fill(shape, with_alpha(DEEP_BLUE, 0.62))
        c.fill_by_distance(rim, GOLD, lambda d: 0.55 * (1.0 + d / 16.0) ** 2 if -16.0 < d < 0.0 else 0.0, 0)
        c.fill(Edge(rim, 12), with_alpha(OUTLINE, 0.55))
        c.fill(Edge(rim, 7), GOLD)
        c.fill(Edge(RoundRect(7.5, 7.5, 120.5, 120.5, 19.5), 1.5), with_alpha(GOLD_LIGHT, 0.9))
    else:
        c.fill(shape, with_alpha(NIGHT, 0.45))
        c.fill(Edge(rim, 8), with_alpha(OUTLINE, 0.4))
        c.fill(Edge(rim, 4), with_alpha(CREAM, 0.9))
    return c


# ----------------------------------------------------------------------------------------------------------
# Aiming and progress


def crosshair():
    """64 x 64: a dot inside a small ring, white with a faint dark edge for bright skies."""
    c = Canvas(64, 64)
    shade = with_alpha(OUTLINE, 0.5)
    c.fill(Ring(32, 32, 13, 7), shade)
    c.fill(Circle(32, 32, 5.5), shade)
    c.fill(Ring(32, 32, 13, 3.5), WHITE)
    c.fill(Circle(32, 32, 3.5), WHITE)
    return c


def catch_burst():
    """192 x 192: a soft glow with twelve rays, white, for the catch card to tint with the catch's rarity
    behind its picture."""
    c = Canvas(192, 192)
    for k in range(12):
        a = 30 * k
        c.fill(Polygon([polar(96, 96, 22, a - 9), polar(96, 96, 94, a - 4), polar(96, 96, 94, a + 4),
                        polar(96, 96, 22, a + 9)], round=1.5), with_alpha(WHITE, 0.55))
    c.fill_by_distance(Circle(96, 96, 18), WHITE, lambda d: 0.9 if d < 0 else max(0.0, 0.9 - d / 58.0), 58)
    return c


def progress_ring():
    """128 x 128: a plain white ring, radius 54 and 12 wide, for the interface to fill round."""
    c = Canvas(128, 128)
    c.fill(Ring(64, 64, 54, 12), WHITE)
    return c


def bar_frame(rim):
    """160 x 48: a dark see-through track with a rim; its fill sits 8 pixels inside."""
    c = Canvas(160, 48)
    c.fill(Edge(RoundRect(2, 2, 158, 46, 18), 3.5), SOFT_OUTLINE)
    c.fill(RoundRect(4, 4, 156, 44, 16), with_alpha(NIGHT, 0.55))
    c.fill(Edge(RoundRect(5.5, 5.5, 154.5, 42.5, 14.5), 3.5), rim)
    return c


def bar_fill(paint):
    """144 x 32, the fill of a bar frame."""
    c = Canvas(144, 32)
    shape = RoundRect(0, 0, 144, 32, 12)
    c.fill(shape, paint)
    c.fill(lower_lip(shape, 5), with_alpha(NIGHT, 0.18))
    c.fill(Stroke([(12, 7), (132, 7)], 3.5), with_alpha(WHITE, 0.55))
    return c


def reel_frame():
    return bar_frame(CREAM)


def reel_fill():
    return bar_fill(Gradient((0, 0), TURQUOISE_LIGHT, (0, 32), TURQUOISE))


def luck_frame():
    return bar_frame(GOLD_LIGHT)


def luck_fill():
    """From green (little luck) on the left to gold (much) on the right."""
    return bar_fill(Gradient((8, 0), LEAF, (136, 0), GOLD))


def luck_pointer():
    """64 x 64: an upright cream knob that slides along the luck meter; tints well."""
    icon = Icon(64, outline=3.5)
    knob = RoundRect(23, 4, 41, 60, 9)
    icon.shaded(knob, CREAM, CREAM_SHADE, lip=5)
    return icon.render()


# ----------------------------------------------------------------------------------------------------------
# Touch controls


def chevron(cx, cy, angle, size):
    tip = polar(cx, cy, size * 0.6, angle)
    left = polar(*polar(cx, cy, -size * 0.4, angle), size * 0.7, angle - 90)
    right = polar(*polar(cx, cy, -size * 0.4, angle), size * 0.7, angle + 90)
    return Stroke([left, tip, right], size * 0.32)


def stick_base():
    """256 x 256: the stick's see-through ground with a rim and four direction marks."""
    c = Canvas(256, 256)
    c.fill(Circle(128, 128, 124), with_alpha(NIGHT, 0.35))
    c.fill(Ring(128, 128, 120, 10), with_alpha(OUTLINE, 0.3))
    c.fill(Ring(128, 128, 120, 6), with_alpha(CREAM, 0.85))
    c.fill(Ring(128, 128, 64, 3), with_alpha(CREAM, 0.25))
    for a in (0, 90, 180, 270):
        c.fill(chevron(*polar(128, 128, 96, a), a, 26), with_alpha(CREAM, 0.75))
    return c


def stick_knob():
    """128 x 128: the knob the thumb drags."""
    c = Canvas(128, 128)
    c.fill(Circle(64, 64, 60), with_alpha(OUTLINE, 0.55))
    disc = Circle(64, 64, 56)
    c.fill(disc, with_alpha(CREAM_SHADE, 0.96))
    c.fill(Intersect(disc, Circle(64, 59, 56)), with_alpha(CREAM, 0.96))
    c.fill(Ring(64, 62, 36, 4), with_alpha(SAND, 0.8))
    c.fill(upper_shine(Circle(64, 59, 50), 5), with_alpha(WHITE, 0.7))
    return c


def look_area():
    """128 x 128: the hint on the look area, a see-through hand under an arrow to either side: drag."""
    shade = with_alpha(OUTLINE, 0.55)
    icon = Icon(128, outline=4, outline_colour=shade)
    icon.add(Arc(64, 78, 50, 8, 298, 422), WHITE)
    icon.add(icons.arrowhead(64, 78, 50, 298, 11, clockwise=False), WHITE)
    icon.add(icons.arrowhead(64, 78, 50, 422, 11), WHITE)
    with icon.placed(0.62, 68, 86):
        icons.draw_hand(icon, WHITE, CREAM_SHADE, WHITE, shade)
    canvas = icon.render()
    canvas.fade(0.85)
    return canvas


def touch_button():
    """128 x 128: the shaded disc of a touch button, for an icon on top: dark enough that a label in the
    world behind it does not read through it as if it were the button's own."""
    c = Canvas(128, 128)
    c.fill(Circle(64, 64, 62), with_alpha(NIGHT, 0.68))
    c.fill(Ring(64, 64, 58, 9), with_alpha(OUTLINE, 0.3))
    c.fill(Ring(64, 64, 58, 5), with_alpha(CREAM, 0.9))
    return c


# ----------------------------------------------------------------------------------------------------------
# Markers


def pin(colour, dark, inside, scale=0.52):
    icon = Icon()
    shape = Union(Circle(64, 52, 46), Polygon([(30, 80), (98, 80), (64, 122)], round=5))
    icon.add(shape, colour)
    icon.add(Ring(64, 52, 38, 3), dark, solid=False)
    icon.add(Circle(64, 52, 35), CREAM, solid=False)
    with icon.placed(scale, 64, 53):
        inside(icon)
    return icon.render()


def marker_fishmonger():
    return pin(CORAL, CORAL_DARK, icons.fish)


def marker_tackle_shop():
    return pin(TURQUOISE, TURQUOISE_DARK, icons.bold_rod, 0.46)


def waypoint_arrow():
    """128 x 128, pointing right (+x); cream, for the interface to tint."""
    icon = Icon()
    head = Polygon([(112, 64), (34, 22), (52, 64), (34, 106)], round=6)
    icon.shaded(head, CREAM, CREAM_SHADE, lip=5)
    return icon.render()


SPRITES = {
    "ui/panel_light.png": panel_light,
    "ui/panel_dark.png": panel_dark,
    "ui/button.png": button,
    "ui/round_button.png": round_button,
    "ui/slot.png": lambda: slot(False),
    "ui/slot_selected.png": lambda: slot(True),
    "ui/crosshair.png": crosshair,
    "ui/progress_ring.png": progress_ring,
    "ui/catch_burst.png": catch_burst,
    "ui/reel_frame.png": reel_frame,
    "ui/reel_fill.png": reel_fill,
    "ui/luck_frame.png": luck_frame,
    "ui/luck_fill.png": luck_fill,
    "ui/luck_pointer.png": luck_pointer,
    "touch/stick_base.png": stick_base,
    "touch/stick_knob.png": stick_knob,
    "touch/look_area.png": look_area,
    "touch/button.png": touch_button,
    "markers/fishmonger.png": marker_fishmonger,
    "markers/tackle_shop.png": marker_tackle_shop,
    "markers/waypoint_arrow.png": waypoint_arrow,
}

# Nine-slice borders in pixels (left, bottom, right, top), and for a bar frame the inset of its fill. A
# fill's colour may change along one axis of its middle ("gradient"): stretching only spreads it.
SLICES = {
    "ui/panel_light.png": {"border": (40, 48, 40, 40)},
    "ui/panel_dark.png": {"border": (40, 48, 40, 40)},
    "ui/button.png": {"border": (36, 44, 36, 34)},
    "ui/slot.png": {"border": (32, 32, 32, 32)},
    "ui/slot_selected.png": {"border": (32, 32, 32, 32)},
    "ui/reel_frame.png": {"border": (24, 20, 24, 20), "fill_inset": (8, 8, 8, 8)},
    "ui/reel_fill.png": {"border": (14, 14, 14, 14), "gradient": "y"},
    "ui/luck_frame.png": {"border": (24, 20, 24, 20), "fill_inset": (8, 8, 8, 8)},
    "ui/luck_fill.png": {"border": (14, 14, 14, 14), "gradient": "x"},
}
