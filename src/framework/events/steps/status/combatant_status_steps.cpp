/*
 * Carries out event steps that change combatants: class and level, life and status, and the blocks
 * on reusing abilities and items. Each Apply picks its combatants from the event and hands the
 * change to the combatant's own parts or to an access handler, so the steps hold settings and no
 * running state. The reuse steps share their loops in two base classes; the derived steps supply
 * the kind of block and, for blocking, the ids, scope and length. Where SetData is overridden, the
 * base handles the data first and an upgrade helper gets it afterwards.
 */
#include "framework/events/steps/status/combatant_status_steps.h"

#include "framework/battle/core/use_block.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_init.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_values.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeClassStep, InstantStep) {
    QARN_STORED(usedObject, change);
    QARN_MEANS(usedObject, "The combatants whose class changes.");
    QARN_MEANS(change, "The class the combatants change to, and what they keep or learn on the change.");
}

QARN_CLASS(LevelUpStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, doClass);
    QARN_MEANS(usedObject, "The combatants who go up one level.");
    QARN_MEANS(wholeGroup,
               "Every member of each chosen combatant's group goes up, not only the combatant; members of one group "
               "chosen twice go up twice.");
    QARN_MEANS(onlyBattle, "With `wholeGroup`, only the group's battle members go up.");
    QARN_MEANS(doClass, "Raises the class level, in place of the combatant's own level.");
}

QARN_CLASS(InitializeToLevelStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, learnAbilities, useStartInventory, useStartEquipment, useInitEvent,
                level, classLevel);
    QARN_MEANS(usedObject, "The combatants started afresh: what they wear goes back into their inventory first.");
    QARN_MEANS(wholeGroup, "Every member of each chosen combatant's group is started afresh, not only the combatant.");
    QARN_MEANS(onlyBattle, "With `wholeGroup`, only the group's battle members are.");
    QARN_MEANS(learnAbilities, "They learn the abilities of their levels anew.");
    QARN_MEANS(useStartInventory, "They get their start inventory again.");
    QARN_MEANS(useStartEquipment, "They put on their start equipment again.");
    QARN_MEANS(useInitEvent, "Their start event runs again.");
    QARN_MEANS(level, "The level they start at, from their own start level.");
    QARN_MEANS(classLevel, "The class level they start at, from their own start class level.");
}

QARN_CLASS(RegenerateStep, InstantStep) {
    QARN_STORED(usedObject, reviveDead, wholeGroup, onlyBattle);
    QARN_MEANS(usedObject, "The combatants whose consumable status values are filled to their most.");
    QARN_MEANS(reviveDead,
               "A dead combatant is filled and brought back to life too, unless it cannot be revived; off, the dead "
               "are left.");
    QARN_MEANS(wholeGroup, "Every member of each chosen combatant's group is filled, not only the combatant.");
    QARN_MEANS(onlyBattle, "With `wholeGroup`, only the group's battle members are.");
}

QARN_CLASS(ReviveStep, InstantStep) {
    QARN_STORED(wholeGroup, onlyBattle, useObject);
    QARN_MEANS(wholeGroup,
               "Every member of each chosen combatant's group is brought back to life, not only the combatant.");
    QARN_MEANS(onlyBattle, "With `wholeGroup`, only the group's battle members are.");
    QARN_MEANS(useObject, "The combatants brought back to life; their status is worked out again at the next update.");
}

QARN_CLASS(ResetCombatantStatusStep, InstantStep) {
    QARN_STORED(immediately, useObject);
    QARN_MEANS(immediately,
               "Works the status out again at once, and checks for death; off, at the combatant's next update.");
    QARN_MEANS(useObject, "The combatants whose status values and bonuses are worked out again.");
}

// Registers only what both kinds of block share. A further kind has to override BlockType,
// BlockedID, ReuseType, ReuseScope, ReuseAfter and SelectedIDs, which are all pure virtual here,
// and register its own id, scope and length.
QARN_CLASS(BlockReuseStep, InstantStep) {
    QARN_STORED(useObject, useSelectedData, selectedData);
    QARN_MEANS(useObject, "The combatants who cannot use the ability or item again for a while.");
    QARN_MEANS(useSelectedData, "Blocks the abilities or items held in `selectedData`, in place of the step's own.");
    QARN_MEANS(selectedData, "With `useSelectedData`, the selected data whose abilities or items are blocked.");
}

