"""The island's things: the boathouse door, the chest and the crate, the dock's lever, crane, pump and
net, the buoy basket's bell, things splashing, picked up and dropped, and footsteps on sand, wood and
grass (three of each, so that a walk does not repeat)."""

import synth
import voices

CRANE_LENGTH = 2.0
CRANE_TEETH = 16  # ratchet ticks a loop


def door_open(rng):
    """The latch lifts, then the old door creaks round on its hinges."""
    out = voices.metal_click(rng, 2100.0, 0.008, 0.3)
    synth.add(out, voices.knock(rng, 320.0, 0.02, 0.6, 0.15), 0.005)
    seconds = 0.95
    rate = synth.curve([(0.0, 70.0), (0.3, 135.0), (0.6, 160.0), (0.95, 105.0)], seconds)
    level = synth.curve([(0.0, 0.0), (0.08, 0.7), (0.2, 0.4), (0.35, 1.0), (0.55, 0.6), (0.7, 0.9),
                         (0.95, 0.0)], seconds)
    groan = voices.creak(rng, seconds, rate, [(420.0, 8.0, 1.0), (980.0, 10.0, 0.7), (1850.0, 12.0, 0.45),
                                              (3100.0, 6.0, 0.2)], level)
    synth.add(out, groan, 0.1, 1.0)
    synth.add(out, voices.swish(rng, 0.8, [(0.0, 400.0), (0.8, 250.0)], [(0.0, 0.0), (0.3, 0.08), (0.8, 0.0)]),
              0.2)
    return out


def door_close(rng):
    """A short creak as it swings to, the thud against the frame and the latch dropping."""
    seconds = 0.32
    rate = synth.curve([(0.0, 120.0), (0.32, 190.0)], seconds)
    level = synth.curve([(0.0, 0.0), (0.05, 0.8), (0.25, 0.6), (0.32, 0.0)], seconds)
    out = voices.creak(rng, seconds, rate, [(450.0, 8.0, 1.0), (1050.0, 10.0, 0.6), (2000.0, 10.0, 0.35)], level)
    out = synth.scale(out, 0.6)
    synth.add(out, voices.knock(rng, 95.0, 0.09, 0.35, 1.0), 0.34)
    synth.add(out, voices.knock(rng, 210.0, 0.04, 0.5, 0.5), 0.342)
    synth.add(out, voices.metal_click(rng, 2300.0, 0.01, 0.45), 0.37)
    return out


def chest_open(rng):
    """The clasp, a smaller, higher hinge creak, and the lid knocking back against its stay."""
    out = voices.metal_click(rng, 2700.0, 0.007, 0.35)
    seconds = 0.48
    rate = synth.curve([(0.0, 170.0), (0.25, 260.0), (0.48, 210.0)], seconds)
    level = synth.curve([(0.0, 0.0), (0.06, 0.8), (0.3, 1.0), (0.48, 0.0)], seconds)
    hinge = voices.creak(rng, seconds, rate, [(700.0, 9.0, 1.0), (1500.0, 10.0, 0.6), (2600.0, 8.0, 0.3)], level)
    synth.add(out, hinge, 0.08, 0.7)
    synth.add(out, voices.knock(rng, 220.0, 0.035, 0.6, 0.9), 0.6)
    synth.add(out, voices.knock(rng, 260.0, 0.02, 0.6, 0.3), 0.67)
    return out


def crate_break(rng):
    """The crate gives way: a crack, splintering, and its boards clattering down."""
    out = voices.knock(rng, 140.0, 0.06, 0.5, 0.8)
    for t, level in ((0.0, 1.0), (0.05, 0.7), (0.14, 0.8)):
        crack = synth.highpass(synth.multiply(synth.noise(0.03, rng), synth.decay(0.03, 0.006, 0.0003)), 900.0)
        ring = synth.resonate(crack + synth.zeros(0.06), [(650.0, 0.3, 0.01), (1400.0, 0.25, 0.008),
                                                           (2300.0, 0.2, 0.006)])
        synth.add(out, ring, t, level * 3.0)
        synth.add(out, crack, t, level * 0.8)
    splinter = voices.grains(rng, 0.3, synth.curve([(0.0, 900.0), (0.3, 60.0)], 0.3), 900.0, 3500.0, 0.0015)
    synth.add(out, splinter, 0.02, 0.5)
    for k in range(8):
        t = 0.22 + k * 0.09 + rng.uniform(-0.03, 0.05)
        board = voices.knock(rng, rng.uniform(170.0, 420.0), rng.uniform(0.02, 0.04), rng.uniform(0.4, 0.8),
                             0.8 * (1.0 - k / 10.0))
        synth.add(out, board, t)
    return out


