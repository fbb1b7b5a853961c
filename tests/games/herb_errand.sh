#!/usr/bin/env bash
# Plays examples/herb-errand: Oda gives the quest, the hero fetches three herbs from the shed behind the door and
# brings them back, and the game saves; the save must hold the finished quest and its two tasks, the reward of 30 coins
# and the lucky charm, and no herb. Twice headless, which must save alike, and once to Oda's thanks, whose frame is
# drawn. The hero must stay in view round the garden's corners and on the shed's floor beside its door, and no box may
# lie over another.
# Usage: tests/games/herb_errand.sh PLAYER
set -euo pipefail

label="herb errand"
example=herb-errand
source "$(dirname "$0")/support/example_play.bash"

# The save without what differs from run to run, and its checksum, which covers that too.
steady() {
    sed -E -e 's/(savetimestamp|timestamp|checksum)="-?[0-9]+"/\1=""/g' -e 's/<!\[CDATA\[[0-9a-f]{32}\]\]>/GUID/g' "$1"
}

saved() {
    local name=$1
    local save=$work/$name/savegameAUTO.save
    [[ -f $save ]] || fail "the $name run did not save"
    local quest
    quest=$(tr -d '\t\n' <"$save" | grep -oE '<quests>.*</quests>') || fail "the $name run's save holds no quests"
    # Quest 0, finished, with its two tasks finished.
    grep -qE '<addedQuests 0 /></_intarrays><0 status="2" ><_bool isNewContent="False" /><0 status="2" >' <<<"$quest" ||
        fail "the $name run did not finish the quest and its first task"
    grep -qE '</0><1 status="2" >' <<<"$quest" || fail "the $name run did not finish the quest's second task"
    local inventory
    inventory=$(tr -d '\t\n' <"$save" | grep -oE '<inventory>.*</inventory>') || fail "the $name run's save has no inventory"
    grep -q '<money 0="30" >' <<<"$inventory" || fail "the $name run was not given the 30 coins"
    grep -q '<itemList><0 id="1" quantity="1" >' <<<"$inventory" || fail "the $name run was not given the charm"
    ! grep -q 'id="0" quantity=' <<<"$inventory" || fail "the $name run kept herbs that Oda should have taken"
    steady "$save" >"$work/$name.steady"
}

# docs/worked-quest.md builds the game file by file: each block under a file's name must be that file as it stands,
# and every file of the game but its README and the painted frame must have one. The frame is the real-time battle's.
python3 - "$game" "$(dirname "$0")/../../docs/worked-quest.md" <<'PY' || fail "docs/worked-quest.md and the game differ"
import os, re, sys
game, page = sys.argv[1], open(sys.argv[2]).read()
shown = dict(re.findall(r"\*\*`([^`]+)`\*\*\n\n```[a-z]*\n(.*?)```", page, re.S))
files = {os.path.relpath(os.path.join(folder, name), game) for folder, _, names in os.walk(game) for name in names}
files -= {"README.md", "skins/chosen.png"}
wrong = sorted(path for path in files | shown.keys() if path not in shown or path not in files or
               open(os.path.join(game, path)).read() != shown[path])
for path in wrong:
    print("herb errand: " + path + (" is not on the page" if path not in shown else
                                    " is not in the game" if path not in files else " differs"), file=sys.stderr)
sys.exit(1 if wrong else 0)
PY

cmp -s "$game/skins/chosen.png" "$game/../real-time-battle/skins/chosen.png" ||
    fail "skins/chosen.png is not the real-time battle's frame"

play first --headless
saved first
play second --headless
saved second
cmp -s "$work/first.steady" "$work/second.steady" || fail "two headless runs saved differently"

# Once the errand is done the game goes back to its title menu, alone on the screen, in a scene of its own: Continue
# brings the hero back beside Oda, whose thanks lead to the title menu again, and its Exit then quits.
{
    cat "$game/playthrough.txt"
    printf '%s\n' '27s boxes' '28s press Return' '30s where' '30.5s press Return' '31.5s press Return' \
        '34s boxes' '34.5s press Down 0.1s' '+30 press Down 0.1s' '+30 press Return'
} >"$work/title.txt"
input=$work/title.txt play title --headless --frames 2400 --trace events
[[ $(grep -c 'step 11 (ExitGameStep) runs' "$work/title.log") == 2 ]] ||
    fail "the errand done, or Oda's thanks after Continue, do not go back to the title menu"
