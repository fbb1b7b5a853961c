#include "framework/battle/arena/battle_spots.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleSpot, BaseData) {
    QARN_STORED(spot, addRandom, random, setRotation, rotateToCenter, rotateToCenterIgnoreHeight, rotation, setScale,
                scale);
}

QARN_CLASS(GroupSpots, BaseData) {
    QARN_STORED(spot, usePA, paSpot, useEA, eaSpot);
}

QARN_CLASS(BattleSpotsSettings, BaseSettings) {
    QARN_STORED(useYRotation, useScale, onGround, distance, layerMask, rayOffset, playerSpot, playerExtra, allySpot,
                allyExtra, enemySpot, enemyExtra);
}

}  // namespace QarnFramework
