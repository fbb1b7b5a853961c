/*
 * Fills, changes, clears and hands out the gains that a battle gathers before they reach the
 * player's group. The steps work out their settings from the event, then pass the result to the
 * battle access handler, the battle's loot or the battle end settings, and keep no running totals
 * themselves. What one step adds is what a later change, clear or collect step works on, so their
 * order in an event matters. Collecting has its own `Execute` because it may hold the event until
 * a dialogue closes; the other steps do their work in `Apply` and never finish the step there.
 */
#include "framework/events/steps/battle/battle_gains_steps.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/steps/battle/battle_steps.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AddLootStep, InstantStep) {
    QARN_STORED(useSelectedData, selectedData, lootRandom);
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED(item);
    QARN_MEANS(useSelectedData,
               "Adds the things held in `selectedData` to the battle's loot, in place of the loot tables and `item`.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose things are added.");
    QARN_MEANS(lootRandom, "Draws one of `lootID` at random, in place of using them all.");
    QARN_MEANS(lootID, "Loot tables drawn for the active group's leader; what they give goes into the battle's loot.");
    QARN_MEANS(item, "Things added to the battle's loot too, each with its quantity and chance.");
}

QARN_CLASS(AddExperienceRewardStep, InstantStep) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(forCombatant, usedObject, splitExp, experience, level, classLevel);
    QARN_MEANS(statusID, "The experience status value the reward is of.");
    QARN_MEANS(forCombatant, "The reward is for the combatants of `usedObject` alone; off, for the whole group.");
    QARN_MEANS(usedObject, "With `forCombatant`, the combatants who get the reward.");
    QARN_MEANS(splitExp,
               "Without `forCombatant`, the experience is split among the active group's members (or its battle "
               "members, as the battle end settings say).");
    QARN_MEANS(experience, "The experience given, cut to a whole number.");
    QARN_MEANS(level, "The level the experience counts as coming from, as a defeated combatant's does.");
    QARN_MEANS(classLevel, "The class level the experience counts as coming from.");
}

QARN_CLASS(AddNormalSVRewardStep, InstantStep) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(value);
    QARN_MEANS(statusID, "The normal status value rewarded after the battle.");
    QARN_MEANS(value, "The amount added to the reward, cut to a whole number.");
}

QARN_CLASS(ChangeExperienceRewardsStep, InstantStep) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(forCombatant, usedObject, change, floatOperator);
    QARN_MEANS(statusID, "The experience status value whose collected rewards change.");
    QARN_MEANS(
        forCombatant,
        "Changes only the rewards kept for the combatants of `usedObject`; off, every reward of the status value.");
    QARN_MEANS(usedObject, "With `forCombatant`, the combatants whose rewards change.");
    QARN_MEANS(change, "The amount that goes into each reward.");
    QARN_MEANS(floatOperator, "How `change` goes into the rewards: added, multiplied and so on.");
}

QARN_CLASS(ChangeNormalSVRewardsStep, InstantStep) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(change, floatOperator);
    QARN_MEANS(statusID, "The normal status value whose collected rewards change.");
    QARN_MEANS(change, "The amount that goes into the rewards.");
    QARN_MEANS(floatOperator, "How `change` goes into the rewards: added, multiplied and so on.");
}

QARN_CLASS(ClearBattleGainsStep, InstantStep) {
    QARN_STORED(clearLoot, clearExp, clearNormalSV);
    QARN_MEANS(clearLoot, "Forgets the loot collected in the battle so far.");
    QARN_MEANS(clearExp, "Forgets the experience collected so far.");
    QARN_MEANS(clearNormalSV, "Forgets the status value rewards collected so far.");
}

QARN_CLASS(CloseBattleGainsStep, InstantStep) {}

QARN_CLASS(CollectBattleGainsStep, BaseEventStep) {
    QARN_STORED(collectGains, wait);
    QARN_MEANS(collectGains, "How the battle's loot, experience and money are handed out and shown.");
    QARN_MEANS(wait, "Waits until the gains' boxes have closed before the event goes on, where they are shown.");
}

QARN_CLASS(GetCombatantGainsStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject,
               "The combatants whose loot, experience and rewards go into the battle's gains now, as a defeated "
               "enemy's would.");
}

// The base call has to come first: it loads `useSelectedData`, which decides whether the selected
// key is upgraded, and `selectedData`, which the upgrade works on.
void AddLootStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

// Takes one of two separate ways. Selected data ends the method early, so neither tables nor
// `item` count then; otherwise the tables' loot and the item gains are both added, one shortcut at
// a time.
void AddLootStep::Apply(Ref<BaseEvent> event) {
    auto access = Qarn::Access()->Battle();
    if (useSelectedData) {
        for (auto shortcut : SelectedShortcuts(event, selectedData)) {
            if (shortcut) {
                access->AddLoot(shortcut);
            }
        }
        return;
    }
    // Stays empty when `lootRandom` is on and `lootID` holds nothing. The table loop is then
    // passed over, and the item gains below are still added.
    List<int> tables;
    if (!lootRandom) {
        tables = lootID;
    } else if (!lootID.IsEmpty()) {
        // The count is passed as the upper end, so this relies on `Range` leaving that end out:
        // with three tables the index drawn is 0, 1 or 2. The empty test above keeps an empty list
        // from being indexed.
        tables.Add(lootID[EngineWrapper::Range(0, lootID.Count())]);
    }
    auto leader = Qarn::Game()->ActiveGroup()->Leader();
    for (int id : tables) {
        // Declared inside the loop so that each table starts with an empty list, and the loop
        // below adds just what this table gave.
        List<Ref<IShortcut>> loot;
        Qarn::Loot()->Get(id)->Get(loot, leader, leader, /*useAddType=*/true);
        for (auto shortcut : loot) {
            access->AddLoot(shortcut);
        }
    }
    for (auto gain : item) {
        // The chance is tested before the shortcut is created, so a gain that fails its chance
        // builds nothing. A gain that passes but yields no shortcut is left out too.
        if (gain && gain->CheckChance(event)) {
            if (auto shortcut = gain->CreateShortcut(event)) {
                access->AddLoot(shortcut);
            }
        }
    }
}

