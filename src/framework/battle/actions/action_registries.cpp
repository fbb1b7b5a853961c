#include "framework/battle/actions/action_registries.h"

namespace QarnFramework {

QARN_CLASS(ActionCombosSettings, Registry<ActionComboSettings>) {}

QARN_CLASS(DamageTypesSettings, Registry<DamageType>) {}

}  // namespace QarnFramework
