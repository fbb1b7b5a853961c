#include "framework/menu/parts/description_menu_part.h"

namespace QarnFramework::Menu::Parts {}  // namespace QarnFramework::Menu::Parts

namespace QarnFramework::Menu::Parts {

QARN_CLASS(DescriptionMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
}

QARN_CLASS(DescriptionMenuPart, BaseMenuPart) {
    QARN_STORED(guiBoxID, always, contentFallback, useTitle, title, useCustomText, text);
    QARN_HOLDS(box);
}

}  // namespace QarnFramework::Menu::Parts
