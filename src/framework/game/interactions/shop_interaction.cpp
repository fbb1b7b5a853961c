#include "framework/game/interactions/shop_interaction.h"

#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/items/trade/shop_screen.h"

namespace QarnFramework {

QARN_CLASS(ShopInteraction, BaseInteraction) {
    QARN_STORED(shopSceneID, shopID, turnToEvent, turnToPlayer, useFaction, factionID);
    QARN_HOLDS(shopScreen);
}

void ShopInteraction::StartEvent(Ref<Engine::WorldObject> startingObject) {
    CancelAutoDestroy();
    if (eventStarted) {
        return;
    }
    eventStarted = true;
    TurnToEachOther(startingObject, turnToEvent, turnToPlayer);
    shopScreen = Qarn::Access()->Inventory()->OpenShop(this, shopID, shopSceneID, useFaction ? factionID : -1);
}

void ShopInteraction::EventEnded() {
    shopScreen = {};
    SetVariables();
    eventStarted = false;
}

void ShopInteraction::DontDestroy() {}

void ShopInteraction::OnSceneLoaded() {}

Ref<Engine::WorldObject> ShopInteraction::WorldObject() {
    return Object();
}

}  // namespace QarnFramework
