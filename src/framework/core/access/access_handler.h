#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

class ControlHandler;
class SaveGameHandler;

/// The gate that every change to the game's state passes. The default one just lets them through; a game that wants
/// to intercept them, say for network play, names a derived class in its game settings.
///
/// Throughout the sub-handlers, an operation on a missing target does nothing and gives false or none.
class AccessHandler : public BaseTypeData {
    QARN_DECLARE(AccessHandler);

public:
    virtual Ref<ActionAccessHandler> Action() { return actionAccess; }
    virtual Ref<BattleAccessHandler> Battle() { return battleAccess; }
    virtual Ref<CombatantAccessHandler> Combatant() { return combatantAccess; }
    virtual Ref<GroupAccessHandler> Group() { return groupAccess; }
    virtual Ref<InventoryAccessHandler> Inventory() { return inventoryAccess; }

    virtual Ref<ControlHandler> CreateControlHandler();
    virtual Ref<CombatantHandler> CreateCombatantHandler();
    virtual Ref<SaveGameHandler> CreateSaveGameHandler();

    /// During start-up, on either side of the registration of the framework's callbacks.
    virtual void InitBeforeRegister() {}
    virtual void InitAfterRegister() {}

protected:
    Ref<ActionAccessHandler> actionAccess = MakeDefault();
    Ref<BattleAccessHandler> battleAccess = MakeDefault();
    Ref<CombatantAccessHandler> combatantAccess = MakeDefault();
    Ref<GroupAccessHandler> groupAccess = MakeDefault();
    Ref<InventoryAccessHandler> inventoryAccess = MakeDefault();
};

}  // namespace QarnFramework
