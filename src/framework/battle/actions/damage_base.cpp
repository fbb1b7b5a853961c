#include "framework/battle/actions/damage_base.h"

namespace QarnFramework {

QARN_CLASS(DamageBase, Component) {
    QARN_HOLDS(combatant);
}

}  // namespace QarnFramework
