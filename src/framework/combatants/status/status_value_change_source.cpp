/*
 * Registers the change source class and lists the six references its objects hold.
 */
#include "framework/combatants/status/status_value_change_source.h"

namespace QarnFramework {

QARN_CLASS(StatusValueChangeSource, Managed) {
    QARN_HOLDS(source, combatant, flyingTextTargetObject, localVariables, selectedData, attackAttribute);
}

}  // namespace QarnFramework
