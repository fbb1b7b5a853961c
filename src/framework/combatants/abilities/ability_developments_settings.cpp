/*
 * Registers `AbilityDevelopmentsSettings` under its base registry, with no stored fields.
 */
#include "framework/combatants/abilities/ability_developments_settings.h"

namespace QarnFramework {

QARN_CLASS(AbilityDevelopmentsSettings, Registry<AbilityDevelopment>) {}

}  // namespace QarnFramework
