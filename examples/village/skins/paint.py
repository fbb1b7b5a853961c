#!/usr/bin/env python3
"""Paints the frames of the village's boxes and buttons as small PNG files, beside this script.

The colours are those of the village: dark oak for the boxes, with a brass edge like the chest's lock, lighter wood for
the buttons, lighter still with a brass edge for the one under the pointer, and the amber of a lamp for the chosen one.
The skins stretch each frame but its rounded corners. The retained interface tints one pale button frame with the same
wood and amber instead.
    python3 examples/village/skins/paint.py
"""

import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
SIZE = 24
RADIUS = 7.0
EDGE = 2.0


def colour(text, alpha=255):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5)) + (alpha,)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def frame(top, bottom, edge, glow=None):
    """A rounded square whose fill runs from `top` to `bottom`, with an edge line and an optional inner glow."""
    pixels = []
    half = SIZE / 2
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            # Distance to the rounded outline, positive inside.
            dx = max(0.0, abs(x + 0.5 - half) - (half - RADIUS))
            dy = max(0.0, abs(y + 0.5 - half) - (half - RADIUS))
            depth = RADIUS - (dx * dx + dy * dy) ** 0.5
            fill = mix(top, bottom, y / (SIZE - 1))
            if glow and depth < EDGE + 3:
                fill = mix(glow, fill, (depth - EDGE) / 3)
            pixel = mix(edge, fill, depth - EDGE)
            coverage = max(0.0, min(1.0, depth + 0.5))
            row.append(pixel[:3] + (round(pixel[3] * coverage),))
        pixels.append(row)
    return pixels


def write_png(name, pixels):
    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    (HERE / name).write_bytes(data)


if __name__ == "__main__":
    write_png("box.png", frame(colour("#3d2c20", 236), colour("#2b1f17", 236), colour("#c9a45a")))
    write_png("button.png", frame(colour("#5e4431"), colour("#4a3526"), colour("#7d5f43")))
    write_png("button_chosen.png",
              frame(colour("#c98a3a"), colour("#a2682a"), colour("#f2d27a"), glow=colour("#e4a850")))
    # Where the pointer rests: lighter wood with a brass edge, so that it does not look chosen.
    write_png("button_hover.png", frame(colour("#7d5f43"), colour("#614633"), colour("#c9a45a")))
    write_png("button_pale.png", frame(colour("#ffffff"), colour("#e6e0d8"), colour("#f8eccc")))
