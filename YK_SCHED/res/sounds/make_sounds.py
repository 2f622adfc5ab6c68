#!/usr/bin/env python3
"""Writes the scheduler's six sounds into this folder: short phrases on a synthesised bell."""

import math
import struct
import wave
from pathlib import Path

RATE = 16000
PARTIALS = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))  # multiple of the pitch, loudness

# File: seconds between the notes, seconds that a note rings, the notes in semitones above concert A.
SOUNDS = {
    "Daytime.wav": (0.22, 1.0, (3, 10, 12, 19)),
    "Nighttim.wav": (0.34, 1.2, (5, 0, -7)),
    "AtStart.wav": (0.08, 0.3, (10, 15)),
    "Failed.wav": (0.16, 0.25, (-9, -9)),
    "Success.wav": (0.09, 0.5, (5, 9, 17)),
    "Failure.wav": (0.18, 0.5, (1, -5)),
}


def bell(semitone, ring):
    pitch = 440 * 2 ** (semitone / 12)
    for index in range(round(ring * RATE)):
        time = index / RATE
        envelope = min(1, time / 0.004) * (1 - time / ring)
        yield envelope * sum(loudness * math.exp(-2 * multiple * time / ring) * math.sin(math.tau * pitch * multiple * time)
                             for multiple, loudness in PARTIALS)


def phrase(step, ring, notes):
    stride = round(step * RATE)
    samples = [0.0] * (stride * (len(notes) - 1) + round(ring * RATE))
    for position, note in enumerate(notes):
        for index, sample in enumerate(bell(note, ring), position * stride):
            samples[index] += sample
    gain = 0.5 * 32767 / max(map(abs, samples))
    return b"".join(struct.pack("<h", round(sample * gain)) for sample in samples)


for name, recipe in SOUNDS.items():
    with wave.open(str(Path(__file__).parent / name), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(phrase(*recipe))
