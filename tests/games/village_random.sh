#!/usr/bin/env bash
# Drives examples/village with random keys and clicks, headless, for some frames under each seed. The player fails on a
# crash, on a logged error, and on a block that outlasts a pause in the input; each error names its frame and seed.
# The same seed presses the same keys, so a failure can be played again with the command that this prints.
# Without seeds it plays twelve short runs whose seeds come from the commit's hash, so that every commit tries new paths.
# Usage: tests/games/village_random.sh PLAYER [FRAMES [SEED...]]
set -euo pipefail

player=${1:?usage: $0 PLAYER [FRAMES [SEED...]]}
frames=${2:-3600}
seeds=("${@:3}")
if [[ ${#seeds[@]} -eq 0 ]]; then
    commit=$(git -C "$(dirname "$0")" rev-parse HEAD 2>/dev/null || echo none)
    for i in {1..12}; do
        seeds+=($((0x$(printf '%s %d' "$commit" "$i" | sha256sum | cut -c1-8))))
    done
fi
game=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for seed in "${seeds[@]}"; do
    run=("$player" "$game" --headless --random-input --frames "$frames" --seed "$seed")
    if ! "${run[@]}" --user-data "$work/$seed" >"$work/$seed.log" 2>&1; then
        grep -E '^\[error\]|came in frame|stuck' "$work/$seed.log" | head -n 40 >&2
        echo "village random: seed $seed failed; again with: ${run[*]}" >&2
        exit 1
    fi
done
echo "village random: passed ${#seeds[@]} seeds of $frames frames: ${seeds[*]}"
