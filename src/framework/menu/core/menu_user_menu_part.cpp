#include "framework/menu/core/menu_user_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(MenuUserMenuPart, SelectingCombatantMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(useFixedIndex, menuUserIndex, limitListLength, maximumLength, infoDisplay);
}

}  // namespace QarnFramework::Menu::Parts
