#!/usr/bin/env bash
# Plays examples/village from a new game through Mara's battle, which the hero wins with a level-up, to the save
# crystal: twice headless, whose saves must agree but for their time stamps and GUIDs, and once drawn.
# Usage: tests/games/village.sh PLAYER
set -euo pipefail

player=${1:?usage: $0 PLAYER}
game=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "village: $1" >&2
    cat "$work"/*.log >&2
    exit 1
}

# The save without what differs from run to run.
steady() {
    sed -E -e 's/(savetimestamp|timestamp)="[0-9]+"/\1=""/g' -e 's/<!\[CDATA\[[0-9a-f]{32}\]\]>/GUID/g' "$1"
}

play() {
    local name=$1
    shift
    "$player" "$game" --input "$game/playthrough.txt" --seed 1 --user-data "$work/$name" "$@" >"$work/$name.log" 2>&1 ||
        fail "the $name run failed"
    local save=$work/$name/savegame0.save
    [[ -f $save ]] || fail "the $name run did not save"
    grep -q '<scenename><!\[CDATA\[village\]\]></scenename>' "$save" || fail "the $name run saved elsewhere"
    grep -qE '<statistic killedEnemies="2" [^>]* wonBattles="1" lostBattles="0"' "$save" ||
        fail "the $name run did not win Mara's battle"
    grep -q '<status currentLevel="2"' "$save" || fail "the hero of the $name run did not reach level 2"
    steady "$save" >"$work/$name.steady"
    ! grep -q '^\[error\]' "$work/$name.log" || fail "the $name run logged an error"
    # Features that are not written yet say so once each; nothing else may warn.
    ! grep '^\[warning\]' "$work/$name.log" | grep -qv 'Not supported yet' || fail "the $name run warned"
}

play first --headless
play second --headless
cmp -s "$work/first.steady" "$work/second.steady" || fail "two headless runs saved differently"
# A drawn run lasts until the game quits, so it is given the length of the headless one.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy play drawn --frames 1500 --screenshot "$work/end.png"
[[ $(wc -c <"$work/end.png") -gt 100000 ]] || fail "the screenshot is blank"

echo "village: passed"