for frame in 1620 2040; do
    [[ $(grep -c "^frame $frame: box " "$work/title.log") == 1 ]] || fail "the title menu is not alone at frame $frame"
done
grep -q '^frame 1800: Hero stands at 2.09[0-9]* 0.90[0-9]* -2.99[0-9]* in the scene garden' "$work/title.log" ||
    fail "Continue on the title menu does not bring the hero back beside Oda"
grep -q '^\[info\] The game quit after' "$work/title.log" || fail "the title menu's Exit does not quit"

# During the errand Escape asks whether to go back to the title menu, alone on the screen, while the player has
# control, and not while the pots' message is up. Keep going gives the hero back his walk, and so does Right Ctrl, as
# in every box; Leave unsaved goes to the title menu, alone again, whose New Game starts the errand afresh in the
# garden, and nothing has been saved.
{
    sed -n '/^15s /q; /^[0-9]/p' "$game/playthrough.txt"
    printf '%s\n' '11.5s press Escape' '11.7s boxes' '13s press Escape' '13.5s boxes' '14s press Return' '14.5s where' \
        '15s press Left 0.35s' '16s where' '16.5s press Escape' '17s press RightControl' '17.5s boxes' \
        '17.7s press Escape' '18s press Down 0.1s' '18.5s press Return' '20s boxes' '20.5s press Return' '22s where'
} >"$work/leave.txt"
input=$work/leave.txt play leave --headless --frames 1380 --trace events
[[ $(grep -c '^frame 702: box ' "$work/leave.log") == 1 ]] || fail "Escape asks to leave over the pots' message"
[[ $(grep -c '^frame 810: box ' "$work/leave.log") == 1 ]] || fail "Escape does not ask to leave the errand, alone"
stands() { grep -oE "^frame $1: Hero stands at [^ ]+ " "$work/leave.log" | cut -d' ' -f6; }
[[ -n $(stands 870) && -n $(stands 960) && $(stands 870) != "$(stands 960)" ]] ||
    fail "Keep going does not give the hero back his walk"
! grep -q '^frame 1050: box ' "$work/leave.log" || fail "Right Ctrl does not put the question to leave away"
grep -q 'event "leave" (events/leave.xml): step 1 (ExitGameStep) runs' "$work/leave.log" ||
    fail "Leave unsaved does not go back to the title menu"
[[ $(grep -c '^frame 1200: box ' "$work/leave.log") == 1 ]] || fail "the title menu is not alone after leaving"
grep -q '^frame 1320: Hero stands at 0 0.90[0-9]* -3 in the scene garden' "$work/leave.log" ||
    fail "New Game after leaving does not start the errand in the garden"
! compgen -G "$work/leave/*.save" >/dev/null || fail "leaving the errand saved it"

# Started again on the first run's save, the title menu offers Continue first, which the game without a save leaves
# out: it brings the hero back beside Oda with the quest finished, so that she thanks him again, in her box alone where
# the load's notice without a text lay under it.
cp -r "$work/first" "$work/continued"
printf '%s\n' '0.5s press Return' '2s where' '2.5s press Return' '3.5s boxes' >"$work/continued.txt"
input=$work/continued.txt play continued --headless --frames 240 --trace events
grep -q '^frame 120: Hero stands at 2.09[0-9]* 0.90[0-9]* -2.99[0-9]* in the scene garden' "$work/continued.log" ||
    fail "Continue did not bring the hero back beside Oda"
grep -q 'step 0 goes on to step 1$' "$work/continued.log" || fail "Oda does not thank the hero after Continue"
[[ $(grep -c '^frame 210: box ' "$work/continued.log") == 1 ]] || fail "a box lies beside Oda's thanks after Continue"
# On that title menu, the entry that Return takes wears an amber edge that the others lack: Continue first, and New Game
# a row down.
cp -r "$work/first" "$work/chosen"
printf '%s\n' "0.3s screenshot $work/title-continue.png" '0.35s press Down 0.1s' "0.6s screenshot $work/title-new.png" \
    >"$work/chosen.txt"
input=$work/chosen.txt play chosen --headless --frames 40
pictures_pass "$work/title-continue.png" "$work/title-new.png" <<'PY' || fail "the chosen entry of the title menu does not stand out"
import sys
from picture import Picture

