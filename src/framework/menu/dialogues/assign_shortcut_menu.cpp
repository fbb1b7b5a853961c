#include "framework/menu/dialogues/assign_shortcut_menu.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AssignShortcutMenuItem, BaseData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(useKey, slot, button);
}

QARN_CLASS(AssignShortcutMenu, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(useSingleSlot, remove2ndAssign, slot, backButton, contentLayout, message, item);
    QARN_HOLDS(box, choice, shortcut, subMenu, parent);
}

}  // namespace QarnFramework
