#include "framework/battle/grid/group_grid_formation.h"

namespace QarnFramework {

QARN_CLASS(GroupGridFormation, Managed) {
    QARN_HOLDS(owner, formation, leader, position, highlightedCells, highlightedPosition, highlightedCombatant);
}

QARN_CLASS(GroupGridFormationPosition, Managed) {
    QARN_HOLDS(settings, combatant);
}

}  // namespace QarnFramework
