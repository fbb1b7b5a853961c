#include "framework/combatants/status/attribute_values.h"

namespace QarnFramework {

QARN_CLASS(AttributeValues, Managed) {
    QARN_HOLDS(owner, setting, changedHandler, simpleChangedHandler);
}

QARN_CLASS(AttackAttribute, AttributeValues) {}

QARN_CLASS(DefenceAttribute, AttributeValues) {}

}  // namespace QarnFramework
