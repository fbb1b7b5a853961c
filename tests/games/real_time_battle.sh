#!/usr/bin/env bash
# Plays examples/real-time-battle from its title menu: Aila researches Old runes and then Fire spark, fights the wolf
# and the witch in real time, reads the bestiary, saves from the camp menu, goes back to the title and loads the save.
# The play is traced: the wolf must have bitten, the witch must have hexed Aila, held off while the Hex lasted and hexed
# her again once it had worn off, and the victory event must have run, with no warning or error. The save must hold
# both researches complete, the spark learned, both foes killed and in the bestiary. Twice headless, whose traces and
# saves must agree, and drawn three times: in the fight, on a 2560 by 1080 screen too, where the ground must fill the
# view, and after the load, where the ring must still lie round Aila; and the bestiary, opened before any foe is met,
# must offer a way back; the question before going back to the title, whose buttons must lie whole in its box; and
# the camp menu with the pointer over its chosen entry, which must keep the chosen frame.
# Usage: tests/games/real_time_battle.sh PLAYER
set -euo pipefail

label="real-time battle"
example=real-time-battle
source "$(dirname "$0")/support/example_play.bash"

traced() {
    local log=$work/$1.log
    grep -q 'for "Wolf": step 1 (AttackStep) gives the action AbilityAction' "$log" || fail "the wolf of the $1 run never bit"
    # The witch's decisions in order: H for a Hex cast, W for a wait while Aila is hexed. A Hex, a wait and a Hex
    # again show that the Hex wore off with time.
    local witch
    witch=$(sed -n -e 's/.*for "Witch": step 1 (AbilityStep) gives the action.*/H/p' \
        -e 's/.*for "Witch": step 0 (CheckStatusStep) gives no action and goes on to step -1$/W/p' "$log" | tr -d '\n')
    [[ $witch =~ HW+H ]] || fail "the witch of the $1 run did not hex, wait and hex again once the Hex wore off ($witch)"
    grep -q 'trace event "victory" (events/victory.xml): the event ends' "$log" || fail "the $1 run was not won"
    # The wolf falls on its side by its own death animation, the witch on her back by the battle's.
    grep -q 'trace event "fall_aside" (events/fall_aside.xml): the event ends' "$log" &&
        grep -q 'trace event "death" (events/death.xml): the event ends' "$log" ||
        fail "the foes of the $1 run did not play their death animations"
    local save=$work/$1/savegame0.save
    [[ -f $save ]] || fail "the $1 run did not save"
    grep -q '<scenename><!\[CDATA\[clearing\]\]></scenename>' "$save" || fail "the $1 run saved elsewhere"
    tr -d '\t\n' <"$save" | grep -q '<items><0 researchCount="1" state="3" >.*</0><1 researchCount="1" state="3" >' ||
        fail "the $1 run did not complete both researches"
    grep -q '<addedAbilities 1 />' "$save" || fail "Aila of the $1 run did not learn Fire spark"
    grep -q '<statistic killedEnemies="2" ' "$save" || fail "the $1 run did not kill the wolf and the witch"
    for foe in 1 2; do
        tr -d '\t\n' <"$save" | grep -q "<bestiary>.*<$foe><_bool isNewContent=.*</bestiary>" ||
            fail "the $1 run has no bestiary entry for combatant $foe"
    done
}

# docs/real-time-battle.md builds the game file by file: each block under a file's name must be that file as it stands,
# and every file of the game but its README and the painted frame must have one; the settings that the page lists by
# file must be in them. That the frame is what the page's script paints, scripts/check holds.
python3 - "$game" "$(dirname "$0")/../../docs/real-time-battle.md" <<'PY' || fail "docs/real-time-battle.md and the game differ"
import os, re, sys
game, page = sys.argv[1], open(sys.argv[2]).read()
shown = dict(re.findall(r"\*\*`([^`]+)`\*\*\n\n```[a-z]*\n(.*?)```", page, re.S))
files = {os.path.relpath(os.path.join(folder, name), game) for folder, _, names in os.walk(game) for name in names}
files -= {"README.md", "skins/chosen.png"}
wrong = sorted(path for path in files | shown.keys() if path not in shown or path not in files or
               open(os.path.join(game, path)).read() != shown[path])
