"""Things the player holds or fishes up: five rods with their reels, four bobbers, and junk.

A rod's origin is where the hand grips it; the rod points toward -z with its reel hanging under it
(-y) and the reel's crank on the right (+x). A bobber's origin is its waterline, antenna up. Junk
lies on its origin (y = 0 is the ground), toe or neck toward -z.
"""

import math
import os

import meshkit as mk
import palette as P

C = mk.hex_color


# ----------------------------------------------------------------------------------------------------------
# Rods


def _along_z(mesh):
    """Turns a lathe built along +y so that its y axis runs toward -z."""
    return mesh.rx(-90)


def _guides(length, count, start, color, wrap, size=0.012):
    """Line guides under the blank: a foot and a ring each, rings shrinking toward the tip."""
    m = mk.Mesh()
    for k in range(count):
        t = (k + 0.5) / count
        z = -(start + (length - start) * t ** 1.2)
        r = size * (1.6 - 1.0 * t)
        m.add(mk.torus(r, r * 0.18, 8, 3, color).rz(90).ry(90).move(0, -0.012 - r * 1.3, z))
        m.add(mk.box((-0.002, -0.012 - r * 0.4, z - 0.002), (0.002, -0.003, z + 0.002), color))
        if wrap:
            m.add(mk.cylinder(0.0075 * (1.2 - 0.6 * t), 0.018, 6, wrap).rx(-90).move(0, 0, z + 0.009))
    return m


def _blank(length, start, r0, r1, colors, bands=None):
    """The rod's shaft from start to length (toward -z), tapering from r0 to r1."""
    n = len(colors)
    prof = [(r0 + (r1 - r0) * k / n, start + (length - start) * k / n) for k in range(n + 1)]
    m = _along_z(mk.lathe(prof, 6, colors))
    if bands:
        for z, col in bands:
            t = (z - start) / (length - start)
            r = r0 + (r1 - r0) * t + 0.0015
            m.add(_along_z(mk.lathe([(r, z - 0.006), (r, z + 0.006)], 6, col)))
    return m


def _spinning_reel(body, spool, crank, knob, accent=None):
    """A spinning reel under the seat: stem, body, spool facing the tip, bail and crank."""
    m = mk.box((-0.006, -0.06, -0.015), (0.006, -0.012, 0.015), body)
    m.add(mk.box((-0.01, -0.016, -0.04), (0.01, -0.01, 0.04), body))  # foot on the seat
    m.add(_along_z(mk.lathe([(0.0, -0.03), (0.022, -0.028), (0.026, 0.0), (0.022, 0.02), (0.0, 0.025)], 8, body))
          .move(0, -0.075, 0.0))
    m.add(_along_z(mk.lathe([(0.026, 0.025), (0.028, 0.03), (0.028, 0.055), (0.024, 0.062), (0.0, 0.064)], 10,
                            [spool, spool, spool, accent or spool])).move(0, -0.075, 0.0))
    m.add(mk.torus(0.03, 0.002, 10, 3, P.METAL).rx(90).move(0, -0.075, -0.052))
    m.add(mk.rod_between((0.02, -0.075, 0.0), (0.045, -0.075, 0.0), 0.004, 5, crank))
    m.add(mk.rod_between((0.045, -0.075, 0.0), (0.05, -0.11, 0.01), 0.003, 4, crank))
    m.add(mk.rod_between((0.05, -0.11, 0.01), (0.07, -0.11, 0.01), 0.007, 6, knob))
    return m


def _centre_pin_reel(wood, metal):
    """A simple wooden drum reel with a crank, for the bamboo rod."""
    m = mk.box((-0.01, -0.02, -0.035), (0.01, -0.01, 0.035), metal)
    drum = mk.cylinder(0.04, 0.035, 10, wood).rz(90).move(0.0175, -0.06, 0.0)
    m.add(drum)
    m.add(mk.cylinder(0.03, 0.037, 10, P.ROPE).rz(90).move(0.0185, -0.06, 0.0))
    m.add(mk.rod_between((0.02, -0.06, 0.0), (0.035, -0.06, 0.02), 0.004, 4, metal))
    m.add(mk.rod_between((0.035, -0.06, 0.02), (0.05, -0.06, 0.02), 0.006, 5, wood))
    return m


