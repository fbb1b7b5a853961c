#include "framework/hud/information/information_hud_content.h"

namespace QarnFramework {

QARN_CLASS(InformationHUDContent, GUIBoxContent) {
    QARN_HOLDS(hudSetting, setting, element, content, registeredInventory, registeredGroup, bgObject, fgObject);
}

}  // namespace QarnFramework
