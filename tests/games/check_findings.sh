#!/usr/bin/env bash
# Makes copies of examples/village with one designer's mistake each and shows that `--check` lists it and that a
# headless run logs it, each with the file and, for text, the line; the village itself is clean.
# Usage: tests/games/check_findings.sh PLAYER
set -euo pipefail

player=${1:?usage: $0 PLAYER}
village=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check findings: $1" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

"$player" "$village" --check >"$work/village.log" 2>&1 || fail "the village itself has findings"
[[ $(<"$work/village.log") == clean ]] || fail "the village's check did not say clean"

# A copy named NAME whose FILE has the sed expression EDIT applied, and the line that --check and a headless run must
# both give for it, as an extended regular expression; with a fifth argument "check", only --check looks for it.
expect() {
    local name=$1 file=$2 edit=$3 finding=$4 only=${5:-}
    cp -r "$village" "$work/$name"
    sed -i -E "$edit" "$work/$name/$file"
    ! cmp -s "$village/$file" "$work/$name/$file" || fail "$name: the edit changed nothing"
    local status=0
    "$player" "$work/$name" --check >"$work/$name-check.log" 2>&1 || status=$?
    ((status == 1)) || fail "$name: --check exited with $status"
    grep -qE "$finding" "$work/$name-check.log" || fail "$name: --check did not list $finding"
    if [[ $only != check ]]; then
        "$player" "$work/$name" --headless --frames 5 >"$work/$name-run.log" 2>&1 || true
        grep -qE "$finding" "$work/$name-run.log" || fail "$name: the headless run did not log $finding"
    fi
    rm -rf "${work:?}/$name"
}

expect key data/items.xml '10,12s/buyPriceValue/buyPriseValue/' \
    '^\[warning\] data/items\.xml:10:6: no class reads the key buyPriseValue$'
expect closing data/items.xml '10s/buyPriceValue/buyPriseValue/' \
    '^\[warning\] data/items\.xml:12:6: the closing tag </buyPriceValue> ends <buyPriseValue>$'
expect angle data/items.xml '10s/<buyPriceValue>/<buyPriceValue/' \
    "^\[warning\] data/items\.xml:10:6: the tag <buyPriceValue has no '>'$"
expect nesting data/items.xml '12s#</buyPriceValue>#</sellPriceValue>#; 15s#</sellPriceValue>#</buyPriceValue>#' \
    '^\[warning\] data/items\.xml:12:6: the closing tag </sellPriceValue> ends <buyPriceValue>$'
expect kind data/project.asset 's/"items", "combatants"/"itemz", "combatants"/' \
    "^\[error\] data/project\.asset: no kind of settings is called 'itemz', so data/items\.xml is not read$"
expect class events/villager.xml '61s/ChangeMusicStep/TintObjetStep/' \
    '^\[warning\] No class named TintObjetStep is known as a BaseEventStep \(events/villager\.xml:61:13\)$'
expect id data/shops.xml '7s/itemID="0"/itemID="99"/' \
    "^\[warning\] data/shops\.xml, shop 0 \(Bren's stall\): item\[0\]\.itemID 99 is out of range \(1 item\)$"
expect cut events/villager.xml '40,$d' \
    "^\[error\] The data file 'villager' is damaged; only what comes before the damage is used\. \(events/villager\.xml:[0-9]+:[0-9]+: .+\)$"
expect damage data/shops.xml '7s/itemID="0"/itemID="x"/' \
    "^\[error\] The data file 'shops' is damaged; only what comes before the damage is used\. \(data/shops\.xml:7:7: .+\)$"

echo "check findings: passed"
