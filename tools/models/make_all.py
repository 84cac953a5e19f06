"""Makes every model of the island under assets/models/ and checks each file on the way.

    python3 tools/models/make_all.py            # write everything
    python3 tools/models/make_all.py --check    # make everything in a scratch folder and compare it,
                                                # byte for byte, with what is committed
"""

import filecmp
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import fish  # noqa: E402
import items  # noqa: E402
import nature  # noqa: E402
import structures  # noqa: E402
import terrain  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "models"))
BUDGET = 6 * 1024 * 1024  # the models' share of the game's 15 MB
TERRAIN_LIMIT = 1024 * 1024


def make(out_dir):
    info = {}
    for module in (terrain, structures, nature, fish, items):
        info.update(module.build(out_dir))
    return info


def written_files(out_dir):
    found = []
    for root, _, files in os.walk(out_dir):
        for name in files:
            found.append(os.path.relpath(os.path.join(root, name), out_dir))
    return sorted(found)


def main():
    check = "--check" in sys.argv[1:]
    out_dir = tempfile.mkdtemp(prefix="models-") if check else OUT
    info = make(out_dir)
    total = 0
    for name in sorted(info):
        size = os.path.getsize(os.path.join(out_dir, name))
        total += size
        print("%-40s %6d triangles %8.1f KB" % (name, info[name]["triangles"], size / 1024.0))
    print("%d models, %.2f MB" % (len(info), total / (1024.0 * 1024.0)))
    problems = []
    if total > BUDGET:
        problems.append("the models take %.2f MB, more than their %.0f MB" % (total / 1048576.0, BUDGET / 1048576.0))
    if os.path.getsize(os.path.join(out_dir, "island", "terrain.glb")) > TERRAIN_LIMIT:
        problems.append("the terrain is over 1 MB")
    if check:
        made = written_files(out_dir)
        for name in made:
            if not os.path.exists(os.path.join(OUT, name)):
                problems.append("%s is not committed" % name)
            elif not filecmp.cmp(os.path.join(out_dir, name), os.path.join(OUT, name), shallow=False):
                problems.append("%s differs from what the scripts make" % name)
        for name in written_files(OUT):
            if name not in made:
                problems.append("%s is made by no script" % name)
    for p in problems:
        print("error: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
