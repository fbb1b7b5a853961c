#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(SimpleCombatantRequirement, BaseData) {
    QARN_STORED(needed, req, useObjectVariable, condition);
}

}  // namespace QarnFramework
