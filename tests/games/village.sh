#!/usr/bin/env bash
# Plays examples/village from the title menu through Mara's battle, which the hero wins with a level-up, the chest,
# Bren's stall, the meadow's three battles in active time, phases and real time, and the save crystal to a lost second
# fight, a game over and a continued game, in which the party menu uses a potion and equips a sword, that saves again:
# twice headless, the second with every play trace on, whose saves must agree but for their time stamps and GUIDs, once
# more with M pressed at the first battle's menu, which must change neither the save nor the battle's picture, and once
# in German; once to the game over, where the title menu leads to a new game; once asking where the hero stands in the
# picture and once which boxes are on the screen; once back to the meadow after its battles, which must keep its rocks,
# tree and mud; round the far corners of the village and the meadow, whose edges must hold the hero; and drawn through
# the first battle. The village draws its boxes through the immediate-mode interface; a copy that asks for the retained
# one is played headless too, and so are a copy whose project is read from a bundle in the background, copies whose data
# files are spaced as a hand writes them or saved by an editor with other line ends and tags, and one whose every text
# file, the playthrough and the player's preferences among them, begins with a byte-order mark. `once` plays a single
# headless run and the way back to the title, as for a player built with the sanitizers; `against` plays one headless
# run with each of two players, built by different compilers, whose saves must agree.
# Usage: tests/games/village.sh PLAYER [once | against OTHER_PLAYER]
set -euo pipefail