def rod(style):
    """Butt cap at +z, grip, reel seat and reel at the origin, the blank toward -z."""
    L = style["length"]
    m = mk.Mesh()
    grip = style["grip"]
    m.add(_along_z(mk.lathe([(0.0, -0.3), (0.016, -0.3), (0.016, -0.28)], 8, style["cap"])))
    prof = [(0.016, -0.28), (0.017, -0.2), (0.016, -0.12), (0.014, -0.06)]
    m.add(_along_z(mk.lathe(prof, 8, grip, caps=False)))
    m.add(_along_z(mk.lathe([(0.013, -0.06), (0.013, 0.06)], 8, style["seat"], caps=False)))
    m.add(_along_z(mk.lathe([(0.0145, 0.06), (0.0145, 0.075)], 8, style["cap"], caps=False)))
    m.add(_along_z(mk.lathe([(0.014, 0.075), (0.014, 0.2), (0.009, 0.24)], 8, [style["foregrip"], style["foregrip"]],
                            caps=False)))
    m.add(_blank(L - 0.3, 0.22, 0.009, 0.0025, style["blank"], style.get("bands")))
    m.add(_guides(L - 0.3, style["guides"], 0.55, style["guide"], style.get("wrap")))
    m.add(_along_z(mk.lathe([(0.0035, L - 0.31), (0.0035, L - 0.3), (0.0, L - 0.29)], 5, style["guide"])))
    m.add(style["reel"]())
    return m


def _stripes(base, other, n, every=2):
    return [other if k % every == 0 else base for k in range(n)]


RODS = {
    "rod_bamboo": {
        "length": 1.8, "grip": _stripes(P.ROPE, mk.shade(P.ROPE, 0.8), 3), "seat": P.WOOD_DARK,
        "cap": P.WOOD_DARK, "foregrip": P.ROPE,
        "blank": [C("#d2b577"), C("#c8a865")] * 6, "guides": 5, "guide": P.METAL, "wrap": P.ROPE,
        "bands": [(0.22 + 0.27 * k, C("#8f7440")) for k in range(1, 5)],
        "reel": lambda: _centre_pin_reel(P.WOOD, P.METAL)},
    "rod_fiberglass": {
        "length": 1.95, "grip": [P.CORK] * 3, "seat": P.BLACK, "cap": P.BLACK, "foregrip": P.CORK,
        "blank": [C("#e9b54a")] * 8, "guides": 6, "guide": P.METAL, "wrap": P.BLACK,
        "reel": lambda: _spinning_reel(P.BLACK, C("#3a3a3e"), P.METAL, P.BLACK)},
    "rod_steel": {
        "length": 2.05, "grip": [C("#2b2d33")] * 3, "seat": P.METAL, "cap": P.METAL, "foregrip": C("#2b2d33"),
        "blank": [C("#3f6fa8")] * 8, "guides": 7, "guide": C("#d8dde2"), "wrap": C("#d8dde2"),
        "reel": lambda: _spinning_reel(C("#b9bfc6"), C("#d8dde2"), P.METAL, P.BLACK, C("#3f6fa8"))},
    "rod_graphite": {
        "length": 2.15, "grip": [P.CORK, mk.shade(P.CORK, 0.85), P.CORK], "seat": C("#1f3d33"), "cap": C("#5b5f66"),
        "foregrip": P.CORK, "blank": [C("#23493c")] * 8, "guides": 8, "guide": C("#9aa3ab"), "wrap": C("#b3332b"),
        "reel": lambda: _spinning_reel(C("#4a4f57"), C("#5b5f66"), C("#9aa3ab"), C("#b3332b"), C("#b3332b"))},
    "rod_carbon": {
        "length": 2.3, "grip": [C("#1b1b1e"), P.GOLD, C("#1b1b1e")], "seat": P.GOLD, "cap": P.GOLD,
        "foregrip": C("#1b1b1e"), "blank": [C("#1c1c20"), C("#2c2c32")] * 5, "guides": 9, "guide": P.GOLD,
        "wrap": P.GOLD, "bands": [(0.5, P.GOLD), (0.53, P.GOLD)],
        "reel": lambda: _spinning_reel(C("#1c1c20"), P.GOLD, P.GOLD, C("#1c1c20"), P.GOLD_DARK)},
}


# ----------------------------------------------------------------------------------------------------------
# Bobbers


def bobber_classic():
    """The red and white ball float, 5 cm across, with a little stick through it."""
    r = 0.025
    prof = [(r * math.sin(math.pi * k / 8), -r * math.cos(math.pi * k / 8) + 0.004) for k in range(9)]
    cols = [P.PAINT_WHITE] * 4 + [P.PAINT_RED] * 4
    m = mk.lathe(prof, 10, cols, caps=False)
    m.add(mk.cylinder(0.003, 0.07, 5, P.PAINT_WHITE, y0=-0.04))
    m.add(mk.cylinder(0.004, 0.01, 5, P.PAINT_RED, y0=0.028))
    return m


