/*
 * Stores the two settings of `SceneID` with their help texts; with the header's defaults, a new
 * component has `useSceneID` on and the number -1 until one is set.
 */
#include "framework/game/scenes/scene_id.h"

namespace QarnFramework {

QARN_CLASS(SceneID, Component) {
    QARN_STORED(useSceneID);
    QARN_STORED_WITH(sceneID, Plain);
    QARN_MEANS(useSceneID,
               "Remembers what happened here under `sceneID`, so that a collected item or a won "
               "battle stays so when the scene comes back.");
    QARN_MEANS(sceneID,
               "Its number in the scene: a spawn point's is the `spawnID` that scene changes name, and "
               "others remember their state under it; two of one kind in a scene must differ.");
}

}  // namespace QarnFramework