player=${1:?usage: $0 PLAYER [once | against OTHER_PLAYER]}
mode=${2:-all}
[[ $mode != against ]] || other=${3:?usage: $0 PLAYER against OTHER_PLAYER}
game=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "village: $1" >&2
    cat "$work"/*.log >&2
    exit 1
}

# The save without what differs from run to run, and its checksum, which covers that too.
steady() {
    sed -E -e 's/(savetimestamp|timestamp|checksum)="-?[0-9]+"/\1=""/g' -e 's/<!\[CDATA\[[0-9a-f]{32}\]\]>/GUID/g' "$1"
}

# Plays with the language that the player's preferences name, 0 for English and 1 for German.
play() {
    local name=$1 language=$2
    shift 2
    mkdir -p "$work/$name"
    printf '%sqarn-preferences-1\nint "languageID" "%s"\nend\n' "${preferences_start:-}" "$language" \
        >"$work/$name/preferences.txt"
    "$player" "$game" --input "${input:-$game/playthrough.txt}" --seed 1 --user-data "$work/$name" "$@" >"$work/$name.log" 2>&1 ||
        fail "the $name run failed"
    local save=$work/$name/savegame0.save
    [[ -f $save ]] || fail "the $name run did not save"
    grep -q '<scenename><!\[CDATA\[village\]\]></scenename>' "$save" || fail "the $name run saved elsewhere"
    # Mara's slimes and the meadow's three beasts; a real-time battle counts neither its start nor its end.
    grep -qE '<statistic killedEnemies="5" [^>]* wonBattles="3" lostBattles="0"' "$save" ||
        fail "the $name run did not win Mara's battle and the meadow's"
    for beast in wolf hornet boar; do
        grep -B3 "<key><!\[CDATA\[${beast}Defeated\]\]></key>" "$save" | grep -q '<_bool value="True" />' ||
            fail "the $name run did not defeat the meadow's $beast"
    done
    grep -q '<status currentLevel="2"' "$save" || fail "the hero of the $name run did not reach level 2"
    tr -d '\t\n' <"$save" | grep -q '<boxID><!\[CDATA\[chest\]\]></boxID></_string><_subarrays><items></items>' ||
        fail "the $name run did not empty the chest"
    # Two potions from the chest and two bought for 40 of the 55 coins that the hero had and the slimes left, one of
    # them drunk in the party menu, where she also took up the chest's sword; the wolf, the hornet and the boar left 35
    # coins more.
    grep -q '<0 id="0" quantity="3" >' "$save" && grep -q '<money 0="50" >' "$save" ||
        fail "the $name run did not end with three potions and 50 coins"
    grep -q '<equipment type="1" id="0" ' "$save" || fail "the hero of the $name run does not wear the bronze sword"
    grep -q "<game language=\"$language\"" "$save" || fail "the $name run did not play in language $language"
    # The lost second fight is not in the save: the game continued from the first save and saved once more.
    grep -q '^<savegame0 [^>]*saveCount="2"' "$save" || fail "the $name run did not continue after its game over"
    steady "$save" >"$work/$name.steady"
    ! grep -q '^\[error\]' "$work/$name.log" || fail "the $name run logged an error"
    ! grep -q '^\[warning\]' "$work/$name.log" || fail "the $name run warned"
}

# Plays the input script $work/$name.txt headless, with the options given, into $work/$name.log, keeping the player's
# files in $work/$name; for a function that has set `name`.
scripted() {
    mkdir -p "$work/$name"
    "$player" "$game" --headless --input "$work/$name.txt" --seed 1 --user-data "$work/$name" "$@" \
        >"$work/$name.log" 2>&1 || fail "the $name run failed"
}

# The playthrough up to its game over, where the player takes "Title menu" instead, and a new game from the title
# menu: the hero must stand in the village again, on the spot where a new game puts her.
title_after_game_over() {
    local name=title
    {
        sed -n '/# game over: continue/q; p' "$game/playthrough.txt"
        printf '%s\n' '100s press Down' '+30 press Return' '103s press Return' '106s where' '0.8s boxes'
    } >"$work/$name.txt"
    scripted --frames 6400
    grep -qE '^frame 6360: Hero stands at 0 [0-9.]+ -3 in the scene village,' "$work/$name.log" ||
        fail "a new game from the title menu after the game over has no hero at the start"
    # The title menu's box is as tall as its four entries, not the height of its bounds.
    grep -qE '^frame 48: box "Title menu" at [0-9.]+ [0-9.]+ [0-9.]+ (1|2)[0-9]{2}$' "$work/$name.log" ||
        fail "the title menu's box is not as tall as its entries"
    ! grep -qE '^\[(error|warning)\]' "$work/$name.log" || fail "the $name run logged an error or warned"
}

# A first start, with no game saved: the title menu leaves out "Load game", which could not be taken, so that two Downs
# from "New game" reach "Exit", which ends the game.
title_without_load() {
    local name=first-start
    printf '%s\n' '0.8s press Down' '+20 press Down' '+20 press Return' >"$work/$name.txt"
    scripted --frames 300
    grep -q '^\[info\] The game quit after' "$work/$name.log" || fail "two Downs on the first title do not reach Exit"
}

# The playthrough with the hero's place asked for twice a second: wherever she walks, in the village, in the meadow, in
# its real-time battle and back from it, the camera keeps her in the middle of the picture, clear of the party's box
# and the key bar. At Bren's stall, at 25 s, she stands south of its counter, which lies between her and him; at the
# crystal, at 80 s, a step away from its stone. In Mara's two battles, the won one and the lost one, she stands on the
# arena's spot for her, further from Mara than she is tall, so that she bends when hurt and falls when dead clear of her.
camera_keeps_hero() {
    local name=camera
    {
        cat "$game/playthrough.txt"
        seq 150 30 6600 | sed 's/$/ where/'
    } >"$work/$name.txt"
    scripted
    python3 - "$work/$name.log" <<'PY' || fail "the camera lost the hero, or she stands against Bren, the crystal or Mara"
import math, re, sys
seen = 0
for line in open(sys.argv[1]):
    found = re.match(r"frame (\d+): Hero stands at .* in the scene (\w+), on the screen at (-?\d+) (-?\d+)$", line)
    if found:
        seen += 1
        x, y = int(found[3]), int(found[4])
        if not (320 <= x <= 960 and 180 <= y <= 540):
            print(f"village: frame {found[1]}: the hero stands at {x} {y} in the picture of {found[2]}", file=sys.stderr)
            sys.exit(1)
    places = re.match(r"frame (\d+): Hero stands at (\S+) \S+ (\S+) in the scene village,", line)
    if places:
        frame, x, z = int(places[1]), float(places[2]), float(places[3])
        at_stall, at_crystal = frame == 1500, frame == 4800
        # Mara stands at 3 -3; the hero, 1.8 tall, lies that far from her feet when she falls.
        in_maras_battle = 480 <= frame <= 960 or 5640 <= frame <= 5820
        if (at_stall and z > -0.9) or (at_crystal and math.hypot(x, z) < 1.2) or \
                (in_maras_battle and math.hypot(x - 3, z + 3) < 2):
            print(f"village: frame {frame}: the hero stands at {x} {z}, against Bren, the crystal or Mara", file=sys.stderr)
            sys.exit(1)
sys.exit(0 if seen > 150 else 1)
PY
}

# The boxes on the screen at the title, in the field, in Mara's talk and her battle, at the chest, at Bren's stall, in
# the meadow's battles and in the party menu: no two may lie over each other, the bar of the keys among them, of which
# there is one for each of those.
boxes_apart() {
    local name=boxes
    {
        cat "$game/playthrough.txt"
        printf '%s boxes\n' 30 205 330 525 1230 1480 2600 2994 3300 3950 4050 6400
        printf '%s where\n' 2994
    } >"$work/$name.txt"
    scripted
    python3 "$(dirname "$0")/support/boxes_apart.py" "$work/$name.log" village || fail "boxes lie over each other"
    # One bar of keys a frame, the real-time fight's gains (4050) among them, where the player still walks; none while
    # Aila's blow plays (525), when no key acts.
    local bars want="frame 30 frame 205 frame 330 frame 1230 frame 1480 frame 2600 frame 2994 frame 3300 frame 3950"
    want+=" frame 4050 frame 6400 "
    bars=$(grep -o '^frame [0-9]*: box "Controls"' "$work/$name.log" | cut -d: -f1 | tr '\n' ' ')
    [[ $bars == "$want" ]] ||
        fail "the bar of the keys is not shown once a frame, and not while an action plays: $bars"
    # The hero's time bar shows in the wolf's battle in active time while it is fought, not in its gains (2994) nor in
    # another battle.
    [[ $(grep '^frame [0-9]*: box "Time"' "$work/$name.log" | cut -d: -f1) == "frame 2600" ]] ||
        fail "the time bar is not shown in the active-time battle alone"
    # The wolf's gains leave the hero in sight: the box lies clear of her, from her feet to her head (some 130 units
    # above them; the screen's pixels are two thirds of the interface's units).
    python3 - "$work/$name.log" <<'PY' || fail "the gains box hides the hero"
import re, sys
log = open(sys.argv[1]).read()
box = re.search(r'^frame 2994: box "Gains" at (\S+) (\S+) (\S+) (\S+)$', log, re.M)
hero = re.search(r'^frame 2994: Hero stands .* on the screen at (\S+) (\S+)$', log, re.M)
if not box or not hero:
    sys.exit("village: no gains box or no hero at frame 2994")
x, y, w, h = map(float, box.groups())
feet_x, feet_y = (float(v) * 1.5 for v in hero.groups())
if x <= feet_x <= x + w and y <= feet_y and feet_y - 130 <= y + h:
    sys.exit(f"village: the gains box {x} {y} {w} {h} covers the hero at {feet_x} {feet_y}")
PY
}

source "$(dirname "$0")/support/frames.bash"

# The lost second fight drawn twice, headless: at Aila's choice of target the two slimes are told apart by a letter
# ("Slime A", "Slime B": the button's text reaches past a bare "Slime"), and after her blow the battle's line box shows
# the slime's blow ("Slime A attacks", longer than "Aila attacks" and "Aila dies") before her death.
lost_fight_lines() {
    shots lost 5730 5780
    pictures_pass "$work/lost-5730.png" "$work/lost-5780.png" <<'PY' || fail "the lost fight's lines do not tell who does what"
import sys
from picture import Picture

def text_ends(picture, left, right, top, bottom):
    """The rightmost column of light text in the area, or -1."""
    return max((x for y in range(top, bottom) for x in range(left, right) if min(picture.colour(x, y)[:3]) > 190),
               default=-1)

targets, blow = Picture(sys.argv[1]), Picture(sys.argv[2])
for top in (520, 558):
    if text_ends(targets, 52, 306, top, top + 25) < 108:
        sys.exit(f"village: the target button at {top} reads a bare name")
if text_ends(blow, 445, 835, 32, 62) < 580:
    sys.exit("village: the line box does not show the slime's blow")
PY
}

# Mara's battle drawn headless on a 640 x 360 screen, a third of the size the boxes are laid out for, as the hero
# chooses her target and a moment after the slime's blow: the targets' key bar's letters, from the top of "h" to the
# foot of "g", are 9 pixels tall or more, and the white number over the hero that counts her loss, 8 or more (the
# digits of a 12-pixel text).
text_readable_small() {
    screen_copy "$work/small-game" 640 360
    game=$work/small-game shots small 504 564
    pictures_pass "$work/small-504.png" "$work/small-564.png" <<'PY' || fail "the text at 640 x 360 is too small to read"
import sys
from picture import Picture

def ink_height(picture, left, top, right, bottom, ink):
    """How many rows lie from the first to the last of the area's rows that hold a pixel of ink."""
    rows = [y for y in range(top, bottom) if any(ink(picture.colour(x, y)) for x in range(left, right))]
    return rows[-1] - rows[0] + 1 if rows else 0

keys = ink_height(Picture(sys.argv[1]), 0, 340, 640, 360, lambda colour: min(colour) > 150)
loss = ink_height(Picture(sys.argv[2]), 305, 168, 340, 192, lambda colour: min(colour) > 200)
if keys < 9 or loss < 8:
    sys.exit(f"village: at 640 x 360 the key bar's letters are {keys} pixels tall and the hero's loss {loss}")
PY
}

# The chest's list ends with Back, below its two things and Take all, all four in its box: a click on Back leaves them
# in it, and the chest opened again offers them still.
chest_back() {
    local name=chest-back
    {
        sed -n '/^21s /q; p' "$game/playthrough.txt"
        printf '%s\n' '20.6s boxes' '21s click 640 618' '21.5s boxes' '22s press Return' '22.5s boxes'
    } >"$work/$name.txt"
    scripted --frames 1360
    grep -q '^frame 1236: box "Chest" at 410 700 1100 300$' "$work/$name.log" || fail "the chest does not open in its box"
    ! grep -q '^frame 1290: box "Chest"' "$work/$name.log" || fail "a click on the chest's Back does not close it"
    grep -q '^frame 1350: box "Chest"' "$work/$name.log" || fail "the chest left by Back does not open again"
}

# Each state of a battle has its own key bar, which names only the keys that act there: Mara's battle menu of one entry
# (Return alone), its targets (the arrows, Return and Right Ctrl), its gains, the phase battle's choice of who acts, the
# real-time fight (the arrows walk, M opens the party menu) and its menu (Right Ctrl closes it). So has Mara's question,
# which Right Ctrl does not leave, apart from the chest, which it does. Told apart by where the bar's text begins and
# ends, drawn in one run.
key_bars_apart() {
    local name=bars
    {
        cat "$game/playthrough.txt"
        for at in 7.8 8.4 15.5 55.8 63.5 65.3 5.5 20.5; do echo "${at}s screenshot $work/$name-$at.png"; done
    } >"$work/$name.txt"
    scripted --frames 3930
    pictures_pass "$work/$name"-{7.8,8.4,15.5,55.8,63.5,65.3,5.5,20.5}.png <<'PY' || fail "two states show one key bar"
import sys
from key_bars import alike, text_ends

names = [
    "the battle menu", "its targets", "its gains", "the choice of who acts", "the real-time fight", "its menu",
    "Mara's question", "the chest"
]
ends = [text_ends(path, range(685, 712), 190) for path in sys.argv[1:]]
same = alike(names, ends)
if None in ends or same:
    sys.exit(f"village: the key bars of {', '.join(same) or 'a state'} are alike ({ends})")
if ends[0][1] - ends[0][0] >= ends[1][1] - ends[1][0]:
    sys.exit(f"village: the battle menu's bar names as much as its targets' ({ends[0]}, {ends[1]})")
PY
}

# The playthrough to the meadow's last win, then back to the village and straight down the path again: the meadow,
# loaded anew once its three battles are won, has lost its battles but keeps the wolf den's rocks, the hornet's tree
# with its nest and the boar's mud, drawn headless as the hero walks past them.
meadow_keeps_its_things() {
    {
        sed -n '/^71s /{p;q}; p' "$game/playthrough.txt"
        printf '%s\n' '77s press Down 1s' '80s press Right 2.5s'
    } >"$work/meadow-again.txt"
    input=$work/meadow-again.txt shots meadow-again 4950
    pictures_pass "$work/meadow-again-4950.png" <<'PY' || fail "the meadow loaded anew has lost its rocks, tree or mud"
import sys
from picture import Picture

meadow = Picture(sys.argv[1])
grey = lambda colour: max(colour) - min(colour) < 25 and 110 < sum(colour) / 3 < 230
mud = lambda colour: colour[0] > colour[1] > colour[2] and colour[0] - colour[2] > 30 and colour[0] < 170 and colour[1] < 130
nest = lambda colour: colour[0] > colour[1] > colour[2] and 170 < colour[0] < 230 and 20 < colour[0] - colour[2] < 70
# Where each stands in the picture, and how much of that place it must fill.
for name, test, place, least in (("rocks", grey, (370, 240, 495, 310), 2000), ("mud", mud, (870, 272, 975, 312), 1500),
                                 ("nest in the hornet's tree", nest, (776, 193, 801, 225), 150)):
    if meadow.count(*place, test) < least:
        sys.exit(f"village: the meadow loaded anew shows no {name}")
PY
}

# The hornet's battle drawn headless at Aila's choice of target: the bark of the hornet's tree shows nowhere within 20
# pixels of the hornet's yellow body, which the tree stands clear of rather than rising out of.
hornet_clear_of_its_tree() {
    shots hornet 3400
    pictures_pass "$work/hornet-3400.png" <<'PY' || fail "the hornet stands inside its tree"
import sys
from picture import Picture

hornet = lambda colour: colour[0] > 180 and colour[1] > 130 and colour[2] < 110 and colour[0] - colour[2] > 100
bark = lambda colour: 0x40 <= colour[0] <= 0x90 and 10 <= colour[0] - colour[1] <= 25 and 8 <= colour[1] - colour[2] <= 25
battle = Picture(sys.argv[1])
# The hornet hovers right of the hero, who stands in the middle of the picture.
body = [(x, y) for y in range(180, 460) for x in range(660, 1000) if hornet(battle.colour(x, y))]
if len(body) < 200:
    sys.exit("village: the hornet's battle shows no hornet")
xs, ys = [x for x, _ in body], [y for _, y in body]
# The hornet's own dark edges pass for bark in a few pixels.
if battle.count(min(xs) - 20, min(ys) - 20, max(xs) + 21, max(ys) + 21, bark) > 50:
    sys.exit("village: the bark of the hornet's tree lies at the hornet")
PY
}

# Bren's quantity box and the crystal's question whether to save, drawn headless: the Ok that Return presses is marked as
# a chosen entry is (the chosen skin's light orange), the Cancel beside it is not.
ok_marked() {
    shots ok 1520 4850
    pictures_pass "$work/ok-1520.png" "$work/ok-4850.png" <<'PY' || fail "the Ok that Return presses is not marked"
import sys
from picture import Picture

def green(picture, left, right, top, bottom):
    """The mean green of the area, which is high in the chosen skin and low in the plain one."""
    values = [picture.colour(x, y)[1] for x in range(left, right) for y in range(top, bottom)]
    return sum(values) / len(values)

# Each button's blank part beside its text: the quantity box's Ok and Cancel, then the question's.
for picture, ok, cancel in ((Picture(sys.argv[1]), (648, 680, 458, 478), (508, 528, 458, 478)),
                            (Picture(sys.argv[2]), (893, 925, 631, 651), (755, 780, 631, 651))):
    if green(picture, *ok) < 100 or green(picture, *cancel) > 80:
        sys.exit("village: the Ok is not marked, or the Cancel is too")
PY
}

# The title menu under the pointer keeps the village's wood and amber: the chosen New game with the pointer over it,
# and Language held down by it, show none of the built-in skin's slate blue, which a skin's button style that names
# only its background keeps for its hover and pressed looks.
pointer_keeps_the_skin() {
    printf '%s\n' '0.5s move 640 266' >"$work/hover.txt"
    printf '%s\n' '0.5s move 640 308' '0.7s down MouseLeft' >"$work/pressed.txt"
    local way
    for way in hover pressed; do
        input=$work/$way.txt shots "$way" 50
    done
    pictures_pass "$work/hover-50.png" "$work/pressed-50.png" <<'PY' || fail "a button under the pointer loses the village's skin"
import sys
from picture import Picture

slate = lambda c: c[2] > c[0] + 20
for path in sys.argv[1:]:
    # New game and Language, in the title menu's box.
    blue = Picture(path).count(486, 250, 794, 326, slate)
    print(f"village: {blue} slate blue pixels on the title menu's buttons in {path}", file=sys.stderr)
    if blue:
        sys.exit(1)
PY
}

# The hero walks as far as each arrow takes her round the village's and the meadow's far corners: the edges of their
# ground hold her on it, 30 units from the middle, where she walked off its edge and fell for ever.
edges_hold() {
    printf '%s\n' '1s press Return' '2s press Down 0.5s' '3s press Right 6s' '9.5s where' '10s press Up 8s' \
        '18.5s where' '19s press Left 12s' '31.5s where' '32s press Down 12s' '44.5s where' >"$work/village-edges.txt"
    printf '%s\n' '1s press Return' '2s press Down 1.5s' '5s where' '5.5s press Up 6s' '12s where' \
        '12.5s press Right 10s' '23s where' '23.5s press Down 12s' '36s where' >"$work/meadow-edges.txt"
    local scene
    for scene in village meadow; do
        "$player" "$game" --headless --input "$work/$scene-edges.txt" --seed 1 --user-data "$work/$scene-edges" \
            --frames 2700 >"$work/$scene-edges.log" 2>&1 || fail "the walk round the $scene's edges failed"
        python3 - "$work/$scene-edges.log" "$scene" <<'PY' || fail "the hero walks off the $scene's ground"
import re, sys
corners = 0
for line in open(sys.argv[1]):
    found = re.match(r"frame \d+: Hero stands at (\S+) (\S+) (\S+) in the scene (\w+)", line)
    if found and found[4] == sys.argv[2]:
        x, y, z = (float(found[i]) for i in (1, 2, 3))
        if abs(y - 0.9) > 0.05 or abs(x) > 30 or abs(z) > 30:
            sys.exit(f"village: the hero stands at {x} {y} {z} in the {sys.argv[2]}")
        corners += abs(x) > 29 and abs(z) > 29
sys.exit(0 if corners >= 2 else f"village: the walk reached {corners} of the {sys.argv[2]}'s corners")
PY
    done
}

# The load list after the game over, drawn headless: the used slot, the first row of the box "Files", tells whose game it
# holds, her level and the time played ("File 1: Aila, Lv. 2, 0:01:20"), not its number alone.
slot_details() {
    shots slots 6030
    pictures_pass "$work/slots-6030.png" <<'PY' || fail "the used slot shows its number alone"
import sys
from picture import Picture

slots = Picture(sys.argv[1])
ends = max((x for y in range(484, 503) for x in range(290, 985) if min(slots.colour(x, y)[:3]) > 190), default=-1)
sys.exit(0 if ends > 450 else 1)
PY
}

# In English and in German alike, the list of files tells a file by its name in the language of the list and by what
# it holds, whichever language the game was saved in: the title's load list of a game saved in English, shown in
# German, is drawn as that of the same game saved in German.
slots_in_either_language() {
    local saved folder
    printf '%s\n' '1s press Return' >"$work/load-list.txt"
    for saved in 0 1; do
        folder=$work/saved-in-$saved
        mkdir -p "$folder"
        printf 'qarn-preferences-1\nint "languageID" "%s"\nend\n' "$saved" >"$folder/preferences.txt"
        "$player" "$game" --headless --input "$game/playthrough.txt" --seed 1 --user-data "$folder" --frames 4900 \
            >"$folder.log" 2>&1 || fail "the run that saves in language $saved failed"
        printf 'qarn-preferences-1\nint "languageID" "1"\nend\n' >"$folder/preferences.txt"
        "$player" "$game" --headless --input "$work/load-list.txt" --seed 1 --user-data "$folder" --frames 120 \
            --screenshot "$folder.png" >"$folder-list.log" 2>&1 || fail "the load list of the game saved in $saved failed"
    done
    cmp -s "$work/saved-in-0.png" "$work/saved-in-1.png" ||
        fail "the German load list shows a game saved in English otherwise than one saved in German"
}

# The bar of the keys says of those that act only in a choice, in the files or in a fighter's menu where they act, for
# it stands under boxes without them too: the crystal's saved message (frame 4870), the loaded message after the game
# over (6200), whose bar the game over's choice shares, where Right Ctrl does nothing, and the phase battle's choice of
# who acts (3350). Each bar must read as its text: a copy of the village
# whose bar in the field reads that text draws there, at frame 205, the same bar along the bottom.
bars_read() {
    local frame text copy=$work/bar-copy
    while (($#)); do
        frame=$1 text=$2
        shift 2
        bar_copy "$copy" "Arrows: walk     Return: talk, open     M: menu" "$text"
        shots bar "$frame"
        game=$copy input= shots bar-copy 205
        bars_alike "$work/bar-$frame.png" "$work/bar-copy-205.png" 682 716 || fail "the bar at frame $frame does not read \"$text\""
    done
}

# With the mouse alone, Mara's battle is fought as with the keys: a click on Attack lists the slimes, a right click
# goes back from them to the menu, as Right Ctrl does, whose bar then stands again, and a click on Attack and then on
# Slime B strikes.
mouse_in_battle() {
    {
        sed -n '/^8s /q; p' "$game/playthrough.txt"
        printf '%s\n' '8s click 180 533' '8.5s click 640 200 MouseRight' '9.5s click 180 533' '10s click 180 575' '10.1s boxes'
    } >"$work/mouse-battle.txt"
    input=$work/mouse-battle.txt bars_read 540 "Return: choose"
    "$player" "$game" --headless --input "$work/mouse-battle.txt" --seed 1 --user-data "$work/mouse-battle" --frames 610 \
        >"$work/mouse-battle.log" 2>&1 || fail "the mouse-battle run failed"
    grep -q '^frame 606: box "Battle info"' "$work/mouse-battle.log" || fail "a click on Slime B does not strike it"
}

# Mara's battle, its boxes asked for at every frame: each action lasts as long as its line, so the round's lines are
# done when Aila's menu opens again, and the line box stands beside her open menu for a twelfth of a second at most.
lines_keep_up() {
    local name=lines
    {
        cat "$game/playthrough.txt"
        seq 480 960 | sed 's/$/ boxes/'
    } >"$work/$name.txt"
    scripted --frames 961
    python3 - "$work/$name.log" <<'PY' || fail "the battle's lines lag behind its blows into Aila's choice"
import re, sys
shown = {}
for line in open(sys.argv[1]):
    found = re.match(r'frame (\d+): box "(Battle info|Battle menu)"', line)
    if found:
        shown.setdefault(int(found[1]), set()).add(found[2])
run = longest = 0
for frame in range(480, 961):
    run = run + 1 if len(shown.get(frame, ())) == 2 else 0
    longest = max(longest, run)
if 480 not in shown or longest > 5:
    sys.exit(f"village: the line box stood beside the open menu for {longest} frames in a row")
PY
}

# A new game's party menu, drawn headless before the chest: the empty list of items and the empty list of what to wear
# each offer a chosen "Back" (the chosen skin's orange, with its text), so the cursor is somewhere and leads back.
empty_lists_choose() {
    printf '%s\n' '1s press Return' '2.5s press M' '3.2s press Tab' '4s press Return' >"$work/empty.txt"
    input=$work/empty.txt shots empty 180 270
    pictures_pass "$work/empty-180.png" "$work/empty-270.png" <<'PY' || fail "an empty list has no chosen entry"
import sys
from picture import Picture

def chosen_with_text(picture, left, right, top, bottom):
    colours = [picture.colour(x, y) for x in range(left, right) for y in range(top, bottom)]
    green = sum(colour[1] for colour in colours) / len(colours)
    return green > 100 and any(min(colour[:3]) > 190 for colour in colours)

# The first entry of the items' list, then of the list of what to wear.
sys.exit(0 if chosen_with_text(Picture(sys.argv[1]), 80, 426, 172, 200) and
         chosen_with_text(Picture(sys.argv[2]), 920, 1200, 172, 200) else 1)
PY
}

# The party's health bar, drawn headless, says how hurt the hero is: green when whole (frame 205, 60 of 60), red when
# a blow could end her (frame 3900, at the boar with 12 of 75); and the first slime's blow flashes her red, so that the
# blue of her shirt, seen from behind at frame 540, is gone at frame 564.
health_warns() {
    shots health 205 540 564 3900
    pictures_pass "$work"/health-{205,540,564,3900}.png <<'PY' || fail "the health bar or the hit does not warn"
import sys
from picture import Picture

def mean(picture, left, right, top, bottom):
    colours = [picture.colour(x, y) for x in range(left, right) for y in range(top, bottom)]
    return [sum(colour[channel] for colour in colours) / len(colours) for channel in range(3)]

whole, calm, hit, low = (Picture(path) for path in sys.argv[1:])
red, green, _ = mean(whole, 40, 80, 66, 90)
if green < red + 40:
    sys.exit("village: the whole health bar is not green")
red, green, _ = mean(low, 40, 80, 66, 90)
if red < green + 80:
    sys.exit("village: the low health bar is not red")
shirt = lambda colour: colour[2] > colour[0] + 40
before, during = (picture.count(615, 300, 665, 395, shirt) for picture in (calm, hit))
if before < 400 or during > 100:
    sys.exit(f"village: the hit hero does not flash (blue {before} before the blow, {during} after it)")
PY
}

# A copy of the game that shows its boxes on the retained interface.
retained_copy() {
    cp -r "$game" "$1"
    python3 - "$1/data" <<'PY'
import json, os, re, sys
data = sys.argv[1]
path = os.path.join(data, "menu_settings.xml")
if os.path.exists(path):
    text = open(path).read()
    text = re.sub(r'\s*guiSystemType="[0-9]+"', "", text, count=1)
    text = re.sub(r"<menuSettings\b", '<menuSettings guiSystemType="1"', text, count=1)
else:
    text = '<menuSettings guiSystemType="1" >\n</menuSettings>\n'
    project_path = os.path.join(data, "project.asset")
    project = json.load(open(project_path))
    project["keys"].append("menuSettings")
    project["data"].append("data/menu_settings.xml")
    json.dump(project, open(project_path, "w"))
open(path, "w").write(text)
PY
}

# A copy of the game whose starter reads its project, and what the project names, from a bundle in streaming/ over
# several frames, while the first scene's other components wait for it.
bundled_copy() {
    cp -r "$game" "$1"
    python3 - "$1" <<'PY'
import os, sys, zipfile
root = sys.argv[1]
os.makedirs(os.path.join(root, "streaming"))
with zipfile.ZipFile(os.path.join(root, "streaming", "project.zip"), "w", zipfile.ZIP_DEFLATED) as bundle:
    for folder in ("data", "events", "models", "skins", "sounds"):
        for where, _, files in sorted(os.walk(os.path.join(root, folder))):
            for name in sorted(files):
                path = os.path.join(where, name)
                bundle.write(path, os.path.relpath(path, root))
PY
    sed -i -E 's|"project": "data/project.asset"|"useAssetBundle": true, "assetBundle": {"assetName": "project", "assetBundleName": "project.zip", "pathOrigin": 3, "loadAsync": true}|' \
        "$1/scenes/village.scene"
    grep -q '"loadAsync": true' "$1/scenes/village.scene" || fail "the bundled copy's starter does not read the bundle"
}

# A copy of the game whose data files and events are spaced as a hand writes them: `joined` takes out the space before
# each '>' and '/>', `lines` also puts each attribute and list element on a line of its own. Texts stay as they are.
hand_copy() {
    cp -r "$game" "$1"
    python3 - "$2" "$1"/data/*.xml "$1"/events/*.xml <<'PY'
import re, sys
mode = sys.argv[1]
def spaced(tag, indent):
    if tag.startswith("</"):
        return tag
    parts = re.sub(r" (/?>)$", r"\1", tag).split(" ")
    if mode == "joined" or len(parts) == 1:
        return " ".join(parts)
    return parts[0] + "".join("\n" + indent + "\t" + part for part in parts[1:])
for path in sys.argv[2:]:
    text = open(path, encoding="utf-8").read()
    def each(match):
        if match.group(0).startswith("<![CDATA["):
            return match.group(0)
        line = text[text.rfind("\n", 0, match.start()) + 1:match.start()]
        return spaced(match.group(0), re.match(r"\s*", line).group(0))
    open(path, "w", encoding="utf-8").write(re.sub(r"<!\[CDATA\[.*?\]\]>|<[^<>]*>", each, text, flags=re.S))
PY
}

# A copy of the game whose data files and events an editor saved as a hand writes them: each tag that closes itself
# written as a pair, each object without anything in it closing itself, and every line ended in a carriage return and
# a line feed, as in the texts of the battle's gains.
edited_copy() {
    cp -r "$game" "$1"
    python3 - "$1"/data/*.xml "$1"/events/*.xml <<'PY'
import re, sys
tag = re.compile(r"<!\[CDATA\[.*?\]\]>|<([^\s<>/!]+)((?:\s+[^\s=<>]+=\"[^\"]*\")*)\s*>\s*</\1>|<([^\s<>/!]+)([^<>]*?)\s*/>",
                 re.S)
