#!/usr/bin/env python3
"""Paints the frame of the chosen button in the game's boxes, a small PNG file beside this script or in the folder
given: the default button's slate blue, lit, inside an amber edge. The skin stretches it but its rounded corners.
    python3 examples/real-time-battle/skins/paint.py [FOLDER]
"""

import struct
import sys
import zlib
from pathlib import Path

SIZE = 16
RADIUS = 5.0
EDGE = 2.0
FILL = (72, 87, 122, 255)
AMBER = (242, 194, 89, 255)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def frame():
    """A rounded square of `FILL` with an `AMBER` line round it, clear outside the corners."""
    half = SIZE / 2
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            dx = max(0.0, abs(x + 0.5 - half) - (half - RADIUS))
            dy = max(0.0, abs(y + 0.5 - half) - (half - RADIUS))
            depth = RADIUS - (dx * dx + dy * dy) ** 0.5
            pixel = mix(AMBER, FILL, depth - EDGE)
            row.append(pixel[:3] + (round(pixel[3] * max(0.0, min(1.0, depth + 0.5))),))
        rows.append(row)
    return rows


def png(rows):
    raw = b"".join(b"\x00" + bytes(channel for pixel in row for channel in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
(folder / "chosen.png").write_bytes(png(frame()))
