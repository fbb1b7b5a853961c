#include "framework/game/interactions/shop_interaction.h"

namespace QarnFramework {

QARN_CLASS(ShopInteraction, BaseInteraction) {
    QARN_STORED(shopSceneID, shopID, turnToEvent, turnToPlayer, useFaction, factionID);
    QARN_HOLDS(shopScreen);
}

}  // namespace QarnFramework
