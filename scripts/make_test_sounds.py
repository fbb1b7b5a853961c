#!/usr/bin/env python3
"""Writes the small Ogg Vorbis files that the sound tests read and that start the sound fuzzer's corpus, each a stream
built here bit by bit: the least setup that the format allows (one codebook of two entries, one floor without
partitions, one residue that codes nothing, one mapping and one mode) and packets of silence, one byte each.

  silence.ogg           ten packets of 128 samples each of mono silence at 8000 Hz
  many_comments.ogg     silence whose comment header says 2^29 + 1 comments and holds none of them
  long_vendor.ogg       silence whose comment header says that its vendor's name is 2 GB long
  huge_codebooks.ogg    silence whose setup adds four codebooks of 2^23 - 1 entries each, one tree of them complete
  many_codebooks.ogg    the same with 255 codebooks of 2^23 - 1 entries
  wide_codebooks.ogg    silence whose setup adds 16 codebooks of 255 entries in 32,768 dimensions, of one value each
  chained.ogg           silence, then another stream of the many codebooks that follows it in the same file
  grouped.ogg           silence beside a stream of another kind, which begins before it
  past_its_length.ogg   silence whose last page says 500 samples, fewer than its packets make, and is not marked
                        the last
  cut_at_its_length.ogg the same marked the last, which cuts the sound at 500 samples
  long_stream.ogg       silence in blocks of 8192, 2^28 + 4096 samples in 65,538 packets; not in the fuzzer's
                        corpus, for its 140 KB

usage: scripts/make_test_sounds.py [--check]   writes them into fuzz/corpus/sound_decode, where the tests read them
                                               too, and the long one into tests/engine/audio; or checks them
"""

import struct
import sys

from model_writer import write_or_check

MADE_BY = "scripts/make_test_sounds.py"
FOLDER = "tests/engine/audio"
CORPUS = "fuzz/corpus/sound_decode"
SERIAL = 0x5157


class Bits:
    """Bits packed from the lowest of each byte up, as the format packs them."""

    def __init__(self):
        self.bits = []

    def put(self, value, count):
        self.bits += [(value >> i) & 1 for i in range(count)]
        return self

    def bytes(self):
        padded = self.bits + [0] * (-len(self.bits) % 8)
        return bytes(sum(padded[i + j] << j for j in range(8)) for i in range(0, len(padded), 8))


def crc(data):
    """The page checksum: polynomial 0x04c11db7, from zero, most significant bit first, not inverted."""
    value = 0
    for byte in data:
        value ^= byte << 24
        for _ in range(8):
            value = (value << 1 ^ 0x04C11DB7) if value & 0x80000000 else value << 1
            value &= 0xFFFFFFFF
    return value


