#!/usr/bin/env bash
# Plays examples/night-house from the title through the options, the house and the cellar to the death screen, which
# closes the game; twice headless, which must agree, once on the keys alone, and once drawn, where the title's lit
# window must lie clear of the Play button and nothing lit may stand before the eyes in the house. Headless pictures
# show the options open on the settings in force, the whisper to open the door gone once it is open and apart from the
# pause menu, the door swinging away from the player, and, on a small screen, the whisper apart from the hint, the
# title, the options and the pause menu whole and apart, and the list of resolutions over the rows beside it; a
# resolution chosen from the list by mouse or by keys closes it.
# Usage: tests/games/night_house.sh PLAYER
set -euo pipefail

label="night house"
example=night-house
source "$(dirname "$0")/support/example_play.bash"

# Plays as the example's scripts do, and also fails unless the run reached the pit, the death screen closed the game
# and the options were stored.
play() {
    local name=$1
    shift
    "$player" "$game" --input "${input:-$game/playthrough.txt}" --seed 1 --user-data "$work/$name" "$@" >"$work/$name.log" 2>&1 ||
        fail "the $name run failed"
    grep -q '^\[info\] changed$' "$work/$name.log" || fail "the $name run did not reach the pit"
    grep -q 'The game quit after' "$work/$name.log" || fail "the death screen did not close the $name run"
    grep -q '"AntiAliaslevel": 3' "$work/$name/QualitySettings.ini" || fail "the $name run did not store its options"
    ! grep -q '^\[warning\]' "$work/$name.log" || fail "the $name run warned"
}

# The options after anti-aliasing is set at its highest: "8x Multi Sampling" stands on one line beside its slider.
options_on_one_line() {
    shots options 150
    pictures_pass "$work/options-150.png" <<'PY' || fail "the anti-aliasing's value does not fit its line"
import sys
from picture import Picture

options = Picture(sys.argv[1])
light = lambda colour: min(colour) > 150
# Its line, from the slider's end to the right column, holds the text; the bands above and below it, none, as a text
# wrapped in two lines fills both.
line, above, below = (options.count(470, top, 690, bottom, light) for top, bottom in ((170, 188), (150, 168), (193, 204)))
sys.exit(0 if line > 0 and above == 0 and below == 0 else 1)
PY
}

# The options open on the settings that the game runs with, its last quality level ("High") and that level's own
# values, so that opening them changes nothing; after 8x anti-aliasing is chosen the quality level is still "High".
options_as_in_force() {
    shots options 100 150
    pictures_pass "$work/options-100.png" "$work/options-150.png" <<'PY' || fail "the options do not show the settings in force"
import sys
from picture import Picture

def handle_colour(colour):
    """The handle's pale colour, or the orange of the chosen slider's handle."""
    return min(colour) > 180 or (colour[0] > 220 and 110 < colour[1] < 190 and colour[2] < 90)

def handle(picture, row):
    """The middle of the slider's handle on the row, from the slider's left end, in steps of its 220 pixels."""
    xs = [x for x in range(230, 470) if handle_colour(picture.colour(x, row))]
    return (sum(xs) / len(xs) - 240) / 220 if xs else -1

# Each slider's row and its position as a share of its length: the quality level High of Low, Medium and High, 4x
# anti-aliasing, high shadows, full textures, filtering enabled, filter level 8 of 16.
opened = {"quality": (130, 1), "anti-aliasing": (178, 2 / 3), "shadows": (226, 2 / 3), "textures": (274, 1),
          "filtering": (322, 1 / 2), "filter level": (370, 1 / 2)}
chosen = {"quality": (130, 1), "anti-aliasing": (178, 1)}
for path, sliders in zip(sys.argv[1:], (opened, chosen)):
    picture = Picture(path)
    for name, (row, share) in sliders.items():
        if abs(handle(picture, row) - share) > 0.03:
            sys.exit(f"night house: in {path} the {name} slider stands at {handle(picture, row):.2f}, not {share:.2f}")
PY
}