def lever_snap(rng):
    """The lever thrown over: a quick swing, a hard metal snap and the clunk of the bolt behind it."""
    out = voices.swish(rng, 0.07, [(0.0, 900.0), (0.07, 2000.0)], [(0.0, 0.0), (0.05, 0.25), (0.07, 0.0)], 1.5)
    synth.add(out, voices.metal_click(rng, 1800.0, 0.03, 1.0), 0.07)
    synth.add(out, voices.knock(rng, 140.0, 0.06, 0.7, 0.9), 0.07)
    synth.add(out, voices.metal_click(rng, 3200.0, 0.012, 0.4), 0.1)
    spring = synth.multiply(synth.sine(synth.curve([(0.0, 430.0), (0.2, 400.0)], 0.2), 0.2),
                            synth.decay(0.2, 0.05, 0.002))
    synth.add(out, spring, 0.075, 0.12)
    return out


def crane_ratchet(rng):
    """The crane turning: its pawl ticking over the gear at a steady pace, under the groan of the post."""
    loop = synth.zeros(CRANE_LENGTH)
    step = CRANE_LENGTH / CRANE_TEETH
    for k in range(CRANE_TEETH):
        level = (1.0 if k % 2 == 0 else 0.75) * rng.uniform(0.85, 1.0)
        tick = voices.metal_click(rng, rng.uniform(1800.0, 2000.0), 0.01, level)
        # half a tooth in, so that no tick starts right on the seam
        at = (k + 0.5) * step
        synth.add_wrapped(loop, tick, at + rng.uniform(-0.003, 0.003))
        synth.add_wrapped(loop, voices.knock(rng, 380.0, 0.015, 0.6, 0.25 * level), at)
    groan = synth.noise(CRANE_LENGTH, rng)
    swell = [0.6 + 0.4 * v for v in synth.periodic_wander(rng, CRANE_LENGTH, (1, 2, 3))]
    groan = synth.circular(lambda x: synth.svf(synth.bandpass(x, 180.0, 2.0), 60.0, 0.7, "high"), groan)
    return synth.add(loop, synth.multiply(groan, swell), 0.0, 0.35)


def pump_squeak(rng):
    """A stroke of the hand pump: the handle's clunk, a rubbery squeak and a gush of water."""
    out = voices.knock(rng, 300.0, 0.02, 0.7, 0.5)
    seconds = 0.18
    rate = synth.curve([(0.0, 650.0), (0.09, 950.0), (0.18, 780.0)], seconds)
    level = synth.curve([(0.0, 0.0), (0.03, 1.0), (0.14, 0.8), (0.18, 0.0)], seconds)
    squeak = voices.creak(rng, seconds, rate, [(1400.0, 6.0, 1.0), (2800.0, 8.0, 0.5)], level, 0.08)
    synth.add(out, squeak, 0.02, 0.9)
    gush = voices.water_noise(rng, 0.35, 0.1, 1500.0, 600.0, 0.03)
    synth.add(out, gush, 0.12, 0.5)
    for t, f in ((0.14, 260.0), (0.2, 340.0), (0.27, 300.0)):
        synth.add(out, voices.bubble(f, f * 1.8, 0.03, 0.35), t)
    return out


def net_haul(rng):
    """The net hauled out: the rope straining over the block, water pouring off the mesh and the wet net
    flopping onto the quay."""
    seconds = 1.3
    rate = synth.curve([(0.0, 45.0), (0.6, 70.0), (1.3, 55.0)], seconds)
    level = synth.curve([(0.0, 0.0), (0.15, 0.8), (0.5, 1.0), (1.0, 0.7), (1.3, 0.0)], seconds)
    out = voices.creak(rng, seconds, rate, [(300.0, 6.0, 1.0), (700.0, 8.0, 0.6), (1500.0, 8.0, 0.25)], level)
    out = synth.scale(out, 0.5)
    pour = synth.svf(synth.noise(1.4, rng), synth.curve([(0.0, 2500.0), (1.4, 900.0)], 1.4, True), 0.6, "low")
    pour = synth.multiply(pour, synth.curve([(0.0, 0.0), (0.15, 0.5), (0.6, 0.35), (1.4, 0.0)], 1.4))
    synth.add(out, pour, 0.25)
    synth.add(out, voices.droplets(rng, 40, 0.25, 1.7, 700.0, 2600.0, 0.3, 1.3))
    flop = voices.water_noise(rng, 0.25, 0.05, 2500.0, 500.0, 0.003)
    synth.add(out, flop, 1.45, 0.8)
    synth.add(out, voices.knock(rng, 110.0, 0.05, 0.2, 0.6), 1.45)
    return out


