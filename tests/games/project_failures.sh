#!/usr/bin/env bash
# Makes copies of examples/village whose starter reads the project from a bundle that is missing, damaged, a pipe,
# outside the game folder or of more entries than the limit, and shows that the game does not start: a headless run and `--check` each exit with 1 and
# give one line, which names the project, the bundle and the cause. A starter that reads its bundle over several frames
# does the same where the bundle cannot be read at all.
# Usage: tests/games/project_failures.sh PLAYER
set -euo pipefail

player=${1:?usage: $0 PLAYER}
village=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "project failures: $1" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

# Whether the starters read their bundles over several frames.
async=false

# A copy named NAME whose bundle is BUNDLE, made ready by the command that follows, and the cause that the line gives.
expect() {
    local name=$1 bundle=$2 cause=$3
    shift 3
    cp -r "$village" "$work/$name"
    mkdir -p "$work/$name/streaming"
    sed -i -E "s|\"project\": \"data/project.asset\"|\"useAssetBundle\": true, \"assetBundle\": {\"assetName\": \"project\", \"assetBundleName\": \"$bundle\", \"pathOrigin\": 3, \"loadAsync\": $async}|" \
        "$work/$name/scenes/village.scene"
    (cd "$work/$name/streaming" && "$@")
    local line="^\[error\] Qarn Project Asset not found! The project \"project\" cannot be read from the bundle \".*$bundle\": .*$cause"
    for run in check headless; do
        local status=0
        if [[ $run == check ]]; then
            "$player" "$work/$name" --check >"$work/$name-$run.log" 2>&1 || status=$?
        else
            "$player" "$work/$name" --headless --frames 600 >"$work/$name-$run.log" 2>&1 || status=$?
        fi
        ((status == 1)) || fail "$name: the $run run exited with $status"
        [[ $(wc -l <"$work/$name-$run.log") -eq 1 ]] || fail "$name: the $run run gave more than one line"
        grep -qE "$line" "$work/$name-$run.log" || fail "$name: the $run run did not say $cause"
    done
    rm -rf "${work:?}/$name"
}

expect missing project.zip 'No such file or directory' true
expect damaged project.zip 'Not a zip archive' sh -c 'echo "no zip" >project.zip'
expect pipe project.zip 'a pipe stands in the place of the file' mkfifo project.zip
expect outside ../../project.zip 'the path leads out of its folder' true
expect crowded project.zip 'the archive has 100001 entries, more than the limit of 100000' python3 -c '
import zipfile
with zipfile.ZipFile("project.zip", "w") as bundle:
    for entry in range(100001):
        bundle.writestr(f"e{entry}", "")'
async=true
expect missing-async project.zip 'No such file or directory' true
expect pipe-async project.zip 'a pipe stands in the place of the file' mkfifo project.zip
expect outside-async ../../project.zip 'the path leads out of its folder' true

echo "project failures: passed"
