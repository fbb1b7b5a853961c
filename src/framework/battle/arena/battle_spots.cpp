#include "framework/battle/arena/battle_spots.h"

namespace QarnFramework {

QARN_CLASS(BattleSpot, BaseData) {
    QARN_STORED(spot, addRandom, random, setRotation, rotateToCenter, rotateToCenterIgnoreHeight, rotation, setScale,
                scale);
}

QARN_CLASS(GroupSpots, BaseData) {
    QARN_STORED(spot, usePA, paSpot, useEA, eaSpot);
}

QARN_CLASS(BattleSpotsSettings, SINGLEBASE) {
    QARN_HOLDS(rayOffset, playerSpot, playerExtra, allySpot, allyExtra, enemySpot, enemyExtra);
}

}  // namespace QarnFramework
