#include "framework/menu/core/button_list_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(ButtonListMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(close, checkTimeout, contentLayout, headerTexts, useTitle, backButton, item);
    QARN_HOLDS(box, choice);
}

}  // namespace QarnFramework::Menu::Parts
