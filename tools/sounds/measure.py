"""Measures sound files and says what is wrong with them: how near full scale they come, how loud they
sound, how bright they are, and for a loop (named *_loop) how smoothly its end leads into its start.

    python3 tools/sounds/measure.py                        # every file under assets/sounds
    python3 tools/sounds/measure.py assets/sounds/world/*.wav

Each line gives the file's length, its peak (dBFS), its loudness over the whole and over its loudest
400 ms (LUFS-like: K-weighted and gated as broadcast meters do), the level of its loudest 50 ms as
heard (the figure the scripts level one-shots by), its brightness (the mean frequency of its energy)
and, for a loop, three figures of its seam: the jump from the last sample to the first, the bend of
the slope there, and the treble in the few milliseconds around it, each as a multiple of what is usual
elsewhere in the loop (1 or less is inaudible; a click shows as several).

A file fails when it does not open as 16-bit PCM WAV at 22050 Hz, its peak comes within 2 dB of full
scale, it carries a DC offset, it is a one-shot that does not start and end at silence or lasts over
4 s, or it is a loop whose seam stands out by any of the three figures.
"""

import math
import os
import pathlib
import sys

sys.dont_write_bytecode = True  # leave no caches beside the scripts
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import synth  # noqa: E402

SOUNDS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))
PEAK_LIMIT = synth.db(-2.0)
DC_LIMIT = 0.001  # -60 dBFS
ONE_SHOT_LIMIT = 4.0  # seconds
SEAM_LIMIT = 1.5  # times the usual
SEAM_WINDOW = 64  # samples each side of the seam, about 3 ms


def to_db(value):
    return 20.0 * math.log10(value) if value > 0.0 else -120.0


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


# ----------------------------------------------------------------------------------------------------------
# Loudness.


def biquad(x, b, a):
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b[0] * v + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def k_weighted(x):
    """`x` through the loudness meters' ear: a shelf lifting the treble by 4 dB above about 1.7 kHz,
    and a high-pass that ignores what is below about 40 Hz."""
    k = math.tan(math.pi * 1681.97 / synth.RATE)
    gain, q = 10.0 ** (4.0 / 20.0), 0.7072
    vh, vb = gain, gain ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    k = math.tan(math.pi * 38.135 / synth.RATE)
    q = 0.5003
    a0 = 1.0 + k / q + k * k
    high_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    return biquad(biquad(x, shelf_b, shelf_a), [1.0, -2.0, 1.0], high_a)


def block_levels(weighted, block=0.4, step=0.1):
    """Mean squares of 400 ms blocks every 100 ms (the whole, for a sound shorter than a block)."""
    n, hop = synth.n_of(block), synth.n_of(step)
    squares = [v * v for v in weighted]
    if len(squares) <= n:
        return [sum(squares) / max(1, len(squares))]
    return [sum(squares[i:i + n]) / n for i in range(0, len(squares) - n + 1, hop)]


def lufs(mean_square):
    return -0.691 + 10.0 * math.log10(mean_square) if mean_square > 0.0 else -120.0


def loudness(x):
    """(integrated, loudest 400 ms) in LUFS-like units: the blocks above -70 are averaged, then again
    those within 10 of that average."""
    blocks = block_levels(k_weighted(x))
    heard = [b for b in blocks if lufs(b) > -70.0] or blocks
    gate = lufs(sum(heard) / len(heard)) - 10.0
    kept = [b for b in heard if lufs(b) > gate] or heard
    return lufs(sum(kept) / len(kept)), lufs(max(blocks))


def brightness(x):
    """The mean frequency of the sound's energy in hertz: from how steeply it moves against how far."""
    steps = sum((x[i + 1] - x[i]) ** 2 for i in range(len(x) - 1))
    power = sum(v * v for v in x)
    ratio = math.sqrt(steps / power) if power > 0.0 else 0.0
    return 2.0 * math.asin(min(1.0, ratio / 2.0)) * synth.RATE / (2.0 * math.pi)


# ----------------------------------------------------------------------------------------------------------
# Seams.