def edited(match):
    if match.group(1):
        return "<%s%s />" % match.group(1, 2)
    if match.group(3):
        return "<%s%s></%s>" % match.group(3, 4, 3)
    return match.group(0)
for path in sys.argv[1:]:
    text = tag.sub(edited, open(path, encoding="utf-8", newline="").read())
    open(path, "w", encoding="utf-8", newline="").write(text.replace("\n", "\r\n"))
PY
    grep -q $'<_float value="20"></_float>\r$' "$1/data/items.xml" || fail "the edited copy's tags are not paired"
}

# A copy of the game whose every text file, data, events and their assets, JSON and the playthrough, begins with the byte-order mark
# that an editor may write.
marked_copy() {
    cp -r "$game" "$1"
    local file
    while IFS= read -r -d '' file; do
        { printf '\xEF\xBB\xBF'; cat "$file"; } >"$file.marked" && mv "$file.marked" "$file"
    done < <(find "$1" -type f \( -name '*.xml' -o -name '*.json' -o -name '*.scene' -o -name '*.model' -o -name '*.skin' \
        -o -name '*.asset' -o -name '*.animator' -o -name '*.txt' \) -print0)
}

# Draws a few frames and saves the last; a player built with the sanitizers then also checks what the graphics driver
# left at the end.
draw_frames() {
    rm -rf "$work/drawn"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$player" "$game" --input "$game/playthrough.txt" --seed 1 \
        --user-data "$work/drawn" --frames "$1" --screenshot "$work/end.png" >"$work/drawn.log" 2>&1
}

