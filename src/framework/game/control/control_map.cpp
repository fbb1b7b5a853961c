/*
 * Turns input keys into deeds for one combatant: choosing an action or showing its tooltip,
 * switching auto attacks, calling a global event or starting a game event. A tick first asks the
 * map what hinders it, then walks its entries in order, asking each the same before letting it
 * act; the first entry that acts ends the walk. Hindrances travel as text pointers, null meaning
 * none, so the same answer steers the control flow and feeds the play trace. Entries keep a little
 * state between calls: the axis timeout, the last refusal and whether a missing binding was told.
 * Loading also converts older data to the present fields.
 */
#include "framework/game/control/control_map.h"

#include "engine/scene/time.h"
#include "framework/battle/actions/action_selection.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

// The stored fields of one entry. The entry also keeps `timeout`, `useRefusal` and `toldUnbound`,
// which are left out of the list because they are state of the running game: they change as the
// entry is checked, used and traced.
QARN_CLASS(ControlMapKey, BaseData) {
    QARN_STORED_WITH(key, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED(isAxis, triggerAt, axisTimeout, useAG, inAir, useSpeed, minSpeed, type, actionSettings,
                blockBattleCamera, gameEvent, showTooltip, closeOn2nd, autoCloseTooltip, autoCloseTime, targeting,
                enableAutoAttack, duringTargetSelection, useRequirements, requirement, ownSuccessClip, successClip,
                successVolume);
    QARN_MEANS(key, "The input key that sets this entry off.");
    QARN_MEANS(isAxis, "The key's axis counts rather than its button: past `triggerAt`, in that direction.");
    QARN_MEANS(
        triggerAt,
        "With `isAxis`, the axis must be above this when it is positive, below it when negative; 0 never sets it off.");
    QARN_MEANS(axisTimeout, "With `isAxis`, seconds of real time after the entry is set off before it can be again.");
    QARN_MEANS(useAG, "The entry works only while the combatant is in the air, or only on the ground, by `inAir`.");
    QARN_MEANS(inAir, "With `useAG`, whether the combatant must be in the air rather than on the ground.");
    QARN_MEANS(useSpeed, "The entry works only while the combatant moves at least `minSpeed` along the ground.");
    QARN_MEANS(minSpeed, "The lowest horizontal speed, with `useSpeed`.");
    QARN_MEANS(type,
               "What the entry does: chooses an action, turns auto attacks on or off, calls a global event, or starts "
               "a game event.");
    QARN_MEANS(actionSettings, "The action chosen, for an action entry.");
    QARN_MEANS(blockBattleCamera, "The chosen action does not move the battle camera.");
    QARN_MEANS(globalEventID, "The global event called, with the combatant as its starter, for a global event entry.");
    QARN_MEANS(gameEvent, "The game event started, with the combatant as its starter, for a game event entry.");
    QARN_MEANS(showTooltip, "For an action entry, the action's tooltip is shown instead of the action being chosen.");
    QARN_MEANS(closeOn2nd, "With `showTooltip`, pressing the key again closes the tooltip.");
    QARN_MEANS(autoCloseTooltip, "With `showTooltip`, the tooltip closes by itself after `autoCloseTime` seconds.");
    QARN_MEANS(autoCloseTime, "Seconds the tooltip stays open, with `autoCloseTooltip`.");
    QARN_MEANS(targeting, "How the chosen action finds its target, for an action entry.");
    QARN_MEANS(enableAutoAttack, "For an auto attack entry, whether it turns the combatant's auto attacks on or off.");
    QARN_MEANS(duringTargetSelection,
               "The entry works while the player is choosing a target in battle; off, not then.");
    QARN_MEANS(useRequirements, "The entry works only while the combatant meets `requirement`.");
    QARN_MEANS(requirement, "What the combatant must meet, with `useRequirements`.");
    QARN_MEANS(ownSuccessClip, "The entry plays its own `successClip` when it works, in place of the map's.");
    QARN_MEANS(successClip, "The sound played when the entry works, with `ownSuccessClip`.");
    QARN_MEANS(successVolume, "The volume of the entry's `successClip`.");
}

// The stored fields of a map. `blocked`, which `Hindrance` tests before anything else, is not
// among them. The order of `controlKey` matters: where two entries answer to the same input, the
// earlier one that can act wins.
QARN_CLASS(ControlMap, BaseIndexData) {
    QARN_STORED(name, channel, successClip, successVolume, failClip, failVolume, field, battleSystemCheck,
                whileChoosing, whileAutoAttacking, useRequirements, requirement, controlKey);
    QARN_MEANS(name, "The map's name in lists.");
    QARN_MEANS(channel, "The sound channel the map's sounds play on.");
    QARN_MEANS(successClip, "The sound played when an entry works, unless the entry has its own.");
    QARN_MEANS(successVolume, "The volume of `successClip`.");
    QARN_MEANS(failClip, "The sound played when a key was pressed but no entry could work.");
    QARN_MEANS(failVolume, "The volume of `failClip`.");
    QARN_MEANS(field, "The map works outside battle, while the controls are not blocked.");
    QARN_MEANS(battleSystemCheck, "In which battle systems the map works during a battle.");
    QARN_MEANS(whileChoosing,
               "The map works while the combatant is choosing an action, also when the controls are blocked for it.");
    QARN_MEANS(whileAutoAttacking, "The map works while the combatant is auto attacking; off, not then.");
    QARN_MEANS(useRequirements, "The map works only while the combatant meets `requirement`.");
    QARN_MEANS(requirement, "What the combatant must meet, with `useRequirements`.");
    QARN_MEANS(controlKey,
               "The map's entries, tried in order each frame; the first that works ends the frame's tries.");
}

namespace {

/// A map's answer that the controls are blocked; the play trace names what holds them.
constexpr const char* kControlsBlocked = "the controls are blocked";

// Plays nothing when the source yields no asset, so a map or an entry may go without a sound.
void PlayOn(int channel, Ref<AssetSource<AudioClip>> clip, float volume) {
    if (auto asset = AssetOf(clip)) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(asset, volume);
    }
}

}  // namespace

