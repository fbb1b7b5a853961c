/*
 * Applies one set of changes from a user to a target, and answers in advance what it would cost or
 * change. `Use` plays the sound, rolls the block, cancels casts, changes values, applies effects,
 * checks for death and then starts the event, in that order. The cost side, `CanUse` and the cost
 * texts, treats the user as both user and target. The preview methods walk the same `consume` list
 * with neutral factors and turn each entry into a signed difference. The variant for targets can
 * swap the two combatants before the common path runs.
 */
#include "framework/combatants/status/status_change.h"

#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/combatants/status/value_change.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(StatusChange, BaseData) {
    // The list covers the fields common to both classes; the derived class below adds only its own
    // two.
    QARN_STORED(cancelCasts, blockable, gameEvent, blockedGameEvent, audioSetting, consume, useAttackEffects,
                useDefenceEffects, effect);
    QARN_MEANS(cancelCasts, "The change cancels the target's cast.");
    QARN_MEANS(blockable, "The target may block the whole change by its chance to block.");
    QARN_MEANS(gameEvent, "An event run after the change, with the user and the target.");
    QARN_MEANS(blockedGameEvent, "An event run when the target blocks the change.");
    QARN_MEANS(audioSetting, "The sound played on the target with the change.");
    QARN_MEANS(consume, "The status value changes made, each while its requirement holds.");
    QARN_MEANS(useAttackEffects,
               "The user's attack effects, as from its class, equipment and effects, are cast on the target.");
    QARN_MEANS(useDefenceEffects, "The target's defence effects are cast on the user.");
    QARN_MEANS(effect, "Status effects added to or taken off the target.");
}

QARN_CLASS(TargetStatusChange, StatusChange) {
    QARN_STORED(isEnemy, switchUserTarget);
    QARN_MEANS(isEnemy, "Whom the change is for: enemies of the user, allies, or anyone.");
    QARN_MEANS(switchUserTarget, "The user and the target swap places, so the change falls on the user.");
}

void StatusChange::SetData(Ref<DataObject> data) {
    // The ordinary fields are loaded first, so sound settings found directly in this data are
    // applied on top of them.
    BaseData::SetData(data);
    static const DataKey kUseSoundType("useSoundType");
    // The sound settings may lie directly among this record's own keys. The presence of a bool
    // `useSoundType` marks that form, and the whole data object is then handed to the sound
    // record, which picks out its keys.
    if (data->Contains(DataKind::Bool, kUseSoundType)) {
        audioSetting->SetData(data);
    }
}

void StatusChange::StartGameEvent(Ref<QarnGameEvent> eventAsset, Ref<Combatant> user, Ref<Combatant> target,
                                  Ref<SelectedDataHandler> selectedData, Ref<VariableHandler> localVariables) {
    // No event is a normal case, so callers can pass whatever their event source yields without
    // testing it.
    if (eventAsset.IsNull()) {
        return;
    }
    Qarn::GameEventTicker()->StartEvent(eventAsset, user, target, selectedData, localVariables, /*inPause=*/true,
                                        Notify());
}

void StatusChange::Use(Ref<Combatant> user, Ref<Combatant> target, Ref<WorldObject> flyingTextTargetObject,
                       float damageFactor, float damageMultiplier, Ref<IStatusValueChangeSource> changeSource,
                       Ref<ActionResults> results, bool isCritical, Ref<DamageType> damageType,
                       Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    // The sound comes before the block roll, so a blocked change is heard as well.
    audioSetting->Play(target);
    // The roll is made only for a blockable change. A block ends the method here: no cast is
    // cancelled, no value or effect changes, no death is checked and `gameEvent` doesn't start.
    if (blockable && ValueChange::RollBlock(user, target, results, damageType)) {
        // This setting silences only the text; the event for a block starts either way.
        if (!target->Setting()->blockFlyingTextsBlocking) {
            Qarn::Access()->Battle()->ShowBlockFlyingText("", target, flyingTextTargetObject,
                                                          As<IContentSimple>(changeSource));
        }
        StartGameEvent(AssetOf(blockedGameEvent), user, target, selectedData, localVariables);
        return;
    }
    if (cancelCasts) {
        target->Actions()->CancelCast();
    }
    // Requirements are tested just before each change and not all at once beforehand. The order of
    // the list therefore matters: what an earlier change does to a combatant can decide whether a
    // later one applies.
    for (auto change : consume) {
        if (change->CheckRequirements(user, target)) {
            change->ChangeValue(user, target, flyingTextTargetObject, damageFactor, damageMultiplier, changeSource,
                                results, isCritical, damageType, localVariables, selectedData);
        }
    }
    // Effects follow the value changes, so they meet the target with its new values.
    ApplyEffects(user, target, localVariables, selectedData);
    // One check after both values and effects covers a death caused by either, and it comes before
    // the event, which so starts with the outcome settled.
    target->Status()->CheckDeath(user);
    StartGameEvent(AssetOf(gameEvent), user, target, selectedData, localVariables);
}

