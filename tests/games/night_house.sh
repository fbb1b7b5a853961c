#!/usr/bin/env bash
# Plays examples/night-house from the title through the options, the house and the cellar to the death screen, which
# closes the game; twice headless, which must agree, and once drawn, where the title's lit window must lie clear of the
# Play button and nothing lit may stand before the eyes in the house.
# Usage: tests/games/night_house.sh PLAYER
set -euo pipefail

player=${1:?usage: $0 PLAYER}
game=$(dirname "$0")/../../examples/night-house
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "night house: $1" >&2
    cat "$work"/*.log >&2
    exit 1
}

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

# The options after anti-aliasing is set at its highest, drawn headless: "8x Multi Sampling" stands on one line beside
# its slider.
options_on_one_line() {
    rm -rf "$work/options"
    "$player" "$game" --headless --input "$game/playthrough.txt" --seed 1 --user-data "$work/options" --frames 150 \
        --screenshot "$work/options.png" >"$work/options.log" 2>&1 || fail "the options' run failed"
    python3 - "$(dirname "$0")/support" "$work/options.png" <<'PY' || fail "the anti-aliasing's value does not fit its line"
import sys
sys.path.insert(0, sys.argv[1])
from picture import Picture

options = Picture(sys.argv[2])
light = lambda colour: min(colour) > 150
# Its line, from the slider's end to the right column, holds the text; the bands above and below it, none, as a text
# wrapped in two lines fills both.
line, above, below = (options.count(470, top, 690, bottom, light) for top, bottom in ((170, 188), (150, 168), (193, 204)))
sys.exit(0 if line > 0 and above == 0 and below == 0 else 1)
PY
}

play first --headless
play second --headless
options_on_one_line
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
