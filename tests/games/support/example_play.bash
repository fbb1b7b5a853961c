# What a script that plays an example to its end begins with: the player, the game's folder, a work folder that goes at
# exit, `fail` and `play`, which plays the example's playthrough (or the script in `input`) with seed 1 and fails on any
# warning or error logged.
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

# Fails when two of the boxes that the `boxes` lines of an input printed into the log of the run NAME lie over each
# other in one frame, or when the log holds no such line.
no_box_over_another() {
    python3 "$(dirname "${BASH_SOURCE[0]}")/boxes_apart.py" "$work/$1.log" "$label" ||
        fail "boxes of the $1 run lie over each other"
}
