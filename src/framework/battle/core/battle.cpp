#include "framework/battle/core/battle.h"

namespace QarnFramework {

QARN_CLASS(Battle, Managed) {
    QARN_HOLDS(groupCenter, combatantCenter, choosingCombatants, menuUser, settings, targetSettings, cameraSettings,
               systemSettings, actionHandler, battleLoot, currentSystem, battleArena, grid, cursorOverCombatant,
               battleStartedHandler, systemChangedHandler, battleEndedHandler, turnChangedHandler, enemyKilledHandler,
               latestTurnHandler, combatantJoinedHandler, combatantRemovedHandler, battleTickHandler);
}

}  // namespace QarnFramework
