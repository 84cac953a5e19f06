"""The interface's icons, 128 x 128, in the one style of style.py: money and bonds, the action buttons,
the pause panel's settings, the shop and collection marks, the rarities and the clover of the luck meter.

Each function draws into an Icon on the 128 grid (x right, y down, angles clockwise from twelve
o'clock); `ICONS` names the file each one makes under sprites/icons/.
"""

import functools

from palette import (CORAL, CORAL_DARK, CORAL_LIGHT, CREAM, CREAM_SHADE, DEEP_BLUE, DEEP_BLUE_DARK,
                     DEEP_BLUE_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, LEAF, LEAF_DARK, LEAF_LIGHT, METAL,
                     METAL_DARK, NIGHT, OUTLINE, RARITIES, RED, SAND, SAND_DARK, TURQUOISE, TURQUOISE_DARK,
                     TURQUOISE_LIGHT, WHITE, WOOD, WOOD_DARK)
from raster import (Arc, Circle, Edge, Ellipse, HalfPlane, Intersect, Offset, Polygon, Ring, Rotate,
                    RoundRect, Stroke, Subtract, Union, direction, polar, rgb, sqrt)
from style import Icon, lower_lip, upper_shine

# ----------------------------------------------------------------------------------------------------------
# Shapes that several icons share


def arrowhead(cx, cy, r, angle, size, clockwise=True):
    """A rounded triangle at the end of an arc of radius r, at clock angle `angle`, pointing along it."""
    ex, ey = polar(cx, cy, r, angle)
    tx, ty = direction(angle + (90 if clockwise else -90))
    nx, ny = direction(angle)
    tip = (ex + tx * size * 1.1, ey + ty * size * 1.1)
    back = (ex - tx * size * 0.2, ey - ty * size * 0.2)
    return Polygon([tip, (back[0] + nx * size, back[1] + ny * size), (back[0] - nx * size, back[1] - ny * size)],
                   round=size * 0.18)


def arrow(tip, tail, head, shaft):
    """A straight arrow from tail to tip: a head `head` long and wide, a shaft `shaft` wide."""
    dx, dy = tip[0] - tail[0], tip[1] - tail[1]
    length = sqrt(dx * dx + dy * dy)
    ux, uy = dx / length, dy / length
    px, py = -uy, ux
    bx, by = tip[0] - ux * head, tip[1] - uy * head
    h, s = head * 0.95, shaft * 0.5
    points = [tip, (bx + px * h, by + py * h), (bx + px * s, by + py * s), (tail[0] + px * s, tail[1] + py * s),
              (tail[0] - px * s, tail[1] - py * s), (bx - px * s, by - py * s), (bx - px * h, by - py * h)]
    return Polygon(points, round=4.0)


def fish_body(cx, cy, length):
    """A fish facing right, its middle at (cx, cy): body, forked tail and back fin."""
    L = length
    body = Ellipse(cx + 0.08 * L, cy, 0.36 * L, 0.24 * L)
    tail = Polygon([(cx - 0.2 * L, cy - 0.06 * L), (cx - 0.5 * L, cy - 0.25 * L), (cx - 0.42 * L, cy),
                    (cx - 0.5 * L, cy + 0.25 * L), (cx - 0.2 * L, cy + 0.06 * L)], round=0.035 * L)
    fin = Polygon([(cx - 0.08 * L, cy - 0.18 * L), (cx + 0.06 * L, cy - 0.32 * L), (cx + 0.2 * L, cy - 0.2 * L)],
                  round=0.035 * L)
    return Union(body, tail, fin)


def fish_details(icon, cx, cy, length, belly, eye_white=True):
    L = length
    body = Ellipse(cx + 0.08 * L, cy, 0.36 * L, 0.24 * L)
    icon.add(Intersect(body, HalfPlane(0, cy + 0.06 * L, 0, -1)), belly, solid=False)
    gill = Arc(cx + 0.2 * L, cy, 0.17 * L, 0.04 * L, 200, 340)
    icon.add(gill, with_shade(belly), solid=False)
    if eye_white:
        icon.add(Circle(cx + 0.27 * L, cy - 0.05 * L, 0.075 * L), WHITE, solid=False)
    icon.add(Circle(cx + 0.285 * L, cy - 0.05 * L, 0.04 * L), NIGHT, solid=False)


