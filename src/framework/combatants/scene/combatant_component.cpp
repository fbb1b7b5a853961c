#include "framework/combatants/scene/combatant_component.h"

namespace QarnFramework {

QARN_CLASS(CombatantComponent, Component) {
    QARN_HOLDS(controllerComp, rigidbodyComp, rigidbody2DComp, navMeshAgent, combatant, addCombatantComponent);
}

}  // namespace QarnFramework
