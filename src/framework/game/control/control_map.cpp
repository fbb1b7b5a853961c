#include "framework/game/control/control_map.h"

#include "engine/scene/time.h"
#include "framework/battle/actions/action_selection.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(ControlMapKey, BaseData) {
    QARN_STORED_WITH(key, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED(isAxis, triggerAt, axisTimeout, useAG, inAir, useSpeed, minSpeed, type, actionSettings,
                blockBattleCamera, gameEvent, showTooltip, closeOn2nd, autoCloseTooltip, autoCloseTime, targeting,
                enableAutoAttack, duringTargetSelection, useRequirements, requirement, ownSuccessClip, successClip,
                successVolume);
}

QARN_CLASS(ControlMap, BaseIndexData) {
    QARN_STORED(name, channel, successClip, successVolume, failClip, failVolume, field, battleSystemCheck,
                whileChoosing, whileAutoAttacking, useRequirements, requirement, controlKey);
}

namespace {

void PlayOn(int channel, Ref<AssetSource<AudioClip>> clip, float volume) {
    if (auto asset = AssetOf(clip)) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(asset, volume);
    }
}

}  // namespace

// Older data

void ControlMap::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    bool turnBased = false;
    if (data->Get("turnBased", turnBased)) {
        // Older maps knew only turn-wise fights and real-time ones.
        battleSystemCheck->turnBased = turnBased;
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
    BaseData::SetData(data);
    int selection = 0;
    if (data->Get("selection", selection)) {
        UpgradeSelection(data, selection);
    }
    if (ownSuccessClip && data->Contains<AudioClip>("successClip")) {
        if (!successClip) {
            successClip = Make<AssetSource<AudioClip>>();
        }
        successClip->Upgrade(data, "successClip");
    }
    Ref<DataObject> ownTargeting;
    if (!data->Get("targeting", ownTargeting)) {
        targeting = Make<ControlMapTargeting>();
        targeting->SetData(data);
    }
}

void ControlMapKey::UpgradeSelection(Ref<DataObject> data, int selection) {
    int oldType = 0;
    data->Get("type", oldType);
    switch (oldType) {
        case 0: {
            type = ControlMapKeyType::Action;
            actionSettings = Make<ActionSelection>();
            actionSettings->type = static_cast<ActionSelectType>(selection);
            int useID = 0;
            data->Get("useID", useID);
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
    if (!MayRun(combatant)) {
        return false;
    }
    bool failed = false;
    for (auto key : controlKey) {
        if (!key->KeyValid(combatant)) {
            continue;
        }
        if (key->PerformAction(combatant)) {
            if (key->ownSuccessClip && key->successClip) {
                PlayOn(channel, key->successClip, key->successVolume);
            } else {
                PlayOn(channel, successClip, successVolume);
            }
            return true;
        }
        failed = true;
    }
    if (failed) {
        PlayOn(channel, failClip, failVolume);
    }
    return false;
}

bool ControlMap::MayRun(Ref<Combatant> combatant) {
    auto actions = combatant->Actions();
    bool autoAttacking = actions->AutoAttacking();
    if (blocked || controlKey.IsEmpty() ||
        (actions->ActionState() != CombatantActionState::Available && !(whileAutoAttacking && autoAttacking)) ||
        (useRequirements && requirement && !requirement->Check(combatant))) {
        return false;
    }
    bool choosing = whileChoosing && actions->IsChoosing();
    bool inBattle = combatant->Battle()->InBattle();
    if (!inBattle && field && (!Qarn::Control()->Blocked() || choosing)) {
        return true;
    }
    auto battle = Qarn::Battle();
    return inBattle && Qarn::Control()->InBattle() && battle->IsBattleRunning() && battleSystemCheck->Check() &&
           (!autoAttacking || whileAutoAttacking) && (choosing || actions->CanChoose());
}

// A key

bool ControlMapKey::KeyValid(Ref<Combatant> combatant) {
    if (Time::RealNow() < timeout) {
        return false;
    }
    auto component = combatant->Object() ? combatant->Object()->Component() : Ref<CombatantComponent>();
    if (useAG && (!component || component->InAir() != inAir)) {
        return false;
    }
    if (useSpeed && (!component || component->HorizontalSpeed() < minSpeed)) {
        return false;
    }
    if (!ControlAccepted() || !(duringTargetSelection || !Qarn::Battle()->IsTargetSelectionActive())) {
        return false;
    }
    return !useRequirements || !requirement || requirement->Check(combatant);
}

bool ControlMapKey::ControlAccepted() {
    auto input = Qarn::InputKeys()->Get(key);
    if (!isAxis) {
        return input->GetButton();
    }
    float axis = input->GetAxis();
    bool accepted = (triggerAt < 0 && axis < triggerAt) || (triggerAt > 0 && axis > triggerAt);
    if (accepted) {
        timeout = Time::RealNow() + axisTimeout;
    }
    return accepted;
}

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
    return actionSettings->ShowTooltip(combatant, autoCloseTooltip ? autoCloseTime : -1, closeOn2nd);
}

bool ControlMapKey::AddAction(Ref<Combatant> combatant) {
    Ref<BaseAction> action;
    bool result = actionSettings->GetAction(action, combatant, /*checkTime=*/true, /*checkUseCosts=*/true,
                                            /*checkCanUse=*/true, targeting, blockBattleCamera);
    if (action) {
        combatant->Actions()->AddAccess(action, !combatant->Actions()->IsChoosing());
        return true;
    }
    return result;
}

}  // namespace QarnFramework
