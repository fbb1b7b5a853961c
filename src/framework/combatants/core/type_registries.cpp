#include "framework/combatants/core/type_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantTypesSettings, LanguageRegistry<CombatantType>) {}

QARN_CLASS(StatusTypesSettings, LanguageRegistry<StatusType>) {}

QARN_CLASS(StatusEffectTypesSettings, LanguageRegistry<StatusEffectType>) {}

}  // namespace QarnFramework
