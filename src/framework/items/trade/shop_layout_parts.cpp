#include "framework/items/trade/shop_layout_parts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ShopPart, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useTitle);
}

QARN_CLASS(ShopNamePart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(inBuySell);
}

QARN_CLASS(ShopBuySellPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showBackgrounds, contentLayout, headerTexts, button);
}

QARN_CLASS(ShopListPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(showPortraits, contentLayout, headerTexts, backButton, autoSelectItem, ownBackLayout, backLayout,
                contentSorter, enableDrag, enableClick, clickCount, enableTooltip, useCombatantLayout,
                ownCombatantChoice, combatantChoice);
}

QARN_CLASS(ShopDescriptionPart, ShopPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(always, showInBuySell, showInType, showInList);
}

QARN_CLASS(ShopBuyCombatantInfo, BaseCombatantInformationDisplay) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(asDialogue, showPortrait);
}

QARN_CLASS(ShopModeButton, BaseData) {
    QARN_STORED(type, button);
}

QARN_CLASS(ShopTypePart, ShopPart) {
    QARN_STORED(enableTooltip, contentLayout, headerTexts, backButton, autoSelectType, typeSorter);
}

}  // namespace QarnFramework
