#!/usr/bin/env python3
"""Times the first frame of the engine tour with a model file of N nodes in place of the wolf, each node a small
triangle in the camera's view: the player loads the copy, places the file's nodes as the scene loads, and plays one
frame, which is timed two ways. Drawn, the player has a window, which SDL keeps off screen, and the frame draws the
nodes as a designer's window would (what the driver still has to do when the frame is shown is not in it). Headless,
the frame does all that it does for each node but draw it: a headless run draws only the picture that it saves, after
its last frame and outside the figures. What drawing costs whatever N is (compiling the shaders, filling the picture's
pixels) weighs on the first way, so the second shows better how the engine's work grows with N.

For each N it makes a copy of examples/engine-tour in a folder of its own, runs the player on it with `--frames 1
--stats --screenshot`, both ways, as many times as asked, and prints the medians of the first frame and of the time
from the start to the first frame, and each against the first N's of the same way. With `--keep FOLDER` the copies
and the last pictures that each way saved (drawn.png, headless.png) are left in that folder.

usage: scripts/first_frame.py [--player PLAYER] [--runs R] [--keep FOLDER] [N ...]   (N: 800 8000 by default)
"""

import argparse
import json
import os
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
    """A model file of `count` nodes below one top node, in rows of a hundred, each drawing the same triangle. Placed
    where the wolf stands, the rows run away from the camera, side by side towards the middle of the view."""
    nodes = [{"name": "Props", "children": list(range(1, count + 1))}]
    for i in range(1, count + 1):
        nodes.append({"name": f"Prop {i}", "mesh": 0, "translation": [-(i % 100) * 0.1, 0.5, i // 100 * 0.1]})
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


def first_frame(player, folder, drawn):
    """The first frame's time and the time from the start to it, in milliseconds, drawn or headless."""
    command = [player, str(folder), "--frames", "1", "--stats", "--seed", "0"]
    environment = None
    if drawn:
        # A run with a window keeps its saves and preferences in the user folder that it is given, beside the copy.
        command += ["--user-data", str(folder.with_name(folder.name + "-user")), "--screenshot",
                    str(folder / "drawn.png")]
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    else:
        command += ["--headless", "--screenshot", str(folder / "headless.png")]
    done = subprocess.run(command, capture_output=True, text=True, check=True, env=environment)
    frame = re.search(r"frames: 1, ([0-9.]+) ms", done.stdout + done.stderr)
    start = re.search(r"start to first frame: ([0-9.]+) ms", done.stdout + done.stderr)
    if not frame or not start:
        sys.exit("first_frame: the player printed no stats:\n" + done.stdout + done.stderr)
    return float(frame.group(1)), float(start.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--player", default=str(ROOT / "build" / "release" / "qarn-player"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--keep", help="a new folder for the copies and their pictures, left afterwards")
    parser.add_argument("nodes", type=int, nargs="*", default=[800, 8000])
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as temporary:
        base = pathlib.Path(arguments.keep or temporary)
        rows = []
        for count in arguments.nodes:
            folder = base / f"tour-{count}"
            make_tour(folder, count)
            for way, drawn in (("drawn", True), ("headless", False)):
                times = [first_frame(arguments.player, folder, drawn) for _ in range(arguments.runs)]
                frame, start = (statistics.median(t[i] for t in times) for i in (0, 1))
                rows.append((count, way, frame, start))
    print(f"{'nodes':>8} {'frame':<9} {'first frame':>14} {'x':>6} {'start to it':>14} {'x':>6}"
          f"   (medians of {arguments.runs})")
    for count, way, frame, start in rows:
        first = next(row for row in rows if row[1] == way)
        print(f"{count:>8} {way:<9} {frame:>11.2f} ms {frame / first[2]:>5.2f}x"
              f" {start:>11.1f} ms {start / first[3]:>5.2f}x")


if __name__ == "__main__":
    main()
