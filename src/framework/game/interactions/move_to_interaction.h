#pragma once

#include "engine/scene/component.h"
#include "framework/battle/move_ai/move_driver.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// How the player walks up to an interaction before it starts.
class MoveToInteractionSettings : public BaseData, public MoverChoice {
    QARN_DECLARE(MoveToInteractionSettings);

public:
    bool useMoveToInteraction = false;
    float defaultInteractionRadius = 1;
    float defaultStopDistance = 1;
    float interactionDistance = 0.1f;
    bool ignoreHeightDistance = true;
    float navMeshSampleDistance = 5;
    int navMeshSampleAreaMask = -1;
    Ref<MoveSpeed> speed = Make<MoveSpeed>(MoveSpeedType::Run, 5.0f);
    bool blockPlayer = false;
    bool blockCamera = false;
    List<int> cancelKeyID;

    void SetData(Ref<DataObject> data) override;

    /// Whether one of the cancel keys has input.
    bool CancelMovement();
};

/// Walks the player to an interaction, and starts it on arrival.
class MoveToInteractionComponent : public Component {
    QARN_DECLARE(MoveToInteractionComponent);

public:
    void Init(Ref<Combatant> walker);
    void MoveToInteraction(Ref<BaseInteraction> target);
    /// False when no walk is needed or possible.
    bool SetDestination(Vector3 position, bool force);
    void Stop();

    void OnFrame() override;
    /// A walker that goes away mid-walk lifts the blocks of its walk.
    void OnDestroyed() override { Stop(); }

private:
    /// Ends the walk and starts the interaction.
    void StartInteraction();

    Ref<Combatant> combatant;
    Ref<BaseInteraction> interaction;
    bool isMoving = false;
    Vector3 destination;
    Ref<MoveDriver> mover;
};

}  // namespace QarnFramework