// The three values are read once, before the ways part, so every selected combatant gets the same
// reward even when a value would differ from one reading to the next.
void AddExperienceRewardStep::Apply(Ref<BaseEvent> event) {
    int exp = ToInt(experience->GetValue(event));
    const int rewardLevel = ToInt(level->GetValue(event));
    const int rewardClassLevel = ToInt(classLevel->GetValue(event));
    auto access = Qarn::Access()->Battle();
    // `splitExp` has no say on this way: with 100 experience and three combatants selected, each
    // is given the full 100.
    if (forCombatant) {
        for (auto combatant : SelectedCombatants(event, usedObject)) {
            if (combatant) {
                access->AddExperience(statusID, exp, rewardLevel, rewardClassLevel, combatant);
            }
        }
        return;
    }
    if (splitExp) {
        auto group = Qarn::Game()->ActiveGroup();
        const int members = Qarn::BattleEnd()->wholePartyExp ? group->Size() : group->BattleSize();
        // A group without members would mean dividing by zero, so the reward becomes 0 instead.
        // Otherwise the amount is one member's share: 100 experience with four members counted is
        // passed on as 25.
        exp = members == 0 ? 0 : Divide(exp, members);
    }
    // The empty combatant stands for the whole group. The reward is added once here, not once for
    // each member, which is why it was divided beforehand.
    access->AddExperience(statusID, exp, rewardLevel, rewardClassLevel, Ref<Combatant>());
}

EventStepInfo AddNormalSVRewardStep::Info() {
    return Titled(InFamily(*this, "Battle/Gains"), "Add Normal SV Reward");
}

// The call names no combatant, so this reward, unlike one of experience, can't be kept for some
// members alone.
void AddNormalSVRewardStep::Apply(Ref<BaseEvent> event) {
    Qarn::Access()->Battle()->AddNormalStatusValue(statusID, ToInt(value->GetValue(event)));
}

// `change` is passed on uncut, while the step that adds experience cuts its amount first. A factor
// of 1.5 thus reaches the rewards as 1.5 and not as 1.
void ChangeExperienceRewardsStep::Apply(Ref<BaseEvent> event) {
    auto access = Qarn::Access()->Battle();
    if (!forCombatant) {
        // An empty combatant means no filter: the change reaches every reward of the status value.
        access->ChangeExperience(statusID, change->GetValue(event), floatOperator, Ref<Combatant>());
        return;
    }
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            // The value is read again for each combatant, so one that varies between readings can
            // change their rewards by different amounts.
            access->ChangeExperience(statusID, change->GetValue(event), floatOperator, combatant);
        }
    }
}

EventStepInfo ChangeNormalSVRewardsStep::Info() {
    return Titled(InFamily(*this, "Battle/Gains"), "Change Normal SV Rewards");
}

// As with experience, the amount stays uncut so that a fraction still works as a factor.
void ChangeNormalSVRewardsStep::Apply(Ref<BaseEvent> event) {
    Qarn::Access()->Battle()->ChangeNormalStatusValue(statusID, change->GetValue(event), floatOperator);
}

// The three flags are passed on separately, so one part of the gains can be emptied while the
// others stay. With all three off, nothing is asked to be cleared.
void ClearBattleGainsStep::Apply(Ref<BaseEvent>) {
    Qarn::Battle()->Loot()->Clear(clearLoot, clearExp, clearNormalSV);
}

// Acts on the dialogues alone; this step doesn't touch the gains themselves.
void CloseBattleGainsStep::Apply(Ref<BaseEvent>) {
    Qarn::BattleEnd()->CloseLootDialogues();
}

// Also accepts data that holds the display settings beside the step's own keys instead of within
// `collectGains`. A bool named `display` is the sign of that layout, and the other three keys are
// looked up only when it is found. This has to follow the base call, which loads `collectGains`;
// run earlier, the values copied here could be overwritten.
void CollectBattleGainsStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    if (data->Contains(DataKind::Bool, "display")) {
        data->Get("display", collectGains->display);
        data->Get("autoClose", collectGains->autoClose);
        data->Get("blockAccept", collectGains->blockAccept);
        data->Get("closeTime", collectGains->closeTime);
    }
}

// The event must be sent on once, either by this method or by `collectGains`, and `waits` decides
// which of them does it.
void CollectBattleGainsStep::Execute(Ref<BaseEvent> event) {
    // Without gains there is nothing to hand out or show, so the event goes on at once, even with
    // `wait` on.
    if (!Qarn::Battle()->Loot()->Has()) {
        event->StepFinished(next);
        return;
    }
    // Waiting makes sense only for gains that are shown: with `display` off there is no dialogue
    // whose closing could send the event on.
    const bool waits = collectGains->display && wait;
    // When not waiting, an empty event is passed so that the collection can't send the event on as
    // well; the call below does it. When waiting, the event and `next` are handed over and this
    // method leaves the step unfinished.
    collectGains->CollectGains(waits ? event : Ref<BaseEvent>(), next, /*immediateCollection=*/false);
    if (!waits) {
        event->StepFinished(next);
    }
}

// Empty entries are skipped, and a selection that finds nobody leaves the gains as they are.
void GetCombatantGainsStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (combatant) {
            Qarn::Access()->Battle()->GetGainsFrom(combatant);
        }
    }
}

}  // namespace QarnFramework::Events::Steps
