#include "framework/game/interactions/interaction_check.h"

namespace QarnFramework {

QARN_CLASS(InteractionCheck, BaseData) {
    QARN_STORED(any, battle, evtInt, shop, item, itemBox, musicPlayer, savePoint, sceneChanger, variableEvent, custom,
                customType);
}

}  // namespace QarnFramework