for path in wrong:
    print("real-time battle: " + path + (" is not on the page" if path not in shown else
                                         " is not in the game" if path not in files else " differs"), file=sys.stderr)
# The table of settings: each row names a file of the game and a key that must be written in it.
table = re.findall(r"^\| `([^`]+)` \| `([^`]+)` \|", page, re.M)
for path, key in table:
    if path not in files or not re.search(r'\b' + re.escape(key) + r'\b', open(os.path.join(game, path)).read()):
        print("real-time battle: the page lists " + key + " in " + path + ", which does not set it", file=sys.stderr)
        wrong.append(path)
if not table:
    print("real-time battle: the page lists no settings", file=sys.stderr)
sys.exit(1 if wrong or not table else 0)
PY

play first --headless --trace events,ai
traced first
play second --headless --trace events,ai
traced second
cmp -s "$work/first.log" "$work/second.log" || fail "two headless runs played differently"
# The saves without what differs from run to run: their time stamps, their checksums, which cover those, and GUIDs.
steady() {
    sed -E -e 's/(savetimestamp|timestamp|checksum)="-?[0-9]+"//g' -e 's/<!\[CDATA\[[0-9a-f]{32}\]\]>/GUID/g' "$1"
}
cmp -s <(steady "$work/first/savegame0.save") <(steady "$work/second/savegame0.save") ||
    fail "two headless runs saved different games"

# Drawn in the fight, at 25 s, and after the load, at 88 s: the loaded game shows Aila in the middle of the ring.
play fight --headless --frames 1500 --screenshot "$work/fight.png"
[[ $(wc -c <"$work/fight.png") -gt 50000 ]] || fail "the screenshot of the fight is blank"
# The bar of keys names only those that act where the player is: in the field, where the strike and the spell do not
# work, the arrows and M; the menu's keys in the camp menu; the fight's; Return alone on the victory's line; and a box's
# keys on the list of files that stays once M has closed the camp menu under it, where the arrows do not walk. Told
# apart by where the bar's text begins and ends.
{
    cat "$game/playthrough.txt"
    echo '67.3s press M'
    for at in 3 5 24 59.5 67.6; do echo "${at}s screenshot $work/bar-$at.png"; done
} >"$work/bars.txt"
input=$work/bars.txt play bars --headless --frames 4060
pictures_pass "$work"/bar-{3,5,24,59.5,67.6}.png <<'PY' || fail "two states of the game show one bar of keys"
import sys
from key_bars import alike, text_ends

names = ["the field", "the camp menu", "the fight", "the victory's line", "the files left open"]
ends = [text_ends(path, range(672, 705), 150) for path in sys.argv[1:]]
same = alike(names, ends)
if None in ends or same:
    sys.exit(f"real-time battle: the bars of {', '.join(same) or 'each state'} are alike, or missing ({ends})")
if ends[0][1] - ends[0][0] >= ends[2][1] - ends[2][0]:
    sys.exit(f"real-time battle: the field's bar names as much as the fight's ({ends[0]}, {ends[2]})")
PY
# On a wide screen the clearing's ground still reaches past the top corners of the view.
ground_fills_the_view 2560 1080 1500
play loaded --headless --frames 5280 --screenshot "$work/loaded.png"
python3 - "$work/loaded.png" "$(dirname "$0")/support" <<'PY' || fail "after the load the ring or Aila is not where the save left them"
import sys
sys.path.insert(0, sys.argv[2])
from picture import Picture

