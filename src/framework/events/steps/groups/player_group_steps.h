#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"

// Steps that make, remove, choose and size the player's groups.

namespace QarnFramework::Events::Steps {

class ChangeActiveGroupStep : public InstantStep {
    QARN_DECLARE(ChangeActiveGroupStep);

public:
    int id = 0;

    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes how many members the group may have; 0 or less means no limit.
class ChangeGroupSizeLimitStep : public InstantStep {
    QARN_DECLARE(ChangeGroupSizeLimitStep);

public:
    Ref<EventGroupSelection> groupSelection = MakeDefault();
    SimpleOperator simpleOperator = SimpleOperator::Set;
    Ref<EventFloat> value = Make<EventFloat>(-1.0F);

    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes the size of the player's battle group, or of the battle reserve, or puts it back to the game's setting.
class ChangeBattleSizeStep : public InstantStep {
    QARN_DECLARE(ChangeBattleSizeStep);

public:
    bool reset = false;
    SimpleOperator simpleOperator = SimpleOperator::Add;
    Ref<EventFloat> value = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
    virtual int CurrentSize() = 0;
    virtual int InitialSize() = 0;
    virtual void SetSize(int size) = 0;
};

class ChangeMaxBattleGroupStep : public ChangeBattleSizeStep {
    QARN_DECLARE(ChangeMaxBattleGroupStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    int CurrentSize() override;
    int InitialSize() override;
    void SetSize(int size) override;
};

class ChangeMaxBattleReserveStep : public ChangeBattleSizeStep {
    QARN_DECLARE(ChangeMaxBattleReserveStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    int CurrentSize() override;
    int InitialSize() override;
    void SetSize(int size) override;
};

class CheckGroupSizeLimitStep : public ConditionStep {
    QARN_DECLARE(CheckGroupSizeLimitStep);

public:
    Ref<EventGroupSelection> groupSelection = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Asks whether a player group exists, or with `isActive` whether it is the active one.
class CheckGroupStep : public ConditionStep {
    QARN_DECLARE(CheckGroupStep);

public:
    int id = 0;
    bool isActive = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckMaxBattleGroupStep : public ConditionStep {
    QARN_DECLARE(CheckMaxBattleGroupStep);

public:
    /// Counts the size changes that the active group's battle members bring.
    bool includeChanges = false;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckMaxBattleReserveStep : public ConditionStep {
    QARN_DECLARE(CheckMaxBattleReserveStep);

public:
    Ref<EventValueCheck> check = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CreateGroupStep : public InstantStep {
    QARN_DECLARE(CreateGroupStep);

public:
    int id = 1;

    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Removes a player group; the first group always stays.
class RemoveGroupStep : public InstantStep {
    QARN_DECLARE(RemoveGroupStep);

public:
    int id = 1;

    EventStepInfo Info() override { return InFamily(*this, "Game/Player Group"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
