"""The sound toolkit: signals are plain lists of floats in [-1, 1] at one sample rate, made and shaped by
small functions (noise, oscillators, envelopes, filters, resonators, a room), then finished and written
as 16-bit PCM WAV.

Times are seconds and frequencies hertz throughout. A parameter that may change over the sound (a
cutoff, a pitch, a level) takes either a number or a list with one value per sample; `curve` makes such
lists from a few (time, value) points.

Loops are rendered circularly: events that run past the end are added back at the start, and filters
run over the loop twice and keep the second pass, so the last sample leads into the first as any two
neighbours do. That needs no crossfade and leaves no dip in level at the seam.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def n_of(seconds):
    return max(0, int(round(seconds * RATE)))


def zeros(seconds):
    return [0.0] * n_of(seconds)


def db(decibels):
    return 10.0 ** (decibels / 20.0)


def midi(note):
    """Frequency of a MIDI note number (69 is A4, 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """Frequency of a note name like "F#5"."""
    return midi(12 * (int(name[-1]) + 1) + NOTE_NAMES[name[0]] + (1 if "#" in name else 0))


def at(value, i):
    """The i-th value of a parameter given as a number or as a list per sample (held past its end)."""
    if isinstance(value, (int, float)):
        return value
    return value[i] if i < len(value) else value[-1]


# ----------------------------------------------------------------------------------------------------------
# Envelopes and curves.


def curve(points, seconds=None, exponential=False):
    """Per-sample values through (time, value) points, straight between them (or, when exponential, even
    in ratio, which suits pitches and cutoffs); held before the first point and after the last."""
    end = points[-1][0] if seconds is None else seconds
    n = n_of(end)
    out = [0.0] * n
    j = 0
    last = len(points) - 1
    for i in range(n):
        t = i / RATE
        while j < last - 1 and t >= points[j + 1][0]:
            j += 1
        t0, v0 = points[j]
        t1, v1 = points[min(j + 1, last)]
        if t <= t0 or t1 <= t0:
            out[i] = v0 if t <= t0 else v1
            continue
        u = min(1.0, (t - t0) / (t1 - t0))
        out[i] = v0 * (v1 / v0) ** u if exponential else v0 + (v1 - v0) * u
    return out


def decay(seconds, tau, attack=0.001):
    """A quick linear rise over `attack`, then an exponential fall with time constant `tau`, eased to
    zero at the end so that a sound cut to `seconds` does not click."""
    n = n_of(seconds)
    a = max(1, n_of(attack))
    k = math.exp(-1.0 / (tau * RATE))
    out = [0.0] * n
    level = 1.0
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = level
            level *= k
    return ease_out(out)


def ease_out(x, longest=0.05):
    """Brings the end of `x` smoothly to zero over its last fifth, or `longest` seconds if shorter."""
    n = len(x)
    b = min(n // 5, n_of(longest))
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def periodic_wander(rng, seconds, cycles=(1, 2, 3, 5), depth=1.0):
    """A slow, random-looking wobble in about [-depth, depth] made of whole cycles over `seconds`, so it
    meets itself when the sound loops."""
    n = n_of(seconds)
    parts = [(c, rng.uniform(0.0, TWO_PI), rng.uniform(0.5, 1.0) / c ** 0.5) for c in cycles]
    total = sum(p[2] for p in parts)
    out = [0.0] * n
    for i in range(n):
        phase = TWO_PI * i / n
        out[i] = depth * sum(w * math.sin(c * phase + p0) for c, p0, w in parts) / total
    return out


# ----------------------------------------------------------------------------------------------------------
# Sources.


def noise(seconds, rng):
    """White noise in [-1, 1]."""
    return [rng.uniform(-1.0, 1.0) for _ in range(n_of(seconds))]


def pink(seconds, rng):
    """Noise falling 3 dB per octave (a sum of three leaky integrators), scaled to about the level of white."""
    b0 = b1 = b2 = 0.0
    out = []
    for _ in range(n_of(seconds)):
        w = rng.uniform(-1.0, 1.0)
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out.append((b0 + b1 + b2 + w * 0.1848) * 0.25)
    return out


def sine(freq, seconds, phase=0.0):
    """A sine whose frequency may change per sample; it starts at `phase` (0 starts silent)."""
    n = n_of(seconds)
    out = [0.0] * n
    for i in range(n):
        out[i] = math.sin(phase)
        phase += TWO_PI * at(freq, i) / RATE
    return out


def harmonic(freq, seconds, amps, phase=0.0):
    """A tone of harmonics with the given amplitudes (the first is the fundamental); harmonics that would
    pass the Nyquist frequency are left out."""
    n = n_of(seconds)
    out = [0.0] * n
    limit = RATE * 0.45
    for i in range(n):
        f = at(freq, i)
        s = 0.0
        for k, a in enumerate(amps, 1):
            if k * f < limit:
                s += a * math.sin(k * phase)
        out[i] = s
        phase += TWO_PI * f / RATE
    return out


class Wavetable:
    """One cycle of a band-limited wave, read with linear interpolation: much cheaper than summing sines
    when many long notes play at once."""

    SIZE = 2048

    def __init__(self, amps):
        self.table = []
        for j in range(self.SIZE + 1):
            x = TWO_PI * j / self.SIZE
            self.table.append(sum(a * math.sin(k * x) for k, a in enumerate(amps, 1)))

    def play(self, freq, seconds, phase=0.0):
        """`phase` is in cycles (0 to 1)."""
        n = n_of(seconds)
        table = self.table
        size = self.SIZE
        out = [0.0] * n
        pos = (phase % 1.0) * size
        constant = isinstance(freq, (int, float))
        step = freq * size / RATE if constant else 0.0
        for i in range(n):
            j = int(pos)
            frac = pos - j
            out[i] = table[j] + (table[j + 1] - table[j]) * frac
            pos += step if constant else freq[i] * size / RATE
            if pos >= size:
                pos -= size
        return out


def modes(partials, seconds, attack=0.0):
    """Struck modes: a sum of damped sines, one per (frequency, amplitude, decay time constant), each
    starting at zero and eased out at the end. A second-order recurrence makes each exactly and cheaply."""
    n = n_of(seconds)
    out = [0.0] * n
    for freq, amp, tau in partials:
        if freq >= RATE * 0.45 or amp == 0.0:
            continue
        w = TWO_PI * freq / RATE
        r = math.exp(-1.0 / (tau * RATE))
        a1 = 2.0 * r * math.cos(w)
        a2 = r * r
        y0 = 0.0
        ym1 = amp / r * math.sin(-w)
        length = min(n, int(tau * RATE * math.log(abs(amp) / 1e-6 + 1.0)) + 1)
        for i in range(length):
            out[i] += y0
            y0, ym1 = a1 * y0 - a2 * ym1, y0
    if attack > 0.0:
        a = n_of(attack)
        for i in range(min(a, n)):
            out[i] *= i / a
    return ease_out(out)


def resonate(x, partials):
    """Runs an excitation through a bank of resonators, one per (frequency, amplitude, decay time
    constant): a unit impulse makes each ring at its amplitude."""
    n = len(x)
    out = [0.0] * n
    for freq, amp, tau in partials:
        if freq >= RATE * 0.45:
            continue
        w = TWO_PI * freq / RATE
        r = math.exp(-1.0 / (tau * RATE))
        a1 = 2.0 * r * math.cos(w)
        a2 = r * r
        b = amp * math.sin(w)
        y1 = y2 = 0.0
        for i in range(n):
            y = b * x[i] + a1 * y1 - a2 * y2
            out[i] += y
            y2, y1 = y1, y
    return out


def pluck(freq, seconds, rng, brightness=0.5, sustain=0.996):
    """A plucked string (a delay line fed back through a gentle low-pass), tuned finely with an all-pass.
    `brightness` (0 to 1) colours the pluck, `sustain` (just under 1) sets how long it rings."""
    n = n_of(seconds)
    delay = RATE / freq - 0.5  # the averaging filter in the loop adds half a sample
    length = int(delay - 0.1)
    frac = delay - length
    c = (1.0 - frac) / (1.0 + frac)
    soft = 1.0 - brightness * 0.8
    burst = []
    s = 0.0
    for _ in range(length):
        s += (rng.uniform(-1.0, 1.0) - s) * (1.0 - soft * 0.85)
        burst.append(s)
    mean = sum(burst) / length
    line = [v - mean for v in burst]
    out = [0.0] * n
    idx = 0
    prev = 0.0
    ap_x = ap_y = 0.0
    for i in range(n):
        v = line[idx]
        out[i] = v
        avg = 0.5 * (v + prev)
        prev = v
        ap = c * avg + ap_x - c * ap_y
        ap_x, ap_y = avg, ap
        line[idx] = ap * sustain
        idx += 1
        if idx == length:
            idx = 0
    return out


# ----------------------------------------------------------------------------------------------------------
# Filters.


def lowpass(x, cutoff):
    """One-pole low-pass (6 dB per octave)."""
    out = [0.0] * len(x)
    y = 0.0
    constant = isinstance(cutoff, (int, float))
    a = 1.0 - math.exp(-TWO_PI * cutoff / RATE) if constant else 0.0
    for i, v in enumerate(x):
        if not constant:
            a = 1.0 - math.exp(-TWO_PI * at(cutoff, i) / RATE)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    """One-pole high-pass (6 dB per octave)."""
    low = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def svf(x, cutoff, q=0.707, mode="low"):
    """A state-variable filter (12 dB per octave) that stays well-behaved while its cutoff moves:
    mode "low", "band" (unit gain at the centre) or "high"."""
    out = [0.0] * len(x)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    constant = isinstance(cutoff, (int, float))
    last_f = None
    a1 = a2 = a3 = 0.0
    for i, v in enumerate(x):
        f = cutoff if constant else at(cutoff, i)
        if f != last_f:
            g = math.tan(math.pi * min(f, RATE * 0.49) / RATE)
            a1 = 1.0 / (1.0 + g * (g + k))
            a2 = g * a1
            a3 = g * a2
            last_f = f
        v3 = v - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out[i] = v2
        elif mode == "band":
            out[i] = k * v1
        else:
            out[i] = v - k * v1 - v2
    return out


def bandpass(x, cutoff, q=1.0):
    return svf(x, cutoff, q, "band")


def room(x, size=0.75, damp=0.4, wet=0.25, predelay=0.012):
    """A small, soft room: parallel damped combs into all-passes, mixed under the dry sound. The output is
    as long as the input: pad the input with silence for the tail."""
    combs = [557, 593, 641, 677, 709, 743]
    passes = [277, 171, 112]
    n = len(x)
    pre = n_of(predelay)
    fed = [0.0] * pre + x[: n - pre] if pre else list(x)
    total = [0.0] * n
    for length in combs:
        buf = [0.0] * length
        idx = 0
        store = 0.0
        for i in range(n):
            y = buf[idx]
            store = y * (1.0 - damp) + store * damp
            buf[idx] = fed[i] * 0.05 + store * size
            total[i] += y
            idx += 1
            if idx == length:
                idx = 0
    for length in passes:
        buf = [0.0] * length
        idx = 0
        for i in range(n):
            b = buf[idx]
            v = total[i]
            total[i] = b - v
            buf[idx] = v + b * 0.5
            idx += 1
            if idx == length:
                idx = 0
    return [d + wet * w for d, w in zip(x, total)]


# ----------------------------------------------------------------------------------------------------------
# Putting signals together.


def scale(x, gain):
    return [v * gain for v in x]


def multiply(x, env):
    """Sample by sample product; the envelope may be shorter (the rest is then silent) or a number."""
    if isinstance(env, (int, float)):
        return scale(x, env)
    m = min(len(x), len(env))
    return [x[i] * env[i] for i in range(m)] + [0.0] * (len(x) - m)


def add(dest, src, start=0.0, gain=1.0):
    """Adds `src` into `dest` from `start` seconds on, growing `dest` as needed; returns `dest`."""
    s = n_of(start)
    need = s + len(src)
    if need > len(dest):
        dest.extend([0.0] * (need - len(dest)))
    for i, v in enumerate(src):
        dest[s + i] += v * gain
    return dest


def add_wrapped(dest, src, start=0.0, gain=1.0):
    """Adds `src` into the loop `dest` from `start` seconds on, carrying what passes the end to the start."""
    n = len(dest)
    s = n_of(start) % n
    for i, v in enumerate(src):
        dest[(s + i) % n] += v * gain
    return dest


def circular(process, *signals):
    """Runs `process` over each loop signal played twice and keeps the second pass: the result loops
    seamlessly as long as the process forgets within one loop's length."""
    n = len(signals[0])
    doubled = [s + s if isinstance(s, list) else s for s in signals]
    return process(*doubled)[n:2 * n]


# ----------------------------------------------------------------------------------------------------------
# Finishing.


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def fade(x, fade_in=0.0, fade_out=0.0):
    """Raised-cosine fades at the ends."""
    out = list(x)
    n = len(out)
    a = min(n, n_of(fade_in))
    for i in range(a):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    b = min(n, n_of(fade_out))
    for i in range(b):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return out


def trim_tail(x, floor_db=-70.0):
    """Cuts what follows the last sample above `floor_db` relative to the peak, keeping 20 ms after it."""
    limit = peak(x) * db(floor_db)
    last = len(x) - 1
    while last > 0 and abs(x[last]) < limit:
        last -= 1
    return x[: min(len(x), last + n_of(0.02))]


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def heard(x):
    """`x` roughly as the ear weighs it: the deep bass and the highest treble count for less."""
    return lowpass(highpass(x, 160.0), 9000.0)


def loudness(x, window=0.05):
    """How loud a one-shot sounds, roughly: the level of its loudest 50 ms, as heard."""
    x = heard(x)
    w = n_of(window)
    if len(x) <= w:
        return rms(x)
    squares = [v * v for v in x]
    best = total = sum(squares[:w])
    for i in range(w, len(x)):
        total += squares[i] - squares[i - w]
        best = max(best, total)
    return math.sqrt(max(0.0, best) / w)


HEADROOM = db(-3.0)  # no sample comes nearer full scale than this, so that sounds played together have room


def level_to(x, measured, level_db):
    """Scales `x` so that its measured level becomes `level_db`, as far as the headroom allows."""
    gain = db(level_db) / measured if measured > 0.0 else 1.0
    gain = min(gain, HEADROOM / max(1e-9, peak(x)))
    return scale(x, gain)


def finish_one_shot(x, level_db):
    """A one-shot as it is shipped: no DC, no silence trailing after it, soft edges, its loudest
    moment at `level_db`."""
    x = highpass(x, 18.0)
    x = trim_tail(x)
    x = fade(x, 0.001, 0.015)
    return level_to(x, loudness(x), level_db)


def finish_loop(x, level_db):
    """A loop as it is shipped: zero mean and an overall level, as heard, of `level_db`; its ends already
    meet."""
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    return level_to(x, rms(circular(heard, x)), level_db)


# ----------------------------------------------------------------------------------------------------------
# Files.


def write_wav(path, x):
    """Writes a mono 16-bit PCM WAV file at RATE."""
    frames = struct.pack("<%dh" % len(x), *(max(-32767, min(32767, int(round(v * 32767.0)))) for v in x))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def read_wav(path):
    """Reads a 16-bit PCM WAV file: (rate, [samples of each channel as floats])."""
    with wave.open(path, "rb") as f:
        channels, width, rate, count = f.getnchannels(), f.getsampwidth(), f.getframerate(), f.getnframes()
        data = f.readframes(count)
    if width != 2:
        raise ValueError("%s is %d-bit, not 16-bit" % (path, width * 8))
    values = struct.unpack("<%dh" % (count * channels), data)
    return rate, [[v / 32768.0 for v in values[c::channels]] for c in range(channels)]


def render(out_dir, folder, sounds):
    """Makes, finishes and writes a folder's sounds. `sounds` holds (name, make, level in dBFS), where
    make(rng) returns the raw samples; a name ending in "_loop" is finished as a loop, its level the
    level of the whole, and a one-shot's level is that of its loudest moment (both as heard). Each sound draws
    its randomness from its own generator, seeded by its path, so that changing one leaves the others
    as they were. Returns {path under out_dir: {"loop": bool}}."""
    info = {}
    os.makedirs(os.path.join(out_dir, folder), exist_ok=True)
    for name, make, level_db in sounds:
        relative = folder + "/" + name + ".wav"
        looped = name.endswith("_loop")
        x = make(random.Random(relative))
        x = finish_loop(x, level_db) if looped else finish_one_shot(x, level_db)
        write_wav(os.path.join(out_dir, folder, name + ".wav"), x)
        info[relative] = {"loop": looped}
    return info
