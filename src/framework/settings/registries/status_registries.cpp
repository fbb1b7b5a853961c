/*
 * Sets up the registries for status values, effects, bonuses, developments and abilities, and
 * keeps data that refers to a status value in line when that value is edited. References are plain
 * indexes, so each registry that holds some has its own method to clean them up after a type
 * change. Status effects also link their automatic requirements to a combatant's changes, which
 * happens only where the game has authority over status. Developments keep one slot for each
 * status value, at the same index.
 */
#include "framework/settings/registries/status_registries.h"

#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/values/requirements/status_requirement.h"

namespace QarnFramework {

QARN_CLASS(StatusValuesSettings, LanguageRegistry<StatusValueSetting>) {}

StatusValuesSettings::StatusValuesSettings()
    : LanguageRegistry({.file = "statusValues", .typeField = "statusTypeID", .typeKind = QarnDataType::StatusType}) {}

QARN_CLASS(StatusEffectsSettings, LanguageRegistry<StatusEffectSetting>) {}

StatusEffectsSettings::StatusEffectsSettings()
    : LanguageRegistry({.file = "statusEffects", .typeField = "typeID", .typeKind = QarnDataType::StatusEffectType}) {}

QARN_CLASS(StatusBonusesSettings, Registry<StatusBonus>) {}

StatusBonusesSettings::StatusBonusesSettings()
    : Registry({.file = "statusBonuses", .label = "StatusBonus", .defaults = {"Default Bonus"}}) {}

QARN_CLASS(StatusDevelopmentsSettings, Registry<StatusDevelopment>) {}

StatusDevelopmentsSettings::StatusDevelopmentsSettings()
    : Registry({.file = "statusDevelopments",
                .label = "StatusDevelopment",
                .defaults = {"Default Development"},
                .added = "New Development"}) {}

Ref<BaseData> StatusDevelopmentsSettings::NewEntry(const std::string& name) {
    return Make<StatusDevelopment>(name);
}

QARN_CLASS(AbilityTypesSettings, LanguageRegistry<AbilityType>) {}

AbilityTypesSettings::AbilityTypesSettings() : LanguageRegistry({.file = "abilityTypes"}) {}

QARN_CLASS(AbilitiesSettings, LanguageRegistry<Ability>) {}

AbilitiesSettings::AbilitiesSettings()
    : LanguageRegistry({.file = "abilities", .typeField = "abilityType", .typeKind = QarnDataType::AbilityType}) {}

QARN_CLASS(AbilityTreesSettings, LanguageRegistry<AbilityTree>) {}

AbilityTreesSettings::AbilityTreesSettings() : LanguageRegistry({.file = "abilityTrees"}) {}

Ref<StatusValue> StatusValuesSettings::Create(int index, Ref<Combatant> owner) {
    return HasEntry(index) ? Make<StatusValue>(index, data[index], owner) : nullptr;
}

// The new type is not looked at: barriers that name the value are dropped whatever it becomes.
// Only consumable values are searched.
void StatusValuesSettings::SetStatusValueType(int index, StatusValueType) {
    for (auto setting : data) {
        if (setting->IsConsumable()) {
            // Empty barrier slots do not match and stay in the list.
            setting->barrier.RemoveIf(
                [index](const Ref<BarrierStatusValue>& barrier) { return barrier && barrier->statusID == index; });
        }
    }
}

namespace {

// Also false while there is no access handler, so the automatic effects then do nothing at all.
bool HasStatusAuthority() {
    auto access = Qarn::Access();
    return access && access->Combatant()->HasStatusAuthority();
}

}  // namespace

void StatusEffectsSettings::CheckAuto(Ref<Combatant> combatant) {
    if (!HasStatusAuthority()) {
        return;
    }
    for (auto setting : data) {
        setting->CheckAuto(combatant);
    }
}

// Each requirement is given the setting as well as the combatant, so that a change can be traced
// back to the effect it concerns.
void StatusEffectsSettings::RegisterStatusChanges(Ref<Combatant> combatant) {
    if (!HasStatusAuthority()) {
        return;
    }
    for (auto setting : data) {
        for (auto requirement : AutoRequirements(setting)) {
            requirement->RegisterStatusChanges(combatant, setting);
        }
    }
}

// Gathers the requirements in the same way as the registration. The two match only as long as the
// setting's automatic flags and requirement lists are the same at both calls.
void StatusEffectsSettings::UnregisterStatusChanges(Ref<Combatant> combatant) {
    if (!HasStatusAuthority()) {
        return;
    }
    for (auto setting : data) {
        for (auto requirement : AutoRequirements(setting)) {
            requirement->UnregisterStatusChanges(combatant, setting);
        }
    }
}

// With autoApply on and autoRemove off, only the apply requirements are returned; with both off
// the list is empty, and the effect is not registered for changes.
List<Ref<StatusRequirement>> StatusEffectsSettings::AutoRequirements(Ref<StatusEffectSetting> setting) {
    List<Ref<StatusRequirement>> requirements;
    if (setting->autoApply) {
        requirements.AddRange(setting->applyRequirement);
    }
    if (setting->autoRemove) {
        requirements.AddRange(setting->removeRequirement);
    }
    return requirements;
}

// As with the barriers, the new type plays no part: each cost in points of this status value goes,
// and the other costs of the ability stay.
void AbilityTreesSettings::SetStatusValueType(int index, StatusValueType) {
    // Only costs in status value points name a status value: an item cost keeps whatever its unused field holds.
    const auto namesStatusValue = [index](const Ref<LearnCost>& cost) {
        return cost && cost->type == LearnCostType::StatusValue && cost->statusID == index;
    };
    for (auto tree : data) {
        for (auto leaf : tree->ability) {
            if (leaf) {
                leaf->learnCost.RemoveIf(namesStatusValue);
            }
        }
    }
}

}  // namespace QarnFramework