// With its defaults `reuseType` is EndAfter::None, so the step lifts a block until a length type
// is chosen.
QARN_CLASS(BlockAbilityReuseStep, BlockReuseStep) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(reuseType, reuseScope, reuseAfter);
    QARN_MEANS(
        abilityID,
        "Without `useSelectedData`, the ability blocked, or the ability whose type is blocked, as `reuseScope` says.");
    QARN_MEANS(reuseType, "How long the block lasts: a number of turns or a time; none lifts a block of the ability.");
    QARN_MEANS(reuseScope,
               "What is blocked: the ability itself, all of its type, all of its root type, or every ability.");
    QARN_MEANS(reuseAfter, "The turns or seconds the block lasts.");
}

QARN_CLASS(BlockItemReuseStep, BlockReuseStep) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(reuseType, reuseScope, reuseAfter);
    QARN_MEANS(itemID,
               "Without `useSelectedData`, the item blocked, or the item whose type is blocked, as `reuseScope` says.");
    QARN_MEANS(reuseType, "How long the block lasts: a number of turns or a time; none lifts a block of the item.");
    QARN_MEANS(reuseScope, "What is blocked: the item itself, all of its type, all of its root type, or every item.");
    QARN_MEANS(reuseAfter, "The turns or seconds the block lasts.");
}

QARN_CLASS(ClearReuseStep, InstantStep) {
    QARN_STORED(useObject);
    QARN_MEANS(useObject,
               "The combatants whose blocks on reusing abilities or items (as the step's kind says) are all lifted.");
}

// Adds no settings: `useObject` is registered by the base, and the kind of block comes from
// BlockType alone.
QARN_CLASS(ClearAbilityReuseStep, ClearReuseStep) {}

QARN_CLASS(ClearItemReuseStep, ClearReuseStep) {}

void ChangeClassStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void LevelUpStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void InitializeToLevelStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void RegenerateStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void BlockReuseStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // The switch is tested after the base call has taken in the data; with it off, `selectedData`
    // plays no part in the step and is left as it is.
    if (useSelectedData) {
        UpgradeSelectedKey(data, selectedData);
    }
}

// The base passes this along with each id, so a request for ability 5 and one for item 5 stay
// different even though the number is the same.
UseBlockType BlockAbilityReuseStep::BlockType() const {
    return UseBlockType::Ability;
}

UseBlockType BlockItemReuseStep::BlockType() const {
    return UseBlockType::Item;
}

// Has to be the kind that BlockAbilityReuseStep gives, since this value alone ties the clearing to
// the blocks made there.
UseBlockType ClearAbilityReuseStep::BlockType() const {
    return UseBlockType::Ability;
}

UseBlockType ClearItemReuseStep::BlockType() const {
    return UseBlockType::Item;
}

// Class and level

void ChangeClassStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        // One ClassChange serves every combatant in turn, and all rules of the change lie in it;
        // the loop only supplies the combatant.
        change->Change(combatant);
    }
}

void LevelUpStep::Apply(Ref<BaseEvent> event) {
    // The selection call widens each chosen combatant to its group, so the body deals with single
    // combatants and needs no group branch, unlike RegenerateStep.
    for (auto combatant : SelectedCombatants(event, usedObject, wholeGroup, onlyBattle)) {
        if (!combatant) {
            continue;
        }
        if (doClass) {
            combatant->Class()->ForceLevelUp();
        } else {
            combatant->Status()->ForceLevelUp();
        }
    }
}

// Works in a fixed order: take off the equipment, work out both levels, then initialize.
// Unequipping has to come before Init, which sets the combatant up anew.
void InitializeToLevelStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, usedObject, wholeGroup, onlyBattle)) {
        if (!combatant) {
            continue;
        }
        // What it wore goes back into its inventory rather than being lost.
        combatant->Equipment()->UnequipAllAccess(combatant);
        auto setting = combatant->Setting();
        // Both levels are worked out from the combatant's setting, not from where it stands now. A
        // combatant at level 12 whose start level is 3 passes 3 to GetLevel, and `classLevel` gets
        // the start class level in the same way.
        const int startLevel = level->GetLevel(setting->startLevel);
        const int startClassLevel = classLevel->GetClassLevel(setting->startClassLevel);
        // The class is the one the combatant has at this moment, so an earlier class change is
        // kept. The switches are plain bools next to each other: two of them swapped would still
        // compile, so their order needs care.
        combatant->Init(startLevel, startClassLevel, combatant->Class()->ID(), /*loadGame=*/false, learnAbilities,
                        useStartInventory, useStartEquipment, useInitEvent, /*useStatusEffects=*/true);
    }
}