drawn() {
    if ! draw_frames "$1"; then
        # The leak checker's own thread, which stops the others to look at their memory, can crash as the graphics
        # driver's threads end; that says nothing of the game, so such a run is drawn once more. A leak found fails.
        grep -q 'LeakSanitizer has encountered a fatal error' "$work/drawn.log" && draw_frames "$1" ||
            fail "the drawn run failed"
    fi
    ! grep -q '^\[error\]' "$work/drawn.log" || fail "the drawn run logged an error"
    ! grep -q '^\[warning\]' "$work/drawn.log" || fail "the drawn run warned"
}

if [[ $mode == against ]]; then
    play first 0 --headless
    player=$other play other 0 --headless
    if ! cmp -s "$work/first.steady" "$work/other.steady"; then
        diff "$work/first.steady" "$work/other.steady" | head -n 40 >&2 || true
        fail "the two players saved differently"
    fi
    echo "village: both players saved the same game"
    exit 0
fi

if [[ $mode == once ]]; then
    play once 0 --headless
    title_after_game_over
    drawn 60
    echo "village: passed once"
    exit 0
fi

play first 0 --headless
title_after_game_over
title_without_load
camera_keeps_hero
boxes_apart
lost_fight_lines
text_readable_small
key_bars_apart
bars_read 4870 "Return: go on, choose     Arrows: choose, in a choice     Right Ctrl: back, in a choice" \
    6200 "Return: accept     Arrows: choose, in a choice     Right Ctrl: back, in the files" \
    3350 "Return: choose     Right Ctrl: in a fighter's menu, back to who acts"