void StatusChange::ApplyEffects(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                Ref<SelectedDataHandler> selectedData) {
    // The two switches work in opposite directions: attack effects go from the user to the target,
    // defence effects from the target back to the user.
    if (useAttackEffects) {
        user->Status()->Effects()->UseAttackEffects(target);
    }
    if (useDefenceEffects) {
        target->Status()->Effects()->UseDefenceEffects(user);
    }
    for (auto cast : effect) {
        cast->ChangeEffect(user, target, /*isAuto=*/false, {}, {}, localVariables, selectedData);
    }
}

// Tests whether the user can pay, without changing anything. A single cost that is too high makes
// the answer false; an empty list can always be paid.
bool StatusChange::CanUse(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                          Ref<SelectedDataHandler> selectedData) {
    for (auto change : consume) {
        // Changes marked `exceedUseCost`, and those whose requirements fail, don't limit the use.
        if (change->exceedUseCost || !change->CheckRequirements(user, user)) {
            continue;
        }
        const int value = user->Status()->Get(change->statusID)->GetValue();
        // Factors of 1 give the cost without damage scaling, with the user standing in for both
        // sides.
        const int cost = change->GetChange(user, user, 1.0f, 1.0f, localVariables, selectedData, {}, false);
        // A cost is either a negative addition or a positive subtraction. With a value of 8,
        // subtracting 10 or adding -10 is too much; with a value of 10 both pass, since spending
        // down to exactly 0 is allowed. Changes that set a value never prevent the use.
        const bool tooLow =
            (change->IsAdd() && cost < 0 && value < -cost) || (change->IsSub() && cost > 0 && value < cost);
        if (tooLow) {
            return false;
        }
    }
    return true;
}

// Use-cost texts

std::string StatusChange::GetAbilityCostText(Ref<Combatant> user, Ref<AbilityShortcut> ability, float actionCost,
                                             Ref<VariableHandler> localVariables,
                                             Ref<SelectedDataHandler> selectedData) {
    auto display = Qarn::TextDisplaySettings()->useCostDisplay;
    std::string text;
    // Two display settings fix the order together. With both on, the text runs use count, action
    // cost, value changes; with both off, value changes, action cost, use count. The use count is
    // never placed between the other two.
    if (display->useCountFirst) {
        display->AddUseCount(text, ability);
    }
    AddCosts(text, user, actionCost, localVariables, selectedData);
    if (!display->useCountFirst) {
        display->AddUseCount(text, ability);
    }
    return text;
}

// The item itself isn't read: its text has the action cost and value changes but no use count.
std::string StatusChange::GetItemCostText(Ref<Combatant> user, Ref<ItemShortcut>, float actionCost,
                                          Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    std::string text;
    AddCosts(text, user, actionCost, localVariables, selectedData);
    return text;
}

void StatusChange::AddCosts(std::string& text, Ref<Combatant> user, float actionCost,
                            Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    auto display = Qarn::TextDisplaySettings()->useCostDisplay;
    if (display->actionCostFirst) {
        display->AddActionCost(text, actionCost);
    }
    for (auto change : consume) {
        // The same requirement test as in `Use`, with the user on both sides, keeps costs that
        // wouldn't apply out of the text.
        if (change->CheckRequirements(user, user)) {
            display->AddValueChange(text, user, change, localVariables, selectedData);
        }
    }
    if (!display->actionCostFirst) {
        display->AddActionCost(text, actionCost);
    }
}

// Previews