wrong = []
for path, chosen in zip(sys.argv[1:], (0, 1)):
    # The upper edge of each of the three entries, Continue, New Game and Exit.
    lit = Picture(path).chosen_edges(80, 250, (73, 109, 145))
    if lit != [i == chosen for i in range(3)]:
        wrong.append(f"{path.rsplit('/', 1)[1]} has the amber edge on entries {lit}, where entry {chosen} is chosen")
print("herb errand: " + "; ".join(wrong), file=sys.stderr) if wrong else None
sys.exit(1 if wrong else 0)
PY
# Drawn in the shed, by the pots, and at its last frame, where Oda thanks the hero a second and a half after she was
# asked: neither shows the sky, and the thanks' Ok has its text within the button, clear of the box's lower edge.
{ cat "$game/playthrough.txt"; echo "600 screenshot $work/shed.png"; } >"$work/drawn.txt"
input=$work/drawn.txt play drawn --headless --frames 1470 --screenshot "$work/thanks.png"
[[ $(wc -c <"$work/thanks.png") -gt 50000 ]] || fail "the screenshot is blank"
python3 - "$work" "$(dirname "$0")/support" <<'PY' || fail "the sky shows, or the Ok's text runs past its box"
import sys
sys.path.insert(0, sys.argv[2])
from picture import Picture

def sky(colour):
    return colour[0] > 150 and colour[2] > colour[0] + 25 and colour[1] > colour[0] + 10

def light(colour):
    return min(colour) > 170

wrong = []
for name in "shed", "thanks":
    picture = Picture(f"{sys.argv[1]}/{name}.png")
    if picture.count(0, 0, picture.width, picture.height, sky, 4):
        wrong.append(f"the {name} shows the sky")
# The default box is 300 by 200 units at (100, 100) of the 1920 by 1080 interface; the Ok lies in its lower right
# corner. Its text must be there, and the lowest tenth of the box must hold none of it.
thanks = Picture(f"{sys.argv[1]}/thanks.png")
unit = thanks.width / 1920
left, right, bottom = round(250 * unit), round(395 * unit), round(300 * unit)
if not thanks.count(left, round(240 * unit), right, round(280 * unit), light):
    wrong.append("the Ok has no text")
if thanks.count(left, round(280 * unit), right, bottom, light):
    wrong.append("the Ok's text runs into the box's lower edge")
print("herb errand: " + "; ".join(wrong), file=sys.stderr) if wrong else None
sys.exit(1 if wrong else 0)
PY

# Each run below but the playthrough's begins with the title menu's New Game.
new_game='0.5s press Return'

# While Oda speaks the arrows do not walk the hero away from her.
printf '%s\n' "$new_game" '1s press Right 0.35s' '2s press Return' '2.5s where' '3s press Left 1s' '4.5s where' >"$work/held.txt"
input=$work/held.txt play held --headless --frames 300
[[ $(grep -c '^frame .*: Hero stands at 2.09' "$work/held.log") == 2 ]] || fail "the hero walks away while Oda speaks"

# The hero walks as far as each arrow takes him, round the garden's corners, and stays where the camera shows him, on
# the game's screen and on one of 4:3.
echo "$new_game" >"$work/edges.txt"
stays_in_view edges 2 640
echo "$new_game" >"$work/narrow.txt"
stays_in_view narrow 2 640 960

# The playthrough with the boxes on the screen asked for twice a second: no two lie over each other, as the empty box
# of the framework's default HUD lay under the pots' "You found Herb (3)." while the player had no control.
{
    cat "$game/playthrough.txt"
    seq 30 30 1680 | sed 's/$/ boxes/'
} >"$work/boxes.txt"
input=$work/boxes.txt play boxes --headless --frames 1700
no_box_over_another boxes

# In the shed the hero walks down beside the doormat, to the left and to the right of it: the near side holds him on
# the floor, in the shed, where he would have walked off its edge and fallen for ever.
{
    sed -n '/^9s /q; p' "$game/playthrough.txt"
    printf '%s\n' '9s press Left 0.4s' '10s press Down 1.5s' '12s where' '12.5s press Up 0.5s' '13.5s press Right 0.8s' \
        '14.5s press Down 1s' '16s where'
} >"$work/near-side.txt"
input=$work/near-side.txt play near-side --headless --frames 980
[[ $(grep -c '^frame .*: Hero stands at -\?[0-9.]* 0.90[0-9]* -5.[0-9]* in the scene shed' "$work/near-side.log") == 2 ]] ||
    fail "the hero walks off the shed's floor beside its door"

echo "herb errand: passed"