// Older data

void ControlMap::SetData(Ref<DataObject> data) {
    // The present fields are loaded first; what follows then overwrites them from older fields, so
    // the order must stay.
    BaseIndexData::SetData(data);
    bool turnBased = false;
    if (data->Get("turnBased", turnBased)) {
        // Older maps knew only turn-wise fights and real-time ones.
        battleSystemCheck->turnBased = turnBased;
        // All four flags are set, so nothing of their former values remains. An old `turnBased` of
        // true gives turnBased, activeTime and phase on with realTime off; false gives realTime
        // alone.
        battleSystemCheck->activeTime = turnBased;
        battleSystemCheck->phase = turnBased;
        battleSystemCheck->realTime = !turnBased;
    }
    if (data->Contains<AudioClip>("successClip")) {
        successClip->Upgrade(data, "successClip");
        failClip->Upgrade(data, "failClip");
    }
}

void ControlMapKey::SetData(Ref<DataObject> data) {
    // Must come first: the steps below rely on loaded values, such as `ownSuccessClip`, and
    // replace others, such as `type`.
    BaseData::SetData(data);
    int selection = 0;
    // The presence of `selection` marks the older layout, in which `type` was numbered
    // differently. Data without it keeps the `type` and `actionSettings` just loaded.
    if (data->Get("selection", selection)) {
        UpgradeSelection(data, selection);
    }
    if (ownSuccessClip && data->Contains<AudioClip>("successClip")) {
        // `Upgrade` needs an object to work on, and the entry may have none after loading.
        if (!successClip) {
            successClip = Make<AssetSource<AudioClip>>();
        }
        successClip->Upgrade(data, "successClip");
    }
    // Where the data has no `targeting` object of its own, the targeting values are read from the
    // entry's data itself, so the new object is handed the same `data`. This also leaves such an
    // entry with a targeting object rather than null.
    Ref<DataObject> ownTargeting;
    if (!data->Get("targeting", ownTargeting)) {
        targeting = Make<ControlMapTargeting>();
        targeting->SetData(data);
    }
}

