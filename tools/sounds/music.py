"""The island's tune: twelve bars in D major at 84 beats a minute (about 34 s), that loop.

A marimba carries a pentatonic melody (D E F# A B) over a soft plucked arpeggio, a round bass on the
first and third beats and a slow, detuned pad; in the last phrase a glockenspiel doubles the melody
softly, a very quiet shaker keeps the eighths moving, and a small room softens it all. Notes that ring past the last bar, and the room's tail, carry over to the
start, so the loop has no seam.
"""

import synth
import voices

BPM = 84
BEAT = 60.0 / BPM
BAR = 4 * BEAT
SWING = 0.05  # of a beat: the off-beat eighths come a little late, which relaxes the pulse

# Each bar's chord as the arpeggio and the pad voice it (low to high), and its bass note; a bar with two
# chords changes on the third beat.
VOICINGS = {
    "D": ("A3 D4 F#4 A4", "D3"),
    "Bm7": ("F#3 B3 D4 F#4", "B2"),
    "Gmaj7": ("G3 B3 D4 F#4", "G2"),
    "G": ("G3 B3 D4 G4", "G2"),
    "Asus4": ("A3 D4 E4 A4", "A2"),
    "A": ("A3 C#4 E4 A4", "A2"),
    "F#m7": ("F#3 A3 C#4 E4", "F#2"),
    "Em7": ("E3 G3 B3 D4", "E2"),
}
CHORDS = [["D"], ["Bm7"], ["Gmaj7"], ["Asus4", "A"],
          ["D"], ["F#m7"], ["G"], ["A"],
          ["Bm7"], ["Gmaj7"], ["Em7"], ["Asus4", "A"]]

# The melody, a bar to a line: (start in eighths, note, length in eighths).
MELODY = [
    [(0, "F#5", 2), (2, "A5", 1), (3, "F#5", 1), (4, "E5", 2), (6, "D5", 2)],
    [(0, "B4", 3), (3, "D5", 1), (4, "F#5", 4)],
    [(0, "E5", 1), (1, "F#5", 1), (2, "A5", 2), (4, "B5", 2), (6, "A5", 1), (7, "F#5", 1)],
    [(0, "E5", 6)],
    [(0, "F#5", 2), (2, "A5", 1), (3, "B5", 1), (4, "D6", 2), (6, "B5", 2)],
    [(0, "A5", 3), (3, "F#5", 1), (4, "E5", 4)],
    [(0, "D5", 1), (1, "E5", 1), (2, "F#5", 2), (4, "E5", 1), (5, "D5", 1), (6, "B4", 2)],
    [(0, "E5", 3), (3, "F#5", 1), (4, "E5", 4)],
    [(0, "B5", 2), (2, "A5", 1), (3, "F#5", 1), (4, "A5", 2), (6, "B5", 2)],
    [(0, "D6", 3), (3, "B5", 1), (4, "A5", 4)],
    [(0, "F#5", 1), (1, "E5", 1), (2, "D5", 2), (4, "E5", 2), (6, "B4", 2)],
    [(0, "A4", 4), (6, "D5", 1), (7, "E5", 1)],
]
ARPEGGIO = [0, 1, 2, 3, 2, 1, 2, 3]
ARPEGGIO_LIFT = [0, 2, 3, 2, 1, 2, 3, 2]  # the last four bars climb a little more
LIFT = (8, 9, 10)  # bars where a glockenspiel doubles the melody an octave up
ACCENTS = [1.0, 0.55, 0.75, 0.5, 0.85, 0.55, 0.7, 0.5]
LENGTH = len(CHORDS) * BAR


def eighth(bar, e):
    return bar * BAR + e * BEAT / 2 + (SWING * BEAT if e % 2 else 0.0)