namespace QarnFramework {

namespace {

/// What a development learns of a status value: nothing for a consumable one, else an even curve over its bounds.
Ref<LearnStatusValue> LearnedValue(Ref<StatusDevelopment> development, Ref<StatusValueSetting> statusValue) {
    // The empty reference still takes up a slot in the development's list. Leaving the slot out
    // would shift the later values away from their indexes.
    if (statusValue->IsConsumable()) {
        return {};
    }
    return Make<LearnStatusValue>(development->maxLevel, statusValue->minValue, statusValue->maxValue);
}

}  // namespace

// Call this directly after a status value was appended, since it takes the last one in the
// registry as the new one. With 4 values before, the new one has index 4, and each development
// gets its fifth slot.
void StatusDevelopmentsSettings::StatusValueAdded() {
    auto statusValues = Qarn::StatusValues();
    auto added = statusValues->Get(statusValues->Count() - 1);
    for (auto development : data) {
        development->statusValue.Add(LearnedValue(development, added));
    }
}

void StatusDevelopmentsSettings::SetStatusValueType(int index, StatusValueType) {
    // The type is the status value's own, as it stands now.
    auto statusValue = Qarn::StatusValues()->Get(index);
    for (auto development : data) {
        // The slot is rebuilt from the value's present bounds, so level values that were edited by
        // hand are lost. The status value must already have its new type when this is called.
        if (development->statusValue.HasIndex(index)) {
            development->statusValue[index] = LearnedValue(development, statusValue);
        }
        // Only normal status values can be upgraded, so for another type the leaves that name this
        // value are removed.
        if (!statusValue->IsNormal()) {
            development->upgrade.RemoveIf(
                [index](const Ref<StatusValueLeaf>& leaf) { return leaf && leaf->statusID == index; });
        }
    }
}

// Only values outside the new bounds are moved, and the rest of the curve stays as it was. With
// bounds of 10 and 50, level values of 5, 30 and 80 become 10, 30 and 50.
void StatusDevelopmentsSettings::StatusValueMinMaxChanged(int index, int min, int max) {
    for (auto development : data) {
        // Gives an empty reference for an index past the list as well, so a missing slot and a
        // consumable value are both passed over.
        auto learned = development->statusValue.GetOr(index, {});
        if (learned.IsNull()) {
            continue;
        }
        // Taken by reference, so that the clamping changes the development's own list.
        auto& values = learned->levelValue;
        for (int level = 0; level < values.Count(); ++level) {
            if (values[level] < min) {
                values[level] = min;
            } else if (values[level] > max) {
                values[level] = max;
            }
        }
    }
}

}  // namespace QarnFramework
