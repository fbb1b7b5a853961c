/*
 * Implements what a single equipment level adds: who may wear it, which abilities it lends, and
 * the random bonuses a new piece rolls. Wearing requirements and lent abilities both hand their
 * test to `StatusRequirement::Check`, with a setting for whether one or all must be met. Loading
 * first fills the stored fields and then converts older layouts found in the same data. The three
 * random bonus methods share one rolling routine and differ in the fields they pass and the list
 * they fill.
 */
#include "framework/items/definitions/equipment_level.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/random_bonuses.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/items/definitions/equipment_model_settings.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {

QARN_CLASS(EquipmentAbility, BaseData) {
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
    QARN_STORED(ability, learnType, learnPoints, needed, statusRequirement);
    QARN_MEANS(expID,
               "The wearer's status value whose points teach the ability for good, with `learnType` Auto or Spend.");
    QARN_MEANS(ability, "The ability the piece lends its wearer, and its level.");
    QARN_MEANS(learnType,
               "How the wearer learns the ability for good: never (it is only lent), from experience of `expID` "
               "gained while wearing it, by spending `expID` points, or by using it; once learned, the piece no "
               "longer lends it.");
    QARN_MEANS(learnPoints, "The points the piece must collect before its wearer learns the ability.");
    QARN_MEANS(needed, "Whether one of `statusRequirement` or all of them must be met.");
    QARN_MEANS(statusRequirement,
               "What the wearer must meet to be lent the ability; without any, every wearer is; tested when the "
               "piece's abilities are checked.");
}

