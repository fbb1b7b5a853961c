# Drawing a game's frames headless, on its own screen or on a copy of another size, and checking the pictures, for a
# script that has set `player`, `game`, `work` and `fail`.

# Plays the playthrough (or the script in `input`) headless to each frame given and keeps that frame's picture as
# NAME-FRAME.png in the work folder.
shots() {
    local name=$1 frame
    shift
    for frame in "$@"; do
        rm -rf "$work/$name-$frame"
        "$player" "$game" --headless --input "${input:-$game/playthrough.txt}" --seed 1 --user-data "$work/$name-$frame" \
            --frames "$frame" --screenshot "$work/$name-$frame.png" >"$work/$name-$frame.log" 2>&1 ||
            fail "the $name run to frame $frame failed"
    done
}

# Runs the check that a Python script on standard input makes of the pictures given, with the pictures' reader at hand.
pictures_pass() {
    PYTHONPATH=$(dirname "${BASH_SOURCE[0]}") python3 - "$@"
}

# Copies the game into the folder DIR with its screen set to WIDTH by HEIGHT pixels.
screen_copy() {
    local copy=$1 width=$2 height=$3
    rm -rf "$copy"
    cp -r "$game" "$copy"
    python3 - "$copy/game.json" "$width" "$height" <<'PY'
import json, sys
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
game = json.load(open(path))
game["screen"] = {**game.get("screen", {}), "width": width, "height": height}
json.dump(game, open(path, "w"))
PY
}
