#!/usr/bin/env bash
# Plays examples/grid-battle: Aila and Bo walk up the grid, the wolf closes in, and the two strike it until it falls and
# the victory's line shows. The play is traced: the wolf's AI must have moved it on the grid and then bitten, and the
# victory event must have run, with no warning or error. Twice headless, whose traces must agree; once with the boxes
# on the screen listed as Bo moves and at the victory, no two of which may lie over each other; once to the victory,
# whose Ok must show its text within the box; once drawn, at Bo's choice of a cell with his move range highlighted;
# once on a 2560 by 1080 screen, where the ground must fill the view; and once won, fought again from the title menu
# that the victory leads to, won again and left.
# Usage: tests/games/grid_battle.sh PLAYER
set -euo pipefail

label="grid battle"
example=grid-battle
source "$(dirname "$0")/support/example_play.bash"

traced() {
    local log=$work/$1.log
    grep -q 'for "Wolf": step 3 (GridMoveStep) gives the action GridMoveAction' "$log" ||
        fail "the wolf of the $1 run did not close in"
    grep -q 'for "Wolf": step 2 (AttackStep) gives the action AbilityAction' "$log" || fail "the wolf of the $1 run never bit"
    grep -qE 'trace event "victory" \(events/victory.xml\): .*the event ends$' "$log" || fail "the $1 run was not won"
}

# docs/grid-battle.md builds the game file by file: each block under a file's name must be that file as it stands, and
# every file of the game but its README and the painted frame must have one. The frame is the real-time battle's.
python3 - "$game" "$(dirname "$0")/../../docs/grid-battle.md" <<'PY' || fail "docs/grid-battle.md and the game differ"
import os, re, sys
game, page = sys.argv[1], open(sys.argv[2]).read()
shown = dict(re.findall(r"\*\*`([^`]+)`\*\*\n\n```[a-z]*\n(.*?)```", page, re.S))
files = {os.path.relpath(os.path.join(folder, name), game) for folder, _, names in os.walk(game) for name in names}
files -= {"README.md", "skins/chosen.png"}
wrong = sorted(path for path in files | shown.keys() if path not in shown or path not in files or
               open(os.path.join(game, path)).read() != shown[path])
for path in wrong:
    print("grid battle: " + path + (" is not on the page" if path not in shown else
                                    " is not in the game" if path not in files else " differs"), file=sys.stderr)
sys.exit(1 if wrong else 0)
PY

# The boxes that the `boxes` line of frame FRAME printed into the log of the run NAME, by name and in order, but for
# the bar of keys along the bottom.
boxes_at() {
    sed -n "s/^frame $2: box \"\(.*\)\" at .*/\1/p" "$work/$1.log" | grep -vx Controls | tr '\n' ' ' || true
}

cmp -s "$game/skins/chosen.png" "$game/../real-time-battle/skins/chosen.png" ||
    fail "skins/chosen.png is not the real-time battle's frame"

play first --headless --trace events,ai
traced first
play second --headless --trace events,ai
traced second
cmp -s "$work/first.log" "$work/second.log" || fail "two headless runs played differently"
# As Bo and then the wolf move, the line that tells of it stands apart from the menu that waits; at the victory, its line and
# Ok stand alone, with no line left of the battle's blows.
{
    cat "$game/playthrough.txt"
    printf '%s\n' '7s boxes' '8s boxes' '24s boxes'
} >"$work/boxes.txt"
input=$work/boxes.txt play boxes --headless
no_box_over_another boxes
grep -q '^frame 480: box "Battle info"' "$work/boxes.log" || fail "no battle info box is shown as Bo moves"
[[ $(boxes_at boxes 1440) == "Message " ]] ||
    fail "the victory's line is not alone on the screen"
# The bar of keys along the bottom names those that act where the player is: the arrows and Return in the menu and as
# a cell is chosen, whose own box names Right Ctrl; Right Ctrl too in the list of targets; Return alone on the
# victory's line. Told apart by where the bar's text begins and ends.
{
    cat "$game/playthrough.txt"
    for at in 2.5 3.3 11.9 24.5; do echo "${at}s screenshot $work/bar-$at.png"; done
} >"$work/bars.txt"
input=$work/bars.txt play bars --headless --frames 1480
pictures_pass "$work"/bar-{2.5,3.3,11.9,24.5}.png <<'PY' || fail "the bar of keys is missing, or alike where other keys act"
import sys
from key_bars import alike, text_ends