def with_shade(colour):
    return (colour[0] * 0.82, colour[1] * 0.82, colour[2] * 0.82, colour[3])


def draw_fish(icon, cx, cy, length, colour=TURQUOISE, dark=TURQUOISE_DARK, belly=TURQUOISE_LIGHT):
    icon.shaded(fish_body(cx, cy, length), colour, dark, lip=length * 0.05)
    fish_details(icon, cx, cy, length, belly)


def draw_rod(icon, bobber=True, bold=1.0):
    """A rod across the icon from grip (lower left) to tip (upper right), the line hanging from the tip;
    `bold` thickens it for small copies such as the tackle shop's marker."""
    icon.add(Stroke([(30, 100), (98, 20)], 9 * bold, 5 * bold), WOOD)
    icon.add(Stroke([(18, 114), (38, 90)], 12 * bold), WOOD_DARK)
    icon.add(Circle(44, 92, 11 * bold), METAL)
    icon.add(Circle(44, 92, 4 * bold), METAL_DARK, solid=False)
    icon.add(Stroke([(98, 20), (102, 62)], 3 * bold), OUTLINE, solid=False)
    if bobber:
        r = 11 * bold
        float_shape = Circle(102, 62 + r, r)
        icon.add(float_shape, CREAM)
        icon.add(Intersect(float_shape, HalfPlane(0, 62 + r, 0, 1)), CORAL, solid=False)


# ----------------------------------------------------------------------------------------------------------
# Money


def coin(icon):
    icon.add(Circle(64, 70, 46), GOLD_DARK)
    face = icon.add(Circle(64, 62, 46), GOLD)
    icon.add(Ring(64, 62, 36, 5), GOLD_DARK, solid=False)
    icon.add(fish_body(64, 62, 44), GOLD_DARK, solid=False)
    icon.add(Circle(77, 59, 3), GOLD, solid=False)
    icon.add(Arc(64, 62, 41, 5, 285, 335), GOLD_LIGHT, solid=False)
    return face


def bond(icon):
    paper = RoundRect(16, 20, 112, 96, 10)
    icon.shaded(paper, CREAM, CREAM_SHADE, lip=5)
    icon.add(Edge(RoundRect(25, 29, 103, 85, 5), 3), SAND_DARK, solid=False)
    for y, x1 in ((44, 90), (56, 80), (68, 62)):
        icon.add(Stroke([(38, y), (x1, y)], 5), SAND_DARK, solid=False)
    icon.add(Polygon([(74, 92), (66, 122), (78, 116), (86, 124), (90, 94)], round=2.5), CORAL_DARK)
    icon.add(Polygon([(84, 94), (92, 124), (100, 116), (112, 120), (100, 90)], round=2.5), CORAL_DARK)
    rosette = Union(Circle(88, 84, 17), *[Circle(*polar(88, 84, 17, a), 6.5) for a in range(0, 360, 40)])
    icon.rimmed(rosette, CORAL)
    icon.add(Circle(88, 84, 11), GOLD, solid=False)
    icon.add(Circle(88, 84, 5.5), GOLD_DARK, solid=False)


# ----------------------------------------------------------------------------------------------------------
# Actions


def draw_hand(icon, skin, shade, cuff, lines):
    """A hand, palm out, index finger up; its fingertip is at (50, 25)."""
    finger = Stroke([(50, 34), (50, 72)], 18)
    knuckles = [Stroke([(x, y0), (x, 78)], w) for x, y0, w in ((67, 62, 17), (82, 66, 16), (96, 72, 14))]
    thumb = Stroke([(36, 92), (26, 76)], 16)
    palm = RoundRect(38, 64, 104, 112, 20)
    icon.shaded(Union(finger, palm, thumb, *knuckles), skin, shade, lip=6)
    for x, y0, y1 in ((59, 64, 78), (75, 68, 80), (89, 72, 82)):
        icon.add(Stroke([(x, y0), (x, y1)], 3), lines, solid=False)
    icon.add(Stroke([(40, 90), (34, 82)], 3), shade, solid=False)
    icon.rimmed(RoundRect(44, 106, 100, 122, 6), cuff)


