#!/usr/bin/env python3
"""Times the first frame of the engine tour with a model file of N nodes in place of the wolf, each node a small
triangle in view, as a designer meets it: the player loads the copy, places the file's nodes and draws the frame.

For each N it makes a copy of examples/engine-tour in a folder of its own, runs the player on it with `--headless
--frames 1 --stats --screenshot`, as many times as asked, and prints the medians of the first frame and of the time from
the start to the first frame, and each against the first N.

usage: scripts/first_frame.py [--player PLAYER] [--runs R] [N ...]   (N: 800 8000 by default)
"""

import argparse
import json
import pathlib
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
TRIANGLE = (0, 0, 0, 0.08, 0, 0, 0, 0.08, 0)


def props(count):
    """A model file of `count` nodes below one top node, in rows of a hundred, each drawing the same triangle."""
    nodes = [{"name": "Props", "children": list(range(1, count + 1))}]
    for i in range(1, count + 1):
        nodes.append({"name": f"Prop {i}", "mesh": 0, "translation": [i % 100 * 0.1, 0.5, i // 100 * 0.1]})
    return {
        "asset": {"version": "2.0"},
        "buffers": [{"byteLength": 36, "uri": "triangle.bin"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                       "min": [0, 0, 0], "max": [0.08, 0.08, 0]}],
        "meshes": [{"name": "Triangle", "primitives": [{"attributes": {"POSITION": 0}}]}],
        "nodes": nodes,
        "scenes": [{"nodes": [0]}],
    }


def make_tour(folder, count):
    shutil.copytree(ROOT / "examples" / "engine-tour", folder)
    (folder / "models" / "props.gltf").write_text(json.dumps(props(count)))
    (folder / "models" / "triangle.bin").write_bytes(struct.pack("9f", *TRIANGLE))
    scene = folder / "scenes" / "tour.scene"
    text = scene.read_text()
    if '"models/wolf.glb"' not in text:
        sys.exit("first_frame: the tour no longer places models/wolf.glb")
    scene.write_text(text.replace('"models/wolf.glb"', '"models/props.gltf"'))


def first_frame(player, folder):
    """The first frame's time and the time from the start to it, in milliseconds."""
    done = subprocess.run([player, str(folder), "--headless", "--frames", "1", "--stats", "--screenshot",
                           str(folder / "frame.png")], capture_output=True, text=True, check=True)
    frame = re.search(r"frames: 1, ([0-9.]+) ms", done.stdout + done.stderr)
    start = re.search(r"start to first frame: ([0-9.]+) ms", done.stdout + done.stderr)
    if not frame or not start:
        sys.exit("first_frame: the player printed no stats:\n" + done.stdout + done.stderr)
    return float(frame.group(1)), float(start.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--player", default=str(ROOT / "build" / "release" / "qarn-player"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("nodes", type=int, nargs="*", default=[800, 8000])
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as temporary:
        rows = []
        for count in arguments.nodes:
            folder = pathlib.Path(temporary) / f"tour-{count}"
            make_tour(folder, count)
            times = [first_frame(arguments.player, folder) for _ in range(arguments.runs)]
            rows.append((count, statistics.median(t[0] for t in times), statistics.median(t[1] for t in times)))
    first = rows[0]
    print(f"{'nodes':>8} {'first frame':>14} {'x':>6} {'start to it':>14} {'x':>6}   (medians of {arguments.runs})")
    for count, frame, start in rows:
        print(f"{count:>8} {frame:>11.2f} ms {frame / first[1]:>5.2f}x {start:>11.1f} ms {start / first[2]:>5.2f}x")


if __name__ == "__main__":
    main()