ends = [text_ends(path, range(680, 712), 150) for path in sys.argv[1:]]
menu, cell, targets, victory = ends
same = alike(["the menu", "the list of targets", "the victory's line"], [menu, targets, victory])
if None in ends or same or cell != menu:
    sys.exit(f"grid battle: the bars of {', '.join(same) or 'the menu and a cell'} differ, are alike or are missing ({ends})")
if not victory[1] - victory[0] < menu[1] - menu[0] < targets[1] - targets[0]:
    sys.exit(f"grid battle: the bars do not name more keys in the menu than on the line, and more in the targets ({ends})")
PY
# At the victory the line's Ok has its text within the button, clear of the message box's lower edge.
{ cat "$game/playthrough.txt"; echo "24s screenshot $work/victory.png"; } >"$work/victory.txt"
input=$work/victory.txt play victory --headless --frames 1460
python3 - "$work/victory.png" "$(dirname "$0")/support" <<'PY' || fail "the victory's Ok runs past its box"
import sys
sys.path.insert(0, sys.argv[2])
from picture import Picture

def light(colour):
    return min(colour) > 170

# The message box is 900 by 200 units at (510, 760) of the 1920 by 1080 interface, its Ok 150 by 40 units 160 in
# from its right edge and 50 up from its lower edge.
victory = Picture(sys.argv[1])
unit = victory.width / 1920
left, right = round(1250 * unit), round(1400 * unit)
wrong = []
if not victory.count(left, round(910 * unit), right, round(950 * unit), light):
    wrong.append("the Ok has no text")
if victory.count(left, round(950 * unit), right, round(960 * unit), light):
    wrong.append("the Ok's text runs into the box's lower edge")
print("grid battle: " + "; ".join(wrong), file=sys.stderr) if wrong else None
sys.exit(1 if wrong else 0)
PY
# After the victory's line the game goes to its title menu, in a scene of its own, alone on the screen: "Fight again"
# begins the battle anew on the field, which the playthrough, played once more, wins again; "Exit" then quits.
{
    cat "$game/playthrough.txt"
    printf '%s\n' '27s boxes' '28s press Return' '30s boxes' '30s where'
    python3 -c '
import re, sys
for line in open(sys.argv[1]):
    timed = re.match(r"(\d+)s(\s.*)", line)
    print(f"{int(timed.group(1)) + 28}s{timed.group(2).rstrip()}" if timed else line.rstrip())' "$game/playthrough.txt"
    printf '%s\n' '55s boxes' '56s press Down 0.1s' '+30 press Return'
} >"$work/again.txt"
input=$work/again.txt play again --headless --trace events --frames 4000
[[ $(grep -c 'trace event "victory" (events/victory.xml): step 1 (ExitGameStep) runs' "$work/again.log") == 2 ]] ||
    fail "the battle fought again was not won, or its victory did not go to the title menu"
for frame in 1620 3300; do
    [[ $(grep -c "^frame $frame: box " "$work/again.log") == 1 ]] && grep -q "^frame $frame: box \"Message\"" "$work/again.log" ||
        fail "the title menu is not alone on the screen at frame $frame"
done
grep -q '^frame 1800: box "Battle menu"' "$work/again.log" && grep -q '^frame 1800: Aila stands at -1.5 0 -3 in the scene field' "$work/again.log" ||
    fail "Fight again does not begin the battle anew with Aila on her cell"
grep -q '^\[info\] The game quit after' "$work/again.log" || fail "the title menu's Exit does not quit"
# Return takes the chosen entry of a list, which wears an amber edge that the others lack: in the battle menu Move, and
# Attack a row down; on the title menu "Fight again", and "Exit" a row down.
{
    cat "$game/playthrough.txt"
    printf '%s\n' "10.9s screenshot $work/menu-move.png" "11.3s screenshot $work/menu-attack.png" \
        "27.5s screenshot $work/title-again.png" '28s press Down 0.1s' "28.5s screenshot $work/title-exit.png"
} >"$work/chosen.txt"
input=$work/chosen.txt play chosen --headless --frames 1720
pictures_pass "$work"/menu-move.png "$work"/menu-attack.png "$work"/title-again.png "$work"/title-exit.png <<'PY' ||
import sys
from picture import Picture

