#!/usr/bin/env python3
"""Writes the linker script that puts the code that the player runs before the village's first frame side by side.

usage: scripts/start_order.py [PLAYER] [OUT]
       PLAYER is build/release/qarn-player and OUT cmake/start_order.ld unless given.

The start runs some 5,000 functions spread over the whole binary; since the system maps a program's file in pieces of
up to 2 MB, they kept most of the code resident. Gathered in one place they keep a few MB. The functions are those that
`valgrind --tool=callgrind` sees called in `PLAYER examples/village --headless --frames 1`, in their order in PLAYER.
The release build links each function in a section of its own, and the script names those sections, so a function
that has been renamed or added since is only left in its usual place. Run it again after large changes to the start.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

HEADER = """\
/* Made by scripts/start_order.py: the code that the player runs before its first frame, side by side. */
SECTIONS
{
  .text.start :
  {
    *(.text.startup .text.startup.*)
"""
FOOTER = """\
  }
}
INSERT BEFORE .text;
"""


def called_functions(player):
    """The raw symbol names of every function that callgrind saw run."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={out}", player,
                        ROOT / "examples/village", "--headless", "--frames", "1"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        names = set()
        with open(out) as profile:
            for line in profile:
                if match := re.match(r"c?fn=\(\d+\) (\S+)$", line):
                    names.add(match.group(1))
        return names


def player_functions(player):
    """The address of each function that the player defines, by name."""
    listing = subprocess.run(["nm", "--defined-only", player], check=True, capture_output=True, text=True).stdout
    functions = {}
    for line in listing.splitlines():
        address, kind, name = line.split(maxsplit=2)
        if kind in "tTwW":
            functions[name] = int(address, 16)
    return functions


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("player", nargs="?", default=ROOT / "build/release/qarn-player")
    parser.add_argument("out", nargs="?", default=ROOT / "cmake/start_order.ld")
    args = parser.parse_args()
    functions = player_functions(args.player)
    started = [name for name in called_functions(args.player) if name in functions]
    lines = []
    for name in sorted(started, key=lambda name: (functions[name], name)):
        # The static constructors are all gathered above; a local function's promoted name ends in a number that
        # changes whenever its source file does.
        if name.startswith(("_GLOBAL__sub_I_", "__cxx_global_var_init")):
            continue
        name = re.sub(r"\.llvm\.\d+$", ".llvm.*", name)
        lines.append(f"    *(.text.{name} .text.unlikely.{name})\n")
    with open(args.out, "w") as script:
        script.write(HEADER + "".join(lines) + FOOTER)
    print(f"{args.out}: {len(lines)} functions", file=sys.stderr)


if __name__ == "__main__":
    main()
