"""Fails when two of the boxes that an input's `boxes` lines printed into a log lie over each other in one frame, or
when the log holds no such line. Usage: boxes_apart.py LOG LABEL"""
import itertools
import re
import sys

frames = {}
for line in open(sys.argv[1]):
    found = re.match(r'frame (\d+): box "(.*)" at (\S+) (\S+) (\S+) (\S+)$', line)
    if found:
        frames.setdefault(int(found[1]), []).append((found[2], *map(float, found.groups()[2:])))
over = False
for frame, boxes in sorted(frames.items()):
    for (a, ax, ay, aw, ah), (b, bx, by, bw, bh) in itertools.combinations(boxes, 2):
        if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
            print(f'{sys.argv[2]}: frame {frame}: the box "{b}" lies over "{a}"', file=sys.stderr)
            over = True
sys.exit(1 if over or not frames else 0)
