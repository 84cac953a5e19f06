"""Sound-makers that several scripts share: water (bubbles, droplets, splashes), wood (knocks, creaks),
metal (clicks, bells, coins), rustling grains, air (swishes) and the tuned instruments of the tune and
the stings (marimba, glockenspiel, soft pluck). Each returns a list of samples at synth.RATE; levels are
relative, since every sound is normalised when it is finished."""

import math

import synth
from synth import RATE, TWO_PI


def at_peak(x, amp):
    """`x` scaled so that its peak is `amp`: the short impacts below are made to one scale this way."""
    return synth.scale(x, amp / max(1e-9, synth.peak(x)))


# ----------------------------------------------------------------------------------------------------------
# Water.


def bubble(f_start, f_end, tau, amp=1.0, seconds=None):
    """An air bubble ringing as it forms or bursts: a damped sine whose pitch glides (rises, for a bubble
    reaching the surface) from f_start toward f_end over about two time constants."""
    seconds = seconds or tau * 7.0
    n = synth.n_of(seconds)
    glide = 2.0 * tau
    k = math.exp(-1.0 / (tau * RATE))
    attack = synth.n_of(0.0015)
    out = [0.0] * n
    phase = 0.0
    level = amp
    for i in range(n):
        t = i / RATE
        u = min(1.0, t / glide)
        f = f_start * (f_end / f_start) ** (u * (2.0 - u))
        out[i] = level * math.sin(phase) * (i / attack if i < attack else 1.0)
        phase += TWO_PI * f / RATE
        level *= k
    return out


def droplets(rng, count, start, end, low=900.0, high=2600.0, amp=0.3, shape=1.0):
    """Small drops falling back into water between `start` and `end`, getting sparser and quieter
    (`shape` above 1 crowds them toward the start)."""
    out = []
    for _ in range(count):
        u = rng.random() ** shape
        t = start + (end - start) * u
        f = rng.uniform(low, high)
        tau = rng.uniform(0.006, 0.014) * (1500.0 / f) ** 0.5
        a = amp * rng.uniform(0.4, 1.0) * (1.0 - 0.6 * u)
        synth.add(out, bubble(f, f * rng.uniform(1.3, 1.9), tau, a), t)
    return out


def water_noise(rng, seconds, tau, cutoff_start, cutoff_end, attack=0.004):
    """The hiss of broken water: noise with a quick rise and a fall, its brightness falling with it."""
    n = synth.noise(seconds, rng)
    cut = synth.curve([(0.0, cutoff_start), (seconds, cutoff_end)], seconds, exponential=True)
    body = synth.svf(n, cut, 0.6, "low")
    return synth.multiply(body, synth.decay(seconds, tau, attack))


def splash(rng, size=1.0, seconds=1.0):
    """Something meeting the water: an impact, the main gulp of air, a spray of smaller bubbles and drops
    raining back. `size` around 1 is a fist-sized object; smaller is lighter and brighter."""
    out = synth.zeros(seconds)
    low = 1.0 / size ** 0.5
    # the slap of the surface
    synth.add(out, synth.highpass(water_noise(rng, 0.06, 0.008, 7000.0, 3000.0, 0.0005), 600.0), 0.0, 0.7)
    # the body of the splash: broken water, darker as it settles
    synth.add(out, water_noise(rng, 0.5 * size + 0.2, 0.07 * size + 0.03, 5200.0, 900.0), 0.0, 0.8)
    # the main cavity closing
    f = 260.0 * low * rng.uniform(0.9, 1.1)
    synth.add(out, bubble(f, f * 2.2, 0.035 * size + 0.015, 1.1), 0.012)
    # a spray of smaller bubbles just after
    for _ in range(int(6 + 6 * size)):
        t = rng.uniform(0.01, 0.18 + 0.12 * size)
        f = rng.uniform(450.0, 1500.0) * low
        synth.add(out, bubble(f, f * rng.uniform(1.5, 2.2), rng.uniform(0.01, 0.025), rng.uniform(0.2, 0.5)), t)
    synth.add(out, droplets(rng, int(8 + 8 * size), 0.15, seconds - 0.15, amp=0.28, shape=1.4))
    return out[: synth.n_of(seconds)]


# ----------------------------------------------------------------------------------------------------------
# Wood.


