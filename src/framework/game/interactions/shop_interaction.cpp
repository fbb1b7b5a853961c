/*
 * Opens a shop for the object that starts the interaction, passing itself along as the event
 * starter. `eventStarted` spans the time from StartEvent to EventEnded and keeps a second start
 * from opening another screen.
 */
#include "framework/game/interactions/shop_interaction.h"

#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/items/trade/shop_screen.h"

namespace QarnFramework {

QARN_CLASS(ShopInteraction, BaseInteraction) {
    QARN_STORED(shopSceneID);
    QARN_STORED_WITH(shopID, Id(QarnDataType::Shop));
    QARN_STORED(turnToEvent, turnToPlayer, useFaction);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_HOLDS(shopScreen);
    QARN_MEANS(shopSceneID,
               "A name under which the shop's stock is saved, where the shop saves its stock; empty "
               "starts from the full stock each time.");
    QARN_MEANS(shopID, "The shop that opens.");
    QARN_MEANS(turnToEvent, "Turns the player toward the shopkeeper as the shop opens.");
    QARN_MEANS(turnToPlayer, "Turns the shopkeeper toward the player as the shop opens.");
    QARN_MEANS(useFaction,
               "Makes the shop one of `factionID`'s, so that how that faction stands with the "
               "player's changes the prices.");
    QARN_MEANS(factionID, "With `useFaction`, the faction that keeps the shop.");
}

void ShopInteraction::StartEvent(Ref<Engine::WorldObject> startingObject) {
    // Comes before the test below, so even a start that is turned away cancels the automatic
    // destruction.
    CancelAutoDestroy();
    if (eventStarted) {
        return;
    }
    eventStarted = true;
    TurnToEachOther(startingObject, turnToEvent, turnToPlayer);
    // -1 stands for no faction; `factionID` counts only with `useFaction`.
    shopScreen = Qarn::Access()->Inventory()->OpenShop(this, shopID, shopSceneID, useFaction ? factionID : -1);
}

void ShopInteraction::EventEnded() {
    shopScreen = {};
    SetVariables();
    // Cleared last: a StartEvent that arrives while SetVariables runs is still turned away.
    eventStarted = false;
}

void ShopInteraction::DontDestroy() {}

void ShopInteraction::OnSceneLoaded() {}

Ref<Engine::WorldObject> ShopInteraction::WorldObject() {
    return Object();
}

}  // namespace QarnFramework
