#include "framework/items/definitions/equipment_viewer.h"

namespace QarnFramework {

QARN_CLASS(EquipShortcutLinkerComponent, Component) {
    QARN_HOLDS(equipment);
}

QARN_CLASS(EquipmentViewer, Component) {
    QARN_STORED(partID, setScale, equipmentScale, useChildRenderer, childRenderer, useMaterialIndex, materialIndex,
                onlyCombatantBattle, gameState, checkObjectVariables, variableCondition, childName, linkTo);
    QARN_HOLDS(combatant, root, shown, modelInstance, linker, children, links, renderer, baseMaterial,
               equipmentMaterial);
}

}  // namespace QarnFramework