def page(packets, sequence, granule, flags, serial=SERIAL):
    lacing = b"".join(bytes([255] * (len(p) // 255) + [len(p) % 255]) for p in packets)
    assert len(lacing) <= 255
    header = b"OggS\0" + bytes([flags]) + struct.pack("<qII", granule, serial, sequence) + b"\0\0\0\0"
    body = header + bytes([len(lacing)]) + lacing + b"".join(packets)
    return body[:22] + struct.pack("<I", crc(body)) + body[26:]


def identification(block_exponent):
    return (b"\x01vorbis" + struct.pack("<IBIiii", 0, 1, 8000, 0, 0, 0) +
            bytes([block_exponent | block_exponent << 4, 1]))


def comments(vendor_length=len(MADE_BY), count=0):
    vendor = MADE_BY.encode()[:vendor_length]
    return b"\x03vorbis" + struct.pack("<I", vendor_length) + vendor + struct.pack("<I", count) + b"\x01"


def codebook(bits, dimensions, entries, lengths, values=False):
    """A codebook whose `lengths` are runs (length, count) of ordered code lengths, with one value of one bit that
    stands for every dimension, or without values."""
    bits.put(0x564342, 24).put(dimensions, 16).put(entries, 24).put(1, 1).put(lengths[0][0] - 1, 5)
    given = 0
    for _, count in lengths:
        bits.put(count, (entries - given).bit_length())
        given += count
    if values:
        bits.put(1, 4).put(0, 32).put(0x60000000, 32).put(0, 4).put(0, 1).put(1, 1)
    else:
        bits.put(0, 4)


def setup(extra_books=0, wide_book=False):
    """The least setup, with `extra_books` codebooks of 2^23 - 1 entries after its own, whose lengths, 22 for one
    entry and 23 for the rest, make a complete tree, and with 16 wide ones after them where `wide_book`."""
    bits = Bits().put(extra_books + 16 * wide_book, 8)
    codebook(bits, 1, 2, [(1, 2)])
    entries = (1 << 23) - 1
    for _ in range(extra_books):
        codebook(bits, 1, entries, [(22, 1), (23, entries - 1)])
    for _ in range(16 if wide_book else 0):
        # A tree of 255 entries: one code of 7 bits and 254 of 8, and a single value of one bit for every dimension.
        codebook(bits, 1 << 15, 255, [(7, 1), (8, 254)], values=True)
    bits.put(0, 6).put(0, 16)  # one time-domain transform, of the one kind
    bits.put(0, 6).put(1, 16).put(0, 5).put(0, 2).put(4, 4)  # a floor of the second kind, without partitions
    bits.put(0, 6).put(0, 16).put(0, 24).put(0, 24).put(0, 24).put(0, 6).put(0, 8).put(0, 3).put(0, 1)  # a residue
    bits.put(0, 6).put(0, 16).put(0, 1).put(0, 1).put(0, 2).put(0, 8).put(0, 8).put(0, 8)  # a mapping
    bits.put(0, 6).put(0, 1).put(0, 16).put(0, 16).put(0, 8)  # a mode of short blocks
    bits.put(1, 1)
    return b"\x05vorbis" + bits.bytes()


def stream(packet_count=10, block_exponent=8, granule=None, comment=None, extra_books=0, wide_book=False, last=4,
           serial=SERIAL):
    """Headers, then `packet_count` packets of silence, 255 to a page, the last page saying `granule` samples
    (by default what the packets make) and marked the last with `last`."""
    pages = [page([identification(block_exponent)], 0, 0, 2, serial),
             page([comment or comments(), setup(extra_books, wide_book)], 1, 0, 0, serial)]
    step = (1 << block_exponent) // 2
    for first in range(0, packet_count, 255):
        count = min(255, packet_count - first)
        final = first + count == packet_count
        made = (first + count - 1) * step
        pages.append(page([b"\0"] * count, len(pages), granule if final and granule is not None else made,
                          last if final else 0, serial))
    return pages


def grouped():
    """Silence beside a stream of another kind that begins first and ends between its pages."""
    silence = stream()
    other = 0x0DD
    return b"".join([page([b"\x80other"], 0, 0, 2, other)] + silence[:3] + [page([b"end"], 1, 0, 4, other)] +
                    silence[3:])


def outputs():
    sounds = {"silence.ogg": b"".join(stream()),
              "many_comments.ogg": b"".join(stream(comment=comments(count=(1 << 29) + 1))),
              "long_vendor.ogg": b"".join(stream(comment=comments(vendor_length=1 << 31))),
              "huge_codebooks.ogg": b"".join(stream(extra_books=4)),
              "many_codebooks.ogg": b"".join(stream(extra_books=255)),
              "wide_codebooks.ogg": b"".join(stream(wide_book=True)),
              "chained.ogg": b"".join(stream() + stream(extra_books=255, serial=SERIAL + 1)),
              "grouped.ogg": grouped(),
              "past_its_length.ogg": b"".join(stream(granule=500, last=0)),
              "cut_at_its_length.ogg": b"".join(stream(granule=500))}
    files = {f"{CORPUS}/{name}": content for name, content in sounds.items()}
    files[f"{FOLDER}/long_stream.ogg"] = b"".join(stream(packet_count=(1 << 16) + 2, block_exponent=13))
    return files


if __name__ == "__main__":
    sys.exit(write_or_check(__doc__, outputs, MADE_BY))