// Translates the older pair of `type` and `selection`. The old type is read from the data again,
// since the `type` member holds the present enum. Old types 0 and 1 both become Action, 2 becomes
// AutoAttack and 3 GlobalEvent; any other number leaves the entry as loaded.
void ControlMapKey::UpgradeSelection(Ref<DataObject> data, int selection) {
    int oldType = 0;
    data->Get("type", oldType);
    switch (oldType) {
        case 0: {
            type = ControlMapKeyType::Action;
            actionSettings = Make<ActionSelection>();
            // The old selection number is taken over as the enum's value without translation, so
            // renumbering `ActionSelectType` would change what older data means.
            actionSettings->type = static_cast<ActionSelectType>(selection);
            int useID = 0;
            data->Get("useID", useID);
            // One old `useID` served several kinds, and the selection decides where it goes: with
            // 7 stored, an Item selection gives itemID 7 and an Ability selection gives abilityID
            // 7. An attack reads its record from the entry's own data instead, and other kinds
            // ignore the number.
            if (selection == static_cast<int>(ActionSelectType::Item)) {
                actionSettings->itemID = useID;
            } else if (selection == static_cast<int>(ActionSelectType::Ability)) {
                actionSettings->abilityID = useID;
            } else if (selection == static_cast<int>(ActionSelectType::Attack)) {
                actionSettings->attack = Make<BaseAttackSelection>();
                actionSettings->attack->SetData(data);
            }
            break;
        }
        case 1: {
            // An old shortcut entry is now an action entry whose action is of the Shortcut type.
            // `selection` plays no part here beyond marking the data as old.
            type = ControlMapKeyType::Action;
            actionSettings = Make<ActionSelection>();
            actionSettings->type = ActionSelectType::Shortcut;
            actionSettings->slot = Make<ShortcutSlot>();
            data->Get("isGroupShortcut", actionSettings->slot->isGroupShortcut);
            data->Get("shortcutIndex", actionSettings->slot->index);
            actionSettings->slot->listIndex = -1;
            break;
        }
        case 2:
            type = ControlMapKeyType::AutoAttack;
            break;
        case 3:
            type = ControlMapKeyType::GlobalEvent;
            break;
        default:
            break;
    }
}

// A map

bool ControlMap::Tick(Ref<Combatant> combatant) {
    // Checked before any entry is touched, so a hindered map starts no axis timeouts. `combatant`
    // must not be null, as `Hindrance` uses it at once.
    if (const char* hindrance = Hindrance(combatant)) {
        if (PlayTrace::Controls()) {
            TraceRefusedInput(combatant, hindrance);
        }
        return false;
    }
    bool failed = false;
    // An entry that is hindered is passed over silently, while one that accepted its input but
    // could not act is remembered in `failed`, and the walk goes on. With three entries of which
    // the first has no input, the second fails and the third works, only the success sound is
    // heard.
    for (auto key : controlKey) {
        if (const char* hindrance = key->Hindrance(combatant)) {
            if (PlayTrace::Controls()) {
                TraceNoInput(combatant, *key, hindrance);
            }
            continue;
        }
        if (key->PerformAction(combatant)) {
            if (PlayTrace::Controls()) {
                Trace(combatant, *key, "its deed");
            }
            // An entry that has `ownSuccessClip` on but no clip source falls back to the map's
            // sound.
            if (key->ownSuccessClip && key->successClip) {
                PlayOn(channel, key->successClip, key->successVolume);
            } else {
                PlayOn(channel, successClip, successVolume);
            }
            return true;
        }
        if (PlayTrace::Controls()) {
            // `WhyNothing` must follow the failed `PerformAction` directly, because it reads the
            // refusal that call left in the entry.
            Trace(combatant, *key, "nothing, since " + key->WhyNothing(combatant));
        }
        failed = true;
    }
    // Reached only when no entry worked, so several failing entries still give one sound, and a
    // frame without accepted input gives none.
    if (failed) {
        PlayOn(channel, failClip, failVolume);
    }
    return false;
}

// Gives the first reason the map does not work, or null when it does. General reasons come first,
// then the paths part: outside battle `field` and the control blocks decide, in battle the
// battle's own state does.
const char* ControlMap::Hindrance(Ref<Combatant> combatant) {
    auto actions = combatant->Actions();
    bool autoAttacking = actions->AutoAttacking();
    if (blocked) {
        return "the map is blocked";
    }
    if (controlKey.IsEmpty()) {
        return "the map has no keys";
    }
    // A busy combatant is let through only if what it does is auto attacking and the map allows
    // that.
    if (actions->ActionState() != CombatantActionState::Available && !(whileAutoAttacking && autoAttacking)) {
        return "the combatant is busy with an action";
    }
    if (useRequirements && requirement && !requirement->Check(combatant)) {
        return "the map's requirement fails";
    }
    // True only with the map's consent, so a combatant that is choosing gains nothing on a map
    // with `whileChoosing` off. Where true, it overrides blocked controls in the field and stands
    // in for `CanChoose` in battle.
    bool choosing = whileChoosing && actions->IsChoosing();
    bool inBattle = combatant->Battle()->InBattle();
    if (!inBattle && field && (!Qarn::Control()->Blocked() || choosing)) {
        return nullptr;
    }
    if (!inBattle) {
        return field ? kControlsBlocked : "the combatant is in no battle and the map does not work in the field";
    }
    // The combatant counting itself in battle is not enough: the control handler's battle counter
    // must be above 0 and a battle must be running as well.
    if (!Qarn::Control()->InBattle()) {
        return "the controls are not in battle";
    }
    if (!Qarn::Battle()->IsBattleRunning()) {
        return "no battle is running";
    }
    if (!battleSystemCheck->Check()) {
        return "the map's battleSystemCheck leaves out the running battle system";
    }
    if (autoAttacking && !whileAutoAttacking) {
        return "the combatant auto attacks";
    }
    if (!choosing && !actions->CanChoose()) {
        return "the combatant cannot choose an action now";
    }
    return nullptr;
}

