/*
 * Declares the interaction that opens a shop and is its own event starter, keeping the screen from
 * StartEvent until EventEnded.
 */
#pragma once

#include "framework/events/core/event_starter.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// Opens a shop.
class ShopInteraction : public BaseInteraction, public virtual IEventStarter {
    QARN_DECLARE(ShopInteraction);

public:
    std::string shopSceneID;
    int shopID = 0;
    bool turnToEvent = true;
    bool turnToPlayer = false;
    bool useFaction = false;
    int factionID = 0;

    InteractionType Type() override { return InteractionType::Shop; }
    void StartEvent(Ref<Engine::WorldObject> startingObject) override;

    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    // The method hides the type name `WorldObject` inside the class, hence the qualified
    // `Engine::WorldObject` here and in StartEvent.
    Ref<Engine::WorldObject> WorldObject() override;

private:
    Ref<ShopScreen> shopScreen;
};

}  // namespace QarnFramework