slots_in_either_language
mouse_in_battle
chest_back
meadow_keeps_its_things
lines_keep_up
empty_lists_choose
health_warns
hornet_clear_of_its_tree
ok_marked
pointer_keeps_the_skin
edges_hold
slot_details
retained_copy "$work/retained-game"
game=$work/retained-game play retained 0 --headless
cmp -s "$work/first.steady" "$work/retained.steady" || fail "the retained interface saved differently"
bundled_copy "$work/bundled-game"
game=$work/bundled-game play bundled 0 --headless
cmp -s "$work/first.steady" "$work/bundled.steady" || fail "the game read from its bundle saved differently"
for spacing in joined lines; do
    hand_copy "$work/$spacing-game" "$spacing"
    game=$work/$spacing-game play "$spacing" 0 --headless
    cmp -s "$work/first.steady" "$work/$spacing.steady" || fail "the game spaced by hand ($spacing) saved differently"
done
edited_copy "$work/edited-game"
game=$work/edited-game play edited 0 --headless
cmp -s "$work/first.steady" "$work/edited.steady" || fail "the game whose files an editor saved saved differently"
shots first 950
game=$work/edited-game shots edited 950
cmp -s "$work/first-950.png" "$work/edited-950.png" || fail "the battle's gains read otherwise from the edited files"
marked_copy "$work/marked-game"
game=$work/marked-game preferences_start=$'\xEF\xBB\xBF' play marked 0 --headless
cmp -s "$work/first.steady" "$work/marked.steady" || fail "the game whose files begin with a mark saved differently"
# The second run follows every play trace, which must change nothing of the game, and tells why Bren's potion is greyed
# while the hero has 15 coins of its 20.
play second 0 --headless --trace events,ai,controls,research
cmp -s "$work/first.steady" "$work/second.steady" || fail "two headless runs, the second traced, saved differently"
grep -q '^\[info\] trace shop "Bren.s stall" for "Aila": "Potion" shows inactive, since it costs 20, and the buyer has 15$' \
    "$work/second.log" || fail "the trace does not tell why the potion is greyed at Bren's stall"
