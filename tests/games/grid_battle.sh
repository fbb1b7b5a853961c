#!/usr/bin/env bash
# Plays examples/grid-battle: Aila and Bo walk up the grid, the wolf closes in, and the two strike it until it falls and
# the victory's line shows. The play is traced: the wolf's AI must have moved it on the grid and then bitten, and the
# victory event must have run, with no warning or error. Twice headless, whose traces must agree, and once drawn, at
# Bo's choice of a cell with his move range highlighted.
# Usage: tests/games/grid_battle.sh PLAYER
set -euo pipefail

label="grid battle"
example=grid-battle
source "$(dirname "$0")/support/example_play.bash"

traced() {
    local log=$work/$1.log
    grep -q 'for "Wolf": step 2 (GridMoveStep) gives the action GridMoveAction' "$log" ||
        fail "the wolf of the $1 run did not close in"
    grep -q 'for "Wolf": step 1 (AttackStep) gives the action AbilityAction' "$log" || fail "the wolf of the $1 run never bit"
    grep -q 'trace event "victory" (events/victory.xml): the event ends' "$log" || fail "the $1 run was not won"
}

# docs/grid-battle.md builds the game file by file: each block under a file's name must be that file as it stands, and
# every file of the game but its README must have one.
python3 - "$game" "$(dirname "$0")/../../docs/grid-battle.md" <<'PY' || fail "docs/grid-battle.md and the game differ"
import os, re, sys
game, page = sys.argv[1], open(sys.argv[2]).read()
shown = dict(re.findall(r"\*\*`([^`]+)`\*\*\n\n```[a-z]*\n(.*?)```", page, re.S))
files = {os.path.relpath(os.path.join(folder, name), game) for folder, _, names in os.walk(game) for name in names}
files.discard("README.md")
wrong = sorted(path for path in files | shown.keys() if path not in shown or path not in files or
               open(os.path.join(game, path)).read() != shown[path])
for path in wrong:
    print("grid battle: " + path + (" is not on the page" if path not in shown else
                                    " is not in the game" if path not in files else " differs"), file=sys.stderr)
sys.exit(1 if wrong else 0)
PY

play first --headless --trace events,ai
traced first
play second --headless --trace events,ai
traced second
cmp -s "$work/first.log" "$work/second.log" || fail "two headless runs played differently"
# Drawn at frame 880, as Bo chooses his cell: the cells he can reach are pale and the chosen one is yellow.
play drawn --headless --frames 880 --screenshot "$work/move.png"
[[ $(wc -c <"$work/move.png") -gt 50000 ]] || fail "the screenshot is blank"

echo "grid battle: passed"