picture = Picture(sys.argv[1])
width, height, colour = picture.width, picture.height, picture.colour
# The ring's pale grass, round the middle of the screen, and Aila's blue in the middle itself.
pale = sum(1 for y in range(height // 4, height * 3 // 5, 4) for x in range(width // 3, width * 2 // 3, 4)
           if colour(x, y)[1] > 185 and colour(x, y)[2] < 150)
blue = sum(1 for y in range(height // 3, height // 2, 2) for x in range(width * 2 // 5, width * 3 // 5, 2)
           if colour(x, y)[2] > colour(x, y)[0] + 40)
print(f"pale {pale} blue {blue}")
sys.exit(0 if pale > 1000 and blue > 100 else 1)
PY

# The bestiary before any foe is met, drawn headless: its list of kinds offers "Back" alone, chosen, so the cursor is
# somewhere and leads back to the camp menu; no list of foes stands beside it, for there is no kind to choose.
printf '%s\n' '2s press Return' '4s press M' '+30 press Down' '+30 press Return' >"$work/empty.txt"
input=$work/empty.txt play empty --headless --frames 330 --screenshot "$work/empty.png"
python3 - "$work/empty.png" "$(dirname "$0")/support" <<'PY' || fail "the empty bestiary offers no way back"
import sys
sys.path.insert(0, sys.argv[2])
from picture import Picture

picture = Picture(sys.argv[1])
# The first entry of the list of kinds, and where the list of foes would begin: an entry's light text on its button.
light = [any(min(picture.colour(x, y)[:3]) > 190 for x in range(left, right) for y in range(92, 122))
         for left, right in ((52, 308), (358, 708))]
sys.exit(0 if light == [True, False] else 1)
PY

# The research and the bestiary of the camp menu open each list as the one before it is chosen, and each Right Ctrl
# closes the list it leaves: the trees and then the items, the foes and then the witch's page, go as the playthrough
# steps back from them, so that the list the keys act in is the last one standing and none is left drawn beside it.
{
    cat "$game/playthrough.txt"
    printf '%s boxes\n' 280 340 410 440 470 3800 3830 3870 3910 3940
} >"$work/steps.txt"
input=$work/steps.txt play steps --headless --frames 3950
python3 - "$work/steps.log" <<'PY' || fail "a list of the camp menu stays drawn after Right Ctrl leaves it"
import re, sys
log = open(sys.argv[1]).read()
want = {280: ["Menu"], 340: ["Menu", "List", "Page"], 410: ["Menu", "List", "Page"], 440: ["Menu", "List"],
        470: ["Menu"], 3800: ["Menu"], 3830: ["Menu", "List"], 3870: ["Menu", "List", "Page"], 3910: ["Menu", "List"],
        3940: ["Menu"]}
for frame, boxes in want.items():
    shown = sorted(set(re.findall(rf'^frame {frame}: box "(\w+)"', log, re.M)) - {"Controls"})
    if shown != sorted(boxes):
        sys.exit(f"real-time battle: at frame {frame} the boxes are {shown}, not {sorted(boxes)}")
PY

# M closes the camp menu from the research's lists too, as from the camp menu's own: no box of the menu stays.
printf '%s\n' '2s press Return' '4s press M' '+30 press Return' '+30 press Return' '320 press m' '340 boxes' >"$work/m-close.txt"
input=$work/m-close.txt play m-close --headless --frames 345
! grep -q '^frame 340: box "\(Menu\|List\|Page\)"' "$work/m-close.log" || fail "M does not close the menu from the research"

# The bar of the menus stands under the saved message too (frame 4090), where the arrows and Right Ctrl do nothing, and
# says that they act in a choice: a copy whose bar in the field reads that text draws there, at frame 200, the same bar.
menu_bar="Return: choose     Arrows: choose, in a choice     Right Ctrl: back, in a choice     M: close, in the menu's lists"
bar_copy "$work/bar-copy" "Arrows: walk     M: menu" "$menu_bar"
shots saved 4090
game=$work/bar-copy shots bar-copy 200
bars_alike "$work/saved-4090.png" "$work/bar-copy-200.png" 670 704 || fail "the menus' bar does not say where its keys act"

# The question before going back to the title, drawn headless: its Cancel and Ok buttons lie whole inside its box, their
# fill ending above the box's lower edge rather than at it, where the box would cut off the buttons' lower half; and the
# Ok, which Return presses, has the chosen entry's amber edge, which the Cancel beside it has not.
printf '%s\n' '2s press Return' '4s press M' '+30 press Down' '+30 press Down' '+30 press Down' '+30 press Return' \
    >"$work/question.txt"
input=$work/question.txt play question --headless --frames 420 --screenshot "$work/question.png"
pictures_pass "$work/question.png" <<'PY' || fail "the question's buttons are cut off by its box, or its Ok is not the one marked"
import sys
from picture import Picture

picture = Picture(sys.argv[1])
fill = lambda c: c[2] > c[0] + 25 and c[0] < 80
# Down through Cancel and Ok, from the box's text to its lower edge, the lowest pale line above the grass.
for x in (850, 940):
    edge = max((y for y in range(600, picture.height) if min(picture.colour(x, y)) > 100), default=None)
    filled = [y for y in range(560, edge or 0) if fill(picture.colour(x, y))]
    print(f"real-time battle: the button at {x} filled down to {max(filled, default=-1)}, the box's edge at {edge}",
          file=sys.stderr)
    if not edge or not filled or max(filled) > edge - 5:
        sys.exit(1)
amber = lambda c: c[0] > 180 and c[1] > 140 and c[2] < 120
cancel, ok = (picture.count(left, 620, right, 660, amber) for left, right in ((775, 882), (888, 997)))
print(f"real-time battle: amber pixels on Cancel {cancel}, on Ok {ok}", file=sys.stderr)
sys.exit(0 if cancel == 0 and ok > 100 else 1)
PY

# The camp menu with the pointer over its chosen entry, Research: the entry keeps the chosen frame's amber edge, which
# the plain look under the pointer has not, so that the entry that Return takes still shows.
printf '%s\n' '2s press Return' '4s press M' '4.5s move 180 107' >"$work/pointed.txt"
input=$work/pointed.txt play pointed --headless --frames 300 --screenshot "$work/pointed.png"
pictures_pass "$work/pointed.png" <<'PY' || fail "the chosen entry under the pointer loses its amber edge"
import sys
from picture import Picture

amber = lambda c: c[0] > 180 and c[1] > 140 and c[2] < 120
edge = Picture(sys.argv[1]).count(48, 86, 312, 128, amber)
print(f"real-time battle: {edge} amber pixels on Research under the pointer", file=sys.stderr)
sys.exit(0 if edge > 100 else 1)
PY

# Lost on purpose: Aila saves in the camp menu, walks into the ring and strikes no blow. Once she falls the battle's
# defeat closes it with the game over, which alone stays on the screen, and its first choice loads the save, which
# puts her back where she saved. Fallen, she lies on her back.
cat >"$work/lost.txt" <<'EOF'
2s    press Return            # New game
4s    press M
+30   press Down
+30   press Down
+30   press Return            # Save
+30   press Return            # file 1
+30   press Return            # yes
+30   press Return            # the saved message
+30   press RightControl      # close the camp menu
9s    press Up 0.8s           # into the ring, and no blow
61s   where
62s   boxes
62s   press Up                # Continue from the last save
63s   press Return
+30   press Return            # file 1
+30   press Return            # yes
+30   press Return            # the loaded message
+60   where
EOF
input=$work/lost.txt play lost --headless --trace events --frames 4200
grep -q 'trace event "defeat" (events/defeat.xml): .* the event ends' "$work/lost.log" || fail "Aila fell and the battle did not end"
[[ $(grep '^frame 3720: box' "$work/lost.log") == 'frame 3720: box "Dialogue" at 410 760 1100 240' ]] ||
    fail "the game over is not the one box on the screen"
grep -q '^frame .*: Aila stands at 0 0.9019998 -6 in the scene clearing' "$work/lost.log" ||
    fail "the game over's first choice did not load the save"
# Fallen, Aila lies on her back on the ground under the game over: her middle half a metre lower than it stands, and
# her face, which looks away from the camera while she stands, turned up to it.
sed -n 's/^frame 3660: Aila stands at [^ ]* \([^ ]*\) .*/\1/p' "$work/lost.log" | awk '{ exit !($1 > 0.35 && $1 < 0.45) }' ||
    fail "the fallen Aila does not lie on the ground"
input=$work/lost.txt shots lost 3700
pictures_pass "$work/lost-3700.png" <<'PY' || fail "the fallen Aila does not lie on her back"
import sys
from picture import Picture

fallen = Picture(sys.argv[1])
skin = lambda c: c[0] > 200 and c[1] > 180 and 140 < c[2] < 200 and c[0] - c[2] > 30
face = fallen.count(540, 200, 740, 450, skin)
print(f"real-time battle: {face} pixels of the fallen Aila's face", file=sys.stderr)
sys.exit(0 if face > 40 else 1)
PY

# In the fight the camp menu's Save is greyed and does nothing: a save keeps Aila's health and Hex but not her foes,
# which a load would spawn anew, made whole. The menu itself still opens, and lies over no other box.
cat >"$work/fight-save.txt" <<'EOF'
2s    press Return            # New game
4s    press Up 0.8s           # into the ring: the battle begins
6s    boxes
7s    press M
+30   press Down
+30   press Down
+30   press Return            # Save, greyed
+30   press Return
+30   press Return
10s   boxes
EOF
input=$work/fight-save.txt play fight-save --headless --frames 640
[[ ! -e $work/fight-save/savegame0.save ]] || fail "the camp menu saved in the midst of the fight"
[[ $(grep '^frame 600: box' "$work/fight-save.log" | grep -vc '"Fighter"\|"Controls"\|"Battle info"') == 1 ]] &&
    grep -q '^frame 600: box "Menu"' "$work/fight-save.log" || fail "Save in the fight opened another box"
# In the fight the fighters' boxes stand one below another, apart from the battle's line and the bar of keys.
[[ $(grep -c '^frame 360: box "Fighter"' "$work/fight-save.log") == 3 ]] || fail "the fight does not show a box for each fighter"
no_box_over_another fight-save

# With the mouse alone the camp menu is left as it is used: each of Research's three lists ends with a Back that steps
# back, and the camp menu with one that closes it, where only Right Ctrl and the menu's key did. Aila then walks on.
cat >"$work/clicked-back.txt" <<'EOF'
2s    press Return            # New game
4s    press M
5s    press Return            # Research
6s    press Return            # Lore
7s    press Return            # Hedge lore
8s    boxes
8.5s  click 993 190           # the items' Back
10s   click 533 148           # the trees' Back
11.5s click 180 148           # the types' Back
12.5s boxes
13s   click 180 274           # the camp menu's Back
14s   boxes
14.5s press Up 0.3s
15.5s where
EOF
input=$work/clicked-back.txt play clicked-back --headless --frames 940
[[ $(grep -c '^frame 480: box "\(Menu\|List\|Page\)"' "$work/clicked-back.log") == 3 ]] || fail "Research did not open"
[[ $(grep '^frame 750: box ' "$work/clicked-back.log" | grep -vc '"Controls"') == 1 ]] &&
    grep -q '^frame 750: box "Menu"' "$work/clicked-back.log" ||
    fail "the Backs of Research's lists do not lead back to the camp menu"
! grep -q '^frame 840: box "Menu"' "$work/clicked-back.log" || fail "the camp menu's Back does not close it"
grep -q '^frame 930: Aila stands at 0 0.90[0-9]* -4.2' "$work/clicked-back.log" || fail "Aila does not walk once the camp menu is closed"

# The title's list of files to load ends with Cancel, which a click takes back to the title, where only Right Ctrl did;
# the list has a box of its own, Files, tall enough for its three files and the Cancel.
cp -r "$work/first" "$work/files-cancel"
printf '%s\n' '2s press Return' '3s boxes' '3.5s click 640 619' '4.5s boxes' >"$work/files-cancel.txt"
input=$work/files-cancel.txt play files-cancel --headless --frames 280
grep -q '^frame 180: box "Files"' "$work/files-cancel.log" || fail "Load game does not open the list of files"
grep -q '^frame 270: box "Dialogue"' "$work/files-cancel.log" && ! grep -q '^frame 270: box "Files"' "$work/files-cancel.log" ||
    fail "the files' Cancel does not lead back to the title"

# Aila walks as far as each arrow takes her, round the clearing's corners: she stays where the camera shows her whole,
# above the boxes along the bottom of the screen, so that the fight can never go on where nobody sees her; on a screen
# of 4:3 too, which shows less of the ground's near corners.
echo '2s press Return' >"$work/edges.txt"
stays_in_view edges 4 620
echo '2s press Return' >"$work/narrow.txt"
stays_in_view narrow 4 620 960

echo "real-time battle: passed"
