#include "framework/hud/navigation/nav_hud_element_component.h"

namespace QarnFramework {

QARN_CLASS(NavHUDElementComponent, Component) {
    QARN_STORED(degreePosition);
    QARN_HOLDS(rectTransform, contentObject);
}

}  // namespace QarnFramework