def knock(rng, freq, tau=0.05, hardness=0.5, amp=1.0, seconds=None):
    """A knock on wood: a short, dull excitation into a few inharmonic body modes around `freq`.
    `hardness` (0 to 1) brightens the blow."""
    seconds = seconds or tau * 6.0 + 0.02
    ratios = [(1.0, 1.0, 1.0), (2.31, 0.55, 0.6), (3.9, 0.32, 0.4), (6.3, 0.18, 0.25)]
    partials = [(freq * r * rng.uniform(0.97, 1.03), a, tau * t) for r, a, t in ratios]
    soft = 1.0 - hardness
    blow = 0.004 + 0.006 * soft
    hit = synth.multiply(synth.noise(blow, rng), synth.decay(blow, 0.0015 + 0.002 * soft, 0.0002))
    hit = synth.lowpass(hit, 1500.0 + 6000.0 * hardness)
    body = synth.resonate(hit + synth.zeros(seconds), partials)
    body = at_peak(body, 1.0)
    synth.add(body, synth.highpass(hit, 1200.0), 0.0, 0.05 + 0.1 * hardness)
    return at_peak(body, amp)


def creak(rng, seconds, rate, resonances, level=None, roughness=0.25):
    """Wood rubbing on wood: stick-slip pulses at a wandering rate, ringing through the body's resonances.
    `rate` is a number or per-sample list of pulses per second; `resonances` are (frequency, q, gain);
    `level` an optional per-sample envelope; `roughness` jitters each pulse's timing and strength."""
    n = synth.n_of(seconds)
    pulses = [0.0] * n
    pos = 0.0
    while True:
        i = int(pos)
        if i >= n:
            break
        pulses[i] += rng.uniform(1.0 - roughness, 1.0)
        r = synth.at(rate, i)
        pos += RATE / r * rng.uniform(1.0 - roughness * 0.5, 1.0 + roughness * 0.5)
    # each slip is a tiny sharp event, not a single sample
    pulses = synth.lowpass(pulses, 5000.0)
    out = [0.0] * n
    for f, q, g in resonances:
        band = synth.bandpass(pulses, f, q)
        for i in range(n):
            out[i] += band[i] * g
    out = at_peak(out, 1.0)
    return synth.multiply(out, level) if level is not None else out


# ----------------------------------------------------------------------------------------------------------
# Metal.


def metal_click(rng, freq=2600.0, tau=0.006, amp=1.0):
    """A small hard click of metal on metal: a spark of noise and a few short, bright, inharmonic modes."""
    spark = synth.highpass(synth.multiply(synth.noise(0.003, rng), synth.decay(0.003, 0.0007, 0.0001)), 2500.0)
    ratios = [(1.0, 1.0), (1.58, 0.7), (2.37, 0.5), (3.41, 0.3)]
    ring = synth.modes([(freq * r * rng.uniform(0.98, 1.02), a, tau * (1.2 - 0.15 * k))
                        for k, (r, a) in enumerate(ratios)], tau * 8.0 + 0.005)
    return at_peak(synth.add(ring, spark, 0.0, 0.6), amp)


def coin(rng, freq, amp=1.0):
    """A coin ringing as it lands on others: a thin disc's bright, inharmonic partials."""
    ratios = [(1.0, 1.0, 0.22), (1.46, 0.6, 0.18), (2.09, 0.45, 0.12), (2.76, 0.3, 0.09), (3.63, 0.2, 0.06)]
    ring = synth.modes([(freq * r, a * rng.uniform(0.6, 1.0), t * rng.uniform(0.8, 1.2)) for r, a, t in ratios],
                       0.7, attack=0.0004)
    tick = synth.highpass(synth.multiply(synth.noise(0.004, rng), synth.decay(0.004, 0.001, 0.0001)), 3000.0)
    return at_peak(synth.add(ring, tick, 0.0, 0.3), amp)


def bell(freq, seconds, amp=1.0, decay=1.0, brightness=1.0):
    """A small bronze bell struck once: the hum an octave below, the strike note, its minor third, fifth
    and octave and a few higher partials, each split into two close modes that beat slowly."""
    partials = [
        (0.5, 0.30, 1.6), (1.0, 1.00, 1.15), (1.19, 0.45, 0.85), (1.5, 0.30, 0.7), (2.0, 0.55, 0.55),
        (2.52, 0.20, 0.35), (2.66, 0.18, 0.3), (3.01, 0.16, 0.25), (4.17, 0.10, 0.16), (5.4, 0.06, 0.1),
    ]
    ring = []
    for ratio, a, tau in partials:
        a *= brightness ** max(0.0, ratio - 1.0)
        for split in (0.9993, 1.0008):
            ring.append((freq * ratio * split, a * 0.5, tau * decay))
    return [amp * v for v in synth.modes(ring, seconds, attack=0.0006)]


# ----------------------------------------------------------------------------------------------------------
# Grains and air.