# The whisper to open the door shows some seconds into the house, and goes as the door opens.
whisper_until_the_door_opens() {
    shots house 540 680
    pictures_pass "$work/house-540.png" "$work/house-680.png" <<'PY' || fail "the whisper does not go as the door opens"
import sys
from picture import Picture

def whisper(picture):
    """The light pixels of the whisper's line, leaving out the rows and columns that a scan line of the old television
    lights beside it."""
    light = lambda x, y: min(picture.colour(x, y)) > 190
    rows = [y for y in range(530, 566) if not any(light(x, y) for x in range(100, 420))]
    columns = [x for x in range(460, 820) if not any(light(x, y) for y in range(440, 500))]
    return sum(1 for y in rows for x in columns if light(x, y))

shut, opened = (whisper(Picture(path)) for path in sys.argv[1:])
print(f"night house: the whisper's light before the door opens {shut}, after {opened}", file=sys.stderr)
sys.exit(0 if shut > 500 and opened == 0 else 1)
PY
}

# With the pause menu open while the whisper shows, the whisper stands apart below its last button, Quit, rather than
# against it as a line of the menu would: on the game's screen and on a small one of 4:3.
whisper_clear_of_the_pause_menu() {
    local size width height
    for size in "1280 720" "640 480"; do
        read -r width height <<<"$size"
        screen_copy "$work/paused-$width" "$width" "$height"
        printf '1s click %s %s\n5s press Escape\n' $((width / 2)) $((height * 340 / 720)) >"$work/paused-$width.txt" # Play
        game=$work/paused-$width input=$work/paused-$width.txt shots "paused-$width" 320
        pictures_pass "$work/paused-$width-320.png" <<'PY' || fail "the whisper lies against the pause menu at $width x $height"
import sys
from bands import bands
from picture import Picture
import night_buttons

paused = Picture(sys.argv[1])
middle = paused.width // 2
button = lambda c: night_buttons.button(c, 30)
# The whisper's letters, dimmed by the shade behind the menu.
dim = lambda y: any(70 < min(c) and max(c) < 140 for c in (paused.colour(x, y) for x in range(middle - 170, middle + 170, 2)))
# The buttons' left edge, left of their labels.
quit_bottom = bands([y for y in range(paused.height) if button(paused.colour(middle - 110, y))])[-1][1]
below = [y for y in range(quit_bottom + 1, min(quit_bottom + 60, paused.height)) if dim(y)]
print(f"night house: Quit ends at {quit_bottom}, the whisper's rows below it begin at {below[:1]}", file=sys.stderr)
sys.exit(0 if below and below[0] > quit_bottom + 8 else 1)
PY
    done
}

# The door swings into the hall, away from the player who opened it: the leaf, lit by the lamp behind her, does not
# fill the left of her view as it would if it swung into the room.
door_swings_away() {
    shots house 640
    pictures_pass "$work/house-640.png" <<'PY' || fail "the door swings into the room, at the player"
import sys
from picture import Picture

house = Picture(sys.argv[1])
leaf = lambda colour: colour[0] > 90 and colour[0] > 1.5 * colour[2] and colour[0] > 1.3 * colour[1]
near = house.count(30, 100, 430, 600, leaf)
print(f"night house: {near} pixels of the leaf on the left of the view as the door opens", file=sys.stderr)
sys.exit(0 if near < 15000 else 1)
PY
}

