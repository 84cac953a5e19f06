"""The island's background: waves on the beach and a soft wind (both loops), and three gull calls."""

import math

import synth
import voices
from synth import RATE, TWO_PI

WAVES_LENGTH = 10.0
WIND_LENGTH = 8.0


# ----------------------------------------------------------------------------------------------------------
# Waves: three unequal waves a loop, each a swell, a soft break and a long fizzing wash up the sand, over
# a low murmur of the sea further out.


def one_wave(rng, size):
    brk = 1.3  # seconds from the start of the swell to the break
    length = 6.0
    swell = synth.svf(synth.pink(length, rng), synth.curve([(0.0, 180.0), (brk, 700.0 + 500.0 * size),
                                                            (brk + 1.5, 400.0)], length, True), 0.7, "low")
    swell = synth.multiply(swell, synth.curve([(0.0, 0.0), (brk * 0.6, 0.12), (brk, 0.45 * size),
                                               (brk + 1.0, 0.2), (brk + 3.0, 0.0)], length))
    crash_cut = synth.curve([(0.0, 900.0), (brk, 1200.0), (brk + 0.25, 3600.0 + 1600.0 * size),
                             (brk + 1.0, 1800.0), (brk + 3.5, 520.0)], length, True)
    crash = synth.svf(synth.noise(length, rng), crash_cut, 0.6, "low")
    crash = synth.multiply(crash, synth.curve([(0.0, 0.0), (brk - 0.2, 0.0), (brk + 0.25, 0.75 * size),
                                               (brk + 0.8, 0.5 * size), (brk + 2.0, 0.2 * size),
                                               (brk + 4.0, 0.04), (length, 0.0)], length))
    fizz_density = synth.curve([(0.0, 0.0), (brk + 0.2, 0.0), (brk + 0.6, 1800.0 * size),
                                (brk + 2.5, 500.0), (brk + 4.2, 40.0), (length, 0.0)], length)
    fizz_level = synth.curve([(0.0, 0.0), (brk + 0.4, 0.5), (brk + 1.5, 0.35), (brk + 4.2, 0.08),
                              (length, 0.0)], length)
    fizz = voices.grains(rng, length, fizz_density, 2500.0, 8000.0, 0.0015, fizz_level)
    # the backwash draws the water down the slope again, a little brighter for a moment
    back = synth.svf(synth.noise(length, rng), synth.curve([(0.0, 500.0), (brk + 2.4, 600.0),
                                                            (brk + 3.4, 1300.0), (length, 700.0)],
                                                           length, True), 0.8, "low")
    back = synth.multiply(back, synth.curve([(0.0, 0.0), (brk + 2.2, 0.0), (brk + 3.2, 0.16 * size),
                                             (length, 0.0)], length))
    out = synth.add(swell, crash)
    synth.add(out, fizz, 0.0, 0.35)
    return synth.add(out, back)


def waves(rng):
    loop = synth.zeros(WAVES_LENGTH)
    for start, size in ((0.0, 1.0), (3.3, 0.7), (6.6, 0.85)):
        synth.add_wrapped(loop, one_wave(rng, size), start + rng.uniform(-0.15, 0.15))
    murmur = synth.noise(WAVES_LENGTH, rng)
    swing = [0.6 + 0.4 * v for v in synth.periodic_wander(rng, WAVES_LENGTH, (1, 2, 3))]
    murmur = synth.circular(lambda x: synth.svf(synth.svf(x, 420.0, 0.6, "low"), 60.0, 0.7, "high"), murmur)
    return synth.add(loop, synth.multiply(murmur, swing), 0.0, 0.12)


# ----------------------------------------------------------------------------------------------------------
# Wind: a breath of air that rises and falls, with a faint whistle in the gusts. Every wobble makes whole
# cycles over the loop, so the loop meets itself.


def wind(rng):
    gust = synth.periodic_wander(rng, WIND_LENGTH, (1, 2, 3, 5))
    tone = synth.periodic_wander(rng, WIND_LENGTH, (1, 2, 4))
    pitch = synth.periodic_wander(rng, WIND_LENGTH, (2, 3, 5))
    level = [0.55 + 0.4 * g for g in gust]
    cutoff = [420.0 * (1.0 + 0.45 * t) for t in tone]
    whistle_at = [1150.0 * (1.0 + 0.12 * p) for p in pitch]
    whistle_level = [0.12 * max(0.0, g) ** 2 for g in gust]
    air = synth.noise(WIND_LENGTH, rng)
    body = synth.circular(lambda x, c: synth.svf(synth.svf(x, c, 0.9, "band"), 120.0, 0.7, "high"), air, cutoff)
    sing = synth.circular(lambda x, c: synth.bandpass(x, c, 14.0), air, whistle_at)
    return [b * l + s * w * 3.0 for b, l, s, w in zip(body, level, sing, whistle_level)]


