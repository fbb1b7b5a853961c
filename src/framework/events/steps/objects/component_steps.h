#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_enums.h"

// Steps that add, remove, switch and test the components of scene objects, and hand control to them.

namespace QarnFramework::Events::Steps {

/// A walk over the objects of `onObject`.
class OnObjectWalkStep : public ObjectWalkStep {
    QARN_DECLARE(OnObjectWalkStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
};

/// A walk over the objects of `onObject` that works on a component type given by name. Without a name it only goes
/// on.
class NamedComponentWalkStep : public OnObjectWalkStep {
    QARN_DECLARE(NamedComponentWalkStep);

public:
    std::string name;

    void Execute(Ref<BaseEvent> event) override;
    bool ExecuteOnStop() override { return true; }
};

class AddComponentStep : public NamedComponentWalkStep {
    QARN_DECLARE(AddComponentStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

class RemoveComponentStep : public NamedComponentWalkStep {
    QARN_DECLARE(RemoveComponentStep);

public:
    bool allComponents = false;

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

class EnableComponentStep : public NamedComponentWalkStep {
    QARN_DECLARE(EnableComponentStep);

public:
    bool enable = false;
    bool allComponents = false;

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

/// Succeeds at the first object whose component of that type is switched on.
class CheckComponentEnableStep : public ConditionStep {
    QARN_DECLARE(CheckComponentEnableStep);

public:
    std::string name;
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Starts or stops the particle systems below each object, at once or after a time.
class EmitParticlesStep : public OnObjectWalkStep {
    QARN_DECLARE(EmitParticlesStep);

public:
    bool emit = false;
    Ref<EventFloat> time = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;

private:
    float delay = 0;
};

/// Registers, or forgets, a component of each object as a player or camera control.
class ControlComponentStep : public InstantStep {
    QARN_DECLARE(ControlComponentStep);

public:
    std::string name;
    CustomControlType blockType = CustomControlType::Player;
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Apply(Ref<BaseEvent> event) final;
    virtual void Change(Ref<Component> control) = 0;
};

class AddControlComponentStep : public ControlComponentStep {
    QARN_DECLARE(AddControlComponentStep);

protected:
    void Change(Ref<Component> control) override;
};

class RemoveControlComponentStep : public ControlComponentStep {
    QARN_DECLARE(RemoveControlComponentStep);

protected:
    void Change(Ref<Component> control) override;
};

class ChangePlayerControlStep : public InstantStep {
    QARN_DECLARE(ChangePlayerControlStep);

public:
    bool reset = false;
    PlayerControlType type = PlayerControlType::None;

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeCameraControlStep : public InstantStep {
    QARN_DECLARE(ChangeCameraControlStep);

public:
    bool reset = false;
    CameraControlType type = CameraControlType::None;

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Hands player control to an object, or back to the leader of the active group.
class TransferPlayerControlStep : public InstantStep {
    QARN_DECLARE(TransferPlayerControlStep);

public:
    bool reset = false;
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }
    bool LeavesSelectionUnused(std::string_view selection) const override { return selection == "onObject" && reset; }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HasPlayerControlStep : public ConditionStep {
    QARN_DECLARE(HasPlayerControlStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class StartCombatantSpawnerStep : public InstantStep {
    QARN_DECLARE(StartCombatantSpawnerStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class DespawnCombatantSpawnerStep : public InstantStep {
    QARN_DECLARE(DespawnCombatantSpawnerStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Starts an item collector and waits until it has collected.
class StartItemCollectorStep : public BaseEventStep {
    QARN_DECLARE(StartItemCollectorStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "World Object/Component"); }
};

}  // namespace QarnFramework::Events::Steps
