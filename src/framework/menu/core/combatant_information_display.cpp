#include "framework/menu/core/combatant_information_display.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantPage, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(useTitle, useHUD, minUpdateTimeout, statusElement);
}

QARN_CLASS(CombatantInformationDisplay, BaseCombatantInformationDisplay) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(scope, isButton, allowDragSort, showChoiceIcon, customSkin);
}

QARN_CLASS(BaseCombatantInformationDisplay, BaseData) {
    QARN_STORED(pageKeys, page);
}

QARN_CLASS(CombatantListInformationDisplay, BaseCombatantInformationDisplay) {
    QARN_STORED(isButton, showChoiceIcon, customSkin);
}

}  // namespace QarnFramework
