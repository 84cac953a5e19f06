"""The interface: a button's click, panels opening and closing, a slider's tick and a soft blip for an
error or a tooltip. Short, round and quiet, in the tune's key."""

import synth
import voices


def click(rng):
    """A soft, rounded tock."""
    tone = synth.multiply(synth.sine(synth.curve([(0.0, 1900.0), (0.03, 1500.0)], 0.05, True), 0.05),
                          synth.decay(0.05, 0.012, 0.0006))
    body = synth.multiply(synth.sine(620.0, 0.05), synth.decay(0.05, 0.008, 0.0006))
    synth.add(tone, body, 0.0, 0.6)
    tick = synth.highpass(synth.multiply(synth.noise(0.003, rng), synth.decay(0.003, 0.0006, 0.0001)), 3000.0)
    return synth.add(tone, tick, 0.0, 0.25)


def panel(notes, sweep):
    def make(rng):
        out = voices.swish(rng, 0.2, sweep, [(0.0, 0.0), (0.08, 0.25), (0.2, 0.0)], 1.0)
        for k, name in enumerate(notes):
            synth.add(out, voices.marimba(synth.note(name), 0.45, 0.9 - 0.15 * k), 0.02 + 0.065 * k)
        return out
    return make


def slider_tick(rng):
    """The smallest tick, for each step of a slider."""
    tone = synth.multiply(synth.sine(3200.0, 0.025), synth.decay(0.025, 0.003, 0.0003))
    tick = synth.highpass(synth.multiply(synth.noise(0.002, rng), synth.decay(0.002, 0.0005, 0.0001)), 4000.0)
    return synth.add(tone, tick, 0.0, 0.3)


def blip(rng):
    """A gentle blip that bends down a little: notice, not alarm."""
    pitch = synth.curve([(0.0, 990.0), (0.09, 880.0)], 0.13, exponential=True)
    tone = synth.harmonic(pitch, 0.13, [1.0, 0.0, 0.12])
    env = synth.curve([(0.0, 0.0), (0.008, 1.0), (0.06, 0.7), (0.13, 0.0)], 0.13)
    return synth.multiply(tone, env)


def build(out_dir):
    return synth.render(out_dir, "ui", [
        ("click", click, -20.0),
        # Opening rises a fourth, closing falls a fifth to a lower note, so the two are not mistaken for
        # each other; both sit just above the waves and the tune.
        ("panel_open", panel(["A5", "D6"], [(0.0, 700.0), (0.2, 2600.0)]), -20.0),
        ("panel_close", panel(["A5", "D5"], [(0.0, 2400.0), (0.2, 700.0)]), -21.0),
        ("slider_tick", slider_tick, -26.0),
        ("blip", blip, -21.0),
    ])
