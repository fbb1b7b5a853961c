#include "framework/menu/core/information_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(InformationMenuPart, BaseMenuPart) {
    QARN_STORED(unfocusedControl, infoDisplay);
    QARN_HOLDS(box);
}

}  // namespace QarnFramework::Menu::Parts
