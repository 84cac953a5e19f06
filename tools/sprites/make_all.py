"""Makes every interface sprite under assets/sprites/ and the file of their nine-slice borders.

    python3 tools/sprites/make_all.py            # write everything
    python3 tools/sprites/make_all.py --check    # make everything in a scratch folder and compare it,
                                                 # byte for byte, with what is committed
"""

import filecmp
import os
import pathlib
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the tools folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import icons  # noqa: E402
import item_icons  # noqa: E402
import signs  # noqa: E402
import ui  # noqa: E402
from raster import read_png  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))
BUDGET = 2 * 1024 * 1024
SLICES_FILE = "slices.yaml"


def sprites():
    found = {}
    for module in (ui, icons, item_icons, signs):
        found.update(module.SPRITES)
    return found


def slices_text(sizes):
    lines = [
        "# How the interface stretches its frames by nine slices, in pixels of each sprite: the corners keep",
        "# their size, the edges stretch along their length and the middle both ways. Borders are counted",
        "# from each side (left, bottom, right, top). A bar frame's fill_inset is where its fill sits inside",
        "# it. Made by tools/sprites/make_all.py.",
        "slices:",
    ]
    for name in sorted(ui.SLICES):
        entry = ui.SLICES[name]
        w, h = sizes[name]
        left, bottom, right, top = entry["border"]
        text = "  sprites/%s: {size: [%d, %d], left: %d, bottom: %d, right: %d, top: %d" % (
            name, w, h, left, bottom, right, top)
        if "fill_inset" in entry:
            text += ", fill_inset: {left: %d, bottom: %d, right: %d, top: %d}" % entry["fill_inset"]
        lines.append(text + "}")
    return "\n".join(lines) + "\n"


def slice_problems(name, width, height, pixels, entry):
    """The stretched parts must not change along the stretch, or stretching would smear them (a
    gradient along it may: stretching only spreads it)."""
    left, bottom, right, top = entry["border"]
    problems = []
    if left + right >= width or top + bottom >= height:
        return ["%s: its borders leave no middle to stretch" % name]
    for j in range(0 if entry.get("gradient") == "x" else height):
        row = pixels[j * width:(j + 1) * width]
        if len(set(row[left:width - right])) > 1:
            problems.append("%s: row %d changes between the left and right borders" % (name, j))
            break
    for i in range(0 if entry.get("gradient") == "y" else width):
        column = [pixels[j * width + i] for j in range(top, height - bottom)]
        if len(set(column)) > 1:
            problems.append("%s: column %d changes between the top and bottom borders" % (name, i))
            break
    return problems


def make(out_dir):
    sizes = {}
    for name, draw in sorted(sprites().items()):
        canvas = draw()
        path = os.path.join(out_dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(canvas.png())
        sizes[name] = (canvas.w, canvas.h)
    with open(os.path.join(out_dir, SLICES_FILE), "w", newline="\n") as f:
        f.write(slices_text(sizes))
    return sizes


def written_files(out_dir):
    """Every file below the folder, as sorted paths relative to it."""
    return sorted(p.relative_to(out_dir).as_posix() for p in pathlib.Path(out_dir).rglob("*") if p.is_file())


def pixels_match(a, b):
    try:
        return read_png(a) == read_png(b)
    except (OSError, ValueError):
        return False


def main():
    check = "--check" in sys.argv[1:]
    out_dir = tempfile.mkdtemp(prefix="sprites-") if check else OUT
    try:
        sizes = make(out_dir)
        total = 0
        for name in sorted(sizes):
            size = os.path.getsize(os.path.join(out_dir, name))
            total += size
            print("%-36s %4d x %-4d %7.1f KB" % (name, sizes[name][0], sizes[name][1], size / 1024.0))
        print("%d sprites, %.2f MB" % (len(sizes), total / (1024.0 * 1024.0)))
        problems = []
        if total > BUDGET:
            problems.append("the sprites take %.2f MB, more than their 2 MB" % (total / 1048576.0))
        for name, entry in sorted(ui.SLICES.items()):
            width, height, pixels = read_png(os.path.join(out_dir, name))
            problems += slice_problems(name, width, height, pixels, entry)
        if check:
            made = written_files(out_dir)
            for name in made:
                mine, committed = os.path.join(out_dir, name), os.path.join(OUT, name)
                if not os.path.exists(committed):
                    problems.append("%s is not committed" % name)
                elif not filecmp.cmp(mine, committed, shallow=False):
                    same = name.endswith(".png") and pixels_match(mine, committed)
                    problems.append("%s differs from what the scripts make%s" % (
                        name, " (same pixels: this zlib compresses differently)" if same else ""))
            for name in written_files(OUT):
                if name not in made:
                    problems.append("%s is made by no script" % name)
    finally:
        if check:
            shutil.rmtree(out_dir, ignore_errors=True)
    for p in problems:
        print("error: " + p, file=sys.stderr)
    if check and not problems:
        print("every sprite matches what is committed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
