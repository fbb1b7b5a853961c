#include "framework/menu/core/menu_list_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(MenuListMenuItem, BaseData) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED(button, reqHide, useReq, requirement);
}

QARN_CLASS(MenuListMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(isMenu, menuOpenSelected, waitForTransition, changeAudioType, keyTimeout, keyHoldTimeout, contentLayout,
                headerTexts, useTitle, backButton, item);
    QARN_HOLDS(box, choice, currentScreen);
}

}  // namespace QarnFramework::Menu::Parts
