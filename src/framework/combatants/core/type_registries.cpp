/*
 * Gives each of the three type registries the name of its own data file, such as `combatantTypes`,
 * and registers their classes without adding keys to those of `LanguageRegistry`.
 */
#include "framework/combatants/core/type_registries.h"

namespace QarnFramework {

CombatantTypesSettings::CombatantTypesSettings() : LanguageRegistry({.file = "combatantTypes"}) {}

StatusTypesSettings::StatusTypesSettings() : LanguageRegistry({.file = "statusTypes"}) {}

StatusEffectTypesSettings::StatusEffectTypesSettings() : LanguageRegistry({.file = "statusEffectTypes"}) {}

QARN_CLASS(CombatantTypesSettings, LanguageRegistry<CombatantType>) {}

QARN_CLASS(StatusTypesSettings, LanguageRegistry<StatusType>) {}

QARN_CLASS(StatusEffectTypesSettings, LanguageRegistry<StatusEffectType>) {}

}  // namespace QarnFramework
