/*
 * Tracks how far a combatant has come through a sequence of actions and decides whether a chosen
 * action is swapped for another. A chosen action goes through GetReplacementAction, which
 * remembers a swap in `usedAction`; once an action has been performed, CheckStageIncrease moves
 * the stage on or starts the combo again. In between, Tick runs the stage's time down, but not
 * while a replacement is outstanding. Of this progress, the stage and its remaining time are saved
 * with the combo's ID.
 */
#include "framework/battle/actions/action_combo.h"

#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/action_selection.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_slot.h"

namespace QarnFramework {

QARN_CLASS(ActionComboRequirement, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(type, anyAttack, attackIndex, abilityAnyLevel, abilityLevel, slot);
    QARN_MEANS(type,
               "The kind of action that counts: a base attack, a counter attack, defending, escaping, dying, doing "
               "nothing, changing members, an ability, an item, the class ability or a shortcut slot's.");
    QARN_MEANS(anyAttack, "Any base attack counts; off, only the one at `attackIndex`.");
    QARN_MEANS(attackIndex, "Which base attack counts, from 0, without `anyAttack`.");
    QARN_MEANS(abilityID, "The ability that counts, with the ability `type`.");
    QARN_MEANS(abilityAnyLevel, "The ability counts at any level; off, only at `abilityLevel`.");
    QARN_MEANS(abilityLevel, "The ability level that counts, without `abilityAnyLevel`.");
    QARN_MEANS(itemID, "The item that counts, with the item `type`.");
    QARN_MEANS(slot, "The shortcut slot whose shortcut counts, with the shortcut `type`.");
}

QARN_CLASS(ActionComboStageSettings, BaseData) {
    QARN_STORED(availableTime, requirementAction, useReplacementAction, resetStageOnFail, replacementAction);
    QARN_MEANS(
        availableTime,
        "Seconds after the stage before, within which this stage's action must come, or the combo starts again.");
    QARN_MEANS(requirementAction, "The actions that move the combo on from this stage; any one of them will do.");
    QARN_MEANS(useReplacementAction,
               "A fitting action is replaced by `replacementAction`, which then advances the combo.");
    QARN_MEANS(resetStageOnFail,
               "Stored and shown in the reference; nothing in play reads it yet: another action always starts the "
               "combo again.");
    QARN_MEANS(replacementAction,
               "The action used in place of the chosen one, with `useReplacementAction`; if it cannot be used, the "
               "combo starts again.");
}

QARN_CLASS(ActionComboSettings, BaseIndexData) {
    QARN_STORED(name, decreaseTime, action);
    QARN_MEANS(name, "The combo's name in the project's lists; nothing in play shows it.");
    QARN_MEANS(decreaseTime, "When a stage's time runs down: always, only while choosing, or only while acting.");
    QARN_MEANS(action, "The combo's stages, in order: each names the actions that lead to the next stage.");
}

QARN_CLASS(ActionCombo, Managed) {
    QARN_HOLDS(settings, usedAction);
}

// Which actions advance a stage.

bool ActionComboRequirement::CheckAction(Ref<BaseAction> action) {
    if (!action) {
        return false;
    }
    auto shortcut = action->Shortcut();
    auto user = action->User();
    switch (type) {
        case ActionSelectType::Attack:
            if (!action->IsType(ActionType::Attack)) {
                return false;
            }
            // Without `anyAttack` the attack found at that index must equal the shortcut the
            // action was made from, so an action without a user or a shortcut does not count.
            return anyAttack || (user && shortcut && user->Abilities()->GetBaseAttack(attackIndex) == shortcut);
        case ActionSelectType::CounterAttack:
        case ActionSelectType::Defend:
        case ActionSelectType::Escape:
        case ActionSelectType::Death:
        case ActionSelectType::None:
        case ActionSelectType::ChangeMember:
            // These kinds share their numbers with the action types.
            return action->IsType(static_cast<ActionType>(static_cast<int>(type)));
        case ActionSelectType::Ability: {
            // The ID alone does not tell an ability from an item, so the kind of action is tested
            // first.
            if (!action->IsType(ActionType::Ability) || !shortcut || shortcut->ID() != abilityID) {
                return false;
            }
            auto ability = As<AbilityShortcut>(shortcut);
            // The shortcut counts levels from 0 and the setting from 1: `abilityLevel` 1 fits
            // GetLevel() 0, and 3 fits GetLevel() 2.
            return abilityAnyLevel || (ability && abilityLevel == ability->GetLevel() + 1);
        }
        case ActionSelectType::Item:
            return action->IsType(ActionType::Item) && shortcut && shortcut->ID() == itemID;
        case ActionSelectType::ClassAbility:
            return action->IsType(ActionType::Ability) && shortcut && user &&
                   user->Abilities()->GetClassAbility() == shortcut;
        case ActionSelectType::Shortcut:
            // The kind of action is not tested here: the slot's answer decides, and without a slot
            // nothing counts.
            return shortcut && slot && slot->IsShortcut(user, shortcut);
    }
    // Each case above returns, so only a value without a case of its own gets here.
    return false;
}

// A combatant's progress in one combo.

ActionCombo::ActionCombo(int comboID) : comboID(comboID) {
    settings = Qarn::ActionCombos()->Get(comboID);
}

ActionCombo::ActionCombo(Ref<DataObject> data) {
    Load(data);
}

// `usedAction` is left out, so a combo built from this data has no outstanding replacement.
Ref<DataObject> ActionCombo::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("comboID", comboID);
    data->Set("stage", stage);
    data->Set("availableTime", availableTime);
    return data;
}

