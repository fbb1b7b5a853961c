#include "framework/settings/registries/status_registries.h"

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

QARN_CLASS(AbilityTypesSettings, LanguageRegistry<AbilityType>) {}

AbilityTypesSettings::AbilityTypesSettings() : LanguageRegistry({.file = "abilityTypes"}) {}

QARN_CLASS(AbilitiesSettings, LanguageRegistry<Ability>) {}

AbilitiesSettings::AbilitiesSettings()
    : LanguageRegistry({.file = "abilities", .typeField = "abilityType", .typeKind = QarnDataType::AbilityType}) {}

QARN_CLASS(AbilityTreesSettings, LanguageRegistry<AbilityTree>) {}

AbilityTreesSettings::AbilityTreesSettings() : LanguageRegistry({.file = "abilityTrees"}) {}

}  // namespace QarnFramework