# Aila's model has a clip for every type she is given to play: her victories too.
! grep '^\[info\] trace animation of "Aila": plays nothing' "$work/second.log" ||
    fail "the trace tells of a type of animation that Aila plays nothing for"
# The party menu's key pressed at the first battle's menu opens nothing: the battle blocks the player's control.
awk '{ print } /^6s / { print "7.5s press M" }' "$game/playthrough.txt" >"$work/menu-key.txt"
input=$work/menu-key.txt play menu-key 0 --headless
cmp -s "$work/first.steady" "$work/menu-key.steady" || fail "M at the battle menu changed the game"
# Nor does it change the battle's picture, a third of a second after it.
shots first 470
input=$work/menu-key.txt shots menu-key 470
cmp -s "$work/first-470.png" "$work/menu-key-470.png" || fail "M at the battle menu changed the battle's picture"
# Nor do the arrows walk the hero while Mara asks her question: Down moves the choice and leaves her where she stands.
printf '%s\n' '1s press Return' '3s press Right 0.6s' '5s press Return' '5.5s where' '5.6s press Down 0.5s' '6.5s where' \
    >"$work/question.txt"
"$player" "$game" --headless --input "$work/question.txt" --seed 1 --user-data "$work/question" --frames 400 \
    >"$work/question.log" 2>&1 || fail "the question run failed"
