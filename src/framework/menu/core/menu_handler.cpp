#include "framework/menu/core/menu_handler.h"

namespace QarnFramework {

QARN_CLASS(MenuHandler, Managed) {
    QARN_HOLDS(calledScreens, callAfterClose, calledShops, menuBG, shopBG, saveBG);
}

}  // namespace QarnFramework