def grains(rng, seconds, density, low, high, grain=0.002, level=None):
    """Many tiny noise grains (sand crunching, leaves brushing): `density` is grains per second, a number
    or a per-sample list; each grain is band-limited somewhere between `low` and `high`."""
    n = synth.n_of(seconds)
    out = [0.0] * n
    # a changing rate: draw at the highest rate and keep each grain with the rate's share of it
    top = max(1.0, density if isinstance(density, (int, float)) else max(density))
    t = rng.expovariate(top)
    while t < seconds:
        i = int(t * RATE)
        t += rng.expovariate(top)
        if rng.random() * top > synth.at(density, i):
            continue
        g = synth.n_of(grain * rng.uniform(0.5, 1.5)) + 2
        w = TWO_PI * rng.uniform(low, high) / RATE
        a = rng.uniform(0.3, 1.0) * (synth.at(level, i) if level is not None else 1.0)
        ph = rng.uniform(0.0, TWO_PI)
        for j in range(min(g, n - i)):
            env = math.sin(math.pi * j / g)
            out[i + j] += a * env * env * math.sin(ph + w * j)
    return out


def swish(rng, seconds, cutoff_points, level_points, q=1.2):
    """Air pushed aside: noise through a band-pass whose centre and level follow (time, value) points."""
    cut = synth.curve(cutoff_points, seconds, exponential=True)
    lev = synth.curve(level_points, seconds)
    return synth.multiply(synth.bandpass(synth.noise(seconds, rng), cut, q), lev)


# ----------------------------------------------------------------------------------------------------------
# Tuned instruments.


def marimba(freq, seconds=None, velocity=1.0):
    """A soft-mallet wooden bar: the fundamental, the tuned overtone near four times it and a faint
    higher one, the upper ones dying first; low notes ring longer."""
    ring = 0.55 * (440.0 / freq) ** 0.45
    seconds = seconds or ring * 5.0
    bright = 0.35 + 0.4 * velocity
    partials = [(freq, 1.0, ring), (freq * 3.93, 0.22 * bright, ring * 0.2),
                (freq * 9.2, 0.05 * bright, ring * 0.07)]
    tone = synth.modes(partials, seconds, attack=0.0025)
    return [velocity * v for v in tone]


def glock(freq, seconds=None, velocity=1.0):
    """A small glockenspiel bar: pure and bright, with its inharmonic overtones quick to fade."""
    seconds = seconds or 1.4
    partials = [(freq, 1.0, 0.5), (freq * 2.76, 0.25, 0.12), (freq * 5.4, 0.1, 0.05)]
    return [velocity * v for v in synth.modes(partials, seconds, attack=0.0008)]


def soft_pluck(rng, freq, seconds, velocity=1.0, brightness=0.35):
    """A nylon-like pluck for the arpeggios, darker and shorter than a bright string."""
    s = synth.pluck(freq, seconds, rng, brightness, sustain=0.9975 - 0.0009 * (freq / 440.0))
    s = synth.lowpass(s, 2400.0)
    return [velocity * v for v in synth.multiply(s, synth.decay(seconds, seconds * 0.45, 0.003))]


_SAWS = {}


def horn(freq, seconds, held, velocity=1.0):
    """A soft brass-like voice for the stings' final chords: a band-limited saw whose filter opens with
    the attack (the blat of a horn) and settles, with a little vibrato coming in; two copies a few cents
    apart make it a small section rather than one player. `held` is when the release begins."""
    count = max(1, min(16, int(9000.0 / freq)))
    if count not in _SAWS:
        _SAWS[count] = synth.Wavetable([1.0 / k for k in range(1, count + 1)])
    saw = _SAWS[count]
    n = synth.n_of(seconds)
    wobble = [1.0 + 0.004 * min(1.0, i / (0.3 * RATE)) * math.sin(TWO_PI * 5.5 * i / RATE) for i in range(n)]
    out = [0.0] * n
    for detune, phase in ((0.998, 0.0), (1.002, 0.37)):
        voice = saw.play([freq * detune * w for w in wobble], seconds, phase)
        for i in range(n):
            out[i] += voice[i]
    cutoff = synth.curve([(0.0, 400.0), (0.05, 1200.0 + 1800.0 * velocity), (0.25, 1600.0), (held, 1300.0),
                          (seconds, 500.0)], seconds, exponential=True)
    out = synth.svf(out, cutoff, 0.9, "low")
    level = synth.curve([(0.0, 0.0), (0.03, 1.0), (0.12, 0.8), (held, 0.75), (seconds, 0.0)], seconds)
    return [velocity * 0.5 * v for v in synth.multiply(out, level)]