def interact(icon):
    """A hand tapping."""
    for a in (-52, 0, 52):
        icon.add(Stroke([polar(56, 44, 21, a), polar(56, 44, 28, a)], 6), TURQUOISE)
    with icon.placed(0.86, 68, 70, outline=icon.outline):
        draw_hand(icon, CREAM, CREAM_SHADE, TURQUOISE, OUTLINE)


def jump(icon):
    up = arrow((64, 14), (64, 94), 40, 30)
    icon.shaded(up, TURQUOISE, TURQUOISE_DARK, lip=7)
    icon.add(upper_shine(Offset(up, -7), 4), TURQUOISE_LIGHT, solid=False)
    icon.add(Stroke([(36, 112), (92, 112)], 10), SAND)


def bag(icon, cx, cy, scale=1.0):
    s = scale
    body = Union(Ellipse(cx, cy + 12 * s, 34 * s, 30 * s), RoundRect(cx - 14 * s, cy - 24 * s, cx + 14 * s, cy, 6 * s))
    top = Polygon([(cx - 20 * s, cy - 34 * s), (cx + 20 * s, cy - 34 * s), (cx + 10 * s, cy - 20 * s),
                   (cx - 10 * s, cy - 20 * s)], round=4 * s)
    icon.shaded(Union(body, top), SAND, SAND_DARK, lip=6 * s)
    icon.add(Stroke([(cx - 15 * s, cy - 18 * s), (cx + 15 * s, cy - 18 * s)], 7 * s), WOOD)
    icon.add(Arc(cx, cy + 12 * s, 22 * s, 4 * s, 230, 300), rgb("#f6e6c2"), solid=False)


def drop(icon):
    """The bag with an arrow that leaves it downward: throw one out."""
    bag(icon, 52, 46, 0.95)
    down = arrow((88, 120), (88, 62), 26, 18)
    icon.rimmed(down, CORAL)
    icon.add(lower_lip(down, 6), CORAL_DARK, solid=False)


def auto_fishing(icon):
    draw_rod(icon, bobber=False)
    badge = Circle(84, 86, 30)
    icon.rimmed(badge, TURQUOISE)
    icon.add(lower_lip(badge, 5), TURQUOISE_DARK, solid=False)
    icon.add(Arc(84, 85, 15, 6.5, 45, 300), CREAM, solid=False)
    icon.add(arrowhead(84, 85, 15, 300, 9), CREAM, solid=False)
    icon.add(Stroke([(98, 20), (104, 40)], 3), OUTLINE, solid=False)


def collection(icon):
    """A book with a fish on its cover."""
    icon.add(RoundRect(32, 22, 108, 114, 9), CREAM)
    for x in (100, 104):
        icon.add(Stroke([(x, 30), (x, 104)], 1.8), SAND_DARK, solid=False)
    icon.add(Stroke([(40, 109), (100, 109)], 1.8), SAND_DARK, solid=False)
    cover = RoundRect(20, 14, 98, 106, 10)
    icon.shaded(cover, DEEP_BLUE_LIGHT, DEEP_BLUE, lip=6)
    icon.add(Intersect(cover, HalfPlane(33, 0, 1, 0)), DEEP_BLUE, solid=False)
    icon.add(Stroke([(33, 18), (33, 102)], 2.5), DEEP_BLUE_DARK, solid=False)
    icon.add(fish_body(66, 58, 50), GOLD, solid=False)
    icon.add(lower_lip(fish_body(66, 58, 50), 3), GOLD_DARK, solid=False)
    icon.add(Circle(80, 55, 3.2), NIGHT, solid=False)
    icon.add(Stroke([(44, 88), (86, 88)], 4), DEEP_BLUE_DARK, solid=False)


