#!/usr/bin/env bash
# Plays examples/engine-tour twice headless and once drawn, and once headless on the keys alone, which press R and T
# where the others click the Report and Throw buttons. All four must tell the same, expected story. Two walks to the
# ground's edges must keep the walker on the ground and in view.
# Usage: tests/games/engine_tour.sh PLAYER [SCREENSHOT.png]
set -euo pipefail

player=${1:?usage: $0 PLAYER [SCREENSHOT.png]}
game=$(dirname "$0")/../../examples/engine-tour
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
screenshot=${2:-$work/tour.png}

fail() {
    echo "engine tour: $1" >&2
    cat "$work"/*.log >&2
    exit 1
}

play() {
    local name=$1
    shift
    "$player" "$game" --input "${input:-$game/tour.input}" --frames 260 --seed 1 --user-data "$work/$name" "$@" \
        >"$work/$name.log" 2>&1 || fail "the $name run failed"
    grep -E 'Walker|[Cc]rate|Courier|Sail tip' "$work/$name.log" >"$work/$name.story" || fail "the $name run is silent"
}

# expect NAME N CONDITION: the object's Nth reported position meets an awk condition on x, y and z.
expect() {
    grep "$1: " "$work/first.story" | sed -n "$2p" |
        awk "{ x = \$(NF - 2); y = \$(NF - 1); z = \$NF; ok = $3 } END { exit !ok }" ||
        fail "report $2 does not have $1 at $3"
}

play first --headless
play second --headless
cmp -s "$work/first.log" "$work/second.log" || fail "two headless runs differ"

# The same walk on the keys alone: R reports and T throws the crate, at the frames of the clicks.
sed -e 's/click 1190 688$/press R/' -e 's/click 145 151$/press T/' -e 's/tap 1190 688$/press R/' "$game/tour.input" \
    >"$work/keys.input"
grep -q 'press T' "$work/keys.input" || fail "the keys' walk has no key for the Throw button"
input=$work/keys.input play keys --headless
cmp -s "$work/first.story" "$work/keys.story" || fail "the keys alone do not report and throw as the buttons do"

grep -q 'Walker has rung the chime. It sounds.' "$work/first.story" || fail "the chime did not ring"
expect Walker 1 'x > 0 && x < 1 && y > 0.9 && y < 1.2'
expect Courier 1 'x > 6.8 && x < 7.2 && z > 0.8 && z < 1.2'
expect Crate 1 'y > 0.4 && y < 0.6'
expect Crate 2 'y > 2'
expect 'Sail tip' 1 'y > 3.5'
expect 'Sail tip' 2 'y < 3'

# The walker walks as far as each arrow takes it, to the near edge and the left one, and to the far edge and along it to
# both far corners: it stays on the ground, where it would have walked off the ground's edge and fallen for ever, and
# the still camera shows it at each report, outside the panel, the portrait and the message bar.
walk() {
    local name=$1 frame at
    shift
    printf '%s\n' "$@" >"$work/$name.input"
    # A picture of each report's frame, a few frames after it.
    for at in $(sed -n 's/^\([0-9.]*\)s press R$/\1/p' "$work/$name.input"); do
        frame=$(awk -v s="$at" 'BEGIN { print int(s * 60 + 5) }')
        echo "$frame screenshot $work/$name-$frame.png" >>"$work/$name.input"
    done
    "$player" "$game" --headless --input "$work/$name.input" --frames "$((frame + 1))" --seed 1 \
        --user-data "$work/$name" >"$work/$name.log" 2>&1 || fail "the $name walk failed"
    grep 'Walker: ' "$work/$name.log" | awk '{ ok += $(NF - 1) > 0.95 && $(NF - 1) < 1.1 } END { exit ok != NR }' ||
        fail "the walker fell off the ground on the $name walk"
    python3 - "$(dirname "$0")/support" "$work/$name"-*.png <<'PY' || fail "the $name walk took the walker out of view"
import sys
sys.path.insert(0, sys.argv[1])
from picture import Picture

walker = lambda colour: colour[0] < 90 and colour[2] > 150 and colour[2] > colour[1] + 50
for path in sys.argv[2:]:
    picture = Picture(path)
    shown = picture.count(0, 0, picture.width, 650, walker) - picture.count(1132, 20, 1260, 148, walker)
    print(f"engine tour: {shown} pixels of the walker in {path}", file=sys.stderr)
    if shown < 500:
        sys.exit(1)
PY
}
walk near '0 press Down 4s' '4.5s press R' '4.5s press Left 4s' '9s press R'
walk far '0 press Right 2s' '2.5s press Up 12s' '15s press R' '15s press Right 10s' '25.5s press R' \
    '25.5s press Down 10s' '36s press R' '36s press Left 14s' '50.5s press R'

rm -f "$screenshot"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy play drawn --screenshot "$screenshot"
cmp -s "$work/first.story" "$work/drawn.story" || fail "the drawn run differs from the headless one"
# A picture of one colour packs into less than this.
[[ $(wc -c <"$screenshot") -gt 100000 ]] || fail "the screenshot is blank"
# The walker's portrait, 128 pixels square, stands in the top right corner, clear of the panel in the top left and of
# the message bar along the bottom, on the game's screen and on one of 640 by 360 pixels, where it shows as much of
# the walker as on the large one.
small=$work/small
rm -rf "$small"
cp -r "$game" "$small"
python3 - "$small/game.json" <<'PY'
import json, sys
game = json.load(open(sys.argv[1]))
game["screen"] = {**game.get("screen", {}), "width": 640, "height": 360}
json.dump(game, open(sys.argv[1], "w"))
PY
"$player" "$small" --headless --input "$game/tour.input" --frames 250 --seed 1 --user-data "$work/small-run" \
    --screenshot "$work/small.png" >"$work/small.log" 2>&1 || fail "the run on a small screen failed"
python3 - "$screenshot" "$work/small.png" "$(dirname "$0")/support" <<'PY' || fail "the portrait is not whole in its corner"
import sys
sys.path.insert(0, sys.argv[3])
from picture import Picture

def walker(colour):
    return colour[0] < 90 and colour[2] > 150 and colour[2] > colour[1] + 50

def in_portrait(picture):
    return picture.count(picture.width - 148, 20, picture.width - 20, 148, walker)

large, small = Picture(sys.argv[1]), Picture(sys.argv[2])
shown, shown_small = in_portrait(large), in_portrait(small)
print(f"engine tour: {shown} pixels of the walker in the portrait, {shown_small} on a small screen", file=sys.stderr)
sys.exit(0 if shown > 1500 and shown_small > 0.9 * shown else 1)
PY

echo "engine tour: passed"