// An empty hindrance means the entry saw no input, which is not worth a line each frame. That
// case, and a hindered entry without input, leads instead to the check for an input key that is
// not bound.
void ControlMap::TraceNoInput(Ref<Combatant> combatant, ControlMapKey& key, const char* hindrance) {
    if (*hindrance && key.HasInput()) {
        Trace(combatant, key, std::string("nothing, since ") + hindrance);
    } else if (const char* unbound = key.UntoldUnbound()) {
        Trace(combatant, key, std::string("nothing whatever is pressed, since its input key ") + unbound);
    }
}

void ControlMap::TraceRefusedInput(Ref<Combatant> combatant, const char* why) {
    // Compares pointers, not text: `Hindrance` returns this very constant when the controls are
    // blocked, and a copy of the words would not match. Events are left out because the `Blocked`
    // that `Hindrance` asked does not count them either.
    const std::string reason = why == kControlsBlocked ? Qarn::Control()->BlockedWords(/*withEvents=*/false) : why;
    for (auto key : controlKey) {
        if (key->HasInput()) {
            Trace(combatant, *key, "nothing, since " + reason);
        }
    }
}

void ControlMap::Trace(Ref<Combatant> combatant, ControlMapKey& key, const std::string& outcome) {
    PlayTrace::Write("controls \"" + name + "\" for \"" + combatant->GetName() + "\": " + key.Describe() + " does " +
                     outcome);
}

// A key

bool ControlMapKey::KeyValid(Ref<Combatant> combatant) {
    // Not a pure question: `Hindrance` may accept an axis and so start its timeout, after which a
    // second call can give another answer.
    return Hindrance(combatant) == nullptr;
}

// Null means the entry may act, an empty text that its key has no input, and other text names a
// reason. Callers must therefore compare with null; testing for empty text would let an entry act
// without input.
const char* ControlMapKey::Hindrance(Ref<Combatant> combatant) {
    // Keeps a held axis from setting the entry off each frame. With an `axisTimeout` of 0.5, an
    // axis accepted at 10.0 is refused until 10.5.
    if (Time::RealNow() < timeout) {
        return "its axis waits out axisTimeout";
    }
    auto component = combatant->Object() ? combatant->Object()->Component() : Ref<CombatantComponent>();
    // A combatant without a component in the scene fails this check and the speed check whenever
    // they are switched on, whichever way `inAir` is set.
    if (useAG && (!component || component->InAir() != inAir)) {
        return inAir ? "the combatant is not in the air" : "the combatant is not on the ground";
    }
    if (useSpeed && (!component || component->HorizontalSpeed() < minSpeed)) {
        return "the combatant moves slower than minSpeed";
    }
    // Asked after the timeout, air and speed checks because accepting an axis starts the timeout:
    // an axis pushed on the ground does not use up the wait of an entry meant for the air.
    if (!ControlAccepted()) {
        return "";
    }
    if (!(duringTargetSelection || !Qarn::Battle()->IsTargetSelectionActive())) {
        return "a target selection is open and duringTargetSelection is off";
    }
    if (useRequirements && requirement && !requirement->Check(combatant)) {
        return "the key's requirement fails";
    }
    return nullptr;
}

bool ControlMapKey::HasInput() {
    auto input = Qarn::InputKeys()->Get(key);
    if (!isAxis) {
        return input->GetButton();
    }
    float axis = input->GetAxis();
    return (triggerAt < 0 && axis < triggerAt) || (triggerAt > 0 && axis > triggerAt);
}

std::string ControlMapKey::Describe() {
    std::string kind = EnumName(type);
    if (type == ControlMapKeyType::Action && actionSettings) {
        kind += ": " + EnumName(actionSettings->type);
    }
    return "input key " + ToString(key) + " \"" + Qarn::InputKeys()->Get(key)->name + "\" (" + kind + ")";
}

// Gives the reason a key is unbound once, then null for good, which keeps the trace from repeating
// it each frame. While the key is bound nothing is latched, so a binding lost later is still told.
const char* ControlMapKey::UntoldUnbound() {
    if (toldUnbound) {
        return nullptr;
    }
    const char* why = Qarn::InputKeys()->Get(key)->Unbound();
    toldUnbound = why != nullptr;
    return why;
}