# On a screen of 640 by 360 pixels the whisper stands above the hint along the bottom, apart from it.
whisper_clear_of_the_hint() {
    screen_copy "$work/small" 640 360
    echo '1s click 320 160' >"$work/small.txt" # Play, in the middle of the small screen
    game=$work/small input=$work/small.txt shots small 420
    pictures_pass "$work/small-420.png" <<'PY' || fail "the whisper lies over the hint on a small screen"
import sys
from picture import Picture

house = Picture(sys.argv[1])
light = lambda x, y: min(house.colour(x, y)) > 190
# The columns of both texts, but for those that a scan line of the old television lights above them, and the rows
# that hold text there, but for those that a scan line lights beside them.
columns = [x for x in range(60, 580) if not any(light(x, y) for y in range(100, 170))]
rows = [y for y in range(180, 360) if any(light(x, y) for x in columns) and
        not any(light(x, y) for x in (*range(15, 55), *range(585, 625)))]
# The bands of rows that text fills, with no more than two rows amiss within a band.
bands = sum(1 for above, row in zip([-9] + rows, rows) if row - above > 3)
print(f"night house: {bands} lines of text along the bottom of the small screen", file=sys.stderr)
sys.exit(0 if bands >= 2 else 1)
PY
}

# On a screen of 640 by 360 pixels the title stands above its four buttons, and each button lies whole on the screen.
title_whole_on_a_small_screen() {
    screen_copy "$work/small-title" 640 360
    echo '# nothing' >"$work/small-title.txt"
    game=$work/small-title input=$work/small-title.txt shots small-title 30
    pictures_pass "$work/small-title-30.png" <<'PY' || fail "the title's buttons lie over the title or off a small screen"
import sys
from bands import bands
from picture import Picture
import night_buttons

title = Picture(sys.argv[1])
button = lambda x, y: night_buttons.button(title.colour(x, y))
light = lambda x, y: min(title.colour(x, y)) > 180
# The buttons' left edge, left of their labels; the title's letters beside the buttons' column.
buttons = [band for band in bands([y for y in range(title.height) if button(206, y)]) if band[1] - band[0] >= 25]
letters = [y for y in range(title.height) if any(light(x, y) for x in (*range(95, 195), *range(445, 545)))]
print(f"night house: buttons at {buttons} on the small title, its letters down to {max(letters, default=-1)}",
      file=sys.stderr)
sys.exit(0 if len(buttons) == 4 and letters and max(letters) < buttons[0][0] and buttons[-1][1] < 345 else 1)
PY
}

# On a screen of 640 by 360 pixels the options show their ten graphics rows and four sound rows, each caption on a
# line of its own, all above Save, Defaults and Back, which lie whole on the screen.
options_whole_on_a_small_screen() {
    screen_copy "$work/small-options" 640 360
    echo '1s click 320 222' >"$work/small-options.txt" # Options, in the middle of the small screen
    game=$work/small-options input=$work/small-options.txt shots small-options 100
    pictures_pass "$work/small-options-100.png" <<'PY' || fail "the options do not fit a small screen"
import sys
from bands import bands
from picture import Picture
import night_buttons

options = Picture(sys.argv[1])
light = lambda x, y: min(options.colour(x, y)) > 150
button = lambda x, y: night_buttons.button(options.colour(x, y))
def captions(left, right):
    return bands([y for y in range(options.height) if any(light(x, y) for x in range(left, right))])
# The captions begin at the left of their columns, clear of the labels of the buttons below them.
graphics, sound = captions(10, 60), captions(414, 460)
# Save's left edge, left of its label.
save = [band for band in bands([y for y in range(options.height) if button(45, y)]) if band[1] - band[0] >= 20]
print(f"night house: captions at {graphics} and {sound}, Save at {save} on the small options", file=sys.stderr)
whole = len(save) == 1 and save[0][1] < options.height - 2
sys.exit(0 if len(graphics) == 10 and len(sound) == 4 and whole and graphics[-1][1] < save[0][0] else 1)
PY
}

