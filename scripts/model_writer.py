"""What the model scripts share: the writer of one glTF file, pictures for its textures, and writing or checking the
files that a script makes."""

import argparse
import base64
import json
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# What a buffer view holds, for a reader that uploads views as they are.
VERTICES, INDICES = 34962, 34963

FORMATS = {5126: "f", 5123: "H", 5121: "B", 5125: "I"}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


class Writer:
    """Collects the binary buffer and the JSON of one file, which names `generator` as the script that made it."""

    def __init__(self, generator):
        self.buffer = bytearray()
        self.gltf = {"asset": {"version": "2.0", "generator": generator}, "buffers": [], "bufferViews": [],
                     "accessors": [], "meshes": [], "nodes": [], "materials": []}

    def view(self, data, target=None):
        while len(self.buffer) % 4:
            self.buffer.append(0)
        entry = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)}
        if target:
            entry["target"] = target
        self.gltf["bufferViews"].append(entry)
        self.buffer += data
        return len(self.gltf["bufferViews"]) - 1

    def accessor(self, kind, component, rows, bounds=None, target=None):
        """`target` is VERTICES or INDICES for what a mesh draws. `bounds` gives the accessor its min and max, which
        positions and the times of keys need: "stored", of the numbers as the file stores them, which is what a
        reader compares them with; "given", of the rows as they are given."""
        flat = [x for row in rows for x in (row if isinstance(row, (list, tuple)) else [row])]
        data = struct.pack("<%d%s" % (len(flat), FORMATS[component]), *flat)
        entry = {"bufferView": self.view(data, target), "componentType": component, "count": len(rows), "type": kind}
        width = WIDTHS[kind]
        if bounds == "stored":
            stored = struct.unpack("<%d%s" % (len(flat), FORMATS[component]), data)
            columns = [stored[i::width] for i in range(width)]
        elif bounds == "given":
            columns = [[row[i] for row in rows] for i in range(width)]
        if bounds:
            entry["min"] = [min(column) for column in columns]
            entry["max"] = [max(column) for column in columns]
        self.gltf["accessors"].append(entry)
        return len(self.gltf["accessors"]) - 1

    def image(self, picture=None, uri=None):
        """A picture in the buffer, or a file of its own beside the model."""
        entry = {"uri": uri} if uri else {"bufferView": self.view(picture), "mimeType": "image/png"}
        self.gltf.setdefault("images", []).append(entry)
        return len(self.gltf["images"]) - 1

    def texture(self, image, sampler=None):
        entry = {"source": image}
        if sampler is not None:
            self.gltf.setdefault("samplers", []).append(sampler)
            entry["sampler"] = len(self.gltf["samplers"]) - 1
        self.gltf.setdefault("textures", []).append(entry)
        return len(self.gltf["textures"]) - 1

    def material(self, entry):
        self.gltf["materials"].append(entry)
        return len(self.gltf["materials"]) - 1

    def mesh(self, attributes, indices, material, name=None):
        entry = {"primitives": [{"attributes": attributes, "indices": self.accessor("SCALAR", 5123, indices),
                                 "material": material}]}
        if name is not None:
            entry["name"] = name
        self.gltf["meshes"].append(entry)
        return len(self.gltf["meshes"]) - 1

    def node(self, entry):
        self.gltf["nodes"].append(entry)
        return len(self.gltf["nodes"]) - 1

    def glb(self):
        """The file as a binary container of the text and the buffer."""
        self.gltf["buffers"] = [{"byteLength": len(self.buffer)}]
        return glb(self.gltf, self.buffer)

    def text(self):
        """The file as a `.gltf` text with its buffer embedded, and without materials if it has none."""
        if not self.gltf["materials"]:
            del self.gltf["materials"]
        data = base64.b64encode(bytes(self.buffer)).decode()
        self.gltf["buffers"] = [{"byteLength": len(self.buffer),
                                 "uri": "data:application/octet-stream;base64," + data}]
        return (json.dumps(self.gltf, indent=1) + "\n").encode()


def glb(gltf, buffer):
    """A binary container of the text `gltf` and the bytes `buffer`, each padded to whole words."""
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    data = bytes(buffer) + b"\0" * (-len(buffer) % 4)
    return (b"glTF" + struct.pack("<II", 2, 12 + 8 + len(text) + 8 + len(data)) + struct.pack("<I", len(text))
            + b"JSON" + text + struct.pack("<I", len(data)) + b"BIN\0" + data)


def read_glb(data):
    """The text and the buffer of a binary container that holds both."""
    length = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + length]), bytearray(data[20 + length + 8:])


def png(width, height, pixel):
    """An RGBA picture; `pixel(x, y)` gives four bytes, the top row first."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_files(files, check, script):
    """Writes each of `files`, a path from the tree's root and its bytes, or with `check` only names those that
    differ; the exit status."""
    stale = []
    for path, content in files.items():
        target = ROOT / path
        if check:
            if not target.exists() or target.read_bytes() != content:
                stale.append(path)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
    for path in stale:
        print(f"{path} is not what {script} writes")
    return 1 if stale else 0


def write_or_check(doc, outputs, script):
    """The command line of a script whose files `outputs()` makes: writes them, or with --check names those that
    differ; the exit status."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail if a written file differs")
    options = parser.parse_args()
    return write_files(outputs(), options.check, script)
