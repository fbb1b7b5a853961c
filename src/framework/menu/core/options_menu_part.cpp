#include "framework/menu/core/options_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(OptionsMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useTitle, gameOptions);
    QARN_HOLDS(box, valueInputs);
}

}  // namespace QarnFramework::Menu::Parts
