#!/usr/bin/env python3
"""Writes the village's music and sounds: mono 16-bit .wav files at 22,050 Hz, beside this script.

Everything is made here from sine, triangle and noise, so the files are ours and can be remade at will:
    python3 examples/village/sounds/synthesise.py
The same script always writes the same bytes.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
HERE = Path(__file__).resolve().parent

# Note names to frequencies, equal temperament from A4 = 440 Hz.
NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(name):
    """'A4', 'F#3' or 'Bb2' to hertz; '-' is a rest."""
    if name == "-":
        return 0.0
    step = NOTES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        step, rest = step + 1, rest[1:]
    elif rest.startswith("b"):
        step, rest = step - 1, rest[1:]
    return 440.0 * 2 ** ((step + 12 * (int(rest) - 4)) / 12)


def triangle(phase):
    return 4 * abs(phase - math.floor(phase + 0.5)) - 1


def soft_square(phase):
    # The first three odd harmonics: a square's colour without its harshness.
    angle = 2 * math.pi * phase
    return (math.sin(angle) + math.sin(3 * angle) / 3 + math.sin(5 * angle) / 5) * 0.8


def sine(phase):
    return math.sin(2 * math.pi * phase)


def envelope(t, length, attack=0.01, release=0.08):
    """A short rise, a slow fall, and a release that reaches zero at the note's end."""
    if t < attack:
        return t / attack
    level = math.exp(-1.5 * (t - attack))
    if t > length - release:
        level *= max(0.0, (length - t) / release)
    return level


def render(buffer, start, notes, beat, voice, volume, attack=0.01, release=0.08):
    """Adds a line of (note, beats) to the buffer from sample `start`; returns where it ended."""
    position = start
    for name, beats in notes:
        length = beats * beat
        frequency = pitch(name)
        count = int(round(length * RATE))
        if frequency:
            for i in range(count):
                t = i / RATE
                if position + i < len(buffer):
                    buffer[position + i] += volume * envelope(t, length, attack, release) * voice(frequency * t)
        position += count
    return position


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.85 / peak if peak > 0.85 else 1.0
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    with wave.open(str(HERE / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def field():
    """Eight bars in G major at 112 beats a minute, two beats a bar: a loop for walking."""
    beat = 60 / 112
    buffer = silence(16 * beat)
    melody = [("B4", 1), ("D5", 0.5), ("E5", 0.5), ("D5", 1), ("B4", 1),
              ("A4", 1), ("G4", 0.5), ("A4", 0.5), ("B4", 2),
              ("D5", 1), ("E5", 0.5), ("G5", 0.5), ("E5", 1), ("D5", 1),
              ("B4", 1), ("A4", 0.5), ("B4", 0.5), ("G4", 2)]
    bass = [("G2", 2), ("D3", 2), ("C3", 2), ("G2", 2), ("E2", 2), ("C3", 2), ("D3", 2), ("G2", 2)]
    chords = [("D4", 2), ("A3", 2), ("G3", 2), ("B3", 2), ("G3", 2), ("E3", 2), ("F#3", 2), ("B3", 2)]
    render(buffer, 0, melody, beat, triangle, 0.45, release=0.12)
    render(buffer, 0, bass, beat, sine, 0.5, attack=0.02, release=0.2)
    render(buffer, 0, chords, beat, sine, 0.18, attack=0.08, release=0.3)
    return buffer


def battle():
    """Four bars in A minor at 152 beats a minute: a driving loop for fights."""
    beat = 60 / 152
    buffer = silence(16 * beat)
    bass = [(note, 0.5) for note in ["A2", "A2", "A3", "A2"] * 2 + ["F2", "F2", "F3", "F2"] * 2 +
            ["G2", "G2", "G3", "G2"] * 2 + ["E2", "E2", "E3", "E2", "E2", "G#2", "B2", "E3"]]
    melody = [("A4", 1.5), ("C5", 0.5), ("E5", 1), ("D5", 1),
              ("C5", 1.5), ("A4", 0.5), ("F4", 2),
              ("G4", 1.5), ("B4", 0.5), ("D5", 1), ("C5", 1),
              ("B4", 1), ("G#4", 1), ("E4", 2)]
    render(buffer, 0, bass, beat, soft_square, 0.3, attack=0.005, release=0.05)
    render(buffer, 0, melody, beat, soft_square, 0.3, release=0.06)
    # A dry tick on every beat keeps the pulse.
    noise = random.Random(7)
    for step in range(16):
        start = int(round(step * beat * RATE))
        for i in range(int(0.03 * RATE)):
            buffer[start + i] += 0.15 * (1 - i / (0.03 * RATE)) * (noise.random() * 2 - 1)
    return buffer


def victory():
    """A short rising fanfare that ends on a held chord."""
    beat = 60 / 140
    buffer = silence(6 * beat)
    end = render(buffer, 0, [("C5", 0.33), ("E5", 0.33), ("G5", 0.34)], beat, soft_square, 0.35)
    render(buffer, end, [("C6", 5)], beat, soft_square, 0.35, release=0.5)
    render(buffer, end, [("G5", 5)], beat, triangle, 0.25, release=0.5)
    render(buffer, end, [("E5", 5)], beat, triangle, 0.25, release=0.5)
    render(buffer, end, [("C3", 5)], beat, sine, 0.4, release=0.5)
    return buffer


def cursor():
    buffer = silence(0.05)
    render(buffer, 0, [("E6", 0.05)], 1.0, sine, 0.5, attack=0.002, release=0.02)
    return buffer


def accept():
    buffer = silence(0.16)
    end = render(buffer, 0, [("G5", 0.06)], 1.0, triangle, 0.5, attack=0.002, release=0.01)
    render(buffer, end, [("D6", 0.1)], 1.0, triangle, 0.5, attack=0.002, release=0.05)
    return buffer


def cancel():
    buffer = silence(0.16)
    end = render(buffer, 0, [("D5", 0.06)], 1.0, triangle, 0.5, attack=0.002, release=0.01)
    render(buffer, end, [("G4", 0.1)], 1.0, triangle, 0.5, attack=0.002, release=0.05)
    return buffer


def hit():
    """A thump that falls in pitch under a burst of noise."""
    length = 0.22
    buffer = silence(length)
    noise = random.Random(3)
    phase = 0.0
    for i in range(len(buffer)):
        t = i / RATE
        phase += (180 * math.exp(-14 * t) + 50) / RATE
        fall = math.exp(-18 * t)
        buffer[i] = 0.8 * fall * math.sin(2 * math.pi * phase) + 0.45 * math.exp(-40 * t) * (noise.random() * 2 - 1)
    return buffer


if __name__ == "__main__":
    for name, make in [("field.wav", field), ("battle.wav", battle), ("victory.wav", victory),
                       ("cursor.wav", cursor), ("accept.wav", accept), ("cancel.wav", cancel), ("hit.wav", hit)]:
        write(name, make())
