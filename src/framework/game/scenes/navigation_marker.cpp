#include "framework/game/scenes/navigation_marker.h"

namespace QarnFramework {

QARN_CLASS(NavigationMarker, BaseData) {
    QARN_STORED(markerType, sceneName, isFindObject, findObject, position);
    QARN_HOLDS(foundObjects, hudList);
}

}  // namespace QarnFramework
