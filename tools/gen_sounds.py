#!/usr/bin/env python3
"""Writes the game's sounds (assets/Sound/*.wav): short synthesised clips, the same every run.

    tools/gen_sounds.py

Mono, 16-bit, 22050 Hz. Each clip is a few notes or a noise burst with a quick fade, quiet
enough to repeat often; the music is a soft eight-second loop.
"""
import math
import pathlib
import struct

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Sound"


def note(freq, seconds, volume=0.5, decay=6.0, harmonics=(1.0, 0.3, 0.1)):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / (0.005 * RATE))  # a 5 ms attack keeps it from clicking
        s = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(volume * env * s / sum(harmonics))
    return out


def noise(seconds, volume=0.3, decay=10.0, seed=1):
    n = int(seconds * RATE)
    x = seed
    out = []
    last = 0.0
    for i in range(n):
        x = (1103515245 * x + 12345) & 0x7FFFFFFF
        white = x / 0x3FFFFFFF - 1.0
        last = 0.7 * last + 0.3 * white  # a little smoothing: softer than white noise
        out.append(volume * math.exp(-decay * i / RATE) * last)
    return out


def mix(*parts):
    """Layers (start seconds, samples) into one clip."""
    length = max(int(start * RATE) + len(s) for start, s in parts)
    out = [0.0] * length
    for start, s in parts:
        o = int(start * RATE)
        for i, v in enumerate(s):
            out[o + i] += v
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    scale = min(1.0, 0.9 / peak)
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * scale)) * 32767)) for v in samples)
    header = (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
              b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16) +
              b"data" + struct.pack("<I", len(data)))
    (OUT / (name + ".wav")).write_bytes(header + data)


def hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def music():
    # I - vi - IV - V in C, two seconds each, with a slow arpeggio on top.
    chords = [(-9, -5, -2), (-12, -9, -5), (-16, -12, -9), (-14, -10, -7)]
    parts = []
    for c, chord in enumerate(chords):
        for tone in chord:
            parts.append((2.0 * c, note(hz(tone - 12), 2.0, 0.12, 0.6, (1.0, 0.2))))
        for k in range(4):
            parts.append((2.0 * c + 0.5 * k, note(hz(chord[k % 3]), 0.5, 0.1, 4.0)))
    return mix(*parts)[: int(8.0 * RATE)]


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("button_click", note(1800, 0.05, 0.4, 60.0, (1.0,)))
    write("buy_egg", mix((0, note(hz(3), 0.12, 0.5, 12)), (0.09, note(hz(10), 0.2, 0.5, 10))))
    write("egg_spawner_level_up", mix(*[(0.08 * k, note(hz(t), 0.3, 0.45, 8)) for k, t in enumerate((3, 7, 10, 15))]))
    write("get_money", mix((0, note(hz(19), 0.25, 0.35, 14)), (0.05, note(hz(24), 0.25, 0.3, 14))))
    write("music_bg", music())
    write("one_min_passed", mix((0, note(hz(12), 0.6, 0.4, 5)), (0.15, note(hz(7), 0.6, 0.35, 5))))
    write("pay_money", note(hz(22), 0.07, 0.3, 40, (1.0, 0.5)))
    write("pull_up_box", noise(0.25, 0.4, 12, seed=7))
    write("put_egg", note(170, 0.15, 0.6, 25, (1.0, 0.4)))
    write("sell_box", mix((0, noise(0.12, 0.3, 30, seed=3)), (0.06, note(hz(17), 0.35, 0.4, 8)), (0.12, note(hz(22), 0.35, 0.35, 8))))
    write("task_complete", mix(*[(0.1 * k, note(hz(t), 0.4 if k < 3 else 0.6, 0.4, 5)) for k, t in enumerate((3, 7, 10, 15))]))
    for name, base in (("windflower", 12), ("windflower01", 14), ("windflower02", 16), ("windflower03", 19)):
        write(name, mix((0, note(hz(base + 12), 0.5, 0.25, 7)), (0.12, note(hz(base + 19), 0.4, 0.2, 8))))


if __name__ == "__main__":
    main()
