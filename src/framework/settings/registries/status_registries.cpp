#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

StatusValuesSettings::StatusValuesSettings()
    : LanguageRegistry({.file = "statusValues", .typeField = "statusTypeID", .typeKind = QarnDataType::StatusType}) {}

StatusEffectsSettings::StatusEffectsSettings()
    : LanguageRegistry({.file = "statusEffects", .typeField = "typeID", .typeKind = QarnDataType::StatusEffectType}) {}

StatusBonusesSettings::StatusBonusesSettings()
    : Registry({.file = "statusBonuses", .label = "StatusBonus", .defaults = {"Default Bonus"}}) {}

StatusDevelopmentsSettings::StatusDevelopmentsSettings()
    : Registry({.file = "statusDevelopments",
                .label = "StatusDevelopment",
                .defaults = {"Default Development"},
                .added = "New Development"}) {}

AbilityTypesSettings::AbilityTypesSettings() : LanguageRegistry({.file = "abilityTypes"}) {}

AbilitiesSettings::AbilitiesSettings()
    : LanguageRegistry({.file = "abilities", .typeField = "abilityType", .typeKind = QarnDataType::AbilityType}) {}

AbilityTreesSettings::AbilityTreesSettings() : LanguageRegistry({.file = "abilityTrees"}) {}

}  // namespace QarnFramework