def bell(rng):
    """The buoy basket's bell, struck twice: ding-ding."""
    seconds = 3.6
    out = voices.bell(synth.note("D6"), seconds, 1.0)
    synth.add(out, voices.bell(synth.note("D6"), seconds - 0.42, 0.8), 0.42)
    for t in (0.0, 0.42):
        clank = synth.highpass(synth.multiply(synth.noise(0.004, rng), synth.decay(0.004, 0.001, 0.0001)), 3000.0)
        synth.add(out, clank, t, 0.3)
    # the last of the hum dies away rather than stopping
    return synth.fade(out[: synth.n_of(seconds)], 0.0, 1.2)


def water_splash(rng):
    """Something thrown into the water."""
    return voices.splash(rng, 1.0, 1.0)


def pick_up(rng):
    """A light, bright pop as a thing goes into the bag."""
    pitch = synth.curve([(0.0, 380.0), (0.07, 1050.0)], 0.12, exponential=True)
    pop = synth.multiply(synth.harmonic(pitch, 0.12, [1.0, 0.25, 0.1]), synth.decay(0.12, 0.035, 0.002))
    synth.add(pop, voices.glock(synth.note("A6"), 0.25, 0.15), 0.05)
    return pop


def drop(rng):
    """A thing put down on the ground: a soft, low thud."""
    pitch = synth.curve([(0.0, 120.0), (0.12, 60.0)], 0.3, exponential=True)
    thud = synth.multiply(synth.sine(pitch, 0.3), synth.decay(0.3, 0.06, 0.002))
    dull = synth.multiply(synth.lowpass(synth.noise(0.1, rng), 700.0), synth.decay(0.1, 0.02, 0.001))
    synth.add(thud, dull, 0.0, 1.5)
    # what small speakers can play of it
    synth.add(thud, voices.knock(rng, 260.0, 0.02, 0.25, 0.55), 0.0)
    return thud


# ----------------------------------------------------------------------------------------------------------
# Footsteps: a heel, then the rest of the foot, each in the ground's own voice.


def step_sand(variant):
    def make(rng):
        seconds = 0.26
        heel, toe = 0.0, 0.07 + 0.015 * variant
        density = synth.curve([(0.0, 0.0), (heel + 0.01, 5000.0), (heel + 0.05, 800.0), (toe, 1200.0),
                               (toe + 0.02, 3500.0), (toe + 0.12, 100.0), (seconds, 0.0)], seconds)
        crunch = voices.grains(rng, seconds, density, 900.0, 3800.0, 0.0025)
        crunch = synth.lowpass(crunch, 3200.0)
        thump = synth.multiply(synth.lowpass(synth.noise(0.08, rng), 280.0), synth.decay(0.08, 0.025, 0.004))
        return synth.add(crunch, thump, 0.0, 2.5)
    return make


def step_wood(variant):
    def make(rng):
        plank = 150.0 + 22.0 * variant
        out = voices.knock(rng, plank, 0.05, 0.35, 1.0)
        synth.add(out, voices.knock(rng, plank * 1.12, 0.035, 0.45, 0.45), 0.075 + 0.01 * variant)
        scuff = voices.grains(rng, 0.12, 500.0, 1500.0, 4500.0, 0.002)
        synth.add(out, scuff, 0.01, 0.05)
        return out
    return make


def step_grass(variant):
    def make(rng):
        seconds = 0.28
        toe = 0.06 + 0.02 * variant
        density = synth.curve([(0.0, 0.0), (0.02, 2500.0), (toe, 1200.0), (toe + 0.03, 2200.0),
                               (toe + 0.16, 50.0), (seconds, 0.0)], seconds)
        rustle = voices.grains(rng, seconds, density, 2500.0, 7500.0, 0.003)
        thump = synth.multiply(synth.lowpass(synth.noise(0.07, rng), 220.0), synth.decay(0.07, 0.02, 0.004))
        return synth.add(rustle, thump, 0.0, 1.6)
    return make


def build(out_dir):
    sounds = [
        ("door_open", door_open, -17.0),
        ("door_close", door_close, -16.0),
        ("chest_open", chest_open, -17.0),
        ("crate_break", crate_break, -14.0),
        ("lever_snap", lever_snap, -16.0),
        ("crane_ratchet_loop", crane_ratchet, -24.0),
        ("pump_squeak", pump_squeak, -18.0),
        ("net_haul", net_haul, -17.0),
        ("bell", bell, -14.0),
        ("water_splash", water_splash, -15.0),
        ("pick_up", pick_up, -16.0),
        ("drop", drop, -18.0),
    ]
    for variant in range(3):
        sounds.append(("step_sand_%d" % (variant + 1), step_sand(variant), -24.0))
        sounds.append(("step_wood_%d" % (variant + 1), step_wood(variant), -19.0))
        sounds.append(("step_grass_%d" % (variant + 1), step_grass(variant), -25.0))
    return synth.render(out_dir, "world", sounds)