def seam(x):
    """How the loop's end leads into its start: (jump, bend, treble), each against the usual. The jump
    is the step from the last sample to the first against the loop's 99th-percentile step; the bend the
    change of slope on either side of the seam against the 99th-percentile change; the treble the energy
    of that change in the few milliseconds around the seam against the 99th percentile of the same over
    windows all through the loop."""
    n = len(x)

    def step(i):
        return x[(i + 1) % n] - x[i % n]

    def bend(i):
        return step(i) - step(i - 1)

    steps = [abs(step(i)) for i in range(n)]
    bends = [bend(i) for i in range(n)]
    jump = steps[n - 1] / max(1e-9, percentile(steps, 0.99))
    curve = max(abs(bends[0]), abs(bends[n - 1])) / max(1e-9, percentile([abs(b) for b in bends], 0.99))
    squares = [b * b for b in bends]
    windows = [sum(squares[i:i + 2 * SEAM_WINDOW]) for i in range(0, n - 2 * SEAM_WINDOW, SEAM_WINDOW)]
    around = sum(squares[i % n] for i in range(-SEAM_WINDOW, SEAM_WINDOW))
    treble = around / max(1e-18, percentile(windows, 0.99))
    return jump, curve, treble


# ----------------------------------------------------------------------------------------------------------
# Files.


def measure(path, looped):
    """The file's figures and the list of what is wrong with it."""
    problems = []
    try:
        rate, channels = synth.read_wav(path)
    except Exception as error:  # a file that does not open is reported, not raised
        return {}, ["does not open as 16-bit PCM WAV (%s)" % error]
    if rate != synth.RATE:
        problems.append("is at %d Hz, not %d Hz" % (rate, synth.RATE))
    if len(channels) not in (1, 2):
        problems.append("has %d channels" % len(channels))
    x = channels[0]
    if not x:
        return {}, problems + ["is empty"]
    seconds = len(x) / rate
    whole, loudest = loudness(x)
    figures = {"seconds": seconds, "peak": max(synth.peak(c) for c in channels), "lufs": whole,
               "loudest": loudest, "heard": synth.loudness(x), "bright": brightness(x)}
    if figures["peak"] >= PEAK_LIMIT:
        problems.append("comes too near full scale (peak %.1f dBFS)" % to_db(figures["peak"]))
    for c in channels:
        mean = sum(c) / len(c)
        if abs(mean) > DC_LIMIT:
            problems.append("has a DC offset of %.1f dBFS" % to_db(abs(mean)))
    if looped:
        figures["seam"] = max((seam(c) for c in channels), key=max)
        for name, value in zip(("jumps", "bends", "rings with treble"), figures["seam"]):
            if value > SEAM_LIMIT:
                problems.append("%s where it loops (%.1f times the usual)" % (name, value))
    else:
        if seconds > ONE_SHOT_LIMIT:
            problems.append("lasts %.1f s, long for a one-shot" % seconds)
        for c in channels:
            if abs(c[0]) > 0.02 or abs(c[-1]) > 0.002:
                problems.append("does not start and end at silence")
    return figures, problems


def wav_files(folder):
    """Every file below the folder, as sorted paths relative to it."""
    return sorted(p.relative_to(folder).as_posix() for p in pathlib.Path(folder).rglob("*") if p.is_file())


def report(folder, names):
    """Prints a line for each file; returns their total size in bytes and the list of problems."""
    total = 0
    problems = []
    print("%-30s %7s %7s %7s %7s %7s %7s  %s" % ("", "seconds", "peak", "LUFS", "loudest", "heard",
                                                 "bright", "seam: jump, bend, treble"))
    for name in names:
        path = os.path.join(folder, name)
        total += os.path.getsize(path)
        figures, wrong = measure(path, os.path.basename(name).endswith("_loop.wav"))
        if figures:
            seam_text = "  %.2f, %.2f, %.2f" % figures["seam"] if "seam" in figures else ""
            print("%-30s %7.2f %7.1f %7.1f %7.1f %7.1f %7.0f%s" % (
                name, figures["seconds"], to_db(figures["peak"]), figures["lufs"], figures["loudest"],
                to_db(figures["heard"]), figures["bright"], seam_text))
        problems += ["%s %s" % (name, w) for w in wrong]
    return total, problems


def main():
    args = sys.argv[1:]
    if any(a.startswith("-") for a in args):
        print(__doc__)
        return 2
    if args:
        _, problems = report("", args)
    else:
        _, problems = report(SOUNDS, wav_files(SOUNDS))
    for p in problems:
        print("error: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
