"""Reads the player's screenshots, which are 8-bit RGB or RGBA PNG files without interlacing, for the scripts that
play the examples: `Picture(path).colour(x, y)` is the colour at a pixel from the top left."""
import struct
import zlib


class Picture:
    def __init__(self, path):
        data = open(path, "rb").read()
        at, chunks, kind = 8, b"", 0
        while at < len(data):
            length, name = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if name == b"IHDR":
                self.width, self.height, _, kind = struct.unpack(">IIBB", body[:10])
            elif name == b"IDAT":
                chunks += body
            at += 12 + length
        step = {2: 3, 6: 4}[kind]
        raw, self.rows, previous = zlib.decompress(chunks), [], bytearray(self.width * step)
        for y in range(self.height):
            line = raw[y * (self.width * step + 1):(y + 1) * (self.width * step + 1)]
            kind_of_filter, row = line[0], bytearray(line[1:])
            for x in range(len(row)):
                left = row[x - step] if x >= step else 0
                up, corner = previous[x], previous[x - step] if x >= step else 0
                guess = {0: 0, 1: left, 2: up, 3: (left + up) // 2}.get(kind_of_filter)
                if guess is None:
                    # Paeth: the nearest of the three to their gradient, the left first and the corner last on a tie.
                    p = left + up - corner
                    guess = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                row[x] = (row[x] + guess) & 0xFF
            self.rows.append(row)
            previous = row
        self.step = step

    def colour(self, x, y):
        return tuple(self.rows[y][x * self.step:x * self.step + 3])

    def count(self, left, top, right, bottom, test, stride=1):
        """How many pixels of the rectangle, from (left, top) to before (right, bottom), pass `test` (a colour)."""
        return sum(1 for y in range(top, bottom, stride) for x in range(left, right, stride) if test(self.colour(x, y)))

    def chosen_edges(self, left, right, rows):
        """For each row, whether most of it from `left` to before `right` is the amber edge of the examples' skin for
        the chosen entry of a list: the row of each entry's upper edge tells which entry is chosen."""
        amber = lambda colour: colour[0] > 200 and 150 < colour[1] < 220 and colour[2] < 130
        return [self.count(left, row, right, row + 1, amber) > (right - left) // 2 for row in rows]