def pause(icon):
    for x in (34, 72):
        icon.shaded(RoundRect(x, 26, x + 22, 102, 9), DEEP_BLUE_LIGHT, DEEP_BLUE, lip=6)


def close(icon):
    cross = Union(Stroke([(36, 36), (92, 92)], 24), Stroke([(92, 36), (36, 92)], 24))
    icon.shaded(cross, CORAL, CORAL_DARK, lip=6)


def gear_shape(cx, cy, r, hole):
    teeth = [Rotate(RoundRect(cx - 9, cy - r - 14, cx + 9, cy - r + 6, 4), a, cx, cy) for a in range(0, 360, 45)]
    return Subtract(Union(Circle(cx, cy, r), *teeth), Circle(cx, cy, hole))


def settings(icon):
    gear = gear_shape(64, 64, 34, 14)
    icon.shaded(gear, DEEP_BLUE_LIGHT, DEEP_BLUE, lip=6)
    icon.add(Ring(64, 64, 24, 4), DEEP_BLUE, solid=False)


def volume(icon):
    speaker = Union(RoundRect(16, 46, 44, 82, 6), Polygon([(38, 50), (66, 26), (66, 102), (38, 78)], round=5))
    icon.shaded(speaker, DEEP_BLUE_LIGHT, DEEP_BLUE, lip=6)
    icon.add(Arc(66, 64, 22, 10, 50, 130), TURQUOISE)
    icon.add(Arc(66, 64, 42, 10, 45, 135), TURQUOISE)


def sensitivity(icon):
    """An eye over a double arrow: how fast the view turns."""
    lens = Offset(Intersect(Circle(64, 96, 52), Circle(64, 12, 52)), 2)
    icon.add(lens, CREAM)
    icon.add(Intersect(Circle(64, 54, 18), lens), TURQUOISE, solid=False)
    icon.add(Intersect(Circle(64, 54, 8), lens), NIGHT, solid=False)
    icon.add(Circle(58, 48, 4), WHITE, solid=False)
    icon.add(Arc(64, 54, 13, 3, 100, 170), TURQUOISE_DARK, solid=False)
    both = Union(arrow((14, 102), (64, 102), 20, 12), arrow((114, 102), (64, 102), 20, 12))
    icon.shaded(both, CORAL, CORAL_DARK, lip=4)


def reset(icon):
    icon.add(Arc(64, 66, 36, 16, 40, 320), CORAL)
    icon.add(arrowhead(64, 66, 36, 40, 18, clockwise=False), CORAL)
    icon.add(Arc(64, 66, 36, 5, 150, 210), CORAL_DARK, solid=False)
    icon.add(Arc(64, 66, 38, 4, 260, 300), CORAL_LIGHT, solid=False)


def no_connection(icon):
    slash = [(22, 20), (106, 112)]
    waves = Union(Circle(64, 104, 10), Arc(64, 104, 32, 12, -45, 45), Arc(64, 104, 58, 12, -45, 45))
    icon.add(Subtract(waves, Stroke(slash, 22)), METAL_DARK)
    icon.shaded(Stroke(slash, 12), RED, CORAL_DARK, lip=3)


def language(icon):
    globe = Circle(64, 64, 46)
    icon.shaded(globe, TURQUOISE, TURQUOISE_DARK, lip=6)
    inside = Circle(64, 64, 44)
    lines = Union(Edge(Ellipse(64, 64, 20, 46), 5), Stroke([(64, 14), (64, 114)], 5), Stroke([(14, 64), (114, 64)], 5),
                  Stroke([(14, 40), (114, 40)], 4.5), Stroke([(14, 88), (114, 88)], 4.5))
    icon.add(Intersect(lines, inside), CREAM, solid=False)


