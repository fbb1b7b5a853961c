#include "framework/combatants/abilities/remove_temporary_ability.h"

namespace QarnFramework {

QARN_CLASS(RemoveTemporaryAbility, Managed) {
    QARN_HOLDS(ability);
}

}  // namespace QarnFramework