[[ $(sed -n 's/^frame [0-9]*: \(Hero stands at .*\)/\1/p' "$work/question.log" | sort -u | wc -l) == 1 ]] ||
    fail "an arrow at Mara's question walks the hero too"
# Nor does M open the party menu over Bren's stall: the stall's list, its quantity box and the menu's four boxes would
# lie over each other, and Return would reach both. Once the stall is left, M opens the menu.
{
    sed -n '/^24s /q; p' "$game/playthrough.txt"
    printf '%s\n' '24s press Return' '25s press M' '26s press Return' '27s press M' '+20 boxes' '28s press RightControl' \
        '29s press RightControl' '30s press RightControl' '31s press M' '+20 boxes'
} >"$work/stall-menu.txt"
"$player" "$game" --headless --input "$work/stall-menu.txt" --seed 1 --user-data "$work/stall-menu" --frames 1900 \
    >"$work/stall-menu.log" 2>&1 || fail "the stall-menu run failed"
[[ $(grep -c '^frame 1640: box "\(Inventory\|Quantity\)"' "$work/stall-menu.log") == 1 ]] &&
    grep -q '^frame 1640: box "Quantity"' "$work/stall-menu.log" || fail "M opens the party menu over Bren's stall"
grep -q '^frame 1880: box "Inventory"' "$work/stall-menu.log" || fail "M does not open the party menu after the stall"
# With the mouse alone the stall is left as it is used: a click on the Back that ends Bren's list, below the potion,
# closes the stall, where only Right Ctrl left it. Then the arrows walk the hero away.
{
    sed -n '/^25s /q; p' "$game/playthrough.txt"
    printf '%s\n' '25s boxes' '26s click 640 577' '27s boxes' '28s press Down 0.5s' '29s where'
} >"$work/stall-back.txt"
"$player" "$game" --headless --input "$work/stall-back.txt" --seed 1 --user-data "$work/stall-back" --frames 1760 \
    >"$work/stall-back.log" 2>&1 || fail "the stall-back run failed"
