#include "framework/events/steps/groups/player_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/core/game_event.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CheckPlayerStep, ConditionStep) {
    QARN_STORED(checkObject, useObject, combatant);
}

QARN_CLASS(DestroyPlayerStep, InstantStep) {
    QARN_STORED(useMember, memberIndex, onlyBattle, all, fieldLeader, onlyFieldLeader);
}

QARN_CLASS(SetPlayerStep, InstantStep) {
    QARN_STORED(actor, usedObject, combatantID);
}

QARN_CLASS(SpawnPlayerStep, InstantStep) {
    QARN_STORED(useMember, memberIndex, onlyBattle, target, id, position, setYRotation, yRotation, setScale, scale,
                useObject);
}

QARN_CLASS(SwitchPlayerStep, InstantStep) {
    QARN_STORED(previous, onlyBattle, notDead);
}

QARN_CLASS(TeleportToStep, BaseEventStep) {
    QARN_STORED(teleport);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void CheckPlayerStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    data->Get("id", combatant);
}

void SetPlayerStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    if (data->Get("id", combatantID)) {
        UpgradeActorID(data, usedObject, "id2");
    }
}

void SpawnPlayerStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    bool atObject = false;
    if (data->Get("atObject", atObject) && atObject) {
        target = PlayerSpawnTarget::Object;
    }
}

void TeleportToStep::SetData(Ref<DataObject> data) {
    BaseEventStep::SetData(data);
    data->Get("id", teleport);
}

EventStepInfo TeleportToStep::Info() {
    return InFamily(*this, "Game/Player", {&GameEvent::classInfo});
}

}  // namespace QarnFramework::Events::Steps
