#include "framework/menu/dialogues/sub_menu.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(SubMenuItem, BaseData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(button, Per(QarnDataType::Language));
    QARN_STORED(action, useKey, ownContent, customSkin);
}

QARN_CLASS(SubMenu, BaseData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(onlyForUseable, onlyAvailable, showEmptyMenu, blockTooltips, closeOutOfBoxClick, blockFocus,
                contentLayout, message, item);
    QARN_HOLDS(box, choice, shortcut, parent);
}

}  // namespace QarnFramework