grep -q '^frame 1500: box "Dialogue"' "$work/stall-back.log" || fail "Bren's stall did not open"
! grep -q '^frame 1620: box "Dialogue"' "$work/stall-back.log" || fail "a click on Back does not leave Bren's stall"
grep -q '^frame 1740: Hero stands at -2.19[0-9]* 0.90[0-9]* -3.99[0-9]* ' "$work/stall-back.log" ||
    fail "the hero does not walk away once the stall is left"
# So too the crystal: its choice and its list of files end with Back, which steps back and leaves it unsaved, where
# only Right Ctrl did; the list has a box of its own, tall enough for its three files and the Back.
{
    sed -n '/^80s /q; p' "$game/playthrough.txt"
    printf '%s\n' '80s press Return' '81s click 640 533' '82s boxes' '82.5s click 640 619' '83.5s boxes' '84s click 640 617' \
        '85s boxes' '85.5s press Down 0.35s' '86.5s where'
} >"$work/crystal-back.txt"
"$player" "$game" --headless --input "$work/crystal-back.txt" --seed 1 --user-data "$work/crystal-back" --frames 5200 \
    >"$work/crystal-back.log" 2>&1 || fail "the crystal-back run failed"
grep -q '^frame 4920: box "Files"' "$work/crystal-back.log" || fail "a click on Save does not open the crystal's files"
grep -q '^frame 5010: box "Dialogue"' "$work/crystal-back.log" || fail "the files' Back does not lead back to the crystal"
! grep -q '^frame 5100: box "\(Dialogue\|Files\)"' "$work/crystal-back.log" || fail "the crystal's Back does not leave it"
grep -q '^frame 5190: Hero stands at ' "$work/crystal-back.log" && [[ ! -e $work/crystal-back/savegame0.save ]] ||
    fail "leaving the crystal by its Backs saved, or the hero stands nowhere"
play german 1 --headless
# A drawn run lasts until the game quits; this one is drawn through the first battle only, which is slow without a
# graphics card.
drawn 900
[[ $(wc -c <"$work/end.png") -gt 100000 ]] || fail "the screenshot is blank"
[[ $(stat -c %a "$work/end.png") == 644 ]] || fail "the screenshot is not readable by all"

echo "village: passed"