QARN_CLASS(EquipmentLevel, BaseData) {
    // Stored per language, unlike the two fields below it, which hold IDs of equipment parts.
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED_WITH(addEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED_WITH(blockedEquipmentPart, Id(QarnDataType::EquipmentPart));
    QARN_STORED(lvlPoints, initGameEvent, equipGameEvent, unequipGameEvent, ownDescription, ownModel, modelSettings,
                ownPrice, price, ownEquipRequirements, equipRequirements, useDurability, autoInitDurability,
                durabilityType, maxDurability, svBonusType, svBonusCount, svBonusAddPrevious, randomSVBonus,
                atkAttrBonusType, atkAttrBonusCount, atkAttrBonusAddPrevious, randomAtkAttrBonus, defAttrBonusType,
                defAttrBonusCount, defAttrBonusAddPrevious, randomDefAttrBonus, setAtkAttribute, setDefAttribute,
                bonus);
    QARN_STORED(effectUseEquipVariables, autoEffects, equipmentAbility, battleSound, variableUsePrevious,
                variableSettings);
    QARN_MEANS(lvlPoints,
               "The level points a piece needs to reach this level; a piece made at this level starts with "
               "them.");
    QARN_MEANS(initGameEvent, "An event run on each new piece made at this level, as to set its variables.");
    QARN_MEANS(equipGameEvent, "An event run when a piece of this level is equipped, with its wearer.");
    QARN_MEANS(unequipGameEvent, "An event run when a piece of this level is taken off, with its wearer.");
    QARN_MEANS(ownDescription, "This level shows `description` in place of the equipment's own.");
    QARN_MEANS(description, "With `ownDescription`, the level's description, in each language.");
    QARN_MEANS(ownModel, "This level is shown with `modelSettings` in place of the equipment's model.");
    QARN_MEANS(modelSettings, "With `ownModel`, the level's model in scenes, viewers and portraits.");
    QARN_MEANS(ownPrice, "This level sells and buys for `price` in place of the equipment's price.");
    QARN_MEANS(price, "With `ownPrice`, what a piece of this level costs in shops.");
    QARN_MEANS(ownEquipRequirements,
               "This level's `equipRequirements` decide who may wear it, in place of the "
               "equipment's.");
    QARN_MEANS(equipRequirements,
               "With `ownEquipRequirements`, the status a combatant needs to wear a piece of this "
               "level.");
    QARN_MEANS(useDurability,
               "Pieces of this level have a durability that can run out; `durabilityType` says what "
               "a worn-out piece does.");
    QARN_MEANS(autoInitDurability,
               "With `useDurability`, a new piece starts at full durability, `maxDurability`, "
               "worked out for the group's leader.");
    QARN_MEANS(durabilityType,
               "With `useDurability`, what a worn-out piece does: it stays on but gives no bonuses, "
               "abilities or effects; it is taken off; it is taken off and destroyed; or nothing. "
               "Pieces that are taken off or destroyed cannot be put on again while worn out.");
    QARN_MEANS(maxDurability, "With `useDurability`, the most durability a piece has, worked out for its wearer.");
    QARN_MEANS(svBonusType,
               "Which of `randomSVBonus` a new piece rolls: all of them, `svBonusCount` drawn at random, "
               "or the first `svBonusCount` that give something.");
    QARN_MEANS(svBonusCount, "How many of `randomSVBonus` are rolled, when not all are.");
    QARN_MEANS(svBonusAddPrevious,
               "A piece made at this level rolls the status value bonuses of every level up to "
               "this one; off, only this level's.");
    QARN_MEANS(randomSVBonus, "Status value bonuses that each new piece rolls once and keeps.");
    QARN_MEANS(atkAttrBonusType,
               "Which of `randomAtkAttrBonus` a new piece rolls: all of them, `atkAttrBonusCount` "
               "drawn at random, or the first `atkAttrBonusCount` that give something.");
    QARN_MEANS(atkAttrBonusCount, "How many of `randomAtkAttrBonus` are rolled, when not all are.");
    QARN_MEANS(atkAttrBonusAddPrevious,
               "A piece made at this level rolls the attack attribute bonuses of every level "
               "up to this one; off, only this level's.");
    QARN_MEANS(randomAtkAttrBonus, "Attack attribute bonuses that each new piece rolls once and keeps.");
    QARN_MEANS(defAttrBonusType,
               "Which of `randomDefAttrBonus` a new piece rolls: all of them, `defAttrBonusCount` "
               "drawn at random, or the first `defAttrBonusCount` that give something.");
    QARN_MEANS(defAttrBonusCount, "How many of `randomDefAttrBonus` are rolled, when not all are.");
    QARN_MEANS(defAttrBonusAddPrevious,
               "A piece made at this level rolls the defence attribute bonuses of every level "
               "up to this one; off, only this level's.");
    QARN_MEANS(randomDefAttrBonus, "Defence attribute bonuses that each new piece rolls once and keeps.");
    QARN_MEANS(addEquipmentPart, "Equipment parts the wearer gains while wearing a piece of this level.");
    QARN_MEANS(blockedEquipmentPart, "Equipment parts the wearer cannot equip while wearing a piece of this level.");
    QARN_MEANS(setAtkAttribute,
               "Attack attributes the wearer has while wearing it, unless something set them "
               "before.");
    QARN_MEANS(setDefAttribute, "Defence attributes the wearer has while wearing it and it is not worn out.");
    QARN_MEANS(bonus, "Status bonuses the wearer gets while wearing it and it is not worn out.");
    QARN_MEANS(effectUseEquipVariables, "The conditions of `autoEffects` read the piece's own variables.");
    QARN_MEANS(autoEffects, "Status effects put on or taken off the wearer by conditions while it wears the piece.");
    QARN_MEANS(equipmentAbility,
               "Abilities the wearer can use while wearing it and meeting their status requirements; "
               "one with a learn type is learnt for good once the piece has earned its points.");
    QARN_MEANS(battleSound,
               "Sounds of sound types that the wearer makes in place of its own; the first piece worn "
               "that has one of the type wins.");
    QARN_MEANS(variableUsePrevious,
               "The variable changes of every level up to this one apply in order, not only this level's.");
    QARN_MEANS(variableSettings, "Variables a piece carries at this level, and how they change.");
}

QARN_CLASS(EquipRequirements, BaseData) {
    QARN_STORED(autoUnequip, needed, statusRequirement);
    QARN_MEANS(autoUnequip,
               "A wearer who no longer meets the requirements takes the piece off at once; off, they are tested only "
               "when it is put on.");
    QARN_MEANS(needed, "Whether one of `statusRequirement` or all of them must be met.");
    QARN_MEANS(statusRequirement, "What a combatant must meet to wear the piece; without any, anyone can.");
}

// Requirements

bool EquipRequirements::Check(Ref<Combatant> combatant) {
    // Reads the present status and keeps no result, so a caller must ask again after a change.
    return StatusRequirement::Check(combatant, statusRequirement, needed);
}

void EquipRequirements::RegisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    // The listener is registered with each requirement separately, so a change in one is enough to
    // tell it. `autoUnequip` is not looked at here; whether to listen at all is up to the caller.
    // An empty list registers nothing.
    for (auto requirement : statusRequirement) {
        requirement->RegisterStatusChanges(combatant, listener);
    }
}

