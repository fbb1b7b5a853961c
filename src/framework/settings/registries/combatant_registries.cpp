#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

CombatantsSettings::CombatantsSettings()
    : LanguageRegistry({.file = "combatants", .typeField = "typeID", .typeKind = QarnDataType::CombatantType}) {}

CombatantGroupsSettings::CombatantGroupsSettings()
    : Registry({.file = "combatantGroups", .label = "CombatantGroup", .defaults = {"Default Group"}}) {}

ClassesSettings::ClassesSettings() : LanguageRegistry({.file = "classes"}) {}

AnimationTypesSettings::AnimationTypesSettings()
    : Registry({.file = "animationTypes",
                .label = "AnimationType",
                .defaults = {"Idle", "Walk", "Run", "Sprint", "Jump", "Fall", "Land", "Damage", "Evade", "Death",
                             "Revive", "Victory", "Attack"}}) {}

AnimationsSettings::AnimationsSettings() : Registry({.file = "animations", .label = "AnimationSetting"}) {}

SoundTypesSettings::SoundTypesSettings()
    : Registry(
          {.file = "soundTypes",
           .label = "SoundType",
           .defaults = {"Damage", "Evade", "Death", "Use 1", "Use 2", "Use 3", "Attack 1", "Attack 2", "Attack 3"}}) {}

FactionsSettings::FactionsSettings()
    : LanguageRegistry({.file = "factions", .defaults = {"Player", "Enemies", "Allies"}}) {}

FactionBenefitsSettings::FactionBenefitsSettings() : LanguageRegistry({.file = "factionBenefits"}) {}

}  // namespace QarnFramework
