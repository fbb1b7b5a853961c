#include "framework/combatants/scene/add_combatant.h"

namespace QarnFramework {

QARN_CLASS(AddCombatant, BaseConditionComponent) {
    QARN_STORED(battleType, rememberCombatant, spawnerID, factionID, combatantSetting, battleComponentObject, setBCPos,
                setBCRot, useNearestArena, arenaRange, blockMoveAI, ownMoveAI, moveAIID, randomWaypointOrder,
                waypoints);
    QARN_HOLDS(combatant);
}

}  // namespace QarnFramework
