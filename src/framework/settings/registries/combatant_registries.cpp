#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantsSettings, LanguageRegistry<CombatantSetting>) {}

CombatantsSettings::CombatantsSettings()
    : LanguageRegistry({.file = "combatants", .typeField = "typeID", .typeKind = QarnDataType::CombatantType}) {}

QARN_CLASS(CombatantGroupsSettings, Registry<CombatantGroup>) {}

CombatantGroupsSettings::CombatantGroupsSettings()
    : Registry({.file = "combatantGroups", .label = "CombatantGroup", .defaults = {"Default Group"}}) {}

QARN_CLASS(ClassesSettings, LanguageRegistry<Class>) {}

ClassesSettings::ClassesSettings() : LanguageRegistry({.file = "classes"}) {}

QARN_CLASS(AnimationTypesSettings, Registry<AnimationType>) {}

AnimationTypesSettings::AnimationTypesSettings()
    : Registry({.file = "animationTypes",
                .label = "AnimationType",
                .defaults = {"Idle", "Walk", "Run", "Sprint", "Jump", "Fall", "Land", "Damage", "Evade", "Death",
                             "Revive", "Victory", "Attack"}}) {}

QARN_CLASS(AnimationsSettings, Registry<AnimationSetting>) {}

AnimationsSettings::AnimationsSettings() : Registry({.file = "animations", .label = "AnimationSetting"}) {}

QARN_CLASS(SoundTypesSettings, Registry<SoundType>) {}

SoundTypesSettings::SoundTypesSettings()
    : Registry(
          {.file = "soundTypes",
           .label = "SoundType",
           .defaults = {"Damage", "Evade", "Death", "Use 1", "Use 2", "Use 3", "Attack 1", "Attack 2", "Attack 3"}}) {}

QARN_CLASS(FactionsSettings, LanguageRegistry<FactionSetting>) {}

FactionsSettings::FactionsSettings()
    : LanguageRegistry({.file = "factions", .defaults = {"Player", "Enemies", "Allies"}}) {}

QARN_CLASS(FactionBenefitsSettings, LanguageRegistry<FactionBenefit>) {}

FactionBenefitsSettings::FactionBenefitsSettings() : LanguageRegistry({.file = "factionBenefits"}) {}

}  // namespace QarnFramework
