#include "framework/game/scenes/scene_handler.h"

namespace QarnFramework {

QARN_CLASS(SceneHandler, Managed) {
    QARN_HOLDS(scenes, itemBoxes, shops, objectVariables, objectSelectedData, markers, questMarkers, levelZones,
               noSpawns, noClickMove, noRandomPatrol, moveAIArea, pointOfInterest);
}

}  // namespace QarnFramework
