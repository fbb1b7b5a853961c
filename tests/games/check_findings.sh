#!/usr/bin/env bash
# Makes copies of examples/village, and of examples/real-time-battle, with one designer's mistake each and shows that
# `--check` lists it in one line and that a headless run logs it, each with the file and the line; both games
# themselves are clean.
# Usage: tests/games/check_findings.sh PLAYER
set -euo pipefail

player=${1:?usage: $0 PLAYER}
village=$(dirname "$0")/../../examples/village
realTime=$(dirname "$0")/../../examples/real-time-battle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check findings: $1" >&2
    cat "$work"/*.log >&2 2>/dev/null || true
    exit 1
}

"$player" "$village" --check >"$work/village.log" 2>&1 || fail "the village itself has findings"
[[ $(<"$work/village.log") == clean ]] || fail "the village's check did not say clean"
"$player" "$realTime" --check >"$work/real-time.log" 2>&1 || fail "the real-time battle itself has findings"
[[ $(<"$work/real-time.log") == clean ]] || fail "the real-time battle's check did not say clean"

# The game that `expect` copies.
game=$village

# A copy named NAME whose FILE has the sed expression EDIT applied, and the lines that --check and a headless run must
# both give for it, each an extended regular expression on a line of FINDINGS; each is given once, and neither gives
# another warning or error. With a fifth argument "check", only --check looks for them.
expect() {
    local name=$1 file=$2 edit=$3 findings=$4 only=${5:-}
    cp -r "$game" "$work/$name"
    sed -i -E "$edit" "$work/$name/$file"
    ! cmp -s "$game/$file" "$work/$name/$file" || fail "$name: the edit changed nothing"
    local status=0 finding count=0
    "$player" "$work/$name" --check >"$work/$name-check.log" 2>&1 || status=$?
    ((status == 1)) || fail "$name: --check exited with $status"
    if [[ $only != check ]]; then
        "$player" "$work/$name" --headless --frames 5 >"$work/$name-run.log" 2>&1 || true
    fi
    while IFS= read -r finding; do
        ((++count))
        grep -qE "$finding" "$work/$name-check.log" || fail "$name: --check did not list $finding"
        [[ $only == check ]] || grep -qE "$finding" "$work/$name-run.log" ||
            fail "$name: the headless run did not log $finding"
    done <<<"$findings"
    (($(wc -l <"$work/$name-check.log") == count)) || fail "$name: --check told of one mistake more than once"
    [[ $only == check ]] || (($(grep -cE '^\[(warning|error)\]' "$work/$name-run.log") == count)) ||
        fail "$name: the headless run told of one mistake more than once"
    rm -rf "${work:?}/$name"
}

expect key data/items.xml '10,12s/buyPriceValue/buyPriseValue/' \
    '^\[warning\] data/items\.xml:10:6: no class reads the key buyPriseValue; did you mean buyPriceValue\?$'
expect closing data/items.xml '10s/buyPriceValue/buyPriseValue/' \
    '^\[warning\] data/items\.xml:12:6: the closing tag </buyPriceValue> ends <buyPriseValue>$'
expect angle data/items.xml '10s/<buyPriceValue>/<buyPriceValue/' \
    "^\[error\] The data file 'items' is damaged; the object at the damage keeps what comes before it, and what follows is not read as written\. \(data/items\.xml:10:6: the tag <buyPriceValue has no '>' before the next tag\)$"
expect nesting data/items.xml '12s#</buyPriceValue>#</sellPriceValue>#; 15s#</sellPriceValue>#</buyPriceValue>#' \
    '^\[warning\] data/items\.xml:12:6: the closing tag </sellPriceValue> ends <buyPriceValue>$'
expect kind data/project.asset 's/"items", "combatants"/"itemz", "combatants"/' \
    "^\[error\] data/project\.asset:[0-9]+:[0-9]+: keys\[9\]: no kind of settings is called 'itemz', so data/items\.xml is not read; did you mean 'items'\?$"
expect class events/villager.xml '61s/ChangeMusicStep/TintObjetStep/' \
    '^\[warning\] No class named TintObjetStep is known as a BaseEventStep \(events/villager\.xml:61:13\)$'
expect id data/shops.xml '7s/itemID="0"/itemID="99"/' \
    "^\[warning\] data/shops\.xml:7:10: shop 0 \(Bren's stall\), item\[0\]\.itemID 99 is out of range \(1 item\)$"
expect cut events/villager.xml '40,$d' \
    "^\[error\] The data file 'villager' is damaged; the object at the damage keeps what comes before it, and what follows is not read as written\. \(events/villager\.xml:[0-9]+:[0-9]+: .+\)$"
expect damage data/shops.xml '7s/itemID="0"/itemID="x"/' \
    "^\[error\] The data file 'shops' is damaged; the object at the damage keeps what comes before it, and what follows is not read as written\. \(data/shops\.xml:7:10: .+\)$"

expect scene scenes/village.scene 's/"sceneName": "meadow"/"sceneName": "medow"/' \
    '^\[error\] scenes/village\.scene:108:76: "To the meadow", SceneChanger\.target\[0\]\.sceneName: the game has no scene called "medow"; did you mean "meadow"\? \(its scenes: village, meadow, title\)$' check
expect spawn scenes/meadow.scene 's/"sceneName": "village", "spawnID": 1/"sceneName": "village", "spawnID": 4/' \
    '^\[error\] scenes/meadow\.scene:33:98: "To the village", SceneChanger\.target\[0\]\.spawnID: the scene "village" has no spawn point 4 \(its spawn points: 0 "Start", 1 "From the meadow"\)$' check
expect door scenes/meadow.scene 's/"From the village", "position": \[-13, 0, 0\]/"From the village", "position": [-16.2, 0, 0]/' \
    '^\[warning\] scenes/meadow\.scene:28:100: "From the village", SpawnPoint: a player who arrives here stands 0\.3 units from the trigger of the door "To the village"' check
expect image skins/village.skin 's#"skins/box.png"#"skins/bx.png"#' \
    '^\[error\] skins/village\.skin:2:25: box\.background: skins/bx\.png: there is no such file; did you mean skins/box\.png\? \(by way of data/menu_settings\.xml\.json, '
expect scene-enum scenes/village.scene 's/"EventInteraction", "startType": 0/"EventInteraction", "startType": "Interact"/' \
    '^\[error\] scenes/village\.scene:52:52: "Mara", EventInteraction\.startType: "Interact" is written as its number, 0 \(EventStartType: 0 Interact, 1 Autostart, 2 TriggerEnter, '
expect scene-enum-number scenes/village.scene 's/"EventInteraction", "startType": 0/"EventInteraction", "startType": 12/' \
    '^\[error\] scenes/village\.scene:52:52: "Mara", EventInteraction\.startType: "12" is no EventStartType; write one of its numbers \(0 Interact, 1 Autostart, '
expect scene-key scenes/village.scene 's/"fieldOfView"/"fieldOfVeiw"/' \
    '^\[error\] scenes/village\.scene:12:57: "Main Camera", Camera\.fieldOfVeiw: Camera has no such field; did you mean "fieldOfView"\?$'
expect clip models/character.animator 's/"clipName": "Walk"/"clipName": "Walkk"/' \
    '^\[warning\] models/character\.animator:6:36: layers\[0\]\.states "Walk", clipName: models/hero\.glb, models/merchant\.glb, models/villager\.glb and models/wolf\.glb have no clip called "Walkk", so the state poses nothing; did you mean "Walk"\? \(their clips: Idle, Walk, Attack, Hurt, Death, Victory\)$' check
expect inline-clip models/hero.model 's#"graph": "models/character.animator"#"graph": {"layers": [{"states": [{"name": "Idle", "clipName": "Idel"}]}]}#' \
    '^\[warning\] models/hero\.model: "Figure", Animator\.graph\.layers\[0\]\.states\[0\]\.clipName: models/hero\.glb has no clip called "Idel", so the state poses nothing; did you mean "Idle"\? \(its clips: Idle, Walk, Attack, Hurt, Death, Victory\)$' check
expect length-state data/animations.xml '14s/Attack/Atack/' \
    '^\[warning\] data/animations\.xml:14:9: animation setting 0 \(Character\), stateMachine\[0\]\.name: models/hero\.glb and models/wolf\.glb have no clip called "Atack", so the animation lasts no time for combatant 0 \(Aila\) and combatant 2 \(Wolf\); did you mean "Attack"\? \(their clips: Idle, Walk, Attack, Hurt, Death, Victory\)$' check
expect length-clip data/animations.xml '17s#>$#><_bool durationUseState="False" />#; 19s#<name>#<durationClipName><![CDATA[Hirt]]></durationClipName><name>#' \
    '^\[warning\] data/animations\.xml:19:9: animation setting 0 \(Character\), stateMachine\[1\]\.durationClipName: models/hero\.glb and models/wolf\.glb have no clip called "Hirt", so the animation lasts no time for combatant 0 \(Aila\) and combatant 2 \(Wolf\); did you mean "Hurt"\? \(their clips: Idle, Walk, Attack, Hurt, Death, Victory\)$' check

expect enum data/items.xml '4s/inventoryAddType="1"/inventoryAddType="AutoStack"/' \
    "^\[error\] The data file 'items' is damaged; the object at the damage keeps what comes before it, and what follows is not read as written\. \(data/items\.xml:4:7: inventoryAddType=\"AutoStack\": \"AutoStack\" is written as its number, 1 \(InventoryAddType: 0 Add, 1 AutoStack, 2 AutoSplit\)\)$"
expect enum-number data/items.xml '4s/inventoryAddType="1"/inventoryAddType="9"/' \
    '^\[warning\] data/items\.xml:4:7: data\[0\]\.inventoryAddType: "9" is no InventoryAddType; write one of its numbers \(0 Add, 1 AutoStack, 2 AutoSplit\)$' check
expect unclosed data/items.xml '26d' \
    "^\[error\] The data file 'items' is damaged; the object at the damage keeps what comes before it, and what follows is not read as written\. \(data/items\.xml:26:6: the closing tag </targetChange> ends <0>, which opens at line 19, column 7: its own closing tag is most likely missing between the two\)$"
expect untranslated data/items.xml '35,40d' \
    '^\[warning\] data/items\.xml:28:6: entry 0 \(Potion\): languageInfo has no text in Deutsch, which shows that of English$' check
expect space-limit data/inventory_settings.xml '1s#<inventorySettings>#<inventorySettings><_bool limit="True" />#' \
    '^\[warning\] data/inventory_settings\.xml:1:27: limit is on without a limitValue, so inventories have no space limit$'
expect new-marks data/inventory_settings.xml '1s#<inventorySettings>#<inventorySettings><markNewContent><_bool ownQuest="True" /></markNewContent>#' \
    '^\[warning\] data/inventory_settings\.xml:1:43: markNewContent\.ownQuest is on without its rule, so quests are never marked new$'

expect exit events/villager.xml '59s/next="2"/next="40"/' \
    '^\[warning\] events/villager\.xml:59:7: the event "villager" \(events/villager\.xml\), step\[1\]\.next: step 1 \(Change Music\) goes on by its exit "Next" to step 40, past the event.s 3 steps \(they count from 0\), so the event ends there$' check
expect name-twice data/combatants.xml '77s/Slime/Wolf/' \
    '^\[warning\] data/combatants\.xml:88:4: data\[2\]: the name "Wolf" is data\[1\].s too, at data/combatants\.xml:51:4: the two are told apart by their places in the list alone, and show alike wherever a menu or a text names them$' check
expect colour data/color_settings.xml '6s/<color 0.96 0.93 0.85 1 \/>/<color 0.96 0.93 0.85 \/>/' \
    '^\[warning\] data/color_settings\.xml:6:6: data\[0\]\.color: the value is written with 3 numbers, where a colour takes 4 \(red, green, blue and opacity, each from 0 to 1\): with fewer, every number of it reads as 0$' check
expect group scenes/meadow.scene 's/"factionID": 1, "id": 2\}/"factionID": 1, "id": 7}/' \
    '^\[warning\] scenes/meadow\.scene:42:123: "Wolf den", BattleComponent\.combatant\[0\]\.id 7 is out of range \(5 combatant groups\)$' check
expect step-id events/attack.xml '4s/typeID="12"/typeID="99"/' \
    '^\[warning\] events/attack\.xml:4:16: the event "attack" \(events/attack\.xml\), step\[0\]\.typeID 99 is out of range \(13 animation types\)$' check
expect collector scenes/village.scene '42s/"collectionType": 2/"collectionType": 0/' \
    '^\[warning\] scenes/village\.scene:43:46: objects\[7\]\.ItemCollector\.item\[1\]: the item collector "Chest" is of the Single kind, which gives only the first of its 2 items' check

# A setting left out that leaves a feature of the real-time battle with nothing to do.
game=$realTime
expect no-attack data/control_maps.xml '/<attack>/,/<\/attack>/d' \
    '^\[warning\] data/control_maps\.xml:[0-9]+:[0-9]+: data\[0\]\.controlKey\[0\]\.actionSettings\.attack: the action of the Attack type has no attack record, so it makes no action' check
expect battle-group scenes/clearing.scene 's/"combatant": \[\{"factionID": 1, "id": 1\}\]/"combatant": [{"factionID": 1, "id": 7}]/' \
    '^\[warning\] scenes/clearing\.scene:[0-9]+:[0-9]+: "[^"]+", BattleComponent\.combatant\[0\]\.id 7 is out of range \(2 combatant groups\)$' check
# Without a title scene, each way back to the main menu is told at its own place: the game over's and the menu's.
expect no-title data/main_menu.xml '/<mainMenuScene>/d' \
    '^\[warning\] data/game_settings\.xml:[0-9]+:[0-9]+: gameOver\.showExit: the game over.s Exit choice goes back to the main menu, but mainMenu names no mainMenuScene
^\[warning\] data/menu_screens\.xml:[0-9]+:[0-9]+: data\[0\]\.part\[0\]\.item\[[0-9]+\]\.type: the ExitGame button.s exit choice \(quitApplication off\) goes back to the main menu, but mainMenu names no mainMenuScene' check
# The start event without its actor: its first step gives the research tree to nobody.
expect no-actor events/start.xml '/<actor>/,/<\/actor>/d' \
    '^\[warning\] events/start\.xml:4:4: the event "start" \(events/start\.xml\), step\[0\]\.usedObject\.aID: step 0 \(Add Research Tree\) uses actor 0, which the event does not have \(it declares no actors\), so the step finds nothing there$' check
game=$village

# A research requirement written without its requirementType reads as the default, Status: the copy checks clean, and
# its research is taken once the one it needs is complete, as the trace shows.
cp -r "$realTime" "$work/no-type"
sed -i 's/<0 requirementType="0" >/<0 >/' "$work/no-type/data/research_trees.xml"
! grep -q requirementType "$work/no-type/data/research_trees.xml" || fail "no-type: the edit left a requirementType"
[[ $("$player" "$work/no-type" --check 2>&1) == clean ]] || fail "no-type: the copy without requirementType has findings"
"$player" "$work/no-type" --headless --input "$realTime/playthrough.txt" --trace controls,research >"$work/no-type.log" 2>&1 ||
    fail "no-type: the playthrough failed"
for line in 'trace research "Fire spark" of "Hedge lore" for "Aila": tested: requirement\[0\] \(Status: ResearchItemRequirementType\) holds' \
    'trace research "Fire spark" of "Hedge lore" for "Aila": started' \
    'trace controls "Fight" for "Aila": input key 6 "Strike" \(Action: Attack\) does its deed'; do
    grep -qE "$line" "$work/no-type.log" || fail "no-type: the trace has no line $line"
done
rm -rf "${work:?}/no-type"

# Each mistake is told once, though several files lead to it.
cp -r "$village" "$work/once"
sed -i 's#sounds/hit.wav#sounds/hot.wav#' "$work/once/data/abilities.xml.json"
"$player" "$work/once" --check >"$work/once-check.log" 2>&1 || true
[[ $(grep -c 'sounds/hot\.wav' "$work/once-check.log") == 1 ]] || fail "a missing sound was not told once"

# A file far past its limit is refused from its size, before any of it is read, with its name and the limit.
cp -r "$village" "$work/vast"
truncate -s 4G "$work/vast/scenes/meadow.scene"
"$player" "$work/vast" --check >"$work/vast-check.log" 2>&1 || true
grep -qx '\[error\] scenes/meadow\.scene: the file is too large: it is longer than 268435456 bytes' "$work/vast-check.log" ||
    fail "--check did not refuse a scene of 4 GB"
rm -rf "${work:?}/vast"

# Zero bytes after a scene's text are as much a mistake as letters there.
cp -r "$village" "$work/zeros"
printf '\0\0' >>"$work/zeros/scenes/meadow.scene"
"$player" "$work/zeros" --check >"$work/zeros-check.log" 2>&1 || true
grep -qx '\[error\] scenes/meadow\.scene: parse error at line [0-9]*, column 1: the text holds a zero byte' \
    "$work/zeros-check.log" || fail "--check passed zero bytes after a scene"
rm -rf "${work:?}/zeros"

echo "check findings: passed"