# On a screen of 640 by 360 pixels the pause menu's last button, Quit, stands above the hint along the bottom.
pause_clear_of_the_hint() {
    screen_copy "$work/small-pause" 640 360
    printf '1s click 320 176\n3s press Escape\n' >"$work/small-pause.txt" # Play, then the pause menu
    game=$work/small-pause input=$work/small-pause.txt shots small-pause 200
    pictures_pass "$work/small-pause-200.png" <<'PY' || fail "the pause menu lies over the hint on a small screen"
import sys
from bands import bands
from picture import Picture
import night_buttons

paused = Picture(sys.argv[1])
button = lambda x, y: night_buttons.button(paused.colour(x, y), 30)
buttons = bands([y for y in range(paused.height) if button(206, y)])
# The hint, dimmed by the shade behind the menu, left of the buttons' column.
hint = bands([y for y in range(paused.height) if any(min(paused.colour(x, y)) > 60 for x in range(70, 195))])
print(f"night house: the pause menu's buttons at {buttons}, the hint at {hint} on the small screen", file=sys.stderr)
sys.exit(0 if buttons and hint and buttons[-1][1] < hint[-1][0] - 4 else 1)
PY
}

# On a screen of 640 by 360 pixels the list of resolutions, opened, lies whole on the screen and over the rows beside
# it: none of their texts shows through it.
resolutions_over_the_options() {
    screen_copy "$work/small-resolutions" 640 360
    printf '1s click 320 222\n2s click 205 296\n' >"$work/small-resolutions.txt" # Options, then the resolution
    game=$work/small-resolutions input=$work/small-resolutions.txt shots small-resolutions 160
    pictures_pass "$work/small-resolutions-160.png" <<'PY' || fail "the list of resolutions is cut off or lies under other rows"
import sys
from bands import bands
from picture import Picture

options = Picture(sys.argv[1])
listed = lambda c: 22 <= c[0] <= 60 and c[2] >= c[0] - 2
# The list's left edge, left of its entries.
column = max(bands([y for y in range(options.height) if listed(options.colour(272, y))]), key=lambda b: b[1] - b[0])
top, bottom = column
texts = options.count(272, 140, 479, bottom - 4, lambda c: min(c) > 120) if bottom - top > 200 else -1
print(f"night house: the list of resolutions from {top} to {bottom}, {texts} light pixels below its entries",
      file=sys.stderr)
sys.exit(0 if 0 < top and bottom < options.height - 5 and texts == 0 else 1)
PY
}

# The same way on the keys alone: the arrows move the choice, which the title, the options and the pause menu each
# start from their first control, row by row, and Return takes it; Right sets the chosen slider.
keys_alone() {
    cat >"$work/keys.txt" <<'KEYS'
1.5s  press Down             # Options
2.5s  press Return
4s    press Down             # anti-aliasing
4.3s  press Right            # at its highest
5s    press Down             # shadows
+10   press Down             # textures
+10   press Down             # filtering
+10   press Down             # filter level
+10   press Down             # Show FPS
+10   press Return           # on
+10   press Down             # windowed
+10   press Down             # vertical sync
+10   press Down             # resolution
+10   press Down             # Save
7.2s  press Return
7.5s  press Right            # Defaults
+10   press Right            # Back
8.2s  press Return
9.5s  press Return           # Play
12s   press Escape
13s   press Return           # Resume
14s   press Up 0.8s
15.5s press E                # the door
17s   press Up 2.5s          # through the hall
21s   press Up 1s            # to the pit in the cellar
45s   press Down             # the death screen closes the game before this
KEYS
    input=$work/keys.txt play keys --headless
    grep -q '"ShowFPS": true' "$work/keys/QualitySettings.ini" || fail "the keys did not reach Show FPS, row by row"
    # After the first Down the title shows Options as the choice, in the chosen brown, and Play as a plain button.
    input=$work/keys.txt shots keys 120
    pictures_pass "$work/keys-120.png" <<'PY' || fail "the title does not show which button the keys have chosen"
import sys
from picture import Picture
import night_buttons

title = Picture(sys.argv[1])
plum = lambda c: night_buttons.button(c) and c[2] > c[1]
# Play is 240 by 52 pixels at (520, 313) of the 1280 by 720 screen, and Options 70 pixels below it.
play = title.count(525, 318, 560, 360, plum), title.count(525, 318, 560, 360, night_buttons.button)
options = title.count(525, 388, 560, 430, plum), title.count(525, 388, 560, 430, night_buttons.button)
print(f"night house: plum and button pixels of Play {play}, of Options {options}", file=sys.stderr)
sys.exit(0 if play[0] > 1000 and options[1] > 1000 and options[0] < 50 else 1)
PY
}

