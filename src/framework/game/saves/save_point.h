/*
 * Declares an interaction that, when started, either saves at once or opens a save dialogue, and
 * is busy until `EventEnded` is called.
 */
#pragma once

#include "framework/events/core/event_starter.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/game/saves/saves_enums.h"

namespace QarnFramework {

/// An interaction that opens the save dialogues, or saves by itself.
class SavePoint : public BaseInteraction, public virtual IEventStarter {
    QARN_DECLARE(SavePoint);

public:
    SavePointType savePointType = SavePointType::SavePoint;
    bool destroyAfter = false;

    InteractionType Type() override { return InteractionType::SavePoint; }
    void StartEvent(Ref<Engine::WorldObject> startingObject) override;

    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

private:
    void AutoSave();
    void OpenDialogue();

    // Set while this point's own 1 on the control block is outstanding. `EventEnded` clears it
    // before taking the 1 back, so a second call lowers nothing.
    bool raisedBlock = false;
};

}  // namespace QarnFramework