bool StatusChange::GetChangeInfo(Ref<StatusValueChangeInformation> information, Ref<Combatant> user,
                                 Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                 Ref<SelectedDataHandler> selectedData) {
    bool changes = false;
    for (auto change : consume) {
        if (!change->CheckRequirements(user, target)) {
            continue;
        }
        // Two figures are followed side by side, one for each end of the possible range, both
        // without damage scaling.
        int low = change->GetDisplayChangeMin(user, target, 1.0f, 1.0f, localVariables, selectedData);
        int high = change->GetDisplayChangeMax(user, target, 1.0f, 1.0f, localVariables, selectedData);
        // The preview lists are changed by signed amounts, so a subtraction of 5 to 10 is passed
        // on as -5 and -10.
        if (change->IsSub()) {
            low = -low;
            high = -high;
        } else if (change->IsSet()) {
            // Setting a value is turned into the difference from the figure previewed so far:
            // setting 50 where the list holds 80 gives -30. Using the running figure lets earlier
            // entries of `consume` count. The lists need an entry for each `statusID` used.
            low = SaturatingSubtract(low, information->minValue[change->statusID]);
            high = SaturatingSubtract(high, information->maxValue[change->statusID]);
        }
        auto statusValue = target->Status()->Get(change->statusID);
        // Both lists are updated in place, so the next change in the loop builds on this one's
        // result.
        statusValue->AddValuePreview(low, information->minValue, change->ignoreBarrier);
        statusValue->AddValuePreview(high, information->maxValue, change->ignoreBarrier);
        changes = changes || (low != 0 && high != 0);
    }
    return changes;
}

void StatusChange::GetUnmodifiedChanges(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                        Ref<SelectedDataHandler> selectedData, List<int>& changes) {
    // Adds to the caller's totals and doesn't clear them, so several changes can be summed in one
    // list. That list must already have an entry for each `statusID` used here.
    for (auto change : consume) {
        if (!change->CheckRequirements(user, target)) {
            continue;
        }
        int amount = change->GetChange(user, target, 1.0f, 1.0f, localVariables, selectedData, {}, false);
        if (change->IsSub()) {
            amount = -amount;
        } else if (change->IsSet()) {
            // Here the difference is taken from the target's real value and not from the totals in
            // `changes`. Setting 50 on a value of 80 adds -30 even if an earlier entry changed the
            // total.
            amount = SaturatingSubtract(amount, target->Status()->Get(change->statusID)->GetValue());
        }
        // Entries for the same status value add up: subtracting 10 and adding 4 leaves -6 in the
        // total.
        changes[change->statusID] = SaturatingAdd(changes[change->statusID], amount);
    }
}

List<int> StatusChange::GetStatusEffectChanges(EffectCast castType) {
    List<int> list;
    GetStatusEffectChanges(castType, list);
    return list;
}

// Collects effect ids into the caller's list, keeping what is already there and adding no id
// twice, so results from several changes can be merged.
void StatusChange::GetStatusEffectChanges(EffectCast castType, List<int>& list) {
    auto effects = Qarn::StatusEffects();
    for (auto cast : effect) {
        if (cast->effectCast != castType) {
            continue;
        }
        // Without `useType` the cast names one effect. With it, the loop below expands the cast
        // into every registered effect of that type.
        if (!cast->useType) {
            list.AddUnique(cast->effectID);
            continue;
        }
        for (int id = 0; id < effects->Count(); ++id) {
            if (effects->Get(id)->typeID == cast->typeID) {
                list.AddUnique(id);
            }
        }
    }
}

// For targets

void TargetStatusChange::Use(Ref<Combatant> user, Ref<Combatant> target, Ref<WorldObject> flyingTextTargetObject,
                             float damageFactor, float damageMultiplier, Ref<IStatusValueChangeSource> changeSource,
                             Ref<ActionResults> results, bool isCritical, Ref<DamageType> damageType,
                             Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    // The swap is made before the common path, so sound, block roll, requirements, effects and
    // event all see the exchanged roles: the original target acts and the user receives.
    if (switchUserTarget) {
        StatusChange::Use(target, user, flyingTextTargetObject, damageFactor, damageMultiplier, changeSource, results,
                          isCritical, damageType, localVariables, selectedData);
    } else {
        StatusChange::Use(user, target, flyingTextTargetObject, damageFactor, damageMultiplier, changeSource, results,
                          isCritical, damageType, localVariables, selectedData);
    }
}

// Decides by side alone and looks at no costs or value requirements. The roles are those passed
// in, before any swap by `switchUserTarget`.
bool TargetStatusChange::CanUse(Ref<Combatant> user, Ref<Combatant> target) {
    switch (isEnemy) {
        case Consider::Yes:
            return user->IsEnemy(target);
        case Consider::No:
            // This accepts anyone who isn't an enemy of the user, not just a proven ally.
            return !user->IsEnemy(target);
        case Consider::Ignore:
            return true;
    }
    // Reached only for a value outside the named cases, which then counts as no restriction.
    return true;
}

}  // namespace QarnFramework
