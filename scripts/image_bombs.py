#!/usr/bin/env python3
"""Writes the images that docs/reliability.md times as the village's skins/box.png into a folder (usage:
scripts/image_bombs.py FOLDER): JPEGs that say more than they hold or that hold many scans, the first with a zero byte
after its table, and PNGs of a large texture and of a stream far longer than its header allows; and, timed as the
engine tour's models/materials.glb, models whose many images name one picture of 2048 or 8192 pixels a side."""
import json
import random
import struct
import sys
import zlib
from pathlib import Path


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def stuffed(bits):
    """Bits as coded data: padded with ones, each byte 0xFF followed by a zero."""
    bits += "1" * (-len(bits) % 8)
    out = bytearray()
    for at in range(0, len(bits), 8):
        out.append(int(bits[at:at + 8], 2))
        if out[-1] == 0xFF:
            out.append(0)
    return bytes(out)


def grey_jpeg(side, progressive, scans, first_bytes=None):
    """A grey JPEG of codes of one bit, a zero byte after its table. Its first scan codes every first coefficient as no
    change in a bit a block (or holds `first_bytes` zeros); each scan after it ends the other coefficients of 32,767
    blocks a code."""
    one = bytes([1] + [0] * 15)
    out = b"\xFF\xD8" + segment(0xDB, b"\0" + b"\1" * 64) + b"\0"
    out += segment(0xC2 if progressive else 0xC0, bytes([8, side >> 8, side & 255, side >> 8, side & 255, 1, 1, 0x11, 0]))
    out += segment(0xC4, b"\x00" + one + b"\x00") + segment(0xC4, b"\x10" + one + b"\xE0")
    blocks = (side // 8) ** 2
    whole = (blocks * (1 if progressive else 2) + 7) // 8
    out += segment(0xDA, bytes([1, 1, 0, 0, 0 if progressive else 63, 0])) + b"\0" * (first_bytes or whole)
    runs = stuffed(("0" + "1" * 14) * -(-blocks // 32767))
    for _ in range(scans - 1):
        out += segment(0xDA, bytes([1, 1, 0, 1, 63, 0])) + runs
    return out + b"\xFF\xD9"


def png(width, height, rows, color_type=6):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", rows) + chunk(b"IEND", b"")


def shared_picture_glb(side, images):
    """A triangle with a material for each of `images` images, which all name one view of the buffer: a grey picture
    of `side` by `side` pixels."""
    picture = png(side, side, zlib.compress(bytes((side + 1) * side), 9), color_type=0)
    gltf = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": i} for i in range(images)]}],
            "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": i}}} for i in range(images)],
            "textures": [{"source": i} for i in range(images)],
            "images": [{"bufferView": 0, "mimeType": "image/png"}] * images,
            "accessors": [{"componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [0, 0, 0]}],
            "buffers": [{"byteLength": len(picture)}], "bufferViews": [{"buffer": 0, "byteLength": len(picture)}]}
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    data = picture + b"\0" * (-len(picture) % 4)
    return (b"glTF" + struct.pack("<II", 2, 12 + 8 + len(text) + 8 + len(data)) + struct.pack("<I", len(text))
            + b"JSON" + text + struct.pack("<I", len(data)) + b"BIN\0" + data)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "cut_short_8192.jpg").write_bytes(grey_jpeg(8192, False, 1, first_bytes=2))
    for scans in (300, 2000, 20000):
        (folder / f"scans_{scans}_8192.jpg").write_bytes(grey_jpeg(8192, True, scans))
    random.seed(7)
    side = 2048
    rows = b"".join(b"\x01" + bytes(random.getrandbits(5) if at % 4 != 3 else 0 for at in range(side * 4))
                    for _ in range(side))
    (folder / "texture_2048.png").write_bytes(png(side, side, zlib.compress(rows, 6)))
    packer = zlib.compressobj(9)
    zeros = bytes(1 << 24)
    stream = b"".join([packer.compress(zeros) for _ in range(192)] + [packer.flush()])
    (folder / "says_1_holds_3_gb.png").write_bytes(png(1, 1, stream))
    (folder / "shared_2048_100.glb").write_bytes(shared_picture_glb(2048, 100))
    (folder / "shared_8192_20.glb").write_bytes(shared_picture_glb(8192, 20))


if __name__ == "__main__":
    main()
