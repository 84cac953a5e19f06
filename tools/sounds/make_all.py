"""Makes every sound of the game under assets/sounds/ and checks each file on the way.

    python3 tools/sounds/make_all.py                  # write everything
    python3 tools/sounds/make_all.py --only fishing   # write one script's sounds (several may follow)
    python3 tools/sounds/make_all.py --check          # make everything in a scratch folder and compare
                                                      # it, byte for byte, with what is committed

Every file, made or committed, is measured and must pass the checks of measure.py: 16-bit PCM WAV at
22050 Hz, headroom below full scale, no DC offset, silent ends for a one-shot and a seam without a
click for a loop (named *_loop).
"""

import filecmp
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
import measure  # noqa: E402
import music  # noqa: E402
import world  # noqa: E402

OUT = measure.SOUNDS
SCRIPTS = {"ambience": ambience, "music": music, "fishing": fishing, "economy": economy, "world": world,
           "interface": interface}
BUDGET = 4 * 1024 * 1024  # the sounds' share of the game's 15 MB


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
        for name in measure.wav_files(OUT):
            if name not in made:
                problems.append("%s is made by no script" % name)
        shutil.rmtree(out_dir)
        out_dir = OUT
    names = measure.wav_files(out_dir) if not only else sorted(made)
    total, wrong = measure.report(out_dir, names)
    problems += wrong
    print("%d sounds, %.2f MB" % (len(names), total / (1024.0 * 1024.0)))
    if not only and total > BUDGET:
        problems.append("the sounds take %.2f MB, more than their %.0f MB" % (total / 1048576.0, BUDGET / 1048576.0))
    for p in problems:
        print("error: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