def rewarded_ad(icon):
    """A gift box with a play mark: watch an ad, get a present."""
    loops = Union(Rotate(Ellipse(48, 30, 17, 10), 25, 60, 36), Rotate(Ellipse(80, 30, 17, 10), -25, 68, 36))
    icon.add(loops, GOLD)
    icon.add(Union(Rotate(Ellipse(49, 31, 7, 3.5), 25, 60, 36), Rotate(Ellipse(79, 31, 7, 3.5), -25, 68, 36)),
             GOLD_DARK, solid=False)
    box = RoundRect(24, 58, 104, 114, 9)
    icon.shaded(box, CORAL, CORAL_DARK, lip=6)
    lid = RoundRect(16, 40, 112, 64, 7)
    icon.rimmed(lid, CORAL_LIGHT)
    icon.add(lower_lip(lid, 4), CORAL, solid=False)
    icon.add(Intersect(RoundRect(56, 40, 72, 64, 0), lid), GOLD, solid=False)
    icon.add(Circle(64, 38, 8), GOLD_DARK)
    icon.add(Polygon([(54, 72), (54, 102), (80, 87)], round=4), CREAM, solid=False)


def timer(icon):
    icon.add(RoundRect(54, 6, 74, 18, 5), DEEP_BLUE_LIGHT)
    icon.add(RoundRect(59, 14, 69, 26, 0), DEEP_BLUE)
    icon.add(Rotate(RoundRect(94, 22, 106, 34, 3), 45, 100, 28), DEEP_BLUE_LIGHT)
    rim = Circle(64, 70, 46)
    icon.shaded(rim, DEEP_BLUE_LIGHT, DEEP_BLUE, lip=5)
    icon.add(Circle(64, 70, 36), CREAM, solid=False)
    for a in range(0, 360, 90):
        icon.add(Stroke([polar(64, 70, 28, a), polar(64, 70, 32, a)], 5), SAND_DARK, solid=False)
    icon.add(Intersect(Circle(64, 70, 30), HalfPlane(64, 0, -1, 0), HalfPlane(0, 70, 0, 1)), rgb("#f9cdb9"),
             solid=False)
    icon.add(Stroke([(64, 70), (64, 46)], 6), NIGHT, solid=False)
    icon.add(Stroke([(64, 70), (82, 80)], 6), NIGHT, solid=False)
    icon.add(Circle(64, 70, 6), CORAL, solid=False)


def lock(icon):
    shackle = Union(Arc(64, 54, 24, 13, 270, 450), Stroke([(40, 54), (40, 68)], 13), Stroke([(88, 54), (88, 68)], 13))
    icon.add(shackle, METAL)
    icon.add(Arc(64, 54, 26, 3.5, 290, 340), WHITE, solid=False)
    body = RoundRect(24, 58, 104, 116, 13)
    icon.shaded(body, GOLD, GOLD_DARK, lip=7)
    icon.add(upper_shine(Offset(body, -6), 4), GOLD_LIGHT, solid=False)
    icon.add(Union(Circle(64, 80, 9), Polygon([(59, 82), (69, 82), (72, 100), (56, 100)], round=2)), NIGHT, solid=False)


def key(icon):
    shaft = Stroke([(50, 54), (104, 108)], 13)
    teeth = Union(Stroke([(84, 88), (74, 98)], 11), Stroke([(98, 102), (88, 112)], 11))
    icon.add(Union(shaft, teeth), GOLD)
    icon.add(Stroke([(54, 52), (104, 102)], 3.5), GOLD_LIGHT, solid=False)
    bow = Subtract(Circle(40, 42, 26), Circle(40, 42, 10))
    icon.shaded(bow, GOLD, GOLD_DARK, lip=6)
    icon.add(Arc(40, 42, 19, 4, 280, 345), GOLD_LIGHT, solid=False)


# ----------------------------------------------------------------------------------------------------------
# Marks


def star_shape(cx, cy, outer, inner, round):
    points = []
    for k in range(10):
        points.append(polar(cx, cy, outer if k % 2 == 0 else inner, k * 36))
    return Polygon(points, round=round)