// Works out afterwards why `PerformAction` returned false, from the most definite cause to the
// vaguest: gaps in the entry's settings, status effects, an ability or item the combatant lacks,
// the refusal left by `AddAction`, and last a general sentence. The earlier null checks also guard
// the later uses of `actionSettings`.
std::string ControlMapKey::WhyNothing(Ref<Combatant> combatant) {
    if (type == ControlMapKeyType::GameEvent) {
        return "it names no game event";
    }
    if (type != ControlMapKeyType::Action) {
        return "its deed did not start";
    }
    if (!actionSettings) {
        return "it has no actionSettings";
    }
    if (actionSettings->type == ActionSelectType::Attack && !actionSettings->attack) {
        return "its action of the Attack type has no attack record";
    }
    if (actionSettings->type == ActionSelectType::Shortcut && !actionSettings->slot) {
        return "its action of the Shortcut type has no slot";
    }
    if (showTooltip) {
        return "the action's tooltip did not open";
    }
    const auto effects = combatant->Status()->Effects();
    const ActionSelectType kind = actionSettings->type;
    if ((kind == ActionSelectType::Attack || kind == ActionSelectType::CounterAttack) && effects->BlockAttack()) {
        return "a status effect blocks the combatant's attacks";
    }
    if (kind == ActionSelectType::Ability && effects->BlockAbilities()) {
        return "a status effect blocks the combatant's abilities";
    }
    if (kind == ActionSelectType::Item && effects->BlockItems()) {
        return "a status effect blocks the combatant's items";
    }
    if (kind == ActionSelectType::Ability && !combatant->Abilities()->Get(actionSettings->abilityID)) {
        return "the combatant does not have the ability";
    }
    if (kind == ActionSelectType::Item && !combatant->Inventory()->Items()->Get(actionSettings->itemID)) {
        return "the combatant's inventory does not hold the item";
    }
    if (useRefusal) {
        return useRefusal;
    }
    return "the combatant could not use the action now (not known, its time or costs not met, or no target in reach)";
}

bool ControlMapKey::ControlAccepted() {
    auto input = Qarn::InputKeys()->Get(key);
    if (!isAxis) {
        return input->GetButton();
    }
    float axis = input->GetAxis();
    bool accepted = (triggerAt < 0 && axis < triggerAt) || (triggerAt > 0 && axis > triggerAt);
    if (accepted) {
        // Started by the accepted input, not by a successful deed. Buttons return earlier and
        // never set it.
        timeout = Time::RealNow() + axisTimeout;
    }
    return accepted;
}

// True means the deed counts as done, which ends the map's walk and plays a success sound. Auto
// attack and global event entries report true without checking an outcome, so only action and game
// event entries can fail.
bool ControlMapKey::PerformAction(Ref<Combatant> combatant) {
    switch (type) {
        case ControlMapKeyType::Action:
            return actionSettings && (showTooltip ? ShowActionTooltip(combatant) : AddAction(combatant));
        case ControlMapKeyType::AutoAttack:
            combatant->Battle()->SetEnableAutoAttack(enableAutoAttack);
            return true;
        case ControlMapKeyType::GlobalEvent:
            Qarn::GlobalEvents()->CallGlobalEvent(globalEventID, combatant);
            return true;
        case ControlMapKeyType::GameEvent: {
            auto asset = AssetOf(gameEvent);
            if (!asset) {
                return false;
            }
            Qarn::GameEventTicker()->StartEvent(asset, combatant, combatant, {}, {}, /*inPause=*/true, {});
            return true;
        }
    }
    return false;
}

bool ControlMapKey::ShowActionTooltip(Ref<Combatant> combatant) {
    // The stored `autoCloseTime` is passed only while `autoCloseTooltip` is on; otherwise -1 takes
    // its place, whatever time is stored.
    return actionSettings->ShowTooltip(combatant, autoCloseTooltip ? autoCloseTime : -1, closeOn2nd);
}

bool ControlMapKey::AddAction(Ref<Combatant> combatant) {
    Ref<BaseAction> action;
    // Cleared before each try, so that `WhyNothing` cannot report the reason of an earlier one.
    useRefusal = nullptr;
    bool result = actionSettings->GetAction(action, combatant, /*checkTime=*/true, /*checkUseCosts=*/true,
                                            /*checkCanUse=*/true, targeting, blockBattleCamera, &useRefusal);
    // An action that was handed out is added and counts as success whatever `result` says. Without
    // one, `result` decides, so `GetAction` can also report success with nothing to add here.
    if (action) {
        combatant->Actions()->AddAccess(action, !combatant->Actions()->IsChoosing());
        return true;
    }
    return result;
}

}  // namespace QarnFramework