# The upper edge of each entry: in the battle menu at rows 73 and 109, on the title menu at rows 516 and 552.
edges = {"menu": (80, 250, (73, 109)), "title": (360, 920, (516, 552))}
wrong = []
for path, chosen in zip(sys.argv[1:], (0, 1, 0, 1)):
    lit = Picture(path).chosen_edges(*edges["menu" if "menu-" in path else "title"])
    if lit != [i == chosen for i in range(2)]:
        wrong.append(f"{path.rsplit('/', 1)[1]} has the amber edge on entries {lit}, where entry {chosen} is chosen")
print("grid battle: " + "; ".join(wrong), file=sys.stderr) if wrong else None
sys.exit(1 if wrong else 0)
PY
    fail "the chosen entry of a list does not stand out"
# Drawn at frame 880, as Bo chooses his cell: the cells he can reach are pale and the chosen one is yellow.
play drawn --headless --frames 880 --screenshot "$work/move.png"
[[ $(wc -c <"$work/move.png") -gt 50000 ]] || fail "the screenshot is blank"
# On a wide screen the field's ground still reaches past the top corners of the view.
ground_fills_the_view 2560 1080 300

# Aila chooses Move and then thinks better of it: Right Ctrl leaves the choice of a cell for the menu, where she
# stands on her cell as before.
printf '%s\n' '3s press Return' '4s boxes' '4s where' '5s press RightControl' '6s boxes' '6s where' >"$work/back.txt"
input=$work/back.txt play back --headless --frames 400
[[ $(boxes_at back 240) == "Cell " ]] || fail "the battle menu stays open as Aila chooses a cell, or her cell's box is missing"
grep -q '^frame 360: box "Battle menu"' "$work/back.log" || fail "Right Ctrl does not leave the choice of a cell"
[[ $(sed -n 's/^frame 240: \(.* stands at .*\)/\1/p' "$work/back.log") == $(sed -n 's/^frame 360: \(.* stands at .*\)/\1/p' "$work/back.log") ]] ||
    fail "leaving the choice of a cell moved Aila"

# With the mouse alone, a right click leaves the choice of a cell for the menu as Right Ctrl does, with Aila on her cell.
printf '%s\n' '3s click 166 87' '4s click 640 360 MouseRight' '5s boxes' '5s where' >"$work/mouse-back.txt"
input=$work/mouse-back.txt play mouse-back --headless --frames 320
grep -q '^frame 300: box "Battle menu"' "$work/mouse-back.log" || fail "a right click does not leave the choice of a cell"
grep -q '^frame 300: Aila stands at -1.5 0 -3 ' "$work/mouse-back.log" || fail "a right click moved Aila"
# So does it from the list of targets, once the wolf stands beside Aila: the click after it, on the first row, is Move,
# whose choice of a cell shows the cell's box alone, where in the list it would strike the wolf.
{
    sed -n '/^11s/q;p' "$game/playthrough.txt"
    printf '%s\n' '11.5s click 166 123' '12s click 640 600 MouseRight' '12.5s click 166 87' '13s boxes'
} >"$work/targets-back.txt"
input=$work/targets-back.txt play targets-back --headless --frames 800
[[ $(boxes_at targets-back 780) == "Cell " ]] || fail "a right click does not leave the list of targets"

# With the mouse alone: a click on Move and one on the cell two rows ahead of Aila send her there; a click on the field
# beside the grid, far from any cell, sends her nowhere, where the cell nearest to it, however far, took her.
printf '%s\n' '3s click 166 87' '4s click 100 650' '4.5s where' '5s click 540 310' '6s where' >"$work/mouse.txt"
input=$work/mouse.txt play mouse --headless --frames 400
grep -q '^frame 270: Aila stands at -1.5 0 -3 ' "$work/mouse.log" || fail "a click beside the grid moves Aila"
grep -q '^frame 360: Aila stands at -1.5 0 0 ' "$work/mouse.log" || fail "a click on a cell does not choose it"

