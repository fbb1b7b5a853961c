#include "framework/battle/grid/grid_deployment_cell.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(GridDeploymentCell, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(type, combatant, preferredMemberIndex, useRequirements, requirement, serialize_combatant,
                serialize_requirement);
}

}  // namespace QarnFramework
