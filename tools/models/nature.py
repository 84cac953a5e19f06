"""Nature: rocks, trees, bushes, grass, flowers, shells and a seagull. Plants and shells stand on their
origin (y = 0 is the ground); the gull's origin is its centre and its beak points to -z."""

import math

import meshkit as mk
import palette as P


def _clip_bottom(mesh, floor):
    """Presses every corner below the floor onto it: a flat base that sits on the ground."""
    return mesh.map_points(lambda p: (p[0], max(p[1], floor), p[2]))


def rock(kind, seed="rock", size=1.0):
    """Three shapes: 'boulder' (round), 'slab' (wide and flat), 'spire' (tall and leaning)."""
    rng = mk.make_rng(seed + kind)
    squash = {"boulder": (1.15, 0.85, 1.0), "slab": (1.6, 0.55, 1.2), "spire": (0.75, 1.7, 0.8)}[kind]
    m = mk.icosphere(size, P.ROCK, rng, roughness=0.22, subdivide=1).scale(*squash)
    if kind == "spire":
        m.map_points(lambda p: (p[0] + 0.25 * size * max(0.0, p[1]) / (1.7 * size), p[1], p[2]))
    _clip_bottom(m, -0.25 * size * squash[1])
    m.move(0, 0.25 * size * squash[1], 0)

    def color(centre, n, _old):
        if n[1] > 0.75:
            base = mk.mix(P.ROCK_LIGHT, P.MOSS, 0.35 if rng.random() < 0.3 else 0.0)
        elif n[1] < -0.2:
            base = P.ROCK_DARK
        else:
            base = mk.mix(P.ROCK, P.ROCK_LIGHT, max(0.0, n[1]))
        return mk.jitter(base, rng, 0.06)

    m.recolor(color)
    return mk.bake(m, 0.0, 0.5 * size, 0.7)
