#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
"""Synthesises the applause of the Monitoring mode's kids display, APP.WAV: a small crowd
clapping for about a second and a half, each clap a short burst of band-passed noise.
22050 Hz, 16-bit, mono (the program doubles it to stereo), under 100 kB. Deterministic.
Run from anywhere; it writes src/app/resources/applause.wav."""
import math
import pathlib
import random
import struct
import wave

RATE = 22050
LENGTH = 1.5  # seconds
CLAPPERS = 14
OUT = pathlib.Path(__file__).resolve().parent.parent / "src/app/resources/applause.wav"


def clap(rng):
    """One clap: noise through a band-pass (two one-pole filters), sharp attack, fast decay."""
    n = int(0.035 * RATE)
    low = 0.35 + 0.3 * rng.random()  # brightness differs from hand to hand
    high = 0.02 + 0.03 * rng.random()
    lp = hp = 0.0
    out = []
    for i in range(n):
        x = rng.uniform(-1.0, 1.0)
        lp += low * (x - lp)
        hp += high * (lp - hp)
        envelope = min(1.0, i / (0.0012 * RATE)) * math.exp(-i / (0.007 * RATE))
        out.append((lp - hp) * envelope)
    return out


def main():
    rng = random.Random(20261214)
    total = int(LENGTH * RATE)
    mix = [0.0] * total
    for _ in range(CLAPPERS):
        rate = 3.5 + 2.5 * rng.random()  # claps per second
        t = rng.random() * 0.25
        loudness = 0.5 + 0.5 * rng.random()
        while t < LENGTH:
            burst = clap(rng)
            start = int(t * RATE)
            gain = loudness * (0.8 + 0.4 * rng.random())
            for i, v in enumerate(burst):
                if start + i < total:
                    mix[start + i] += v * gain
            t += (1.0 + rng.uniform(-0.15, 0.15)) / rate
    # the crowd starts at once and dies away over the last half second
    for i in range(total):
        t = i / RATE
        fade = min(1.0, t / 0.05) * min(1.0, (LENGTH - t) / 0.5)
        mix[i] *= fade
    peak = max(abs(v) for v in mix) or 1.0
    frames = b"".join(struct.pack("<h", int(round(v / peak * 0.8 * 32767))) for v in mix)
    with wave.open(str(OUT), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
