#include "framework/menu/parts/description_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(DescriptionMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(always, contentFallback, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useCustomText);
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_HOLDS(box);
}

}  // namespace QarnFramework::Menu::Parts