# On a copy where a bite of the wolf fells Aila or Bo, the playthrough loses: the wolf bites each of them once, each
# falls, and the defeat's line then stands alone on the screen, with its choices to fight again and to go to the title
# menu. Return takes the first: the
# battle begins anew from the save that the start of the game kept, with Aila's menu open and no other box.
frail=$work/frail
cp -r "$game" "$frail"
sed -i 's/<levelValue 60 \/>/<levelValue 12 \/>/' "$frail/data/status_developments.xml"
{
    sed -n '/^21s/q;p' "$game/playthrough.txt"
    printf '%s\n' "20.5s screenshot $work/fallen.png" '21s boxes' '22s press Return' '24s boxes' '24s where'
} >"$work/lost.txt"
game=$frail input=$work/lost.txt play lost --headless --trace events,ai --frames 1500
[[ $(grep -c 'for "Wolf": step 2 (AttackStep) gives the action AbilityAction' "$work/lost.log") == 2 ]] ||
    fail "the wolf did not fell Aila and Bo"
grep -q 'trace event "defeat" (events/defeat.xml): step 0 (GameOverStep) runs' "$work/lost.log" ||
    fail "the lost battle did not end the game"
[[ $(boxes_at lost 1260) == "Message " ]] ||
    fail "the defeat's line is not alone on the screen"
[[ $(grep -c 'trace event "battle_start" (events/battle_start.xml): the event ends' "$work/lost.log") == 2 ]] ||
    fail "the battle does not begin again after the defeat"
[[ $(boxes_at lost 1440) == "Battle menu " ]] ||
    fail "the battle begun again does not open Aila's menu alone"
grep -q '^frame 1440: Aila stands at -1.5 0 -3 ' "$work/lost.log" || fail "the battle begun again does not put Aila back"
# The second, "Title menu", leaves the lost field for the title menu, alone on the screen, whose Exit quits.
{
    sed -n '/^21s/q;p' "$game/playthrough.txt"
    printf '%s\n' '22s press Down 0.1s' '+30 press Return' '25s boxes' '26s press Down 0.1s' '+30 press Return'
} >"$work/lost-title.txt"
game=$frail input=$work/lost-title.txt play lost-title --headless --frames 2000
[[ $(boxes_at lost-title 1500) == "Message " ]] ||
    fail "the defeat's Title menu does not lead to the title menu alone"
grep -q '^\[info\] The game quit after' "$work/lost-title.log" || fail "the title menu after a defeat does not quit"
# Both lie on their cells once fallen, rather than stand as the living do: Aila's blue, whose head stood at row 172 of the
# picture as she fought, reaches no higher than row 240 as the wolf keeps the field.
pictures_pass "$work/fallen.png" <<'PY' || fail "the fallen stand as the living do"
import sys
from picture import Picture

picture = Picture(sys.argv[1])
blue = [y for y in range(0, picture.height, 2) for x in range(380, 900, 2)
        if (lambda c: c[2] > c[0] + 60 and c[2] > c[1] + 30)(picture.colour(x, y))]
print(f"grid battle: Aila's blue from row {min(blue, default=-1)}", file=sys.stderr)
sys.exit(0 if blue and min(blue) > 240 else 1)
PY
# There, once the wolf has felled Aila, Bo steps away from it in place of striking, and the wolf goes after him rather
# than wait beside her.
{
    sed -n '/^18s/q;p' "$game/playthrough.txt"
    printf '%s\n' '18s press Return' '+30 press Right 0.1s' '+30 press Return'
} >"$work/chase.txt"
game=$frail input=$work/chase.txt play chase --headless --trace ai --frames 1500
sed -n '/step 2 (AttackStep) gives the action AbilityAction/,$p' "$work/chase.log" | grep -q 'GridMoveAction' ||
    fail "the wolf does not go after the one left standing"
! grep -q 'the move found no cell in reach' "$work/chase.log" || fail "the wolf waits beside the fallen"

echo "grid battle: passed"
