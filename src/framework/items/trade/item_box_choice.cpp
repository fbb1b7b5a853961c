#include "framework/items/trade/item_box_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ItemBoxChoice, BaseData) {
    QARN_STORED_WITH(menuScreenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(messageEmpty, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemText, Per(QarnDataType::Language));
    QARN_STORED_WITH(notCollectableText, Per(QarnDataType::Language));
    QARN_STORED(animateBefore, animateAfter, useInventoryExchangeMenu, enableDrag, enableClick, clickCount,
                enableTooltip, receiveDrops, dropQuantity, takeQuantity, useInventoryAddType, allowCancel, autoClose,
                useItemButtons, useChoice, useTitle, contentLayout, lineSeparation, separator, useNotCollectable,
                showTakeAll, takeAllFirst, takeAllButton, showExit, exitFirst, exitButton, showDescription,
                description);
    QARN_HOLDS(box, inventory, itemList, choices);
}

}  // namespace QarnFramework
