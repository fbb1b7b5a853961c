#!/usr/bin/env bash
# Makes copies of examples/village with one thing each that would go round for ever or grow without end once it plays:
# a formula that calls itself, a step that leads back to itself without waiting, six text codes that each hold the
# next sixty times, and two move events that call each other at once. `--check` must exit with 1 and name each, with its file.
# Usage: tests/games/cycle_findings.sh PLAYER
set -euo pipefail

player=${1:?usage: $0 PLAYER}
village=$(dirname "$0")/../../examples/village
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "cycle findings: $1" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

# A copy named NAME, changed by the command that follows in its folder, and the line that --check must give.
expect() {
    local name=$1 finding=$2
    shift 2
    cp -r "$village" "$work/$name"
    (cd "$work/$name" && "$@")
    local status=0
    "$player" "$work/$name" --check >"$work/$name.log" 2>&1 || status=$?
    ((status == 1)) || fail "$name: --check exited with $status"
    grep -qE "$finding" "$work/$name.log" || fail "$name: --check did not say $finding"
    rm -rf "${work:?}/$name"
}

text_codes() {
    local code
    {
        printf '<textCodes>\n<_subarrays>\n<textCode>\n'
        for code in 0 1 2 3 4 5; do
            local value=x
            ((code == 5)) || value="#c$((code + 1))"
            printf '<%s>\n<_string><textCode><![CDATA[#c%s]]></textCode></_string>\n' "$code" "$code"
            printf '<_stringarrays><value><0><![CDATA[%s]]></0></value></_stringarrays>\n</%s>\n' \
                "$(printf "$value%.0s" {1..60})" "$code"
        done
        printf '</textCode>\n</_subarrays>\n</textCodes>\n'
    } >data/text_codes.xml
    # Listed beside the quantity selections, in the keys and in the files alike, wherever those stand in the lists.
    sed -i -e 's/"quantitySelections"/"quantitySelections", "textCodes"/' \
        -e 's|"data/quantity_selections.xml"|"data/quantity_selections.xml", "data/text_codes.xml"|' data/project.asset
    grep -q '"textCodes"' data/project.asset && grep -q '"data/text_codes.xml"' data/project.asset ||
        fail "the text codes could not be listed in data/project.asset"
}

# events/NAME.asset, a move event whose first step calls the move event OTHER.
move_event() {
    local name=$1 other=$2
    printf '{"class": "QarnMoveEvent", "data": "events/%s.xml"}\n' "$name" >"events/$name.asset"
    printf '{"lookUp": {"eventAssets": ["events/%s.asset"]}}\n' "$other" >"events/$name.xml.json"
    cat >"events/$name.xml" <<'EOF'
<event startIndex="0" >
	<_subarrays>
		<step>
			<0>
				<_string>
					<_type><![CDATA[CallMoveEventStep]]></_type>
				</_string>
				<eventAsset>
					<settings>
						<_string>
							<_type><![CDATA[ReferenceAssetSource`1]]></_type>
						</_string>
						<_eventasset asset="0" />
					</settings>
				</eventAsset>
			</0>
		</step>
	</_subarrays>
</event>
EOF
}

calling_events() {
    move_event ping pong
    move_event pong ping
}

expect formula '^\[warning\] data/formulas\.xml: formula 0 "Speed" calls itself without end through its values of type Formula: 0, 0$' \
    sed -i '19s|<value>|<value type="3" id="0" >|' data/formulas.xml
expect step '^\[warning\] The event "villager" \(events/villager\.xml\) goes round from step 1 \(Change Music\) back to it without waiting, and never ends\.$' \
    sed -i '59s|<1 next="2" >|<1 next="1" >|' events/villager.xml
expect codes '^\[warning\] data/text_codes\.xml: the text code "#c0" would grow past 65536 bytes as the codes after it, up to "#c2", are replaced in it in turn$' \
    text_codes
expect calls '^\[warning\] The event "ping" \(events/ping\.xml\) calls itself through its calls before anything waits, deeper each time until the game skips the call: "ping" \(events/ping\.xml\), "pong" \(events/pong\.xml\), "ping" \(events/ping\.xml\)$' \
    calling_events

echo "cycle findings: passed"
