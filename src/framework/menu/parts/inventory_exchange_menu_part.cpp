#include "framework/menu/parts/inventory_exchange_menu_part.h"

#include "framework/core/data_type.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/hud/tooltip/level_points.h"
#include "framework/menu/dialogues/quantity_data.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(InventoryExchangeMenuPart, BaseMenuPart) {
    QARN_STORED(allTypes, mergeSubTypes, enableTypeTooltip, typeSorter, setStartParentType);
    QARN_STORED_WITH(startParentTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(addAllTypeChoice, allTypeChoiceFirst, allTypeButton);
    QARN_STORED_WITH(availableTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(useTypeKeys);
    QARN_STORED_WITH(nextTypeKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevTypeKey, Id(QarnDataType::InputKey));
    QARN_STORED(typeKeysAudioType, typeDisplay, showEmptyTypes, activeEmptyTypes, tabsBox1, tabsBox2, display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(typeBackButton, showTransferAll, transferFromBox2, transferAllFirst, transferAllButton, useTypeTitle);
    QARN_STORED_WITH(typeTitle, Per(QarnDataType::Language));
    QARN_STORED(useNewTypeContentLayout, typeContentLayout, newTypeContentLayout, typeHeaderTexts, itemBox, itemBox2,
                useBoxSwitchKey);
    QARN_STORED_WITH(boxSwitchKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(boxSwitchKeyAudioType, exchangeQuantity, buyQuantity, sellQuantity, dropToWorld, dropRemove,
                dropQuantity, showBuyQuestion, buyQuestion, showSellQuestion, sellQuestion, displayLevelPoints,
                hudPlacement, levelPointsElement);
    QARN_HOLDS(box, openQuantitySelection, typeChoice, transferAllContent);
}

}  // namespace QarnFramework::Menu::Parts
