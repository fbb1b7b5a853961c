#include "framework/game/scenes/area_component.h"

namespace QarnFramework {

QARN_CLASS(AreaComponent, Component) {
    QARN_STORED(areaID, show, autoName, startByCollider, startByTrigger, startByRootObject, useOtherObject,
                startObjectCheck);
}

}  // namespace QarnFramework
