"""Draws sounds as pictures, to judge them by eye: for each file a strip of its waveform over a
spectrogram (time across, frequency up on a log scale from 50 Hz to 11 kHz, louder is brighter).

    python3 tools/sounds/spectrogram.py OUT.png assets/sounds/fishing/*.wav [--width 900]

Faint horizontal lines mark 100 Hz, 1 kHz and 10 kHz; the waveform strip has a line at half scale.
"""

import cmath
import math
import struct
import sys
import zlib

import synth

FFT = 1024
WAVE_HEIGHT = 50
BANDS_HEIGHT = 150
GAP = 6
LOW, HIGH = 50.0, 11000.0


def fft(values):
    n = len(values)
    if n == 1:
        return values
    even = fft(values[0::2])
    odd = fft(values[1::2])
    out = [0j] * n
    for k in range(n // 2):
        t = cmath.exp(-2j * math.pi * k / n) * odd[k]
        out[k] = even[k] + t
        out[k + n // 2] = even[k] - t
    return out


def colour(level):
    """Dark blue through purple and orange to pale yellow."""
    stops = [(0.0, (8, 10, 30)), (0.35, (70, 30, 120)), (0.65, (220, 90, 60)), (1.0, (255, 240, 170))]
    for (a, ca), (b, cb) in zip(stops, stops[1:]):
        if level <= b:
            u = (level - a) / (b - a)
            return tuple(int(ca[i] + (cb[i] - ca[i]) * u) for i in range(3))
    return stops[-1][1]


def draw(x, rate, width):
    rows = [[(245, 240, 230)] * width for _ in range(WAVE_HEIGHT)]
    per = max(1, len(x) // width)
    mid = WAVE_HEIGHT // 2
    for c in range(width):
        chunk = x[c * per:(c + 1) * per] or [0.0]
        hi, lo = max(chunk), min(chunk)
        for r in range(int(mid - hi * mid), int(mid - lo * mid) + 1):
            rows[max(0, min(WAVE_HEIGHT - 1, r))][c] = (40, 90, 140)
        rows[mid - mid // 2][c] = rows[mid - mid // 2][c] if c % 4 else (200, 190, 180)
    window = [0.5 - 0.5 * math.cos(2 * math.pi * i / FFT) for i in range(FFT)]
    bands = [[(0, 0, 0)] * width for _ in range(BANDS_HEIGHT)]
    bins = []
    for r in range(BANDS_HEIGHT):
        f = LOW * (HIGH / LOW) ** (1.0 - r / (BANDS_HEIGHT - 1))
        bins.append(min(FFT // 2 - 1, max(1, int(f * FFT / rate))))
    padded = [0.0] * (FFT // 2) + x + [0.0] * FFT
    for c in range(width):
        start = int(c * len(x) / width)
        frame = [padded[start + i] * window[i] for i in range(FFT)]
        spectrum = fft(frame)
        for r, b in enumerate(bins):
            level = (20.0 * math.log10(abs(spectrum[b]) / (FFT / 4) + 1e-9) + 90.0) / 90.0
            bands[r][c] = colour(max(0.0, min(1.0, level)))
    for f in (100.0, 1000.0, 10000.0):
        r = int((1.0 - math.log(f / LOW) / math.log(HIGH / LOW)) * (BANDS_HEIGHT - 1))
        for c in range(0, width, 3):
            bands[r][c] = (120, 120, 120)
    return rows + bands


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    args = sys.argv[1:]
    width = 900
    if "--width" in args:
        i = args.index("--width")
        width = int(args[i + 1])
        del args[i:i + 2]
    if len(args) < 2:
        print(__doc__)
        return 2
    picture = []
    for path in args[1:]:
        rate, channels = synth.read_wav(path)
        picture += draw(channels[0], rate, width)
        picture += [[(255, 255, 255)] * width for _ in range(GAP)]
    write_png(args[0], picture)
    return 0


if __name__ == "__main__":
    sys.exit(main())