def bobber_slim():
    """A slim pencil float 14 cm long: a green body, a white shoulder and a long orange antenna with a
    white band and a ball on top, so that the slim float still shows at the rod's tip and a cast away."""
    orange = C("#ff6418")
    prof = [(0.0, -0.065), (0.004, -0.06), (0.011, -0.025), (0.012, 0.0), (0.01, 0.014), (0.0065, 0.024),
            (0.0065, 0.04), (0.0065, 0.052), (0.0065, 0.068), (0.0, 0.07)]
    cols = [P.BLACK, C("#3f9a48"), C("#3f9a48"), P.PAINT_WHITE, P.PAINT_WHITE, orange, P.PAINT_WHITE, orange,
            orange]
    m = mk.lathe(prof, 8, cols)
    m.add(mk.sphere(0.012, 4, 8, C("#ff4420")).move(0, 0.074, 0))
    return m


def bobber_glowing():
    """A night float: a dark body and a bright glowing tip 8 cm up."""
    glow = C("#d8ff5a")
    prof = [(0.0, -0.04), (0.006, -0.035), (0.016, -0.01), (0.017, 0.0), (0.012, 0.012), (0.005, 0.018),
            (0.005, 0.03), (0.0055, 0.032), (0.0055, 0.07), (0.0, 0.075)]
    cols = [P.BLACK, C("#2e3e57"), C("#2e3e57"), C("#3c5378"), P.PAINT_WHITE, P.PAINT_WHITE, glow, glow, glow]
    m = mk.lathe(prof, 8, cols)
    m.add(mk.lathe([(0.0, 0.03), (0.012, 0.05), (0.0, 0.08)], 6, mk.mix(glow, P.PAINT_WHITE, 0.4)))
    return m


def bobber_golden():
    """The golden float: a gleaming body with a white band and a ruby-red tip."""
    prof = [(0.0, -0.035), (0.01, -0.03), (0.02, -0.012), (0.022, 0.0), (0.018, 0.012), (0.007, 0.024),
            (0.004, 0.03), (0.004, 0.05), (0.0, 0.055)]
    cols = [P.GOLD_DARK, P.GOLD, P.GOLD, P.PAINT_WHITE, P.GOLD, P.GOLD, P.GOLD, C("#c8203a")]
    return mk.lathe(prof, 10, cols)


# ----------------------------------------------------------------------------------------------------------
# Junk


def boot():
    """An old, worn leather boot, 0.3 m long, toe toward -z."""
    rng = mk.make_rng("boot")
    sole = [(0.05, -0.15), (0.045, -0.08), (0.05, 0.0), (0.045, 0.1), (0.0, 0.15), (-0.045, 0.1), (-0.05, 0.0),
            (-0.045, -0.08), (-0.05, -0.15), (0.0, -0.165)]
    m = mk.extrude(sole, 0.025, C("#3a2a20"), axis="y").move(0, 0.0125, 0)
    toe = mk.loft([(-0.16, 0.0, 0.0, 0.03), (-0.14, 0.035, 0.03, 0.035), (-0.06, 0.045, 0.05, 0.045),
                   (0.02, 0.048, 0.06, 0.06), (0.12, 0.045, 0.06, 0.06), (0.15, 0.02, 0.05, 0.06)],
                  mk.ellipse_section(10, flat_bottom=0.5), lambda k, i, c: mk.jitter(P.LEATHER, rng, 0.08))
    m.add(toe)
    m.add(mk.lathe([(0.05, 0.06), (0.052, 0.2), (0.058, 0.28)], 10, [P.LEATHER, mk.shade(P.LEATHER, 0.85)],
                   caps=False).move(0, 0, 0.07))
    m.add(mk.lathe([(0.058, 0.28), (0.05, 0.28), (0.05, 0.1)], 10, [mk.shade(P.LEATHER, 0.7), C("#2a1c14")],
                   caps=False).move(0, 0, 0.07))
    m.add(mk.box((-0.04, 0.025, 0.12), (0.04, 0.06, 0.16), C("#3a2a20")))  # heel
    for k in range(4):
        y = 0.1 + 0.04 * k
        m.add(mk.beam((-0.045, y, 0.02 + 0.005 * k), (0.045, y + 0.01, 0.02 + 0.005 * k), 0.006, P.ROPE))
    m.add(mk.rod_between((0.03, 0.24, 0.02), (0.09, 0.2, -0.03), 0.004, 3, P.ROPE))
    m.add(mk.lathe([(0.0, 0.0), (0.015, 0.02), (0.0, 0.03)], 5, P.SEAGRASS).move(-0.03, 0.085, -0.06))  # weed
    return mk.bake(m, 0.0, 0.05, 0.75)


