#include "framework/menu/dialogues/combatant_selection.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantChoiceLayout, BaseData) {
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(contentLayout, addHUDElements, useHUD, hudPlacement, informationElement);
}

QARN_CLASS(CombatantSelection, BaseIndexData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(name, onlyBattle, onlyAvailable, battleSorted, showHiddenMembers, rememberSelection, autoAcceptOne,
                backButton, backLayout, message, ownCombatantChoice, combatantChoice);
    QARN_HOLDS(box, choice, targets, menuOrigin, menuItem, shortcut, giveCall, callback, selectionChangedCallback,
               checkCanUse);
}

}  // namespace QarnFramework
