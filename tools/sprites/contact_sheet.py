"""Draws every sprite on a mid-grey, a dark and a sand-coloured band, each at its own size (the large
ones fitted into 128 pixels) and at 48 pixels, to judge them as a player would see them.

    python3 tools/sprites/contact_sheet.py [OUT.png] [--from FOLDER]

The default output is build/sprites/contact_sheet.png; the sprites are read from assets/sprites/.
It prints which sprite sits in which row and column.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from raster import png_bytes, read_png  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BANDS = [(128, 128, 128), (28, 36, 48), (236, 211, 160)]
COLUMNS = 12
CELL = 136
SMALL = 48


def resize(width, height, pixels, new_w, new_h):
    """Box-filtered resize of straight-alpha pixels (averaged with alpha weights)."""
    premultiplied = [(p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]) for p in pixels]

    def spans(old, new):
        out = []
        ratio = old / new
        for k in range(new):
            a, b = k * ratio, (k + 1) * ratio
            parts = []
            s = int(a)
            while s < b and s < old:
                overlap = min(b, s + 1) - max(a, s)
                if overlap > 0:
                    parts.append((s, overlap / ratio))
                s += 1
            out.append(parts)
        return out

    xs, ys = spans(width, new_w), spans(height, new_h)
    rows = []
    for j in range(height):
        row = premultiplied[j * width:(j + 1) * width]
        rows.append([tuple(sum(row[s][c] * w for s, w in parts) for c in range(4)) for parts in xs])
    out = []
    for parts in ys:
        for i in range(new_w):
            out.append(tuple(sum(rows[s][i][c] * w for s, w in parts) for c in range(4)))
    result = []
    for r, g, b, a in out:
        if a <= 0:
            result.append((0, 0, 0, 0))
        else:
            result.append((round(r / a), round(g / a), round(b / a), round(a)))
    return result


def paste(sheet, sheet_w, x0, y0, width, height, pixels):
    for j in range(height):
        for i in range(width):
            r, g, b, a = pixels[j * width + i]
            if a == 0:
                continue
            k = (y0 + j) * sheet_w + x0 + i
            t = a / 255.0
            base = sheet[k]
            sheet[k] = tuple(round(base[c] + (v - base[c]) * t) for c, v in enumerate((r, g, b))) + (255,)


def sprite_files(folder):
    found = []
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(".png"):
                found.append(os.path.relpath(os.path.join(root, name), folder))
    return sorted(found)


def main():
    args = sys.argv[1:]
    folder = os.path.join(ROOT, "assets", "sprites")
    if "--from" in args:
        at = args.index("--from")
        folder = args[at + 1]
        del args[at:at + 2]
    out = args[0] if args else os.path.join(ROOT, "build", "sprites", "contact_sheet.png")
    names = sprite_files(folder)
    images = []
    for name in names:
        w, h, px = read_png(os.path.join(folder, name))
        fit = min(1.0, 128.0 / max(w, h))
        big = (w, h, px) if fit >= 1.0 else (round(w * fit), round(h * fit),
                                             resize(w, h, px, round(w * fit), round(h * fit)))
        small_fit = SMALL / max(w, h)
        sw, sh = max(1, round(w * small_fit)), max(1, round(h * small_fit))
        images.append((big, (sw, sh, resize(w, h, px, sw, sh))))
    rows = (len(images) + COLUMNS - 1) // COLUMNS
    band_h = rows * (CELL + SMALL + 12)
    sheet_w, sheet_h = COLUMNS * CELL, band_h * len(BANDS)
    sheet = []
    for colour in BANDS:
        sheet.extend([colour + (255,)] * (sheet_w * band_h))
    for b in range(len(BANDS)):
        for k, (big, small) in enumerate(images):
            col, row = k % COLUMNS, k // COLUMNS
            x = col * CELL + 4
            y = b * band_h + row * (CELL + SMALL + 12) + 4
            paste(sheet, sheet_w, x + (128 - big[0]) // 2, y + (128 - big[1]) // 2, *big)
            paste(sheet, sheet_w, x + (128 - small[0]) // 2, y + 132 + (SMALL - small[1]) // 2, *small)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "wb") as f:
        f.write(png_bytes(sheet_w, sheet_h, sheet))
    for k, name in enumerate(names):
        print("row %d col %2d  %s" % (k // COLUMNS, k % COLUMNS, name))
    print("wrote " + out)


if __name__ == "__main__":
    main()
