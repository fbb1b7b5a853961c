#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"

// Steps that test, choose, spawn, destroy and move the player.

namespace QarnFramework::Events::Steps {

/// Succeeds when a selected combatant leads the active group, or when its leader is of a combatant id.
class CheckPlayerStep : public ConditionStep {
    QARN_DECLARE(CheckPlayerStep);

public:
    bool checkObject = false;
    Ref<EventObjectSetting> useObject;
    int combatant = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Player"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Destroys the spawned object of a member, of the whole group, of the field leader or of the leader.
class DestroyPlayerStep : public InstantStep {
    QARN_DECLARE(DestroyPlayerStep);

public:
    bool useMember = false;
    int memberIndex = 0;
    bool onlyBattle = false;
    bool all = false;
    bool fieldLeader = false;
    bool onlyFieldLeader = true;

    EventStepInfo Info() override { return InFamily(*this, "Game/Player"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class SetPlayerStep : public InstantStep {
    QARN_DECLARE(SetPlayerStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "usedObject" && !actor;
    }
    bool actor = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int combatantID = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Player"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

enum class PlayerSpawnTarget : int { SpawnPoint, Position, Object, LastPosition };

/// Spawns the player, or one member of the active group, at a spawn point, a position, objects or where it last was.
class SpawnPlayerStep : public InstantStep {
    QARN_DECLARE(SpawnPlayerStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "useObject" && target != PlayerSpawnTarget::Object;
    }
    bool useMember = false;
    int memberIndex = 0;
    bool onlyBattle = false;
    PlayerSpawnTarget target = PlayerSpawnTarget::SpawnPoint;
    int id = 0;
    Ref<EventVector3> position;
    bool setYRotation = false;
    float yRotation = 0;
    bool setScale = false;
    Vector3 scale{1, 1, 1};
    Ref<EventObjectSetting> useObject;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Player"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    void SpawnPlayer(Ref<BaseEvent> event);
    void SpawnMember(Ref<BaseEvent> event, Ref<Combatant> member);
};

/// Gives control to the next, or the previous, member of the active group.
class SwitchPlayerStep : public InstantStep {
    QARN_DECLARE(SwitchPlayerStep);

public:
    bool previous = false;
    bool onlyBattle = false;
    bool notDead = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Player"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Ends its game event, which then uses the teleport.
class TeleportToStep : public BaseEventStep {
    QARN_DECLARE(TeleportToStep);

public:
    int teleport = 0;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;
};

}  // namespace QarnFramework::Events::Steps
