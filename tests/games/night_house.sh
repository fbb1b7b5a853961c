#!/usr/bin/env bash
# Plays examples/night-house from the title through the options, the house and the cellar to the death screen, which
# closes the game; twice headless, which must agree, and once drawn.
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
    "$player" "$game" --input "$game/playthrough.txt" --seed 1 --user-data "$work/$name" "$@" >"$work/$name.log" 2>&1 ||
        fail "the $name run failed"
    grep -q '^\[info\] changed$' "$work/$name.log" || fail "the $name run did not reach the pit"
    grep -q 'The game quit after' "$work/$name.log" || fail "the death screen did not close the $name run"
    grep -q '"AntiAliaslevel": 3' "$work/$name/QualitySettings.ini" || fail "the $name run did not store its options"
    ! grep -q '^\[warning\]' "$work/$name.log" || fail "the $name run warned"
}

play first --headless
play second --headless
cmp -s "$work/first.log" "$work/second.log" || fail "two headless runs differ"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy play drawn --screenshot "$work/end.png"
[[ $(wc -c <"$work/end.png") -gt 100000 ]] || fail "the screenshot is blank"

echo "night house: passed"
