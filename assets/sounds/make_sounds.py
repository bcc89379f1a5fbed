#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kelvory developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's sounds: 22050 Hz, 16-bit, mono WAV files.

    python3 make_sounds.py [OUTPUT_FOLDER]

Standard library only, and deterministic: running it again gives the same
bytes, so the committed files can be checked against the script.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(i, n, attack, release):
    """Linear fade in over `attack` and out over `release` samples."""
    gain = 1.0
    if attack and i < attack:
        gain = i / attack
    if release and i > n - release:
        gain = min(gain, (n - i) / release)
    return gain


def chime(freq, seconds, volume=0.5):
    """A struck bell-like note: a few inharmonic partials that die away."""
    n = int(seconds * RATE)
    partials = ((1.0, 1.0), (2.0, 0.35), (3.01, 0.15), (4.2, 0.06))
    out = []
    for i in range(n):
        t = i / RATE
        decay = math.exp(-6.0 * t / seconds)
        s = sum(a * math.sin(TAU * freq * k * t) for k, a in partials)
        out.append(volume * decay * s / 1.56 * envelope(i, n, 40, 200))
    return out


def squeak(seconds, start, end, volume=0.45):
    """A rising whistle with a little warble: one chirp of a mouse."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        x = i / n
        freq = start + (end - start) * (x ** 0.6) + 120 * math.sin(TAU * 35 * i / RATE)
        phase += TAU * freq / RATE
        shape = math.sin(math.pi * x) ** 0.7
        out.append(volume * shape * (math.sin(phase) + 0.2 * math.sin(2 * phase)) / 1.2)
    return out


def ring_burst(seconds, volume=0.45):
    """An old telephone bell: two close tones struck by a 20 Hz clapper."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        clapper = 0.55 + 0.45 * math.sin(TAU * 20 * t)
        s = 0.6 * math.sin(TAU * 1040 * t) + 0.4 * math.sin(TAU * 1270 * t) + 0.15 * math.sin(TAU * 2080 * t)
        out.append(volume * clapper * s / 1.15 * envelope(i, n, 150, 600))
    return out


def brass(freq, seconds, volume=0.5, vibrato=0.0, bend=0.0):
    """A muted trombone-like note: rich harmonics, soft attack, optional
    vibrato (depth as a fraction of the pitch) and downward bend."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        x = i / n
        f = freq * (1 - bend * x) * (1 + vibrato * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.3))
        phase += TAU * f / RATE
        s = sum(math.sin(k * phase) / (k ** 1.3) for k in range(1, 9))
        # The "wah" of a plunger mute: brighter in the middle of the note.
        wah = 0.65 + 0.35 * math.sin(math.pi * x)
        out.append(volume * wah * s / 1.9 * envelope(i, n, int(0.04 * RATE), int(0.08 * RATE)))
    return out


def mix(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def write(folder, name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.89 / peak)
    frames = b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples)
    with wave.open(os.path.join(folder, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)

    # A game was saved: two rising bell notes.
    write(folder, "Save.wav", mix(chime(784, 0.16), chime(1175, 0.34)))

    # The mouse runs away: three quick squeaks.
    write(folder, "mouse.wav", mix(squeak(0.09, 2300, 3400), silence(0.04),
                                   squeak(0.07, 2600, 3700), silence(0.04),
                                   squeak(0.12, 2400, 3900)))

    # The hotline rings twice.
    write(folder, "phone.wav", mix(ring_burst(0.7), silence(0.35), ring_burst(0.7), silence(0.1)))

    # A level is lost: the sad falling "wah wah wah waaah".
    write(folder, "Fanfare.wav", mix(brass(311.1, 0.34), silence(0.05),
                                     brass(293.7, 0.34), silence(0.05),
                                     brass(277.2, 0.34), silence(0.05),
                                     brass(261.6, 1.3, vibrato=0.018, bend=0.04)))


if __name__ == "__main__":
    main()