# The list of resolutions works with the mouse and with the keys alike: opened, it selects the resolution in force, so
# that the arrows move within it; a choice puts that resolution in force, closes the list, which uncovers the rows
# beside it, and selects the Resolution button again, from which Down goes to Save.
resolution_list_chosen() {
    cat >"$work/list-mouse.txt" <<'CLICKS'
1s    click 640 410          # Options
2s    click 350 562          # the resolution
2.5s  click 580 278          # 640x360, the first in the list
3s    click 130 338          # Save, on the screen of 640 by 360 now in force
CLICKS
    cat >"$work/list-keys.txt" <<'KEYS'
1.5s  press Down             # Options
2.5s  press Return
4s    press Down
+10   press Down
+10   press Down
+10   press Down
+10   press Down
+10   press Down
+10   press Down
+10   press Down
+10   press Down             # the resolution
6s    press Return           # the list, on 1280x720
6.5s  press Up               # 640x360
7s    press Return
7.5s  press Down             # Save
8s    press Return
KEYS
    local way
    for way in mouse keys; do
        input=$work/list-$way.txt shots "list-$way" 540
        grep -q '"ResolutionX": 640,' "$work/list-$way-540/QualitySettings.ini" ||
            fail "the $way did not choose 640x360 from the list of resolutions and save it"
        pictures_pass "$work/list-$way-540.png" <<'PY' || fail "the list of resolutions stays open after the $way chose"
import sys
from picture import Picture

options = Picture(sys.argv[1])
# The ends of "Full Res" and "Enabled" beside the textures' and filtering's sliders, which the open list covers.
shown = options.count(275, 120, 330, 195, lambda c: min(c) > 150)
print(f"night house: {shown} light pixels of the rows beside the closed list", file=sys.stderr)
sys.exit(0 if options.width == 640 and shown > 50 else 1)
PY
    done
}

play first --headless
play second --headless
keys_alone
options_on_one_line
options_as_in_force
whisper_until_the_door_opens
door_swings_away
whisper_clear_of_the_hint
title_whole_on_a_small_screen
options_whole_on_a_small_screen
pause_clear_of_the_hint
whisper_clear_of_the_pause_menu
resolutions_over_the_options
resolution_list_chosen
cmp -s "$work/first.log" "$work/second.log" || fail "two headless runs differ"
{
    cat "$game/playthrough.txt"
    printf '%s screenshot %s\n' 10 "$work/title.png" 700 "$work/house.png"
} >"$work/drawn.txt"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy input=$work/drawn.txt play drawn --screenshot "$work/end.png"
[[ $(wc -c <"$work/end.png") -gt 100000 ]] || fail "the screenshot is blank"
python3 - "$work" "$(dirname "$0")/support" <<'PY' || fail "a lit shape lies by the title's Play button or before the eyes"
import sys
sys.path.insert(0, sys.argv[2])
from picture import Picture

def lit(colour):
    return max(colour) > 120 and max(colour) - min(colour) > 90

title, house = Picture(f"{sys.argv[1]}/title.png"), Picture(f"{sys.argv[1]}/house.png")
# Play is 240 by 52 pixels of the 1280 by 720 screen at (520, 313); the lit window must keep 12 pixels from it.
unit = title.width / 1280
near_play = title.count(round(508 * unit), round(301 * unit), round(772 * unit), round(377 * unit), lit)
window = title.count(0, 0, title.width, title.height, lit, 2)
# The lower right of the view, where a lantern held before the eyes would be, seven seconds into the house.
before_eyes = house.count(house.width // 2, house.height // 2, house.width, house.height, lit)
print(f"night house: lit by Play {near_play}, of the window {window}, before the eyes {before_eyes}", file=sys.stderr)
sys.exit(0 if window > 100 and not near_play and not before_eyes else 1)
PY

echo "night house: passed"
