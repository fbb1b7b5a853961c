#include "framework/hud/combatant/combatant_hud_content.h"

namespace QarnFramework {

QARN_CLASS(CombatantHUDContent, GUIBoxContent) {
    QARN_HOLDS(hudSetting, element, combatant, image, content, setPortraitPosition, portrait, portraitPosition,
               bgObject, fgObject);
}

}  // namespace QarnFramework
