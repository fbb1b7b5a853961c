#include "framework/combatants/scene/combatant_animations.h"

namespace QarnFramework {

QARN_CLASS(CombatantAnimations, Managed) {
    QARN_HOLDS(owner, autoAnimation, animation, animator, custom, settingsList, stateMachineXRotation,
               stateMachineYRotation, stateMachineZRotation);
}

}  // namespace QarnFramework