// Life

void RegenerateStep::Apply(Ref<BaseEvent> event) {
    // Selects without the group flags, because the group handler below does the widening and
    // applies `onlyBattle` itself.
    for (auto combatant : SelectedCombatants(event, usedObject)) {
        if (!combatant) {
            continue;
        }
        if (wholeGroup) {
            // Called once for each chosen combatant, so two chosen members of one group make two
            // calls for that group. The flags come as `onlyBattle`, then `reviveDead`.
            Qarn::Access()->Group()->Regenerate(combatant->Group(), onlyBattle, reviveDead);
        } else {
            Qarn::Access()->Combatant()->Regenerate(combatant, reviveDead);
        }
    }
}

void ReviveStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, useObject, wholeGroup, onlyBattle)) {
        if (combatant) {
            // Sets the state directly instead of going through Regenerate, so nothing is refilled
            // here; a step that should also fill the values is RegenerateStep with `reviveDead`.
            combatant->Status()->SetDeathState(CombatantDeathState::Alive);
            combatant->Status()->MarkResetStatus();
        }
    }
}

void ResetCombatantStatusStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, useObject)) {
        if (!combatant) {
            continue;
        }
        // The immediate way does its work within this step, so a following step reads the new
        // values. With the mark alone, a step that follows before the combatant's update can still
        // meet the old ones.
        if (immediately) {
            combatant->Status()->ResetStatus(/*checkDeath=*/true);
        } else {
            combatant->Status()->MarkResetStatus();
        }
    }
}

// Reuse blocks

void BlockReuseStep::Apply(Ref<BaseEvent> event) {
    // Selected once for both ways below, so the own id and the selected ids reach the same
    // combatants.
    const auto combatants = SelectedCombatants(event, useObject);
    if (!useSelectedData) {
        for (auto combatant : combatants) {
            if (combatant) {
                Block(event, combatant, BlockedID());
            }
        }
        return;
    }
    // Read once before the loop, so each combatant gets the same ids. Duplicates are not removed:
    // ids 4, 4, 9 and two combatants make six calls of Block, two of them with 4 for each
    // combatant.
    const auto ids = SelectedIDs(event);
    for (auto combatant : combatants) {
        if (!combatant) {
            continue;
        }
        for (int id : ids) {
            Block(event, combatant, id);
        }
    }
}

// Adds or lifts one block for one combatant; both ways of Apply end here, so the choice between
// adding and lifting is made in one place.
void BlockReuseStep::Block(Ref<BaseEvent> event, Ref<Combatant> combatant, int id) {
    // Lifting needs only the kind and the id. Neither scope nor length is read on this path, so
    // `reuseScope` has no effect on what is removed.
    if (ReuseType() == EndAfter::None) {
        combatant->Battle()->RemoveUseBlock(BlockType(), id);
        return;
    }
    // Evaluated anew on every call, so a value that varies can give each combatant and each id a
    // different length. OrDefault is needed because `reuseAfter` starts without an object.
    const float time = OrDefault(ReuseAfter())->GetValue(event);
    // Each call makes its own UseBlock, so combatants do not share one block object.
    combatant->Battle()->AddUseBlock(Make<UseBlock>(BlockType(), ReuseScope(), id, time, ReuseType()));
}

// Picks the ability shortcuts out of the selected entries and gives one id for each, so the base
// can loop over plain numbers without knowing the shortcut type.
List<int> BlockAbilityReuseStep::SelectedIDs(Ref<BaseEvent> event) {
    return SelectedDataHelper::Get<AbilityShortcut>(SelectedEntries(event, selectedData))
        .Map([](const Ref<AbilityShortcut>& ability) { return ability->ID(); });
}

// Takes the same path as the ability step, but with item shortcuts; the type asked for here has to
// agree with BlockType, or ids of one kind would be blocked as the other.
List<int> BlockItemReuseStep::SelectedIDs(Ref<BaseEvent> event) {
    return SelectedDataHelper::Get<ItemShortcut>(SelectedEntries(event, selectedData))
        .Map([](const Ref<ItemShortcut>& item) { return item->ID(); });
}

void ClearReuseStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : SelectedCombatants(event, useObject)) {
        if (combatant) {
            // Passes no id, in contrast to the lifting in BlockReuseStep, which removes by kind
            // and id.
            combatant->Battle()->ClearUseBlock(BlockType());
        }
    }
}

}  // namespace QarnFramework::Events::Steps