void EquipRequirements::UnregisterChanges(Ref<Combatant> combatant, Ref<IStatusChanged> listener) {
    // Mirrors the registration, so it needs the same combatant and listener, and the requirement
    // list must not have changed in between, or a registration would stay behind.
    for (auto requirement : statusRequirement) {
        requirement->UnregisterStatusChanges(combatant, listener);
    }
}

// Lent abilities

void EquipmentAbility::SetData(Ref<DataObject> data) {
    // The general loading goes first so that the conversion below has the last word on `ability`.
    BaseData::SetData(data);
    // Older data kept the ability as two plain numbers. An `abilityID` of 7 with no `abilityLevel`
    // becomes ability 7 at level 1.
    if (auto abilityID = data->Find<int>("abilityID")) {
        ability = Make<AbilitySelection>();
        ability->abilityID = *abilityID;
        ability->level = data->GetOr("abilityLevel", 1);
    }
}

bool EquipmentAbility::CanUseSkill(Ref<Combatant> combatant) {
    // Tests the requirements alone; collected points and the learn type play no part in it.
    return StatusRequirement::Check(combatant, statusRequirement, needed);
}

void EquipmentAbility::Learn(Ref<Combatant> combatant) {
    // Teaches without testing requirements or points, so the caller must have settled both.
    // `ability` has to be set, as it is used without a check.
    ability->Learn(combatant, /*isGroupAbility=*/false, /*showNotification=*/true, /*showConsole=*/true);
}

// Levels

void EquipmentLevel::SetData(Ref<DataObject> data) {
    // Loads the current layout first; the steps below then look for older keys in the same data
    // and replace or adjust single fields.
    BaseData::SetData(data);
    // This key on the level itself marks variable settings from before they had their own object,
    // so the new object reads them from the level's data.
    if (data->Contains(DataKind::Bool, "variableSave")) {
        variableSettings = Make<ShortcutVariableChanges>();
        variableSettings->SetData(data);
    }
    // The older attribute list has a different key from the present field, so the general loading
    // does not pick it up.
    if (data->Contains(DataKind::ObjectArray, "setDefenceAttribute")) {
        setDefAttribute = DefenceAttributeSelection::UpgradeData(data, "setDefenceAttribute");
    }
    // The older flag can turn `ownModel` on but not off: when it is false or missing, the value
    // just loaded stays. It must be read before the next block, which depends on `ownModel`.
    if (data->GetOr("ownViewerModel", false)) {
        ownModel = true;
    }
    // Settings that were loaded are kept. Just a level that is marked as having its own model but
    // has no settings gets new ones, with the model read from the level's data.
    if (ownModel && !modelSettings) {
        modelSettings = Make<EquipmentModelSettings>();
        modelSettings->model->SetData(data);
    }
    // Called on the event objects that already exist, so both must be set by this point. Each
    // looks for its older form under its own key.
    equipGameEvent->Upgrade(data, "equipGameEvent");
    unequipGameEvent->Upgrade(data, "unequipGameEvent");
}

