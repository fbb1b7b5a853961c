#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"

// Questions about cells of the battle grid: whether they are empty, blocked or of a type, and how far apart or how
// diagonal two of them, or the combatants on them, are.

namespace QarnFramework::Events::Steps {

/// A check of the cells on the selected objects themselves, not those of the combatants on them.
class OwnGridCellCheckStep : public ConditionStep {
    QARN_DECLARE(OwnGridCellCheckStep);

public:
    Ref<EventObjectSetting> cellObject = MakeDefault();
    Needed needed = Needed::All;

    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) final;
    virtual bool CellPasses(Ref<BattleGridCellComponent> cell) = 0;
};

class IsGridCellEmptyStep : public OwnGridCellCheckStep {
    QARN_DECLARE(IsGridCellEmptyStep);

protected:
    bool CellPasses(Ref<BattleGridCellComponent> cell) override;
};

class IsGridCellBlockedStep : public OwnGridCellCheckStep {
    QARN_DECLARE(IsGridCellBlockedStep);

protected:
    bool CellPasses(Ref<BattleGridCellComponent> cell) override;
};

class CheckGridCellTypeStep : public ConditionStep {
    QARN_DECLARE(CheckGridCellTypeStep);

public:
    Ref<EventObjectSetting> cellObject = MakeDefault();
    Needed needed = Needed::All;
    List<int> gridCellTypeID{0};

    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Whether the cells of one selection lie at the checked distance from those of another, or the combatants on them.
class CheckGridDistanceStep : public ConditionStep {
    QARN_DECLARE(CheckGridDistanceStep);

public:
    Ref<EventObjectSetting> cellObject = MakeDefault();
    bool checkCellCombatant = false;
    Ref<EventObjectSetting> cellObject2 = MakeDefault();
    bool checkCellCombatant2 = false;
    bool blockDiagonalDistance1 = false;
    Needed needed = Needed::All;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    bool Passes(Ref<BaseEvent> event, Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> cell2);
};

/// Whether the cells of one selection lie diagonal to those of another on a square grid.
class IsGridCellDiagonalStep : public ConditionStep {
    QARN_DECLARE(IsGridCellDiagonalStep);

public:
    Needed needed = Needed::All;
    Ref<EventObjectSetting> cellObject = MakeDefault();
    bool checkCellCombatant = false;
    Ref<EventObjectSetting> cellObject2 = MakeDefault();
    bool checkCellCombatant2 = false;

    EventStepInfo Info() override;

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    bool Passes(Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> cell2);
};

}  // namespace QarnFramework::Events::Steps