def can():
    """A rusty tin can 12 cm tall with a faded red label, its lid bent open."""
    r = 0.034
    m = mk.lathe([(r - 0.003, 0.0), (r, 0.004), (r, 0.02), (r, 0.1), (r, 0.116), (r - 0.003, 0.12)], 12,
                 [P.METAL, C("#9a6a3c"), C("#b9513e"), C("#9a6a3c"), P.METAL])
    m.recolor(lambda c, n, old: P.PAINT_WHITE if 0.05 < c[1] < 0.07 and old == C("#b9513e") else old)
    m.add(mk.cylinder(r - 0.003, 0.002, 12, mk.shade(P.METAL, 0.6), y0=0.116))
    m.add(mk.cylinder(r - 0.004, 0.002, 12, P.METAL).rx(-70).move(0, 0.12, -r + 0.004).move(0, 0, 0.0))
    return mk.bake(m, 0.0, 0.03, 0.75)


def bottle():
    """A green glass bottle 30 cm long lying on its side, neck toward -z, with a cork and a label."""
    prof = [(0.0, 0.0), (0.036, 0.002), (0.04, 0.01), (0.04, 0.16), (0.035, 0.19), (0.014, 0.22), (0.013, 0.27),
            (0.015, 0.275), (0.011, 0.28)]
    cols = [P.GLASS_GREEN, P.GLASS_GREEN, C("#e8dcb8"), P.GLASS_GREEN, P.GLASS_GREEN, P.GLASS_GREEN,
            mk.shade(P.GLASS_GREEN, 1.2), P.GLASS_GREEN]
    m = mk.lathe(prof, 10, cols)
    m.recolor(lambda c, n, old: old if not (0.04 < c[1] < 0.13) else
              (C("#e8dcb8") if abs(math.atan2(c[2], c[0])) < 1.6 else P.GLASS_GREEN))
    m.add(mk.cylinder(0.0105, 0.03, 6, P.CORK, y0=0.272))
    m.rx(-90).move(0, 0.04, 0.15)
    return mk.bake(m, 0.0, 0.03, 0.75)


def tire():
    """An old car tyre lying flat, 0.64 m across, with tread blocks and a touch of weed."""
    m = mk.torus(0.24, 0.085, 20, 8, P.RUBBER,
                 colors_fn=lambda i, j: (mk.shade(P.RUBBER, 1.25) if (i % 2 and j in (7, 0, 1)) else
                                         P.SEAGRASS if (i in (3, 4) and j in (2, 3)) else P.RUBBER))
    m.scale(1.0, 0.9, 1.0).move(0, 0.077, 0)
    return mk.bake(m, 0.0, 0.06, 0.75)


def key():
    """The boathouse's old brass key, 16 cm long, lying flat: a ring at +z, the shaft and its bit toward -z."""
    m = mk.torus(0.028, 0.008, 12, 5, P.BRASS).move(0, 0.008, 0.05)
    m.add(mk.rod_between((0, 0.008, 0.022), (0, 0.008, -0.11), 0.0065, 6, mk.shade(P.BRASS, 0.9)))
    m.add(mk.box((-0.004, 0.002, -0.105), (0.03, 0.014, -0.085), P.BRASS))  # the bit
    m.add(mk.box((0.018, 0.002, -0.085), (0.03, 0.014, -0.072), mk.shade(P.BRASS, 0.85)))
    m.add(mk.box((-0.01, 0.0015, 0.012), (0.01, 0.0145, 0.02), mk.shade(P.BRASS, 0.8)))  # the collar
    return mk.bake(m, 0.0, 0.02, 0.75)


MODELS = {name: (lambda style=style: rod(style)) for name, style in RODS.items()}
MODELS.update({
    "bobber_classic": bobber_classic, "bobber_slim": bobber_slim, "bobber_glowing": bobber_glowing,
    "bobber_golden": bobber_golden,
    "junk_boot": boot, "junk_can": can, "junk_bottle": bottle, "junk_tire": tire, "boathouse_key": key,
})


def build(out_dir):
    info = {}
    for name, fn in MODELS.items():
        folder = "tackle" if name.startswith(("rod_", "bobber_")) else "items" if name.endswith("_key") else "junk"
        os.makedirs(os.path.join(out_dir, folder), exist_ok=True)
        info["%s/%s.glb" % (folder, name)] = mk.write_glb(os.path.join(out_dir, folder, name + ".glb"), fn())
    return info
