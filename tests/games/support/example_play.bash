# What a script that plays an example to its end begins with: the player, the game's folder, a work folder that goes at
# exit, `fail` and `play`, which plays the example's playthrough (or the script in `input`) with seed 1 and fails on any
# warning or error logged; `shots` and `pictures_pass`, which draw frames headless and check them, and `screen_copy`,
# which copies the game to play it on a screen of another size.
# The script sets `label` (its name in messages) and `example` (the folder under examples/) before sourcing this.
player=${1:?usage: $0 PLAYER}
game=$(dirname "$0")/../../examples/$example
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$label: $1" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

play() {
    local name=$1
    shift
    "$player" "$game" --input "${input:-$game/playthrough.txt}" --seed 1 --user-data "$work/$name" "$@" >"$work/$name.log" 2>&1 ||
        fail "the $name run failed"
    ! grep -qE '^\[(warning|error)\]' "$work/$name.log" || fail "the $name run warned or logged an error"
}

source "$(dirname "${BASH_SOURCE[0]}")/frames.bash"

# Fails when two of the boxes that the `boxes` lines of an input printed into the log of the run NAME lie over each
# other in one frame, or when the log holds no such line.
no_box_over_another() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/boxes_apart.py" "$work/$1.log" "$label" ||
        fail "boxes of the $1 run lie over each other"
}

# Plays the playthrough headless to FRAME on a copy of the game whose screen is WIDTH by HEIGHT pixels, and fails when
# that frame shows the pale blue of the sky anywhere: the ground must reach past the corners of the view at that size.
ground_fills_the_view() {
    local width=$1 height=$2 frame=$3
    local name=screen-${width}x$height
    screen_copy "$work/$name" "$width" "$height"
    game=$work/$name shots "$name" "$frame"
    pictures_pass "$work/$name-$frame.png" <<'PY' || fail "the sky shows beyond the ground at $width x $height, frame $frame"
import sys
from picture import Picture

picture = Picture(sys.argv[1])
sky = lambda colour: colour[0] > 150 and colour[2] > colour[0] + 25 and colour[1] > colour[0] + 10
sys.exit(1 if picture.count(0, 0, picture.width, picture.height, sky, 4) else 0)
PY
}

# Walks the player, from the second START of the run NAME on, as far as each arrow takes it round the scene's corners
# (down, left, up, right, down), and fails unless the main camera shows it whole at each corner: its middle at least 100
# pixels in from the sides, where the view's slant draws the body widest, 40 from the top and no lower than BOTTOM. A
# still camera must not lose the player. With WIDTH the screen is WIDTH by 720 pixels, narrower than the games' 1280 by
# 720, where the near corners of the ground lie nearer the view's sides.
stays_in_view() {
    local name=$1 start=$2 bottom=$3 width=${4:-1280} x y
    local corners=0 shown=$game
    if [[ -n ${4:-} ]]; then
        screen_copy "$work/$name-screen" "$width" 720
        shown=$work/$name-screen
    fi
    {
        printf '%s\n' "${start}s press Down 4s" '+4.5s where' '+0 press Left 4s' '+4.5s where' '+0 press Up 8s' \
            '+8.5s where' '+0 press Right 8s' '+8.5s where' '+0 press Down 8s' '+8.5s where'
    } >>"$work/$name.txt"
    game=$shown input=$work/$name.txt play "$name" --headless --frames $(((start + 39) * 60))
    while read -r x y; do
        ((x >= 100 && x <= width - 100 && y >= 40 && y <= bottom)) ||
            fail "the player walked out of the view of $width by 720, to $x $y"
        corners=$((corners + 1))
    done < <(sed -n 's/^frame .* stands at .* on the screen at \(-\?[0-9]*\) \(-\?[0-9]*\)$/\1 \2/p' "$work/$name.log")
    ((corners == 5)) || fail "the walk round the corners left the view or did not end"
}