# ----------------------------------------------------------------------------------------------------------
# Gulls: a nasal, slightly rasping voice (harmonics shaped by two broad formants) following a pitch
# contour; the three calls differ in contour, rhythm and distance.


def formant(f):
    return math.exp(-((f - 2000.0) / 1100.0) ** 2) + 0.5 * math.exp(-((f - 3800.0) / 1000.0) ** 2) + 0.12


def gull_syllable(rng, seconds, pitch_points, level_points, rasp=0.35):
    n = synth.n_of(seconds)
    pitch = synth.curve(pitch_points, seconds, exponential=True)
    level = synth.curve(level_points, seconds)
    out = [0.0] * n
    phase = 0.0
    rasp_phase = 0.0
    rasp_rate = rng.uniform(75.0, 105.0)
    drift = 0.0
    for i in range(n):
        drift += (rng.uniform(-1.0, 1.0) * 0.002 - drift * 0.01)
        f = pitch[i] * (1.0 + drift)
        s = 0.0
        k = 1
        while k * f < 9000.0 and k <= 10:
            s += formant(k * f) / k ** 0.5 * math.sin(k * phase)
            k += 1
        out[i] = s * level[i] * (1.0 - rasp + rasp * (0.5 + 0.5 * math.sin(rasp_phase)))
        phase += TWO_PI * f / RATE
        rasp_phase += TWO_PI * rasp_rate * rng.uniform(0.9, 1.1) / RATE
    breath = synth.multiply(synth.bandpass(synth.noise(seconds, rng), 2600.0, 1.5), level)
    return synth.add(out, breath, 0.0, 0.25)


def gull_long(rng):
    """A single long "kee-yow"."""
    call = gull_syllable(rng, 0.75, [(0.0, 850.0), (0.08, 1450.0), (0.18, 1620.0), (0.45, 1330.0),
                                     (0.62, 900.0), (0.75, 680.0)],
                         [(0.0, 0.0), (0.04, 0.8), (0.15, 1.0), (0.5, 0.8), (0.68, 0.25), (0.75, 0.0)])
    return synth.lowpass(call, 7000.0) + synth.zeros(0.05)


def gull_laugh(rng):
    """Four short laughing notes, each a little lower and softer."""
    out = []
    for k, start in enumerate((0.0, 0.21, 0.41, 0.6)):
        drop = 1.0 - 0.04 * k
        note = gull_syllable(rng, 0.16, [(0.0, 1000.0 * drop), (0.04, 1380.0 * drop), (0.1, 1260.0 * drop),
                                         (0.16, 930.0 * drop)],
                             [(0.0, 0.0), (0.02, 1.0), (0.1, 0.7), (0.16, 0.0)], rasp=0.45)
        synth.add(out, note, start + rng.uniform(-0.01, 0.01), 1.0 - 0.12 * k)
    return synth.lowpass(out, 6500.0) + synth.zeros(0.05)


def gull_far(rng):
    """Two calls from further along the shore: duller, with a faint echo off the rocks."""
    out = []
    for start, top in ((0.0, 1500.0), (0.38, 1400.0)):
        note = gull_syllable(rng, 0.3, [(0.0, 900.0), (0.06, top), (0.2, top * 0.85), (0.3, 700.0)],
                             [(0.0, 0.0), (0.03, 1.0), (0.2, 0.7), (0.3, 0.0)])
        synth.add(out, note, start)
    far = synth.lowpass(synth.lowpass(out, 3800.0), 5000.0)
    echo = synth.lowpass(far, 2000.0)
    synth.add(far, echo, 0.14, 0.22)
    return far + synth.zeros(0.05)


def build(out_dir):
    return synth.render(out_dir, "ambience", [
        ("waves_loop", waves, -24.0),
        ("wind_loop", wind, -34.0),
        ("gull_1", gull_long, -18.0),
        ("gull_2", gull_laugh, -18.0),
        ("gull_3", gull_far, -25.0),
    ])
