#!/usr/bin/env bash
# Plays examples/village's playthrough to its first save, and then rounds of a lost battle, the game over, a continued
# game (which loads the save and its scene) and a save at the crystal; once with few rounds and once with many. The live
# objects and the resident memory at the end must not grow with the number of rounds.
# Usage: tests/games/village_rounds.sh PLAYER [FEW MANY]
set -euo pipefail

player=${1:?usage: $0 PLAYER [FEW MANY]}
few=${2:-5}
many=${3:-25}
game=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The most that the many rounds may hold beyond the few.
spare_objects=50
spare_megabytes=4

fail() {
    echo "village rounds: $1" >&2
    cat "$work"/*.log >&2
    exit 1
}

# A round begins where the playthrough leaves the crystal after its first save, which has the hero at 12 health, and
# ends there with the same save.
round='
+1s   press Down 0.35s        # down the path
+2s   press Right 0.6s        # over to Mara
+2s   press Return            # talk
+1s   press Return            # "Leave it to me!"
+2s   press Return            # attack
+30   press Return            # a slime
+4.5s press Return            # game over: continue from the last save
+30   press Return            # the first slot
+30   press Return            # yes
+3s   press Return            # the loaded game
+2s   press Return            # the crystal: save
+20   press Return            # the first slot
+20   press Return            # yes, overwrite it
+20   press Return            # the saved message
+20   press Return            # back at the crystal choice
+20   press RightControl      # leave the crystal
'

# Plays some rounds, checks that each saved, and prints the live objects and the resident megabytes at the end.
play() {
    local rounds=$1 input=$work/$1.txt
    sed '/leave the crystal/q' "$game/playthrough.txt" >"$input"
    for ((i = 0; i < rounds; i++)); do printf '%s' "$round" >>"$input"; done
    echo '+60   move 640 360' >>"$input"
    "$player" "$game" --headless --input "$input" --seed 1 --stats --user-data "$work/$rounds" >"$work/$rounds.log" 2>&1 ||
        fail "the run of $rounds rounds failed"
    grep -q "^<savegame0 [^>]*saveCount=\"$((rounds + 1))\"" "$work/$rounds/savegame0.save" ||
        fail "the run of $rounds rounds did not save in each round: a round no longer begins where the playthrough leaves the crystal"
    sed -nE 's/^at the end: ([0-9]+) live objects, ([0-9.]+) MB resident.*/\1 \2/p' "$work/$rounds.log"
}

read -r few_objects few_memory < <(play "$few")
read -r many_objects many_memory < <(play "$many")
summary="$few rounds: $few_objects objects, $few_memory MB; $many rounds: $many_objects objects, $many_memory MB"
((many_objects <= few_objects + spare_objects)) || fail "the live objects grow with the rounds ($summary)"
awk -v a="$few_memory" -v b="$many_memory" -v spare="$spare_megabytes" 'BEGIN { exit !(b <= a + spare) }' ||
    fail "the memory grows with the rounds ($summary)"
echo "village rounds: flat ($summary)"