def star(icon):
    shape = star_shape(64, 68, 50, 23, 5)
    icon.shaded(shape, GOLD, GOLD_DARK, lip=7)
    icon.add(star_shape(56, 56, 9, 4, 0.5), GOLD_LIGHT, solid=False)


def gem(colours):
    def draw(icon):
        base, light, dark = colours
        mid = tuple((base[i] + light[i]) * 0.5 for i in range(4))
        outline = [(38, 26), (90, 26), (112, 52), (64, 112), (16, 52)]
        icon.add(Polygon(outline, round=3), base)
        icon.add(Polygon([(38, 26), (90, 26), (112, 52), (16, 52)]), mid, solid=False)
        icon.add(Polygon([(50, 26), (78, 26), (86, 52), (42, 52)]), light, solid=False)
        icon.add(Polygon([(16, 52), (42, 52), (64, 112)]), dark, solid=False)
        icon.add(Polygon([(86, 52), (112, 52), (64, 112)]), mid, solid=False)
        icon.add(Polygon([(42, 52), (86, 52), (64, 112)]), base, solid=False)
        icon.add(star_shape(40, 40, 9, 2.6, 0.3), WHITE, solid=False)
    return draw


def tick(icon):
    mark = Stroke([(24, 66), (52, 94), (104, 38)], 22)
    icon.shaded(mark, LEAF, LEAF_DARK, lip=6)


def unknown_fish(icon):
    """A question mark: a fish not caught yet."""
    hook = Union(Arc(64, 44, 23, 18, 270, 480), Stroke([polar(64, 44, 23, 120), (64, 74), (64, 80)], 18))
    icon.shaded(hook, CREAM, CREAM_SHADE, lip=5)
    icon.shaded(Circle(64, 104, 11), CREAM, CREAM_SHADE, lip=4)


def clover(icon):
    cx, cy = 64, 56
    icon.add(Stroke([(cx, cy + 6), (70, 90), (84, 116)], 9), LEAF_DARK)
    leaf = Union(Circle(cx - 12, cy - 32, 14), Circle(cx + 12, cy - 32, 14),
                 Polygon([(cx - 25, cy - 27), (cx + 25, cy - 27), (cx, cy - 3)], round=3))
    # Thin cuts between the leaves let the outline show each one.
    cuts = [Stroke([polar(cx, cy, 6, a), polar(cx, cy, 60, a)], 3) for a in (0, 90, 180, 270)]
    leaves = Subtract(Union(*[Rotate(leaf, a, cx, cy) for a in (45, 135, 225, 315)]), *cuts)
    icon.add(leaves, LEAF)
    for a in (45, 135, 225, 315):
        icon.add(Stroke([polar(cx, cy, 8, a), polar(cx, cy, 28, a)], 3.5), LEAF_LIGHT, solid=False)


def fish(icon):
    draw_fish(icon, 64, 64, 108)


def rod(icon):
    draw_rod(icon)


def bold_rod(icon):
    draw_rod(icon, bold=1.6)


ICONS = {
    "coin": coin,
    "bond": bond,
    "interact": interact,
    "jump": jump,
    "drop": drop,
    "auto_fishing": auto_fishing,
    "collection": collection,
    "pause": pause,
    "close": close,
    "settings": settings,
    "volume": volume,
    "sensitivity": sensitivity,
    "reset": reset,
    "no_connection": no_connection,
    "language": language,
    "rewarded_ad": rewarded_ad,
    "timer": timer,
    "lock": lock,
    "key": key,
    "star": star,
    "tick": tick,
    "unknown_fish": unknown_fish,
    "clover": clover,
    "fish": fish,
    "rod": rod,
}
for _name, _colours in RARITIES.items():
    ICONS["gem_" + _name] = gem(_colours)
# A light grey gem for the interface to tint with any rarity colour.
ICONS["gem_tint"] = gem((rgb("#e6e6e6"), rgb("#ffffff"), rgb("#bdbdbd")))


def draw(name):
    icon = Icon()
    ICONS[name](icon)
    return icon.render()


SPRITES = {"icons/%s.png" % name: functools.partial(draw, name) for name in ICONS}
