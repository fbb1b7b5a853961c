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

# Copies the game into the folder DIR with its bar of keys in the field, whose text is FIELD, reading TEXT instead, so
# that a shot of the copy's field shows how a bar of that text draws.
bar_copy() {
    local copy=$1 field=$2 text=$3
    rm -rf "$copy"
    cp -r "$game" "$copy"
    python3 - "$copy/data/huds.xml" "$field" "$text" <<'PY'
import sys
path, field, text = sys.argv[1:]
data = open(path, encoding="utf-8").read()
field = f"<![CDATA[{field}]]>"
assert data.count(field) == 1
open(path, "w", encoding="utf-8").write(data.replace(field, f"<![CDATA[{text}]]>"))
PY
}

# Passes where the pictures SHOWN and MEANT draw the same rows TOP to BOTTOM, the rows of the bar of keys: the bar lets
# a little of the scene behind it through, which differs by a few steps of each colour, and a letter that stands in one
# bar and not in the other differs by a hundred and more.
bars_alike() {
    pictures_pass "$@" <<'PY'
import sys
from picture import Picture

shown, meant = Picture(sys.argv[1]), Picture(sys.argv[2])
rows = range(int(sys.argv[3]), int(sys.argv[4]))
near = lambda a, b: all(abs(p - q) <= 24 for p, q in zip(a, b))
sys.exit(0 if all(near(shown.colour(x, y), meant.colour(x, y)) for y in rows for x in range(shown.width)) else 1)
PY
}
