#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/events/kit/step_kinds.h"

// Steps on the grid path of the running battle action: the cells that its mover still walks and what the walk costs.

namespace QarnFramework::Events::Steps {

/// The grid path of the action that a battle event plays; none outside a battle event.
Ref<GridPath> EventGridPath(Ref<BaseEvent> event);

/// Offered only in battle events.
EventStepInfo GridPathStepInfo(BaseEventStep& step);

/// A step that changes the action's grid path, when there is one, and goes on at `next`.
class GridPathChangeStep : public InstantStep {
    QARN_DECLARE(GridPathChangeStep);

public:
    EventStepInfo Info() override { return GridPathStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) final;
    virtual void Change(Ref<GridPath> path) = 0;
};

class SetGridPathsStep : public InstantStep {
    QARN_DECLARE(SetGridPathsStep);

public:
    Ref<EventFloat> moveCost = MakeDefault();
    Ref<EventObjectSetting> moverObject = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return GridPathStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class StoreGridPathStep : public InstantStep {
    QARN_DECLARE(StoreGridPathStep);

public:
    Ref<FoundObjectSetting> foundObject = MakeDefault();
    GridPathCellSelection cellSelection = GridPathCellSelection::Next;
    bool storeCombatant = false;
    bool ignoreUser = true;
    bool removeFromPath = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return GridPathStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    List<Ref<WorldObject>> CombatantObjects(Ref<GridPath> path);
    List<Ref<WorldObject>> CellObjects(Ref<GridPath> path);
};

class RemoveGridPathStep : public GridPathChangeStep {
    QARN_DECLARE(RemoveGridPathStep);

public:
    GridPathCellSelection cellSelection = GridPathCellSelection::Next;

protected:
    void Change(Ref<GridPath> path) override;
};

class HasGridPathLeftStep : public ConditionStep {
    QARN_DECLARE(HasGridPathLeftStep);

public:
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return GridPathStepInfo(*this); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class CheckGridPathStartStep : public ConditionStep {
    QARN_DECLARE(CheckGridPathStartStep);

public:
    EventStepInfo Info() override { return GridPathStepInfo(*this); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class ConsumeGridPathCostStep : public GridPathChangeStep {
    QARN_DECLARE(ConsumeGridPathCostStep);

protected:
    void Change(Ref<GridPath> path) override;
};

class EndGridPathsStep : public GridPathChangeStep {
    QARN_DECLARE(EndGridPathsStep);

protected:
    void Change(Ref<GridPath> path) override;
};

class ClearGridPathStep : public InstantStep {
    QARN_DECLARE(ClearGridPathStep);

public:
    EventStepInfo Info() override { return GridPathStepInfo(*this); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Whether the mover leaves the use range of some combatants on its path, or with `checkMoveInRange` enters it.
class GridMoveOutOfRangeStep : public ConditionStep {
    QARN_DECLARE(GridMoveOutOfRangeStep);

public:
    bool checkMoveInRange = false;
    GridPathCellSelection cellSelection = GridPathCellSelection::Last;
    Ref<UseRangeCheck> useRangeCheck = MakeDefault();
    Ref<EventObjectSetting> userObject = MakeDefault();
    bool storeUsers = false;
    Ref<FoundObjectSetting> foundObject;

    EventStepInfo Info() override { return GridPathStepInfo(*this); }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    /// The combatants that watch the mover, and of those the ones whose range it leaves or enters along the path.
    List<Ref<Combatant>> MovedPast(Ref<BaseEvent> event, Ref<GridPath> path);
    void CheckCell(Ref<BattleGridCellComponent> cell, const List<Ref<Combatant>>& watchers,
                   List<Ref<Combatant>>& found);
};

}  // namespace QarnFramework::Events::Steps
