#include "framework/combatants/group/group.h"

namespace QarnFramework {

QARN_CLASS(Group, Managed) {
    QARN_HOLDS(pendingLoad, inventory, selectedTargets, gridFormation, lockedLeader, battleReserve, visualSorting,
               spawnOrigin, abilities, shortcuts, loot, members, battleMembers, lockedBattleMembers, inactiveMembers,
               hiddenMembers, changedHandler);
}

}  // namespace QarnFramework
