#include "framework/combatants/core/combatant.h"

namespace QarnFramework {

QARN_CLASS(Combatant, Managed) {
    QARN_HOLDS(pendingLoad, group, inventory, research, console, grid, selectedTargets, controlMaps, variableHandler,
               selectedData, setting, classHandler, status, abilities, equipment, battle, actions, ai, animations,
               objectHandler, shortcuts, ui, bestiaryEntry, changedHandler, groupChangedHandler,
               inventoryChangedHandler, variablesChangedHandler, aggressionStateChangedHandler);
}

}  // namespace QarnFramework