Ref<EquipmentLevel> EquipmentLevel::GetCopy() {
    auto copy = Make<EquipmentLevel>();
    // Copies by way of the stored data instead of field by field. A new field therefore reaches
    // the copy only if it is listed as stored, and the conversions in `SetData` run on the copy
    // too.
    copy->SetData(GetData());
    return copy;
}

namespace {

/// Rolls a level's random bonuses of one kind. Each roll tells whether it added something.
template <class Bonus, class Values>
void RollBonuses(AddRandomBonus type, int count, const List<Ref<Bonus>>& bonuses, Values& values) {
    switch (type) {
        case AddRandomBonus::All:
            // `count` is ignored here, and so is what each roll returns.
            for (auto bonus : bonuses) {
                bonus->GetBonus(values);
            }
            break;
        case AddRandomBonus::Random: {
            // Must come before the single draw below, which would otherwise index into an empty
            // list.
            if (bonuses.IsEmpty()) {
                return;
            }
            // A shortcut for a single draw: it gives the same outcome as the loop below without
            // copying the list.
            if (count == 1) {
                bonuses[EngineWrapper::Range(0, bonuses.Count())]->GetBonus(values);
                return;
            }
            // Drawing takes entries out, so it works on a copy and the level's own list stays
            // whole for the next piece.
            List<Ref<Bonus>> left = bonuses;
            // Stops at `count` or when nothing is left. With 4 bonuses, a count of 2 draws two
            // different ones, and a count of 6 ends after 4.
            for (int drawn = 0; drawn < count && !left.IsEmpty(); ++drawn) {
                // The upper argument is the number of entries left, so this relies on `Range`
                // leaving out its upper end.
                const int index = EngineWrapper::Range(0, left.Count());
                left[index]->GetBonus(values);
                // Removing the drawn entry keeps it from being drawn twice. A draw uses up one of
                // `count` even if its roll added nothing, unlike in the `First` case.
                left.RemoveAt(index);
            }
            break;
        }
        case AddRandomBonus::First: {
            int added = 0;
            for (auto bonus : bonuses) {
                // The counter goes up only when a roll added something, because `&&` skips it
                // otherwise. With a count of 2 and rolls of nothing, something, nothing,
                // something, it stops after the fourth and leaves a fifth unrolled. If too few
                // succeed, the list simply runs out.
                if (bonus->GetBonus(values) && ++added >= count) {
                    return;
                }
            }
            break;
        }
    }
}

}  // namespace

void EquipmentLevel::GetRandomStatusValueBonus(List<int>& values) {
    // Rolls this level alone. `svBonusAddPrevious` is not read here, so taking in earlier levels
    // means calling this on each of them with the same list. Each call rolls afresh, so the result
    // has to be kept with the piece.
    RollBonuses(svBonusType, svBonusCount, randomSVBonus, values);
}

void EquipmentLevel::GetRandomAttackAttributeBonus(List<Ref<AttributeChange>>& attributes) {
    // Uses the attack fields throughout; type, count and list belong together and must not be
    // mixed with those of another kind.
    RollBonuses(atkAttrBonusType, atkAttrBonusCount, randomAtkAttrBonus, attributes);
}

void EquipmentLevel::GetRandomDefenceAttributeBonus(List<Ref<AttributeChange>>& attributes) {
    // Results go into the list passed in, which is not cleared first, so a caller wanting just
    // this level's bonuses must hand over an empty one.
    RollBonuses(defAttrBonusType, defAttrBonusCount, randomDefAttrBonus, attributes);
}

}  // namespace QarnFramework
