"""Fishing: the cast, the float landing, two bites, the reel's click, the catch (a splash, then a short
sting in the tune's key, brighter for a rare fish) and the line snapping as a fish gets away."""

import synth
import voices


def reel_spin(rng, seconds, rate_start, rate_end, amp=1.0):
    """A free-spinning spool's pawl ticking, slowing from rate_start to rate_end ticks a second."""
    out = synth.zeros(seconds)
    rate = synth.curve([(0.0, rate_start), (seconds, rate_end)], seconds, exponential=True)
    t = 0.0
    while t < seconds - 0.02:
        u = t / seconds
        tick = voices.metal_click(rng, rng.uniform(3000.0, 3400.0), 0.002, amp * (1.0 - 0.8 * u))
        synth.add(out, tick, t)
        t += 1.0 / synth.at(rate, synth.n_of(t))
    return out


def cast(rng):
    """The rod's swish, then the line running off the reel."""
    seconds = 1.3
    out = voices.swish(rng, 0.32, [(0.0, 600.0), (0.1, 3000.0), (0.32, 900.0)],
                       [(0.0, 0.0), (0.07, 0.9), (0.11, 1.0), (0.32, 0.0)], q=2.0)
    hiss = voices.swish(rng, 1.0, [(0.0, 6000.0), (1.0, 4200.0)], [(0.0, 0.0), (0.08, 0.12), (1.0, 0.0)], q=0.8)
    synth.add(out, hiss, 0.12)
    synth.add(out, reel_spin(rng, 1.0, 45.0, 12.0, 0.18), 0.13)
    return out[: synth.n_of(seconds)]


def float_plop(rng):
    """The float landing: a bright little plop, a wisp of splash and two drops."""
    out = synth.add([], voices.bubble(620.0, 1350.0, 0.028, 1.0), 0.004)
    synth.add(out, voices.water_noise(rng, 0.12, 0.025, 5000.0, 1500.0), 0.0, 0.35)
    synth.add(out, voices.bubble(1900.0, 3000.0, 0.008, 0.25), 0.13)
    synth.add(out, voices.bubble(1500.0, 2500.0, 0.009, 0.18), 0.21)
    return out + synth.zeros(0.1)


def bite_bloop(rng):
    """Two quick bloops as the fish nibbles, and the water swirling round the float."""
    out = synth.add([], voices.bubble(260.0, 620.0, 0.045, 1.0), 0.005)
    synth.add(out, voices.bubble(330.0, 760.0, 0.04, 0.8), 0.13)
    swirl = voices.water_noise(rng, 0.4, 0.12, 1200.0, 500.0, 0.03)
    synth.add(out, swirl, 0.02, 0.25)
    synth.add(out, voices.droplets(rng, 3, 0.2, 0.4, amp=0.18), 0.0)
    return out + synth.zeros(0.1)


def bite_tug(rng):
    """The float pulled under: a deep gulp, a flick of the line and a small splash."""
    out = synth.add([], voices.bubble(170.0, 430.0, 0.07, 1.0), 0.01)
    flick = voices.swish(rng, 0.09, [(0.0, 500.0), (0.09, 2400.0)], [(0.0, 0.0), (0.03, 1.0), (0.09, 0.0)], 2.0)
    synth.add(out, flick, 0.0, 0.35)
    synth.add(out, voices.water_noise(rng, 0.3, 0.06, 3500.0, 700.0), 0.01, 0.4)
    for t, f in ((0.09, 700.0), (0.16, 950.0)):
        synth.add(out, voices.bubble(f, f * 1.8, 0.015, 0.35), t)
    return out + synth.zeros(0.1)