def chords_of(bar):
    """(start in eighths, chord name) of a bar's chords."""
    names = CHORDS[bar]
    return [(k * 8 // len(names), name) for k, name in enumerate(names)]


def chord_at(bar, e):
    current = None
    for start, name in chords_of(bar):
        if e >= start:
            current = name
    return current


def melody(rng, loop):
    for bar, notes in enumerate(MELODY):
        for start, name, length in notes:
            t = eighth(bar, start) + rng.uniform(-0.008, 0.008)
            velocity = rng.uniform(0.8, 0.95) * (1.05 if start % 4 == 0 else 1.0)
            ring = max(1.2, length * BEAT / 2 + 0.8)
            synth.add_wrapped(loop, voices.marimba(synth.note(name), ring, velocity), t)
            if bar in LIFT:
                synth.add_wrapped(loop, voices.glock(synth.note(name) * 2.0, 1.2, 0.1 * velocity), t)


def arpeggio(rng, loop):
    for bar in range(len(CHORDS)):
        pattern = ARPEGGIO_LIFT if bar >= 8 else ARPEGGIO
        for e in range(8):
            tones = VOICINGS[chord_at(bar, e)][0].split()
            f = synth.note(tones[pattern[e]])
            velocity = ACCENTS[e] * rng.uniform(0.85, 1.0)
            pluck = voices.soft_pluck(rng, f, 1.3, velocity)
            synth.add_wrapped(loop, pluck, eighth(bar, e) + rng.uniform(-0.006, 0.006))


def bass(rng, loop):
    for bar in range(len(CHORDS)):
        for e in (0, 4):
            f = synth.note(VOICINGS[chord_at(bar, e)][1])
            seconds = 1.5
            tone = synth.harmonic(f, seconds, [1.0, 0.3, 0.12, 0.05])
            tone = synth.multiply(tone, synth.decay(seconds, 0.55, 0.012))
            synth.add_wrapped(loop, tone, eighth(bar, e), 1.0 if e == 0 else 0.8)


def pad(rng, loop):
    table = synth.Wavetable([1.0, 0.45, 0.2, 0.1, 0.05, 0.025])
    voice = synth.zeros(LENGTH)
    for bar in range(len(CHORDS)):
        spans = chords_of(bar) + [(8, None)]
        for (start, name), (end, _) in zip(spans, spans[1:]):
            held = (end - start) * BEAT / 2
            seconds = held + 1.0
            env = synth.curve([(0.0, 0.0), (0.7, 1.0), (held, 0.8), (seconds, 0.0)], seconds)
            for tone in VOICINGS[name][0].split():
                f = synth.note(tone)
                for detune in (0.997, 1.003):
                    wave = table.play(f * detune, seconds, rng.random())
                    synth.add_wrapped(voice, synth.multiply(wave, env), eighth(bar, start))
    soft = synth.circular(lambda x: synth.lowpass(synth.lowpass(x, 1300.0), 2200.0), voice)
    return synth.add(loop, soft)


def shaker(rng, loop):
    for bar in range(len(CHORDS)):
        for e in range(8):
            seconds = 0.07
            hiss = synth.multiply(synth.highpass(synth.noise(seconds, rng), 5000.0),
                                  synth.curve([(0.0, 0.0), (0.012, 1.0), (seconds, 0.0)], seconds))
            synth.add_wrapped(loop, hiss, eighth(bar, e) + rng.uniform(-0.004, 0.004), 0.6 if e % 2 else 0.35)


def tune(rng):
    parts = {}
    for name, make, gain in (("melody", melody, 1.0), ("arpeggio", arpeggio, 1.25), ("bass", bass, 0.3),
                             ("pad", pad, 0.035), ("shaker", shaker, 0.5)):
        loop = synth.zeros(LENGTH)
        make(rng, loop)
        parts[name] = (loop, gain)
    mix = synth.zeros(LENGTH)
    for loop, gain in parts.values():
        synth.add(mix, loop, 0.0, gain)
    return synth.circular(lambda x: synth.room(x, size=0.8, damp=0.45, wet=0.35), mix)


def build(out_dir):
    return synth.render(out_dir, "music", [("island_tune_loop", tune, -19.0)])