void ActionCombo::LoadGame(Ref<DataObject> data) {
    Load(data);
}

void ActionCombo::Load(Ref<DataObject> data) {
    if (data) {
        data->Get("comboID", comboID);
        data->Get("stage", stage);
        data->Get("availableTime", availableTime);
    }
    // The settings are found by ID, so this has to follow the reading of the data; done earlier,
    // it would pair the loaded stage with another combo's settings.
    settings = Qarn::ActionCombos()->Get(comboID);
}

bool ActionCombo::HasStage() const {
    // Stages count from 0, so a combo of three has 0, 1 and 2. A loaded stage can lie past the end
    // if the combo has become shorter, and missing settings count as having no stage.
    return settings && stage >= 0 && stage < settings->action.Count();
}

void ActionCombo::Reset() {
    stage = 0;
    availableTime = 0;
    // This matters as much as the stage: while `usedAction` is set, Tick stands still and
    // GetReplacementAction hands out nothing.
    usedAction = nullptr;
}

void ActionCombo::Tick(Ref<Combatant> combatant) {
    // No time left means that no clock is running, so a stage whose `availableTime` is 0 waits
    // without limit.
    if (availableTime <= 0 || usedAction || !settings || !combatant) {
        return;
    }
    switch (settings->decreaseTime) {
        case ActionTimeDecreaseType::WhileChoosing:
            if (!combatant->Actions()->IsChoosing()) {
                return;
            }
            break;
        case ActionTimeDecreaseType::WhileInAction:
            if (combatant->Actions()->ActionState() != CombatantActionState::InAction) {
                return;
            }
            break;
        case ActionTimeDecreaseType::Always:
            break;
    }
    // Real time: a combo is a matter of the player's timing, not of the game's clock.
    availableTime -= Qarn::Core()->GUITimeDelta();
    // With 0.02 seconds left and a frame of 0.03 the rest is -0.01, and the combo goes back to its
    // first stage with no clock running.
    if (availableTime <= 0) {
        stage = 0;
        availableTime = 0;
    }
}

Ref<BaseAction> ActionCombo::GetReplacementAction(Ref<BaseAction> action) {
    // There is one replacement at a time: until it has been performed or the combo is reset, newly
    // chosen actions stand as they are.
    if (usedAction || !action || !HasStage()) {
        return nullptr;
    }
    auto current = settings->action[stage];
    for (auto requirement : current->requirementAction) {
        if (!requirement || !requirement->CheckAction(action)) {
            continue;
        }
        // The first requirement that fits decides. Here the chosen action stands, and
        // CheckStageIncrease tests it again once it has been performed.
        if (!current->useReplacementAction) {
            return nullptr;
        }
        auto replacement = current->replacementAction
                               ? current->replacementAction->GetAction(action->User(), /*checkTime=*/true,
                                                                       /*checkUseCosts=*/true, /*checkCanUse=*/true,
                                                                       action->blockBattleCamera)
                               : nullptr;
        // A fitting action whose replacement cannot be made costs the progress: the chosen action
        // stands, and the combo is back at its first stage.
        if (!replacement) {
            stage = 0;
            availableTime = 0;
            return nullptr;
        }
        // Targets already chosen carry over where the replacement accepts them. With A, B and C
        // chosen and B not allowed, it gets A and C; if none is allowed, it keeps whatever its own
        // selection gave it.
        if (!action->target.IsEmpty()) {
            List<Ref<Combatant>> kept;
            for (auto combatant : List<Ref<Combatant>>(action->target)) {
                if (replacement->CanTarget(combatant)) {
                    kept.Add(combatant);
                }
            }
            if (!kept.IsEmpty()) {
                replacement->SetTargets(kept);
            }
        }
        // Remembered so that CheckStageIncrease can recognise the replacement itself, which need
        // not meet the stage's requirements.
        usedAction = replacement;
        return replacement;
    }
    return nullptr;
}

// Take three stages with times 0, 2 and 1. A fitting action at stage 0 leads to stage 1 with 2
// seconds, the next to stage 2 with 1 second, and the third completes the combo, which returns to
// stage 0 without a clock.
void ActionCombo::CheckStageIncrease(Ref<BaseAction> performedAction) {
    if (!performedAction || !HasStage()) {
        Reset();
        return;
    }
    int next = -1;
    if (usedAction && performedAction == usedAction) {
        next = stage + 1;
    } else {
        for (auto requirement : settings->action[stage]->requirementAction) {
            if (requirement && requirement->CheckAction(performedAction)) {
                next = stage + 1;
                break;
            }
        }
        if (next < 0) {
            // The action that breaks the combo is not tried against the first stage as well, so it
            // does not begin a new run.
            Reset();
            return;
        }
    }
    usedAction = nullptr;
    stage = next;
    if (stage >= settings->action.Count()) {
        stage = 0;
        availableTime = 0;
    } else {
        availableTime = settings->action[stage]->availableTime;
    }
}

}  // namespace QarnFramework
