"""Money: coins for a sale, the till's ring for a purchase and a soft buzz when the money is not enough."""

import synth
import voices


def coins(rng):
    """A handful of coins landing on a pile, one after another."""
    out = []
    t = 0.0
    for k in range(6):
        freq = rng.uniform(2300.0, 3300.0)
        synth.add(out, voices.coin(rng, freq, rng.uniform(0.6, 1.0) * (1.0 - 0.08 * k)), t)
        t += rng.uniform(0.045, 0.09)
    # the pile settling under them
    synth.add(out, voices.knock(rng, 1300.0, 0.012, 0.9, 0.25), 0.02)
    return out


def purchase(rng):
    """The till: the drawer's lever clacks and a bright bell rings twice over it."""
    out = voices.knock(rng, 240.0, 0.03, 0.7, 0.9)
    for k, t in enumerate((0.0, 0.012, 0.025)):
        synth.add(out, voices.metal_click(rng, 1700.0 + 300.0 * k, 0.006, 0.7), t)
    drawer = voices.swish(rng, 0.25, [(0.0, 900.0), (0.25, 600.0)], [(0.0, 0.0), (0.04, 0.3), (0.25, 0.0)], 0.9)
    synth.add(out, drawer, 0.03)
    ring = voices.bell(synth.note("A6"), 1.2, 1.6, 0.6, 1.3)
    synth.add(out, ring, 0.09)
    synth.add(out, voices.bell(synth.note("D7"), 1.1, 1.1, 0.55, 1.2), 0.21)
    synth.add(out, voices.coin(rng, 2900.0, 0.25), 0.3)
    return synth.room(out + synth.zeros(0.2), 0.6, 0.5, 0.18)


def no_money(rng):
    """Two short, soft, falling buzzes: not unkind, just "not yet"."""
    out = []
    for t, name in ((0.0, "A#3"), (0.15, "G3")):
        f = synth.note(name)
        tone = synth.harmonic(f, 0.13, [1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14, 0.0, 0.11])
        tone = synth.svf(tone, 1100.0, 0.7, "low")
        env = synth.curve([(0.0, 0.0), (0.012, 1.0), (0.09, 0.8), (0.13, 0.0)], 0.13)
        synth.add(out, synth.multiply(tone, env), t)
    return out + synth.zeros(0.03)


def build(out_dir):
    return synth.render(out_dir, "economy", [
        ("coins", coins, -18.0),
        ("purchase", purchase, -15.0),
        ("no_money", no_money, -20.0),
    ])
