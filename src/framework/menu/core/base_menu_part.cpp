#include "framework/menu/core/base_menu_part.h"

namespace QarnFramework {

QARN_CLASS(BaseMenuPart, Menu::Parts::CoreMenuPart) {
    QARN_HOLDS(screen);
}

}  // namespace QarnFramework
