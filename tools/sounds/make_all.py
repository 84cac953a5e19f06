"""Makes every sound of the game under assets/sounds/ and checks each file on the way.

    python3 tools/sounds/make_all.py                  # write everything
    python3 tools/sounds/make_all.py --only fishing   # write one script's sounds (several may follow)
    python3 tools/sounds/make_all.py --check          # make everything in a scratch folder and compare
                                                      # it, byte for byte, with what is committed

Every file, made or committed, must open as 16-bit PCM WAV at 22050 Hz (mono, or stereo), stay below
full scale, carry no DC offset, start and end at silence if it is a one-shot, and meet itself without a
click if it is a loop (named *_loop).
"""

import filecmp
import math
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # leave no caches beside the scripts
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import ambience  # noqa: E402
import economy  # noqa: E402
import fishing  # noqa: E402
import interface  # noqa: E402
import music  # noqa: E402
import synth  # noqa: E402
import world  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sounds"))
SCRIPTS = {"ambience": ambience, "music": music, "fishing": fishing, "economy": economy, "world": world,
           "interface": interface}
BUDGET = 4 * 1024 * 1024  # the sounds' share of the game's 15 MB
PEAK_LIMIT = 0.97  # about -0.3 dBFS
DC_LIMIT = 0.001  # -60 dBFS
ONE_SHOT_LIMIT = 4.0  # seconds


def to_db(value):
    return 20.0 * math.log10(value) if value > 0.0 else -120.0


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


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
    figures = {"seconds": seconds, "peak": max(synth.peak(c) for c in channels),
               "rms": synth.rms(synth.heard(x)), "loud": synth.loudness(x)}
    if figures["peak"] >= PEAK_LIMIT:
        problems.append("reaches full scale (peak %.1f dBFS)" % to_db(figures["peak"]))
    for c in channels:
        mean = sum(c) / len(c)
        if abs(mean) > DC_LIMIT:
            problems.append("has a DC offset of %.1f dBFS" % to_db(abs(mean)))
    if looped:
        for c in channels:
            steps = [abs(c[i + 1] - c[i]) for i in range(len(c) - 1)]
            seam = abs(c[0] - c[-1])
            figures["seam"] = seam / max(1e-9, percentile(steps, 0.99))
            if seam > 1e-4 and figures["seam"] > 1.5:
                problems.append("clicks where it loops (a step %.1f times the usual)" % figures["seam"])
    else:
        if seconds > ONE_SHOT_LIMIT:
            problems.append("lasts %.1f s, long for a one-shot" % seconds)
        for c in channels:
            if abs(c[0]) > 0.02 or abs(c[-1]) > 0.002:
                problems.append("does not start and end at silence")
    return figures, problems


def wav_files(folder):
    found = []
    for root, _, files in os.walk(folder):
        for name in files:
            found.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return sorted(found)


def report(folder, names):
    total = 0
    problems = []
    for name in names:
        path = os.path.join(folder, name)
        size = os.path.getsize(path)
        total += size
        figures, wrong = measure(path, name.endswith("_loop.wav"))
        if figures:
            seam = "  seam %.2f" % figures["seam"] if "seam" in figures else ""
            print("%-34s %6.2f s %7.1f KB  peak %6.1f  loudest %6.1f  heard %6.1f dBFS%s" % (
                name, figures["seconds"], size / 1024.0, to_db(figures["peak"]), to_db(figures["loud"]),
                to_db(figures["rms"]), seam))
        problems += ["%s %s" % (name, w) for w in wrong]
    return total, problems


def main():
    args = sys.argv[1:]
    check = "--check" in args
    only = [a for a in args if not a.startswith("--")]
    unknown = [a for a in only if a not in SCRIPTS]
    if unknown or (check and only):
        print(__doc__)
        return 2
    out_dir = tempfile.mkdtemp(prefix="sounds-") if check else OUT
    made = {}
    for name in only or SCRIPTS:
        made.update(SCRIPTS[name].build(out_dir))
    problems = []
    if check:
        for name in sorted(made):
            if not os.path.exists(os.path.join(OUT, name)):
                problems.append("%s is not committed" % name)
            elif not filecmp.cmp(os.path.join(out_dir, name), os.path.join(OUT, name), shallow=False):
                problems.append("%s differs from what the scripts make" % name)
        for name in wav_files(OUT):
            if name not in made:
                problems.append("%s is made by no script" % name)
        shutil.rmtree(out_dir)
        out_dir = OUT
    names = wav_files(out_dir) if not only else sorted(made)
    total, wrong = report(out_dir, names)
    problems += wrong
    print("%d sounds, %.2f MB" % (len(names), total / (1024.0 * 1024.0)))
    if not only and total > BUDGET:
        problems.append("the sounds take %.2f MB, more than their %.0f MB" % (total / 1048576.0, BUDGET / 1048576.0))
    for p in problems:
        print("error: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
