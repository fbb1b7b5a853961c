#!/usr/bin/env python3
"""Writes the linker script that puts the code that the player runs side by side: first what its frames run, then
what only its start runs.

usage: scripts/start_order.py [PLAYER] [OUT] [--bench BENCH]
       PLAYER is build/release/qarn-player, OUT cmake/start_order.ld and BENCH build/release/qarn-bench unless given.

The start runs some 5,000 functions spread over the whole binary; since the system maps a program's file in pieces of
up to 2 MB, they kept most of the code resident. Gathered in one place they keep a few MB. A battle runs some
thousand functions, which sat on as many pages apart and were fetched anew every frame; gathered, the most called
first, they share lines and pages. The frames' functions are those that `valgrind --tool=callgrind` sees called in the
frames (`Engine::Runtime::Step`), first of BENCH's `Battle`, a turn-based battle of the rules alone, then of the
village's playthrough; the start's are the rest of what it sees called in `PLAYER examples/village --headless --frames
1`, in their order in PLAYER. The release build links each function in a section of its own, and the script names
those sections, so a function that has been renamed or added since is only left in its usual place. Run it again
after large changes to the start or to what the frames run.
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
/* Made by scripts/start_order.py: the code that the player's frames run, the most called first, then the code that
   only its start runs, each side by side. */
SECTIONS
{
"""
FRAMES = """\
  .text.frames :
  {
"""
START = """\
  }
  .text.start :
  {
    *(.text.startup .text.startup.*)
"""
FOOTER = """\
  }
}
INSERT BEFORE .text;
"""


# Collects only in the frames.
STEP = ["--collect-atstart=no", "--toggle-collect=_ZN6Engine7Runtime4StepEf"]


def called_functions(command, options=()):
    """How often each function was called, by its raw symbol name, in a run of the command under callgrind."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", "--compress-strings=no",
                        f"--callgrind-out-file={out}", *options, *command],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        calls = {}
        current = None
        with open(out) as profile:
            for line in profile:
                if match := re.match(r"(c?fn)=(\S+)$", line):
                    kind, name = match.groups()
                    calls.setdefault(name, 0)
                    current = name if kind == "cfn" else None
                elif current and (match := re.match(r"calls=(\d+)", line)):
                    calls[current] += int(match.group(1))
                    current = None
        return calls


def village_functions(player, arguments, options=()):
    """`called_functions` of the player in the village, with the preferences of a first start in English."""
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "preferences.txt"), "w") as preferences:
            preferences.write('qarn-preferences-1\nint "languageID" "0"\nend\n')
        return called_functions([player, ROOT / "examples/village", "--user-data", folder, *arguments], options)


def player_functions(player):
    """The address of each function that the player defines, by name."""
    listing = subprocess.run(["nm", "--defined-only", player], check=True, capture_output=True, text=True).stdout
    functions = {}
    for line in listing.splitlines():
        address, kind, name = line.split(maxsplit=2)
        if kind in "tTwW":
            functions[name] = int(address, 16)
    return functions


def section_line(name):
    # A local function's promoted name ends in a number that changes whenever its source file does.
    name = re.sub(r"\.llvm\.\d+$", ".llvm.*", name)
    return f"    *(.text.{name} .text.unlikely.{name})\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("player", nargs="?", default=ROOT / "build/release/qarn-player")
    parser.add_argument("out", nargs="?", default=ROOT / "cmake/start_order.ld")
    parser.add_argument("--bench", default=ROOT / "build/release/qarn-bench")
    args = parser.parse_args()
    functions = player_functions(args.player)

    # The static constructors are all gathered with the start's.
    def ours(name):
        return name in functions and not name.startswith(("_GLOBAL__sub_I_", "__cxx_global_var_init"))

    fought = called_functions([args.bench, "--benchmark_filter=^Battle$", "--benchmark_min_time=0"], STEP)
    battle = sorted((name for name in fought if ours(name)), key=lambda name: (-fought[name], functions[name], name))
    taken = set(battle)
    game = ROOT / "examples/village"
    played = village_functions(args.player, ["--headless", "--input", game / "playthrough.txt", "--seed", "1"], STEP)
    frames = sorted((name for name in played if ours(name) and name not in taken),
                    key=lambda name: (-played[name], functions[name], name))
    taken.update(frames)
    start = sorted((name for name in village_functions(args.player, ["--headless", "--frames", "1"])
                    if ours(name) and name not in taken), key=lambda name: (functions[name], name))
    with open(args.out, "w") as script:
        script.write(HEADER + FRAMES + "".join(map(section_line, battle + frames)) + START +
                     "".join(map(section_line, start)) + FOOTER)
    print(f"{args.out}: {len(battle)} functions of a battle, {len(frames)} more of the frames, {len(start)} of the "
          "start", file=sys.stderr)


if __name__ == "__main__":
    main()