def reel_click(rng):
    """One turn's worth of the reel's ratchet: three quick ticks and the body's knock."""
    out = []
    for k, (t, level) in enumerate(((0.0, 1.0), (0.016, 0.55), (0.031, 0.35))):
        synth.add(out, voices.metal_click(rng, 2500.0 + 200.0 * k, 0.004, level), t)
    synth.add(out, voices.knock(rng, 900.0, 0.01, 0.8, 0.25), 0.0)
    # it answers every tap, so its edge is taken off: a tick, not a spark
    return synth.svf(out, 4500.0, 0.6, "low") + synth.zeros(0.03)


def catch_splash(rng):
    """The fish lifted out: a lively splash and water streaming off it."""
    out = voices.splash(rng, 1.1, 1.1)
    synth.add(out, voices.droplets(rng, 14, 0.25, 1.0, 1100.0, 3000.0, 0.2, 1.2))
    return out


def sting(rng, run, step, chord, top, held, shimmer, seconds):
    """A quick run up on the marimba into a held chord: a soft horn section with the marimba and a
    glockenspiel on top, and for a rare fish a sparkle of high notes ringing over it."""
    out = synth.zeros(seconds)
    for k, name in enumerate(run):
        synth.add(out, voices.marimba(synth.note(name), 1.0, 0.75 + 0.25 * k / len(run)), k * step)
    t0 = len(run) * step
    for name in chord:
        synth.add(out, voices.horn(synth.note(name), seconds - t0, held, 0.8), t0, 0.55)
    synth.add(out, voices.marimba(synth.note(top), seconds - t0, 1.0), t0)
    synth.add(out, voices.glock(synth.note(top) * 2.0, seconds - t0, 0.5), t0)
    for k in range(shimmer):
        name = rng.choice(["D7", "E7", "F#7", "A7", "B7"])
        synth.add(out, voices.glock(synth.note(name), 0.8, 0.25 * (1.0 - k / shimmer)), t0 + 0.12 + k * 0.09)
    out = out[: synth.n_of(seconds)]
    return synth.room(out + synth.zeros(0.4), size=0.7, damp=0.5, wet=0.3)


def catch_sting(rng):
    return sting(rng, ["D5", "F#5", "A5"], 0.09, ["D4", "F#4", "A4", "D5"], "D6", 0.55, 0, 1.4)


def catch_sting_rare(rng):
    return sting(rng, ["A5", "B5", "D6", "E6", "F#6"], 0.07, ["D4", "A4", "D5", "F#5", "B5"], "A6", 1.0, 10, 2.3)


def line_snap(rng):
    """The line parting: a sharp crack, the slack end whipping away, the reel spinning free and the fish
    splashing off."""
    out = synth.highpass(synth.multiply(synth.noise(0.012, rng), synth.decay(0.012, 0.002, 0.0002)), 2500.0)
    pitch = synth.curve([(0.0, 1400.0), (0.05, 900.0), (0.3, 260.0)], 0.35, exponential=True)
    twang = synth.harmonic(pitch, 0.35, [1.0, 0.5, 0.3, 0.2, 0.1])
    twang = synth.multiply(twang, synth.decay(0.35, 0.07, 0.001))
    synth.add(out, twang, 0.0, 0.45)
    whip = voices.swish(rng, 0.3, [(0.0, 3000.0), (0.3, 900.0)], [(0.0, 0.0), (0.03, 0.5), (0.3, 0.0)], 1.0)
    synth.add(out, whip, 0.01)
    synth.add(out, reel_spin(rng, 0.5, 40.0, 9.0, 0.25), 0.03)
    synth.add(out, voices.splash(rng, 0.6, 0.6), 0.3, 0.55)
    return out


def build(out_dir):
    return synth.render(out_dir, "fishing", [
        ("cast", cast, -17.0),
        ("float_plop", float_plop, -17.0),
        ("bite_1", bite_bloop, -14.0),
        ("bite_2", bite_tug, -14.0),
        ("reel_click", reel_click, -21.0),
        ("catch_splash", catch_splash, -14.0),
        ("catch_sting", catch_sting, -14.0),
        ("catch_sting_rare", catch_sting_rare, -13.0),
        ("line_snap", line_snap, -15.0),
    ])
