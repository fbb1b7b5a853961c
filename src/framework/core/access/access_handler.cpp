/*
 * Registers the sub-handlers that the access gate holds and supplies its default factories. Each
 * factory call makes a new object and keeps no reference to it, so the caller has to hold on to
 * the result; a derived class overrides a factory to supply its own type.
 */
#include "framework/core/access/access_handler.h"

#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_game_handler.h"

namespace QarnFramework {

QARN_CLASS(AccessHandler, BaseTypeData) {
    QARN_HOLDS(actionAccess, battleAccess, combatantAccess, groupAccess, inventoryAccess);
}

Ref<ControlHandler> AccessHandler::CreateControlHandler() {
    return Make<ControlHandler>();
}

Ref<CombatantHandler> AccessHandler::CreateCombatantHandler() {
    return Make<CombatantHandler>();
}

Ref<SaveGameHandler> AccessHandler::CreateSaveGameHandler() {
    return Make<SaveGameHandler>();
}

}  // namespace QarnFramework
