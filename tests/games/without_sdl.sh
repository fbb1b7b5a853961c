#!/usr/bin/env bash
# Plays examples/village where SDL cannot be loaded: a headless run needs no SDL and plays its frames, and a run with a
# window stops at once with one line that says that there is no display and why.
# Usage: tests/games/without_sdl.sh PLAYER
set -euo pipefail

player=${1:?usage: $0 PLAYER}
village=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "without SDL: $1" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

# An empty file where the loader looks first.
: >"$work/libSDL2-2.0.so.0"
export LD_LIBRARY_PATH=$work${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}

status=0
"$player" "$village" --headless --frames 60 --stats >"$work/headless.log" 2>&1 || status=$?
((status == 0)) || fail "the headless run exited with $status"
grep -q '^frames: 60,' "$work/headless.log" || fail "the headless run did not play its frames"

status=0
"$player" "$village" --frames 60 >"$work/window.log" 2>&1 || status=$?
((status == 1)) || fail "the run with a window exited with $status"
[[ $(wc -l <"$work/window.log") -eq 1 ]] || fail "the run with a window gave more than one line"
grep -qE '^\[error\] There is no display \(SDL cannot be loaded: .*libSDL2-2\.0\.so\.0: .*\)\. Use --headless' \
    "$work/window.log" || fail "the run with a window did not say why"

echo "without SDL: passed"
